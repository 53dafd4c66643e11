#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

// Near-duplicate texts across the archive: two stems or two passages that say nearly the same
// thing, so a student meets one item twice. Texts are compared as sets of word runs after
// normalising: lower case, words of letters, digits and apostrophes only, the blank ("_") and
// dialogue speaker labels ("A:", "Waiter:") dropped.
std::vector<std::string> comparableWords(std::string_view text);

// How two texts are compared. A stem is short and tests one point in one frame: the same
// frame with one word changed ("the bus" for "the plane") is the same item, so stems share
// two-word runs, counted against their average size (Dice). A passage is long: sharing
// three-word runs, counted against all runs of both (Jaccard), shows a text told again. A
// text shorter than a run is one run of all its words.
enum class Likeness { Stem, Passage };

// Share of runs the two texts have in common, 0 to 1.
double textSimilarity(std::string_view a, std::string_view b, Likeness how);

// At or above these shares two texts are one item told twice.
inline constexpr double kStemSimilarity = 0.55;
inline constexpr double kPassageSimilarity = 0.3;

struct SimilarPair {
    size_t first, second;  // indexes into the texts, first < second
    double similarity;
};
// Every pair of texts whose similarity is at least `threshold`, by first then second index.
std::vector<SimilarPair> similarPairs(const std::vector<std::string>& texts, Likeness how, double threshold);

}  // namespace app
