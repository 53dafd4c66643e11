#pragma once

#include <string>

#include "app_context.h"
#include "lib/rewards/achievements.h"

namespace app {

struct MilestoneSection {
    int number;  // 1 to 3: picks the measure's icon
    const AchievementMeasure* measure;
    double value;
    int starType;
};

// Draws one measure into the group from y down: icon, title and value, then the five
// milestone discs with their reward badges and the bars between them. Returns the bottom.
double drawMilestoneSection(App& app, engine::Group& group, double y, const MilestoneSection& section);

// The value as the screen prints it: the shortest form of the number, a space and the unit.
std::string measureValueText(double value, const std::string& unit);

}  // namespace app
