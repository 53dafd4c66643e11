#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "geometry.h"

namespace vornicqt::driverargs {

// Numbers in driver arguments are read the same on every locale ("1.5", never "1,5"), and
// only finite ones count.
std::optional<double> number(std::string_view s);
// "X,Y".
std::optional<engine::Point> point(std::string_view s);
// Blank-separated words, runs of blanks counting as one.
std::vector<std::string> words(std::string_view s);
// The text before the last word and that word: "scroll background 0,77,320,369".
std::pair<std::string, std::string> splitLast(std::string_view s);
// "X,Y,W,H" where any of the four may be "*" (not checked).
std::optional<std::vector<std::optional<double>>> boxPattern(std::string_view s);
std::string trimmed(std::string_view s);

}  // namespace vornicqt::driverargs
