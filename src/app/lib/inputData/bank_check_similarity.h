#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

// Near-duplicate texts across the archive: two stems or two passages that say nearly the same
// thing, so a student meets one item twice. Texts are compared as sets of three-word runs
// after normalising: lower case, words of letters, digits and apostrophes only, the blank
// ("_") and dialogue speaker labels ("A:", "Waiter:") dropped.
std::vector<std::string> comparableWords(std::string_view text);

// Share of three-word runs the two texts have in common (Jaccard index, 0 to 1). A text of
// fewer than three words is one run of all its words.
double textSimilarity(std::string_view a, std::string_view b);

// Stems at or above this share are one item told twice; passages are longer, so a lower
// share already means a retold story.
inline constexpr double kStemSimilarity = 0.4;
inline constexpr double kPassageSimilarity = 0.3;

struct SimilarPair {
    size_t first, second;  // indexes into the texts, first < second
    double similarity;
};
// Every pair of texts whose similarity is at least `threshold`, by first then second index.
std::vector<SimilarPair> similarPairs(const std::vector<std::string>& texts, double threshold);

}  // namespace app
