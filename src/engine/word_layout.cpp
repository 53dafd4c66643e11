/*
 * Places words in one pass, each from the right end of the word before it, and keeps the index
 * where the current line began. Only an overflow sends the finished line to justify, which spreads
 * its words; a break or the end of the text leaves the line as placed.
 */
#include "word_layout.h"

namespace engine {

namespace {

void justify(const std::vector<LayoutWord>& words, std::vector<WordPlace>& places, size_t s, size_t e,
             const WordLayoutOptions& o) {
    // A line of one word has no gap to widen, and e - s would be 0 as the divisor below.
    if (e <= s) return;
    double total = 0;
    for (size_t i = s; i <= e; ++i) total += places[i].width;
    // Three words of 100 in a width of 320 leave 20 for two gaps, so share is 10 and, from x = 0,
    // they land at 0, 110 and 220. It is negative when the words used part of overflowSlack.
    double share = (o.width - total) / static_cast<double>(e - s);
    for (size_t i = s + 1; i <= e; ++i) {
        if (words[i - 1].isBreak) {
            places[i].x += o.afterBreakNudge;
        } else {
            places[i].x = places[i - 1].x + places[i - 1].width + share;
        }
    }
}

}  // namespace

WordLayout layoutWords(const std::vector<LayoutWord>& words, const WordLayoutOptions& o, const TextMeasurer& m) {
    WordLayout out{{}, o.firstLineY};
    // With room for one place per word no push_back reallocates, so prev below stays a valid
    // reference.
    out.places.reserve(words.size());
    double y = o.firstLineY;
    int line = 0;
    size_t lineStart = 0;
    for (size_t i = 0; i < words.size(); ++i) {
        const LayoutWord& w = words[i];
        double width = w.isBreak ? 0 : m.width(w.style, w.text);
        if (i == 0) {
            out.places.push_back({o.left, y, width, line});
            continue;
        }
        const WordPlace& prev = out.places[i - 1];
        if (w.isBreak) {
            y += o.lineStep + o.paragraphGap;
            lineStart = i;
            // With the defaults, a break under a line at y = 100 stands at 134, 5 left of the
            // margin.
            out.places.push_back({o.left + (w.keepsMargin ? 0 : o.breakIndent), y, width, ++line});
        } else if (prev.x + prev.width + width > o.width + o.overflowSlack) {
            justify(words, out.places, lineStart, i - 1, o);
            y += o.lineStep;
            lineStart = i;
            out.places.push_back({o.left, y, width, ++line});
        } else {
            out.places.push_back({prev.x + prev.width, y, width, line});
        }
    }
    out.lastLineY = y;
    return out;
}

}  // namespace engine
