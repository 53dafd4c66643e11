#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app_context.h"
#include "word_layout.h"

namespace engine {
class ScrollView;
}

namespace app {

// How the bank's markup draws a word.
enum class WordInk { Normal, Red, Italic };

// One word of a text set as tappable words.
struct MarkedWord {
    std::string label;  // what is drawn, its trailing blank included; empty for a break
    WordInk ink = WordInk::Normal;
    bool isBreak = false;
    // What a tap looks up; nothing for a word that opens nothing (a blank, a year, "_").
    std::optional<std::string> lookup;
};

// The bank text cut into words: one blank appended, "；" ending a word, "_" drawn as five,
// each line break standing alone as a paragraph break; every word ends with its blank.
// "*" makes a word red ("*3." becomes the numbered blank "  (3)    "), "^" italic.
std::vector<MarkedWord> markWords(const std::string& text);

// What a tap on a word with this label looks up: the label without blanks and ideographic
// spaces, punctuation kept; nothing when it is empty or holds "年" or "_".
std::optional<std::string> lookupOf(const std::string& label);

// A question's words as a screen reader says them: a blank (a run of two or more "_") is
// read as "空格" instead of a row of underscores.
std::string spokenText(const std::string& words);

struct WordsPlacement {
    std::vector<MarkedWord> words;
    engine::WordLayout layout;
};

// Places the marked words of a text at the given size: the first line centred on lineY,
// lines size x 1.318 x aspect apart, a paragraph gap of size x 0.9 x aspect, lines
// justified to `width`.
WordsPlacement placeWords(const std::string& text, double left, double lineY, double width, double size,
                          double aspect, const engine::TextMeasurer& m);

// Lays the text out as tappable words in the group and returns the centre of the last line
// (lineY for no text). A tap opens the word in the online dictionary; a drag is the scroll
// area's. Word colours follow light or dark mode.
double showBtnWords2(App& app, const std::optional<std::string>& text, double left, double lineY, double width,
                     engine::Group& group, engine::ScrollView* scroll, double size = 16);

}  // namespace app
