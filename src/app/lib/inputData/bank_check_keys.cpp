/*
 * Looks for learnable patterns in strings of answer keys, where each character is the key of one
 * question. Two checks work on a single paper: one slides windows of four and eight keys along it,
 * the other counts letters. The third takes the papers together and remembers which one first held
 * each window of kRepeatedKeyRun keys. Results carry 0-based positions in the key string, which
 * the caller maps back to records.
 */
#include "bank_check_keys.h"

#include <array>
#include <unordered_map>

namespace app {

namespace {

std::string spaced(std::string_view keys) {
    std::string out;
    for (char c : keys) {
        if (!out.empty()) out += ", ";
        out += c;
    }
    return out;
}

}  // namespace

std::vector<KeyProblem> keyRunProblems(std::string_view keys) {
    std::vector<KeyProblem> out;
    // Each kind of pattern is reported once per paper, where it first shows.
    bool run = false, step = false, cycle = false;
    for (size_t i = 0; i < keys.size(); ++i) {
        // i is the last key of the window, so the pattern starts at i - 3, and that start is what
        // gets reported.
        if (!run && i >= 3 && keys[i] == keys[i - 1] && keys[i] == keys[i - 2] && keys[i] == keys[i - 3]) {
            run = true;
            out.push_back({i - 3, "keys " + spaced(keys.substr(i - 3, 4)) + " in a row"});
        }
        if (!step && i >= 3) {
            std::string_view four = keys.substr(i - 3, 4);
            if (four == "ABCD" || four == "DCBA") {
                step = true;
                out.push_back({i - 3, "keys step " + spaced(four)});
            }
        }
        if (!cycle && i >= 7) {
            // Shorter periods are tried first, so ABABABAB is reported as a cycle of 2, not of 4.
            // The eight keys need not hold whole cycles: ABCABCAB counts as a cycle of 3.
            for (size_t period = 2; period <= 4 && !cycle; ++period) {
                bool repeats = true;
                // Starts at the second cycle of the window, since each key is compared with the
                // one a period before it.
                for (size_t j = i - 7 + period; j <= i && repeats; ++j) repeats = keys[j] == keys[j - period];
                // A cycle of one letter is a run, reported as such.
                const std::string_view first = keys.substr(i - 7, period);
                if (repeats && first.find_first_not_of(first[0]) != std::string_view::npos) {
                    cycle = true;
                    out.push_back({i - 7, "keys " + spaced(keys.substr(i - 7, 8)) + " repeat a cycle of " +
                                              std::to_string(period)});
                }
            }
        }
    }
    return out;
}

std::vector<KeyProblem> keyBalanceProblems(std::string_view keys) {
    std::vector<KeyProblem> out;
    const size_t n = keys.size();
    if (n < 8) return out;
    std::array<size_t, 4> count{};
    for (char c : keys) {
        if (c >= 'A' && c <= 'D') ++count[static_cast<size_t>(c - 'A')];
    }
    // The upper limit is a quarter rounded up plus an eighth rounded up; the lower one is an
    // eighth rounded down. For 20 keys that is 5 + 3 = 8 at most and 2 at least.
    const size_t most = (n + 3) / 4 + (n + 7) / 8, least = n / 8;
    for (size_t l = 0; l < 4; ++l) {
        const std::string letter(1, static_cast<char>('A' + l));
        if (count[l] > most) {
            out.push_back({0, letter + " is the key of " + std::to_string(count[l]) + " of " + std::to_string(n) +
                                  " questions (at most " + std::to_string(most) + ")"});
        } else if (count[l] < least) {
            out.push_back({0, letter + " is the key of " + std::to_string(count[l]) + " of " + std::to_string(n) +
                                  " questions (at least " + std::to_string(least) + ")"});
        }
    }
    return out;
}

std::vector<RepeatedKeys> repeatedKeyRuns(const std::vector<std::string>& paperKeys) {
    std::vector<RepeatedKeys> out;
    // The views point into the strings of paperKeys, which must stay unchanged while the map is in
    // use.
    std::unordered_map<std::string_view, size_t> firstPaper;
    for (size_t p = 0; p < paperKeys.size(); ++p) {
        const std::string& keys = paperKeys[p];
        bool reported = false;
        for (size_t i = 0; i + kRepeatedKeyRun <= keys.size(); ++i) {
            std::string_view run(keys.data() + i, kRepeatedKeyRun);
            auto [it, isNew] = firstPaper.try_emplace(run, p);
            // try_emplace keeps the first holder, so later papers all name the earliest one, and a
            // run repeated inside its own paper is passed over. After a report the loop goes on,
            // because the remaining windows must still be entered for later papers to match.
            if (isNew || it->second == p || reported) continue;
            reported = true;
            out.push_back({p, i, it->second, std::string(run)});
        }
    }
    return out;
}

}  // namespace app
