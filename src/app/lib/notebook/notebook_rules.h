#pragma once

#include <string>
#include <string_view>
#include <optional>

#include <boost/json.hpp>

namespace app {

namespace json = boost::json;

// What "notebook.json" holds: question id -> note text, never empty. A hidden question's
// note carries this marker (full-width brackets).
inline constexpr std::string_view kHiddenMarker = "（此題已隱藏）";

// The note of a question; a missing entry, or one that is not a text, is no note.
std::string noteOf(const json::object& table, std::string_view id);
inline bool hasNote(const json::object& table, std::string_view id) { return !noteOf(table, id).empty(); }
inline bool isHiddenNote(std::string_view note) { return note.find(kHiddenMarker) != std::string_view::npos; }

// Sets a question's note; an empty text removes its entry.
void setNote(json::object& table, std::string_view id, const std::string& text);

// Hiding appends the marker, unhiding takes every occurrence of it out.
std::string toggledHidden(std::string text);

// The table a stored "notebook.json" holds: anything but an object reads as an empty one.
json::object notebookTable(const std::optional<json::value>& stored);

}  // namespace app
