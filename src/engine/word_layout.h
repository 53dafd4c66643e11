#pragma once

#include <string>
#include <vector>

#include "text_style.h"

namespace engine {

// One word of a text set as a row of tappable words: what is drawn (its trailing blank
// included, as it is measured) in its own style, or a paragraph break, drawn empty.
struct LayoutWord {
    std::string text;
    TextStyle style;
    bool isBreak = false;
    // On a break: the next paragraph starts at left itself, not at left + breakIndent (it
    // has no indent of its own for breakIndent to take back).
    bool keepsMargin = false;
};

struct WordLayoutOptions {
    double left = 0;        // where each line starts
    double firstLineY = 0;  // the centre of the first line
    // A word goes to the next line when its right end would pass width + overflowSlack.
    // Measured from the content's left edge, not from `left`; justified lines share out
    // width minus their words' widths.
    double width = 320;
    double overflowSlack = 6;
    double lineStep = 20;      // from one line's centre to the next
    double paragraphGap = 14;  // added to lineStep after a break
    // A break word (empty) stands this far from left, and the next word starts there.
    double breakIndent = -5;
    // On a justified line the word after a break only moves this far right.
    double afterBreakNudge = 1;
};

struct WordPlace {
    double x;  // left edge
    double y;  // centre of its line
    double width;
    int line;
};

struct WordLayout {
    std::vector<WordPlace> places;  // one per word, in order
    double lastLineY;               // the centre of the last line (firstLineY without words)
};

// Lays words out left to right, line by line: a line that overflows is justified (its words
// spread so that it runs to the full width), while the last line of the text and of each
// paragraph stays left-aligned, and a line of one word is left alone. A word wider than the
// whole width gets a line of its own and runs past the edge.
WordLayout layoutWords(const std::vector<LayoutWord>& words, const WordLayoutOptions& o, const TextMeasurer& m);

}  // namespace engine
