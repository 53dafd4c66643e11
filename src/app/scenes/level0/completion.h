#pragma once

#include <optional>

#include <boost/json.hpp>

namespace app {

// The completion percent of a category from its completion file: floor(starCount x 100 /
// allStarCount). A missing file, a missing starCount, or no stars to earn (allStarCount 0:
// none of its papers is listed yet) reads as not started, 0.
int completionPercent(const std::optional<boost::json::value>& file);
// How much of the track is filled: 1 % and 2 % show as 3 % so that a start is visible.
double completionFill(int percent);

// The home screen asks for a rating at these open counts.
bool ratingPromptDue(long long openCount);

}  // namespace app
