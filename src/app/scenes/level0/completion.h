#pragma once

#include <optional>

#include <boost/json.hpp>

namespace app {

// The completion percent of a category from its completion file: floor(starCount x 100 /
// allStarCount), from 0 to 100. A missing file, a missing or non-finite figure, or no stars
// to earn (allStarCount 0: none of its papers is listed yet) reads as not started, 0.
int completionPercent(const std::optional<boost::json::value>& file);
// How much of the track is filled: 1 % and 2 % show as 3 % so that a start is visible.
double completionFill(int percent);

// The count the home screen stores on being built: the stored "openTimes" plus 1, as stored
// (a stored 99.5 gives 100.5, not 100). A count that is not finite or out of range starts
// again from 0.
double nextOpenTimes(std::optional<double> stored);
// The home screen asks for a rating at these open counts.
bool ratingPromptDue(double openCount);

}  // namespace app
