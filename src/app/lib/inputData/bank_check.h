#pragma once

#include <optional>
#include <string>
#include <vector>

#include "question_banks.h"

namespace app {

// What a publisher must fix in a banks folder: a record the app would drop or show wrongly,
// or a file it cannot use.
struct BankFinding {
    std::string file;
    size_t record = 0;  // 1-based place in the file; 0 for the file as a whole
    std::string reason;
};

// "file: record K: reason", or "file: reason" for the file as a whole.
std::string describe(const BankFinding& f);

// Checks every bank the app reads, read through `read` by file name; findings in bank
// order, then record order. Besides what the app would drop or show wrongly, an archive a
// student can trust explains every keyed question, has no patterns in its keys and no item
// twice (bank_check_keys.h, bank_check_similarity.h).
std::vector<BankFinding> checkBanks(const BankReader& read);

// An exam whose papers key one word more often than this teaches the word, not the exam:
// listed for a reviewer, not a fault.
inline constexpr size_t kAnswerWordRepeats = 2;

struct BankReview {
    std::vector<BankFinding> findings;
    // "exam type: "word" is the key of N questions (ids)", by exam type then word
    std::vector<std::string> notes;
};
BankReview reviewBanks(const BankReader& read);

// Fields of a stored record whose type the app cannot use.
std::vector<std::string> fieldProblems(const json::object& stored);

// Options and key of a record as the quiz shows it (after the fill-downs): an option after
// a missing letter is never shown, an empty option shows blank, and every key letter needs
// an option.
std::vector<std::string> optionProblems(const json::object& record);

// Numbered blanks of a passage that the quiz would not draw as blanks: "*3.," (a blank needs a
// space or the end of the text after its full stop) and numbers outside 1 to 10.
std::vector<std::string> blankProblems(const std::string& passage);

// Texts holding a character of the private-use area (U+E000 to U+F8FF), which shows as a box:
// for example list markers pasted from a word processor's own font.
std::vector<std::string> privateUseProblems(const json::object& record);

// SE must be a whole number from 0 to 50, or the question drops out of every quiz.
std::optional<std::string> sortPositionProblem(const json::object& record);

// A category's years, in record order, must run newest first with each year's records
// together. Each problem names the index of the record where it shows.
struct YearProblem {
    size_t index;
    std::string reason;
};
std::vector<YearProblem> yearOrderProblems(const std::vector<long long>& years);

}  // namespace app
