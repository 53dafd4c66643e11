/*
 * Checks the rules that spot suspicious answer keys and near-duplicate texts in question banks. A
 * paper's keys are one string with a letter per question; it is searched for runs, steps and
 * cycles, weighed for balance between the letters, and compared with other papers for shared
 * stretches. Texts are first reduced to comparable words, then scored for likeness, and pairs that
 * reach a threshold are reported. The tests pass literal inputs and share no state, so they can
 * run in any order.
 */
#include <gtest/gtest.h>

#include "lib/inputData/bank_check_keys.h"
#include "lib/inputData/bank_check_similarity.h"

namespace {

using namespace app;

// Joins position and wording into one string, so a single comparison covers both, as well as the
// number and order of the problems. The key run checks give the position where the pattern starts;
// the balance cases below expect 0, as their finding concerns the whole paper.
std::vector<std::string> reasons(const std::vector<KeyProblem>& problems) {
    std::vector<std::string> out;
    for (const auto& p : problems) out.push_back(std::to_string(p.index) + ": " + p.reason);
    return out;
}

// The cases sit on both sides of each limit. Three equal keys pass and four are reported; four
// letters in alphabetical order count in either direction; a cycle needs eight keys whatever its
// length, so ACDACDAC is found although its third round is incomplete. ABABABAB also repeats every
// four keys, but the shortest cycle, 2, is the one named.
TEST(KeyPatterns, RunsStepsAndCyclesAreFoundWhereTheyStart) {
    struct Case {
        const char* keys;
        std::vector<std::string> found;
    } cases[] = {
        {"", {}},
        {"BDACCABDBCAD", {}},
        {"ABBBCDDDAC", {}},  // three in a row is chance
        {"CABBBBDA", {"2: keys B, B, B, B in a row"}},
        {"ABCDBDAC", {"0: keys step A, B, C, D"}},
        {"BADCBA", {"2: keys step D, C, B, A"}},
        {"CBACDBACDBA", {"1: keys B, A, C, D, B, A, C, D repeat a cycle of 4"}},
        {"DABABABABC", {"1: keys A, B, A, B, A, B, A, B repeat a cycle of 2"}},
        {"ACDACDAC", {"0: keys A, C, D, A, C, D, A, C repeat a cycle of 3"}},
        {"AABAABAA", {"0: keys A, A, B, A, A, B, A, A repeat a cycle of 3"}},
        {"BACDBAC", {}},  // seven keys are not yet a cycle
        // Each kind is reported once, where it first shows.
        {"CCCCDAAAAB", {"0: keys C, C, C, C in a row"}},
    };
    // In CCCCDAAAAB the four A's at position 5 are left out because the C's at 0 were already
    // reported as a run, so fixing one finding may bring up the next.
    for (const auto& c : cases) EXPECT_EQ(reasons(keyRunProblems(c.keys)), c.found) << c.keys;
}

// Seven keys are not judged even with five A's among them; eight are. The limits grow with the
// paper: four A's are too many out of 8, where at most 3 are allowed, but the four A's in the
// paper of 10 pass and only the absent C is reported.
TEST(KeyPatterns, EachLetterKeysAboutAQuarterOfAPaper) {
    struct Case {
        const char* keys;
        std::vector<std::string> found;
    } cases[] = {
        {"AAAAABC", {}},  // too few to judge
        {"BDACCABD", {}},
        {"AAAABCDB", {"0: A is the key of 4 of 8 questions (at most 3)"}},
        {"ABDABDABDA", {"0: C is the key of 0 of 10 questions (at least 1)"}},
        // The shape of the tour-leader papers: 33 keys, 9 or 8 of each letter.
        {"DCACBBAACDDCCCADBADBBCBCABDCDBDAC", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(reasons(keyBalanceProblems(c.keys)), c.found) << c.keys;
}

TEST(KeyPatterns, TenKeysInARowRepeatedByAnotherPaperAreFoundOncePerLaterPaper) {
    auto found = repeatedKeyRuns({
        "CCBDACBADCABD",     // BDACBADCAB at 2
        "DBDACBADCABB",      // the same run at 1
        "BDACBADCA",         // nine keys: too short to repeat ten
        "BADCABBDACBADCAB",  // the first paper's run again, at 6
    });
    // Papers 1 and 3 each give one finding. Paper 2 has only the first nine keys of the run, and
    // the first paper is never reported, having none before it.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].paper, 1u);
    EXPECT_EQ(found[0].index, 1u);
    EXPECT_EQ(found[0].earlierPaper, 0u);
    EXPECT_EQ(found[0].run, "BDACBADCAB");
    EXPECT_EQ(found[1].paper, 3u);
    EXPECT_EQ(found[1].index, 6u);
    // Paper 3 shares the run with both paper 0 and paper 1; the earliest holder is the one named.
    EXPECT_EQ(found[1].earlierPaper, 0u);
    // A paper that repeats a run of its own breaks no rule across papers.
    EXPECT_TRUE(repeatedKeyRuns({"ABCDBADCABABCDBADCAB"}).empty());
}

TEST(NearDuplicates, WordsAreComparedWithoutCaseBlanksOrSpeakers) {
    // The blank disappears instead of becoming a word, so the words on either side of it become
    // neighbours when texts are scored.
    EXPECT_EQ(comparableWords("A: Excuse me, is this seat taken?\nB: _ Please sit down."),
              (std::vector<std::string>{"excuse", "me", "is", "this", "seat", "taken", "please", "sit", "down"}));
    // Covers what could make equal texts look different: a curly apostrophe becomes a straight
    // one, 5:30 splits into two words, a blank may have any length, and a speaker label may have
    // two words or a full stop in it.
    EXPECT_EQ(comparableWords("Taxi driver: It’s 5:30 now.\nMs. Ko: _____ OK."),
              (std::vector<std::string>{"it's", "5", "30", "now", "ok"}));
    // Only a short label at a line's start speaks; a colon inside a sentence is text.
    EXPECT_EQ(comparableWords("Remember this rule: keep left."),
              (std::vector<std::string>{"remember", "this", "rule", "keep", "left"}));
}

TEST(NearDuplicates, PlantedPairsFallOnTheRightSideOfTheThreshold) {
    struct Case {
        const char* a;
        const char* b;
        bool alike;
    } cases[] = {
        {"This medicine may make you feel _, so do not drive after taking it.",
         "This medicine may make you feel _, so do not drive after taking it.", true},
        {"Volunteers worked day and night to _ food and blankets to the families who had lost their homes in the earthquake.",
         "Volunteers worked around the clock to _____ food and blankets to the families who had lost their homes in the "
         "earthquake.",
         true},
        {"The government has started a campaign to raise public _ of the dangers of drunk driving.",
         "The government launched a campaign to raise public _ of the dangers of drunk driving.", true},
        {"A: Excuse me, is this seat taken?\nB: _", "Customer: Excuse me, is this seat taken?\nClerk: _", true},
        {"The meeting has been _ until next Monday because the manager is sick.",
         "The meeting has been _ until next Tuesday because the manager is sick.", true},
        // The same words about something else: two items.
        {"The museum offers free _ to students with a valid student ID.",
         "Students with a valid student ID can borrow up to five books.", false},
        {"Please _ the instructions carefully before you use the machine.",
         "Please read the label carefully before you take the medicine.", false},
        {"A: Could I have the bill, please?\nB: _", "A: Could I have a window seat, please?\nB: _", false},
        // The same frame with the setting changed is the same item.
        {"Please remain _ until the plane has come to a complete stop.", "Please remain _ until the bus comes to a complete stop.",
         true},
        {"A: How far is the beach from here?\nB: _", "A: How far is the train station from here?\nB: _", true},
    };
    for (const auto& c : cases) {
        const double s = textSimilarity(c.a, c.b, Likeness::Stem);
        // A score exactly on the threshold counts as alike. The score is printed on failure, which
        // shows how far a pair has drifted when the threshold or the scoring is changed.
        EXPECT_EQ(s >= kStemSimilarity, c.alike) << c.a << " / " << c.b << ": " << s;
    }
    // A single word has no neighbour to form a pair with, yet equal texts this short must still
    // score a full 1.
    EXPECT_DOUBLE_EQ(textSimilarity("One", "one", Likeness::Stem), 1.0);
    // With no words on one side the score has to be a plain 0; a division by zero giving NaN would
    // fail this comparison.
    EXPECT_DOUBLE_EQ(textSimilarity("", "Anything at all", Likeness::Stem), 0.0);
}

// The retold passage moves "every year" and rewords a clause but keeps long stretches intact, so
// it must reach the threshold. The other text shares the opening words and the subject of food,
// which must not be enough.
TEST(NearDuplicates, PassagesAreAlikeOnlyWhenTheyShareWholePhrases) {
    const char* told = "Every year, about one third of the food produced in the world is wasted, and a large part of this waste "
                       "happens before the food even reaches the store.";
    const char* retold = "About one third of the food produced in the world is wasted every year, and much of this waste happens "
                         "before the food even reaches the store.";
    const char* other = "Every year, our school holds a food fair where students sell what they cook.";
    EXPECT_GE(textSimilarity(told, retold, Likeness::Passage), kPassageSimilarity);
    EXPECT_LT(textSimilarity(told, other, Likeness::Passage), kPassageSimilarity);
}

TEST(NearDuplicates, PairsAreFoundThroughSharedRunsInIndexOrder) {
    const std::vector<std::string> texts = {
        "The train was _ because of the heavy rain.",
        "Please keep this receipt in a safe place.",
        "The bus was _ because of the heavy rain.",
        "Please keep this ticket in a safe place.",
        "The train was _ because of the heavy rain.",
        "The museum opens at nine.",
    };
    std::vector<std::pair<size_t, size_t>> found;
    for (const auto& p : similarPairs(texts, Likeness::Stem, kStemSimilarity)) found.emplace_back(p.first, p.second);
    // Each pair appears once, smaller index first. Three alike texts, 0, 2 and 4, give all three
    // of their pairs and are not merged into a group, while the museum sentence matches nothing
    // and is absent.
    EXPECT_EQ(found, (std::vector<std::pair<size_t, size_t>>{{0, 2}, {0, 4}, {1, 3}, {2, 4}}));
    EXPECT_DOUBLE_EQ(textSimilarity(texts[0], texts[4], Likeness::Stem), 1.0);
    // Eight words make seven neighbouring pairs in each text. Changing train to bus breaks two of
    // them, so five are shared, and the score is twice the shared pairs over the total: 2 * 5 / (7
    // + 7).
    EXPECT_DOUBLE_EQ(textSimilarity(texts[0], texts[2], Likeness::Stem), 10.0 / 14.0);  // five of seven pairs of words
}

}  // namespace
