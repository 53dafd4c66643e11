/*
 * Measures how alike two texts are by the short word runs they share. comparableWords reduces a
 * text to plain lower-case words, runsOf turns these into a set of runs, and share weighs the
 * common runs against the sizes of both sets. textSimilarity does this for one pair. similarPairs
 * does it for a whole list through an index from run to texts, so that pairs with nothing in
 * common cost no comparison.
 */
#include "bank_check_similarity.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <unordered_map>

namespace app {

namespace {

// Expects a letter already in lower case. Other bytes, such as "_", hyphens and the bytes of
// Chinese characters, end a word.
bool wordChar(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '\''; }

size_t runLength(Likeness how) { return how == Likeness::Stem ? 2 : 3; }

std::set<std::string> runsOf(const std::vector<std::string>& words, size_t length) {
    std::set<std::string> runs;
    if (words.empty()) return runs;
    // A text shorter than a run still gives one run of all its words, so short texts can match
    // each other. As the result is a set, a run that occurs twice counts once.
    const size_t n = std::min(length, words.size());
    for (size_t i = 0; i + n <= words.size(); ++i) {
        std::string run = words[i];
        for (size_t k = 1; k < n; ++k) run += " " + words[i + k];
        runs.insert(std::move(run));
    }
    return runs;
}

double share(size_t a, size_t b, size_t common, Likeness how) {
    // With 5 runs each and 3 in common, stems score 6 / 10 = 0.6 and passages 3 / 7 = 0.43. Two
    // texts without words score 0, so they are not taken for duplicates.
    const size_t whole = how == Likeness::Stem ? a + b : a + b - common;
    const double shared = how == Likeness::Stem ? 2.0 * static_cast<double>(common) : static_cast<double>(common);
    return whole == 0 ? 0.0 : shared / static_cast<double>(whole);
}

}  // namespace

std::vector<std::string> comparableWords(std::string_view text) {
    std::vector<std::string> words;
    size_t lineStart = 0;
    while (lineStart <= text.size()) {
        size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string_view::npos) lineEnd = text.size();
        std::string_view line = text.substr(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;
        // "A:", "Taxi driver:": who speaks, not what is said.
        size_t colon = line.find(':');
        // A label may take 20 bytes and one space, with letters and full stops only. "At 9:30"
        // therefore keeps its start, because of the digit before the colon.
        if (colon != std::string_view::npos && colon <= 20) {
            std::string_view label = line.substr(0, colon);
            size_t spaces = 0;
            bool name = !label.empty();
            for (char c : label) {
                if (c == ' ') ++spaces;
                else if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.')) name = false;
            }
            if (name && spaces <= 1) line.remove_prefix(colon + 1);
        }
        std::string word;
        // The extra step past the end reads as a space and so pushes the last word of the line.
        for (size_t i = 0; i <= line.size(); ++i) {
            unsigned char c = i < line.size() ? static_cast<unsigned char>(line[i]) : ' ';
            if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
            if (wordChar(c)) {
                word += static_cast<char>(c);
            } else if (c == 0xE2 && i + 2 < line.size() && static_cast<unsigned char>(line[i + 1]) == 0x80 &&
                       static_cast<unsigned char>(line[i + 2]) == 0x99) {
                word += '\'';  // a typographic apostrophe reads as the plain one
                i += 2;
            } else if (!word.empty()) {
                words.push_back(std::move(word));
                word.clear();
            }
        }
    }
    return words;
}

double textSimilarity(std::string_view a, std::string_view b, Likeness how) {
    const auto ra = runsOf(comparableWords(a), runLength(how)), rb = runsOf(comparableWords(b), runLength(how));
    size_t common = 0;
    for (const auto& r : ra) common += rb.count(r);
    return share(ra.size(), rb.size(), common, how);
}

std::vector<SimilarPair> similarPairs(const std::vector<std::string>& texts, Likeness how, double threshold) {
    std::vector<std::set<std::string>> runs;
    runs.reserve(texts.size());
    std::unordered_map<std::string, std::vector<size_t>> holders;
    for (size_t i = 0; i < texts.size(); ++i) {
        runs.push_back(runsOf(comparableWords(texts[i]), runLength(how)));
        // Texts enter in index order and each set holds a run once, so every holders list is
        // ascending without repeats. This gives first < second in the pairs below.
        for (const auto& r : runs.back()) holders[r].push_back(i);
    }
    // Only texts sharing a run can be similar: count shared runs pair by pair from the index.
    std::unordered_map<uint64_t, uint32_t> common;
    for (const auto& [run, who] : holders) {
        for (size_t x = 0; x < who.size(); ++x) {
            // The smaller index goes into the upper 32 bits and the larger into the lower, so
            // indexes must fit in 32 bits. A run held by k texts adds k(k - 1) / 2 counts.
            for (size_t y = x + 1; y < who.size(); ++y) ++common[(uint64_t{who[x]} << 32) | who[y]];
        }
    }
    std::vector<SimilarPair> out;
    for (const auto& [pair, n] : common) {
        const size_t first = pair >> 32, second = pair & 0xFFFFFFFFu;
        const double s = share(runs[first].size(), runs[second].size(), n, how);
        if (s >= threshold) out.push_back({first, second, s});
    }
    // The hash map has no fixed order; sorting makes the result the same on each run.
    std::sort(out.begin(), out.end(), [](const SimilarPair& a, const SimilarPair& b) {
        return a.first != b.first ? a.first < b.first : a.second < b.second;
    });
    return out;
}

}  // namespace app
