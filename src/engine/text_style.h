#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The faces the screens ask for. Platforms map them to installed fonts; the default face
// is a Traditional Chinese family so that every screen renders its Chinese texts.
enum class Font { System, SystemBold, SerifBold, SerifItalic };

struct TextStyle {
    Font font = Font::System;
    double size = 14;
};

// Measures text in content units. Platforms measure at a fixed reference scale, so a text
// has the same width whatever the window size.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual double width(const TextStyle& style, const std::string& utf8) const = 0;
    virtual double lineHeight(const TextStyle& style) const = 0;
};

// Chinese closing punctuation (，。、；：？！」』）〉》) never starts a line and opening
// punctuation (「『（〈《) never ends one.
bool isClosingPunctuation(uint32_t codePoint);
bool isOpeningPunctuation(uint32_t codePoint);

// Splits a text into lines no wider than maxWidth: breaks at explicit line breaks, between
// words, and between any two CJK characters but around Chinese punctuation as above; a word
// wider than the line is broken by characters. A maxWidth of 0 or less keeps every paragraph
// on one line.
std::vector<std::string> wrapText(const std::string& utf8, double maxWidth, const TextStyle& style,
                                  const TextMeasurer& measurer);

}  // namespace engine
