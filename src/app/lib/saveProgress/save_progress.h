#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app_context.h"

namespace app {

inline constexpr int kMaxStars = 3;

// The stars stored for a question in "saveProgress.json": 1 to 3, or 0 for none. An entry the
// app never writes reads as follows: a value that is not a number (a text, a list) is no
// entry, 0 or less is no stars, a fraction counts its whole stars and more than three counts
// three.
int starsOf(const json::object& table, std::string_view id);
// Whether the question has an entry that counts (starsOf above 0).
inline bool hasStars(const json::object& table, std::string_view id) { return starsOf(table, id) > 0; }

// A right answer (+1) raises the stars by one up to three; a wrong one (-1) clears them.
// Changes the table and returns how much the question's stars changed: +1, 0, or minus the
// stars cleared. An entry that does not count is replaced or removed like a missing one.
int changeStars(json::object& table, std::string_view id, int change);

// The stars of a question drawn at the left end of the quiz's info strip, at height y in the
// group: three greyed places, the earned ones coloured over them. A change other than 0 is
// stored first ("saveProgress.json" is written back even when nothing changed); after a
// positive change the coloured stars grow in. Removes the row the last call drew. Returns
// the star change.
int add(App& app, const std::string& id, int change, engine::Group& group, double y);

// The star image of the chosen icon set (key file starType).
std::string chosenStarImage(App& app);

}  // namespace app
