/*
 * Turns the stored quiz counts and the time of use into a stack of milestone sections inside a
 * scroll view, then stores the reward stars those values earn. create gathers the values first,
 * because the same set feeds both the sections and the reward. The sections are chained by y:
 * drawMilestoneSection returns the bottom of one, which becomes the top of the next.
 */
#include "scenes/achievement/achievement.h"

#include <cmath>

#include "lib/btn/btn.h"
#include "lib/rewards/appearance_unlocks.h"
#include "lib/store/key_store.h"
#include "main/top_bar.h"
#include "scenes/achievement/milestone_section.h"
#include "store_names.h"

namespace app {

void Achievement::create(engine::Group& view) {
    Globals& g = app_.g;
    g.previousPage = "setting";
    app_.stage.background = pageColour(g);

    double top = g.topBgY0 + g.topBgY;
    double bottom = engine::Stage::kHeight - g.bottomHeight;
    scroll_ = &view.add<engine::ScrollView>(
        app_.stage.clock(), engine::ScrollView::Options{.x = 0, .y = top, .width = engine::Stage::kWidth, .height = bottom - top});

    AchievementValues values;
    values.rightAnswers = storedCount(app_.keys.readNumber(keys::kSumRightNum)).value_or(0);
    values.answered = storedCount(app_.keys.readNumber(keys::kSumAllNum)).value_or(0);
    double usedMs = timeOfUseMs();
    // timeOfUseMs starts from the sum held in Globals, not from this key, so reopening the screen
    // does not count the same run twice.
    app_.keys.write(keys::kSumUsedTime, usedMs);
    values.hoursOfUse = hoursOfUse(usedMs);

    int starType = storedStarType(app_.keys.readNumber(keys::kStarType));
    const auto& measures = achievementMeasures();
    // The order must match achievementMeasures(), since both are read by the same index; three
    // entries here also limit how many measures there may be.
    const double shown[] = {values.hoursOfUse, values.rightAnswers, values.answered};
    double y = 14;
    for (size_t i = 0; i < measures.size(); ++i) {
        y = drawMilestoneSection(app_, scroll_->content(), y,
                                 MilestoneSection{static_cast<int>(i) + 1, &measures[i], shown[i], starType});
    }
    auto& closing = scroll_->content().add<engine::Image>("images/starRectTop.png", 160, y, 300, 12);
    closing.alpha = g.isLightMode() ? 1 : 0.8;
    scroll_->setScrollHeight(y + 20);

    // Worked out afresh on every build: the stored number is replaced, never added to.
    app_.keys.write(keys::kRewardStarNum, static_cast<double>(rewardStarNum(values)));

    addTopBar(app_, "成就獎勵", 160, view);
    backBtn(app_, [this] { app_.gotoScene(*app_.g.previousPage); }, view);
}

double Achievement::timeOfUseMs() const {
    const Globals& g = app_.g;
    // The same sum the usage timer of start-up keeps: the time stored at launch plus this run.
    double base = storedCount(parseNumber(g.sumUsedTime)).value_or(0);
    double run = std::round(app_.platform.nowMs() - g.launchTimeMs);
    // A clock set back since launch makes the run negative; it then counts as 0 and the base
    // stands.
    return base + std::max(0.0, run);
}

}  // namespace app
