#pragma once

#include <array>
#include <optional>
#include <string>

#include "app_context.h"
#include "lib/libWebView/web_view_overlay.h"

namespace app {

// The text as addresses carry it: ASCII letters, digits and spaces stay, a line feed becomes
// a carriage return and a line feed, every other byte becomes %XX, and spaces become "+".
std::optional<std::string> urlEncode(const std::optional<std::string>& text);

// Scheme and host of the five online dictionaries, in chooser order.
using DictionaryBases = std::array<std::string, 5>;
DictionaryBases dictionaryBases();

// The chooser's labels of the five dictionaries, in order (dictionary 1 first).
inline constexpr const char* kDictionaryLabels[5] = {"劍橋", "海辭", "Yahoo", "Oxford", "Google 翻譯"};
inline constexpr int kTranslator = 5;

// The page of dictionary `dictionary` (1 to 5) for an encoded text, in its simplified-Chinese
// variant or its traditional one; any other number has no page.
std::optional<std::string> dictionaryPage(int dictionary, const std::string& encoded, bool simplified,
                                          const DictionaryBases& bases);

// A looked-up text as it is sent: without the "+" a trailing space left.
std::string trimmedLookup(std::string encoded);

// Whether an encoded (trimmed) text is a phrase: longer than three bytes with a "+" from its
// third byte on. "a+lot" is a word with an article, "look+up" a phrase.
bool isPhrase(const std::string& encoded);

// The address a looked-up text opens: `encoded` as urlEncode made it (its trailing "+" is
// dropped here, once, so "word  " is sent as the phrase "word+"), the stored dictionary
// choice (1 to 5) and whether the simplified-Chinese pages are wanted. A phrase goes to the
// translator whatever the choice; a choice outside 1 to 5 opens nothing.
std::optional<std::string> dictionaryAddress(std::string encoded, int choice, bool simplified,
                                             const DictionaryBases& bases);

// The web search results page for an encoded text.
std::string webSearchAddress(const std::string& base, const std::string& encoded);

// Looks the text up in the chosen online dictionary (the translator for a phrase) and opens
// the page in the web view overlay. The first look-up makes the first dictionary the choice.
void webDictionary(App& app, const std::string& text);

// Whether the simplified-Chinese pages are wanted (key file "language" holds 1).
bool simplifiedPages(App& app);

}  // namespace app
