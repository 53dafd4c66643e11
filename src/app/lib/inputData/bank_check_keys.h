#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

// Patterns in a paper's answer keys that a student would notice and learn instead of the
// English: a run of one letter, keys stepping A, B, C, D, a short cycle, a lopsided count, or a
// run of keys that another paper of the archive repeats. `keys` holds the paper's
// single-letter keys in question order.
struct KeyProblem {
    size_t index;  // the key where the pattern shows (0-based, into `keys`)
    std::string reason;
};

// Four equal keys in a row; four keys stepping A, B, C, D or D, C, B, A; eight keys that
// repeat a cycle of two, three or four letters.
std::vector<KeyProblem> keyRunProblems(std::string_view keys);

// For a paper of four-option questions: each of A to D is the key of about a quarter of
// them. Papers of fewer than eight keys are too small to judge.
std::vector<KeyProblem> keyBalanceProblems(std::string_view keys);

inline constexpr size_t kRepeatedKeyRun = 10;

// A run of kRepeatedKeyRun keys that an earlier paper (in the order given) holds too: one
// finding per later paper, at the first key of the run.
struct RepeatedKeys {
    size_t paper;
    size_t index;
    size_t earlierPaper;
    std::string run;
};
std::vector<RepeatedKeys> repeatedKeyRuns(const std::vector<std::string>& paperKeys);

}  // namespace app
