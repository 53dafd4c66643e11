#include "scenes/achievement/milestone_section.h"

#include "accessibility.h"
#include "image_names.h"
#include "lib/store/key_store.h"
#include "main/top_bar.h"
#include "scenes/look.h"

namespace app {

namespace {
constexpr double kDisc = 36;
constexpr double kFirstDiscX = 40;
constexpr double kDiscPitch = 60;
constexpr double kBarHeight = 6;
// Bars reach this far under the discs on each side, so that their ends never show.
constexpr double kTuck = 3;
// The reward pill's cream (#FFF4D6) in grey, as the greyscale filter draws it.
constexpr double kBadgeGrey = 0.956;
}  // namespace

std::string measureValueText(double value, const std::string& unit) { return formatNumber(value) + " " + unit; }

double drawMilestoneSection(App& app, engine::Group& group, double y, const MilestoneSection& s) {
    const Globals& g = app.g;
    Look look = lookFor(g);
    bool light = g.isLightMode();
    engine::Color faded = light ? engine::Color::grey(0.86) : engine::Color::rgb255(58, 64, 84);
    engine::Color fadedInk = light ? engine::Color::grey(0.62) : engine::Color::grey(0.45);
    const engine::Color page = pageColour(g);
    // Reached discs carry a white number; the bars between them take the same colour.
    engine::Color theme = themeFill(g);
    // A milestone ahead is faded, yet its number and reward still read (4.5:1): the faded
    // ink is deepened (light) or lifted (dark) as far as that needs. Its badge is fainter on
    // the dark page, where the pale grey pill would otherwise glare.
    const double aheadBadgeAlpha = light ? 0.45 : 0.25;
    const engine::Color aheadBadge = over(engine::Color::grey(kBadgeGrey, aheadBadgeAlpha), page);
    const engine::Color aheadNumberInk = readableOn(fadedInk, faded, kSmallTextContrast);
    const engine::Color aheadRewardInk = readableOn(fadedInk, aheadBadge, kSmallTextContrast);

    auto& edge = group.add<engine::Image>("images/starRectTop.png", 160, y, 300, 12);
    edge.alpha = light ? 1 : 0.8;

    double headY = y + 28;
    group.add<engine::Image>(achievementImage(s.number), 32, headY, 28, 28);
    auto& title = group.add<engine::Text>(s.measure->title, 54, headY, engine::TextStyle{engine::Font::SystemBold, 16});
    title.anchorX = 0;
    title.color = look.ink;
    auto& value = group.add<engine::Text>(measureValueText(s.value, s.measure->unit), 300, headY,
                                          engine::TextStyle{engine::Font::SystemBold, 16});
    value.anchorX = 1;
    value.color = themeText(g, page, kLargeTextContrast);
    value.name = "measureValue";
    // Read as "使用時間，目前 3 小時" and a sentence per milestone.
    engine::label(title, engine::Role::Heading, s.measure->title + "，目前 " + measureValueText(s.value, s.measure->unit));
    engine::hideFromReaders(value);

    double badgeY = y + 62;
    double discY = y + 96;
    const auto& miles = s.measure->milestones;
    // Bars first, so that the discs cover their ends.
    for (size_t i = 0; i + 1 < miles.size(); ++i) {
        double left = kFirstDiscX + static_cast<double>(i) * kDiscPitch + kDisc / 2 - kTuck;
        double gap = kDiscPitch - kDisc;
        auto& track = group.add<engine::RectShape>(left, discY, gap + 2 * kTuck, kBarHeight);
        track.anchorX = 0;
        track.fill = faded;
        // The share is of the bar that shows between the discs.
        double fill = milestoneBarFill(s.value, miles[i], miles[i + 1]);
        if (fill > 0) {
            double width = kTuck + gap * fill + (fill >= 1 ? kTuck : 0);
            auto& bar = group.add<engine::RectShape>(left, discY, width, kBarHeight);
            bar.anchorX = 0;
            bar.fill = theme;
            bar.name = "milestoneBar";
        }
    }
    for (size_t i = 0; i < miles.size(); ++i) {
        double x = kFirstDiscX + static_cast<double>(i) * kDiscPitch;
        bool reached = s.value >= miles[i];
        auto& disc = group.add<engine::Image>("images/circle.png", x, discY, kDisc, kDisc);
        disc.tint = reached ? theme : faded;
        disc.name = reached ? "milestone:reached" : "milestone:ahead";
        auto& number = group.add<engine::Text>(formatNumber(miles[i]), x, discY, engine::TextStyle{engine::Font::SystemBold, 13});
        number.color = reached ? engine::Color{1, 1, 1, 1} : aheadNumberInk;
        number.name = "milestoneNumber";
        for (int k = 0; k < 20 && number.contentWidth() > 0.79 * kDisc; ++k) number.setFontSize(number.style().size - 0.3);

        auto& badge = group.add<engine::Image>("images/starRect.png", x, badgeY, 44, 18);
        auto& star = group.add<engine::Image>(starImage(s.starType), x - 10, badgeY, 13, 13);
        auto& reward = group.add<engine::Text>(std::to_string(kMilestoneRewards[i]), x + 6, badgeY,
                                               engine::TextStyle{engine::Font::SystemBold, 11});
        reward.color = reached ? engine::Color::rgb255(150, 100, 20) : aheadRewardInk;
        reward.name = "milestoneReward";
        badge.name = "milestoneBadge";
        engine::hideFromReaders(reward);
        engine::label(number, engine::Role::StaticText,
                      measureValueText(miles[i], s.measure->unit) + "，獎勵 " + std::to_string(kMilestoneRewards[i]) +
                          " 顆星，" + (reached ? "已達成" : "未達成"));
        if (!reached) {
            badge.greyscale = star.greyscale = true;
            badge.alpha = aheadBadgeAlpha;
            star.alpha = 0.45;
        }
    }
    return discY + kDisc / 2 + 16;
}

}  // namespace app
