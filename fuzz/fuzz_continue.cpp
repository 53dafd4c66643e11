// The five continue files, as a killed or tampered quiz may leave them, restored against a
// small current set; whatever is restored must write back and restore again the same way.
#include <random>

#include "fuzz_input.h"
#include "lib/store/json_store.h"
#include "scenes/quiz/continue_state.h"

using namespace app;

namespace {
// Built once and shared by every run, since it never depends on the input: three questions,
// e1_110_1 to e1_110_3, each with four options and the key B.
const json::array& currentSet() {
    static const json::array set = [] {
        json::array a;
        for (int i = 1; i <= 3; ++i) {
            a.push_back(json::object{{"N", "e1_110_" + std::to_string(i)}, {"Q", "Question ___ ."}, {"A", "one"},
                                     {"B", "two"}, {"C", "three"}, {"D", "four"}, {"R", "B"}});
        }
        return a;
    }();
    return set;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto files = fuzzing::pieces(data, size, 5);
    quiz::ContinueFiles stored{parseJson(files[0]), parseJson(files[1]), parseJson(files[2]), parseJson(files[3]),
                               parseJson(files[4])};
    // The fixed seed makes a run depend on the input alone, so an input that fails once fails
    // again when replayed.
    std::mt19937 random(7);
    auto fresh = quiz::makeOrders(currentSet(), true, random);
    quiz::QuizState state;
    auto restored = quiz::restoreQuiz(stored, state, currentSet(), fresh, true, random);
    if (restored == quiz::Restored::Nothing) return 0;
    // Positions count from 1, so a set of three allows 1 to 3, and an empty set can't pass as
    // restored.
    fuzzing::require(state.position >= 1 && state.position <= static_cast<int>(state.set.size()));
    fuzzing::require(state.orders.size() == state.set.size());

    // The members go in the order in which the five pieces were read: quiz, set, sequence,
    // replies, wrong answers.
    quiz::ContinueFiles written{quiz::quizJson(state, "學測", "詞彙題"), json::value(state.set),
                                quiz::sequenceJson(state), quiz::repliesJson(state), json::value(state.wrong)};
    quiz::QuizState again;
    std::mt19937 random2(7);
    quiz::restoreQuiz(written, again, currentSet(), fresh, true, random2);
    // Replies are compared by number, not by content.
    fuzzing::require(again.position == state.position && again.replies.size() == state.replies.size() &&
                     again.rightNum == state.rightNum && again.wrongNum == state.wrongNum);
    return 0;
}
