#pragma once

#include <string>
#include <string_view>

#include "app_context.h"

namespace app {

// A question has a heart when its value in "pastExam.json" is 1; any other value counts as
// none.
bool hasHeart(const json::object& table, std::string_view id);
// Turns the heart the user sees on or off: an entry that does not count as a heart is
// replaced by one, so a tap always changes what is shown. Returns the new state.
bool toggleHeart(json::object& table, std::string_view id);
// Gives a question a heart in "pastExam.json" (the quiz's automatic heart for a wrong answer).
void storeHeart(App& app, const std::string& id);

// The heart of a question centred at (x, y) in the group, in its stored state, with a touch
// area that toggles it and writes "pastExam.json". In light mode an untinted copy lies
// behind it. Removes the heart the last call drew.
void addBtn(App& app, const std::string& id, engine::Group& group, double x, double y);

}  // namespace app
