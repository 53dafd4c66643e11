/*
 * Turns three usage values into achievement stars by comparing each with its row of five
 * milestones; the only shared state is that constant table, whose row order rewardStarNum relies
 * on.
 */
#include "lib/rewards/achievements.h"

#include <algorithm>
#include <cmath>

namespace app {

const std::array<AchievementMeasure, 3>& achievementMeasures() {
    static const std::array<AchievementMeasure, 3> measures{{
        {"使用時間", "小時", {1, 2, 5, 10, 20}},
        {"答對題數", "題", {100, 250, 500, 1000, 2000}},
        {"作答題數", "題", {200, 500, 1000, 2000, 4000}},
    }};
    return measures;
}

double hoursOfUse(double milliseconds) {
    if (!std::isfinite(milliseconds) || milliseconds <= 0) return 0;
    // Counts whole tenths of an hour (360 000 ms), so no milestone comes early: 3 599 999 ms gives
    // 9.99, floored to 9, so 0.9.
    return std::floor(milliseconds / 360000) / 10;
}

int milestonesReached(const AchievementMeasure& measure, double value) {
    // NaN compares false with every milestone, so a damaged value reaches none.
    int n = 0;
    for (double m : measure.milestones) n += value >= m;
    return n;
}

int measureReward(const AchievementMeasure& measure, double value) {
    int stars = 0;
    for (size_t i = 0; i < measure.milestones.size(); ++i) {
        // Rewards add up: 5 hours passes 1, 2 and 5, so 10 + 20 + 30 = 60.
        if (value >= measure.milestones[i]) stars += kMilestoneRewards[i];
    }
    return stars;
}

double milestoneBarFill(double value, double leftMilestone, double rightMilestone) {
    if (value >= rightMilestone) return 1;
    // The negated comparison also sends a NaN value to 0.
    if (!(value >= leftMilestone) || rightMilestone <= leftMilestone) return 0;
    return std::clamp((value - leftMilestone) / (rightMilestone - leftMilestone), 0.0, 1.0);
}

int rewardStarNum(const AchievementValues& values) {
    const auto& m = achievementMeasures();
    return measureReward(m[0], values.hoursOfUse) + measureReward(m[1], values.rightAnswers) +
           measureReward(m[2], values.answered);
}

}  // namespace app
