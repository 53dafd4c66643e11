#pragma once

#include <array>
#include <string>

namespace app {

// One usage measure of the achievements screen and its five milestones.
struct AchievementMeasure {
    std::string title;
    std::string unit;
    std::array<double, 5> milestones;
};

// Time of use (hours), questions answered right, questions answered; top to bottom.
const std::array<AchievementMeasure, 3>& achievementMeasures();
// Stars for the first to the fifth milestone, the same for every measure.
inline constexpr std::array<int, 5> kMilestoneRewards{10, 20, 30, 40, 50};

// Hours of use rounded down to one decimal: 5 400 000 ms is 1.5, 3 564 000 ms is 0.9.
// Nothing that is not a number of milliseconds above 0 counts.
double hoursOfUse(double milliseconds);

// A milestone is reached when the value is at least the milestone.
int milestonesReached(const AchievementMeasure& measure, double value);
// The stars a measure pays for the milestones its value has reached: at most 150.
int measureReward(const AchievementMeasure& measure, double value);

// How much of the bar between two neighbouring milestones is in the theme colour: all of it
// once the right-hand milestone is reached, the share past the left-hand one while between
// them, none before.
double milestoneBarFill(double value, double leftMilestone, double rightMilestone);

// The three values, in the order of achievementMeasures().
struct AchievementValues {
    double hoursOfUse = 0;
    double rightAnswers = 0;
    double answered = 0;
};
// The reward stars of every milestone reached, worked out afresh from the values (at most
// 450): it replaces the stored number, never adds to it.
int rewardStarNum(const AchievementValues& values);

}  // namespace app
