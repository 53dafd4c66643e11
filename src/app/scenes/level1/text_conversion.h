#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <boost/json.hpp>

namespace app {

// The markup the banks use for what plain text cannot hold: "^2" for a superscript two,
// "&2" for a subscript two, and private-use characters for the numerals "(一)" to "(五)".
std::string convertScripts(std::string_view text);
std::string convertNumerals(std::string_view text);
// Removes tabs and one blank (or line break) at either end, as a shown option or stem needs.
std::string trimForDisplay(std::string text);

// A record's text field as text: a text as it is, a number as its shortest text ("7", "2.5");
// anything else (true, null, a list) is no text.
std::optional<std::string> fieldAsText(const boost::json::value& v);

// Converts one field of a record in place. The passage goes through the markup only; the
// stem and the options A to F also have their whitespace trimmed. An empty or missing field
// is left alone and a number becomes its text.
void convertField(boost::json::object& record, std::string_view key, bool trim);
void convertRecordTexts(boost::json::object& record);

}  // namespace app
