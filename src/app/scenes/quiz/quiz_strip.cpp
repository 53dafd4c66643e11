// The info strip under the top bar: stars, the multiple-answer badge, the jump buttons and
// the heart of the shown question.
#include "accessibility.h"
#include "lib/inputData/question_record.h"
#include "lib/savePastExam/save_past_exam.h"
#include "lib/saveProgress/save_progress.h"
#include "main/top_bar.h"
#include "scenes/quiz/quiz.h"

namespace app {

namespace {

constexpr double kBadgeX = 76, kBadgeSize = 12;
// The hidden-question mark stands at 80, 14 wide; the first jump button's left edge at 133.
constexpr double kBadgeAfterMarkX = 90, kBadgeRightLimit = 130;

// The badge stands just right of the stars, or of the hidden-question mark while it shows,
// and never reaches the jump buttons: where the room is short it is set smaller.
void placeBadge(engine::Text& badge, bool hidden) {
    badge.x = hidden ? kBadgeAfterMarkX : kBadgeX;
    badge.setFontSize(kBadgeSize);
    fitTextWidth(badge, kBadgeRightLimit - badge.x, 0.5, 12);
}

}  // namespace

void Quiz::fillStrip(const json::object& rec) {
    const Globals& g = app_.g;
    const double y = g.topBgY0 + g.topBgY + 12.5 * app_.aspect();
    const std::string id = questionId(rec);
    engine::Group& s = *strip_;
    add(app_, id, 0, s, y);
    engine::Handle<engine::Text> badge;
    if (hasSeveralAnswers(rec)) {
        auto& text = s.add<engine::Text>("(多選題)", kBadgeX, y, engine::TextStyle{engine::Font::SystemBold, kBadgeSize});
        text.anchorX = 0;
        text.color = g.isLightMode() ? engine::Color{0.85, 0.25, 0.2, 1} : engine::Color{1, 0.55, 0.5, 1};
        text.name = "multipleBadge";
        badge = engine::Handle<engine::Text>(&text);
    }
    // Jump to the first and to the last question.
    const std::string icon = g.isLightMode() ? "images/last1.png" : "images/last.png";
    auto jump = [&](double x, bool first) {
        auto& b = s.add<engine::Button>(engine::Button::Options{
            // 24 high at least: the smallest target a finger is promised.
            .x = x, .y = y, .width = 26, .height = 24, .shape = engine::Button::Shape::RoundedRect, .cornerRadius = 5,
            .normal = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, ""},
            .pressed = {g.theme(0.3), {0, 0, 0, 0}, {0, 0, 0, 0}, ""}});
        b.name = first ? "jumpFirst" : "jumpLast";
        engine::label(b, engine::Role::Button, first ? "跳到第一題" : "跳到最後一題");
        auto& img = b.add<engine::Image>(icon, 0, 0, 18, 18);
        img.mirrored = first;
        b.onRelease = [this, first](const engine::TouchEvent&) {
            if (first && state_.position != 1) moveTo(1, 1);
            if (!first && state_.position != count()) moveTo(count(), count());
        };
    };
    jump(146, true);
    jump(172, false);
    addFontButtons(y);
    // Held by handle: the notebook may outlive the strip it was opened from.
    addNotebookButton(id, y, [badge](bool hidden) {
        if (auto* b = badge.get()) placeBadge(*b, hidden);
    });
    addBtn(app_, id, s, 296, y);
}

}  // namespace app
