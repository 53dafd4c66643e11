#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app_context.h"

namespace app {

// The text as addresses carry it: ASCII letters, digits and spaces stay, a line feed becomes
// a carriage return and a line feed, every other byte becomes %XX, and spaces become "+".
std::optional<std::string> urlEncode(const std::optional<std::string>& text);

// The address a looked-up text opens: `encoded` as urlEncode made it, the stored dictionary
// choice (1 to 5) and whether the simplified-Chinese pages are wanted. A text with a "+" from
// its third byte on is a phrase and goes to the translator whatever the choice; a choice
// outside 1 to 5 opens nothing.
std::optional<std::string> dictionaryAddress(std::string encoded, int choice, bool simplified,
                                             const std::array<std::string, 5>& bases);

// Looks the text up in the chosen online dictionary (the translator for a phrase) and opens
// the page over the screen. The first look-up makes the first dictionary the choice.
void webDictionary(App& app, const std::string& text);

// A page over every screen with a "返 回" bar under it, held in formGroup (so the back key
// closes it); opening one closes the one before. The dictionary uses it until the browser
// overlay with its toolbar and dictionary chooser arrives.
void openPageOverlay(App& app, const std::string& url);

}  // namespace app
