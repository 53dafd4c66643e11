// Marking as a table: which replies are right, which rows get which mark, and what an answer
// changes.
#include <gtest/gtest.h>

#include "scenes/quiz/marking.h"

namespace {

using namespace app::quiz;

// One row of the marking table. Options are numbered from 1 in the order of their letters, so key
// B is option 2, and rows lists just the options that get a mark.
struct MarkCase {
    const char* what;
    QuestionKind kind;
    std::string key;
    Reply reply;
    bool right;
    // option -> "g"/"r" tint and "R"/"W" icon, e.g. "1gR" is a green row 1 with the right icon.
    std::vector<std::string> rows;
};

// Turns a Marking into short strings that can be compared with the table in one step. A grey tint
// becomes "t", and a missing tint or icon adds nothing, so an unmarked row would show as a bare
// number and fail the comparison.
std::vector<std::string> describe(const Marking& m) {
    std::vector<std::string> out;
    for (const auto& r : m.rows) {
        std::string s = std::to_string(r.option);
        s += r.tint == Tint::Green ? "g" : r.tint == Tint::Red ? "r" : r.tint == Tint::Grey ? "t" : "";
        s += r.icon == Icon::Right ? "R" : r.icon == Icon::Wrong ? "W" : "";
        out.push_back(s);
    }
    // The order of the rows is not part of the rule, so it is evened out here. The sort is by
    // text, which follows the option number only while that has one digit; the expected lists must
    // be written in the same order.
    std::sort(out.begin(), out.end());
    return out;
}

TEST(Marking, RepliesAgainstTheKey) {
    // An option of the key that was not chosen gets the right icon without a tint: D against key B
    // gives "2R" for the missed B and "4rW" for the choice. A multiple reply is right only when it
    // matches the key's letters exactly, in whatever order the key has them.
    const MarkCase cases[] = {
        {"single right", QuestionKind::Single, "B", {2}, true, {"2gR"}},
        {"single wrong shows the right option", QuestionKind::Single, "B", {4}, false, {"2R", "4rW"}},
        {"a lower-case key", QuestionKind::Single, "c", {3}, true, {"3gR"}},
        {"key CA, A and C", QuestionKind::Multiple, "CA", {1, 3}, true, {"1gR", "3gR"}},
        {"key CA, A alone", QuestionKind::Multiple, "CA", {1}, false, {"1gR", "3R"}},
        {"key CA, A B C", QuestionKind::Multiple, "CA", {1, 2, 3}, false, {"1gR", "2rW", "3gR"}},
        {"key CA, B and D", QuestionKind::Multiple, "CA", {2, 4}, false, {"1R", "2rW", "3R", "4rW"}},
        // A letter twice in the key is not a letter once: it never marks right.
        {"key AAB, A and B", QuestionKind::Multiple, "AAB", {1, 2}, false, {"1rW", "2gR"}},
        {"self-assessed has no marks", QuestionKind::SelfAssessed, "", {1}, false, {}},
    };
    for (const auto& c : cases) {
        Marking m = markReply(c.kind, c.key, c.reply);
        EXPECT_EQ(m.right, c.right) << c.what;
        EXPECT_EQ(describe(m), c.rows) << c.what;
    }
}

TEST(Marking, ShuffledOptionsKeepTheirLetters) {
    // Key B, option B shown first (slot A): the reply is the option's own number, 2.
    std::vector<int> shown{2, 1, 3, 4};
    int tappedSlot = 0;
    // The reply takes the option number found in the tapped slot, not the slot's place. Slot 0
    // holds option 2, which matches B; storing the place would give 1, that is A, and mark a right
    // answer wrong.
    Reply reply{shown[static_cast<size_t>(tappedSlot)]};
    EXPECT_TRUE(markReply(QuestionKind::Single, "B", reply).right);
}

TEST(Marking, KindsFromTheKey) {
    // The kind comes from the length of R alone: one letter is single, more are multiple, and an
    // empty or absent R means the user judges the answer.
    EXPECT_EQ(kindOf(boost::json::parse(R"({"R":"A"})").as_object()), QuestionKind::Single);
    EXPECT_EQ(kindOf(boost::json::parse(R"({"R":"AC"})").as_object()), QuestionKind::Multiple);
    EXPECT_EQ(kindOf(boost::json::parse(R"({"R":""})").as_object()), QuestionKind::SelfAssessed);
    EXPECT_EQ(kindOf(boost::json::parse(R"({"RR":"x"})").as_object()), QuestionKind::SelfAssessed);
}

TEST(Marking, EffectsOfAnAnswer) {
    struct Case {
        const char* what;
        AnswerEffects e;
        // The table fills these by position, so their order matters. A self-assessment counts in
        // all, right and stars but leaves rightNum and wrongNum at 0, which is why the two pairs
        // are kept apart.
        int all, right, rightNum, wrongNum, stars;
        // The heart needs a wrong single answer with the third argument, autoSaveWrong, set; the
        // wrong list takes a wrong answer whatever that argument is.
        bool wrongList, heart;
    };
    const Case cases[] = {
        {"right", effectsOfAnswer(QuestionKind::Single, true, true), 1, 1, 1, 0, 1, false, false},
        {"single wrong, autoSaveWrong", effectsOfAnswer(QuestionKind::Single, false, true), 1, 0, 0, 1, -1, true, true},
        {"single wrong", effectsOfAnswer(QuestionKind::Single, false, false), 1, 0, 0, 1, -1, true, false},
        {"multiple wrong never hearts", effectsOfAnswer(QuestionKind::Multiple, false, true), 1, 0, 0, 1, -1, true, false},
        {"remembered", effectsOfSelfAssessment(true), 1, 1, 0, 0, 1, false, false},
        {"forgotten", effectsOfSelfAssessment(false), 1, 0, 0, 0, -1, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.e.answeredCount, c.all) << c.what;
        EXPECT_EQ(c.e.rightCount, c.right) << c.what;
        EXPECT_EQ(c.e.rightNum, c.rightNum) << c.what;
        EXPECT_EQ(c.e.wrongNum, c.wrongNum) << c.what;
        EXPECT_EQ(c.e.starChange, c.stars) << c.what;
        EXPECT_EQ(c.e.addToWrongList, c.wrongList) << c.what;
        EXPECT_EQ(c.e.storeHeart, c.heart) << c.what;
    }
}

TEST(Marking, OptionOrders) {
    std::mt19937 random(7);
    EXPECT_EQ(makeOptionOrder(4, false, random), (std::vector<int>{1, 2, 3, 4}));
    // Only that each draw is a permutation is checked, by sorting it. A shuffle may by chance
    // return the options in their first order, so a test for a changed order could fail on correct
    // code.
    for (int i = 0; i < 20; ++i) {
        auto order = makeOptionOrder(5, true, random);
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5}));
    }
    // An order must hold each number from 1 to the option count exactly once. The cases below
    // break this by a repeat, a missing number, a number out of range and text in place of
    // numbers; an empty list fits a question without options.
    EXPECT_TRUE(isOptionOrder(boost::json::parse("[3,1,2]"), 3));
    EXPECT_FALSE(isOptionOrder(boost::json::parse("[3,1,1]"), 3));
    EXPECT_FALSE(isOptionOrder(boost::json::parse("[1,2]"), 3));
    EXPECT_FALSE(isOptionOrder(boost::json::parse("[1,2,4]"), 3));
    EXPECT_FALSE(isOptionOrder(boost::json::parse(R"(["1","2","3"])"), 3));
    EXPECT_TRUE(isOptionOrder(boost::json::parse("[]"), 0));
}

TEST(Marking, StoredRepliesThatDoNotFitAreNone) {
    using boost::json::parse;
    EXPECT_EQ(replyFromJson(parse("2"), QuestionKind::Single, 4), (Reply{2}));
    // A whole number written as a double is accepted, while 1.5 and the text "2" are not: nothing
    // is rounded or converted from text.
    EXPECT_EQ(replyFromJson(parse("2.0"), QuestionKind::Single, 4), (Reply{2}));
    EXPECT_FALSE(replyFromJson(parse("5"), QuestionKind::Single, 4));
    EXPECT_FALSE(replyFromJson(parse("0"), QuestionKind::Single, 4));
    EXPECT_FALSE(replyFromJson(parse("1.5"), QuestionKind::Single, 4));
    EXPECT_FALSE(replyFromJson(parse(R"("2")"), QuestionKind::Single, 4));
    EXPECT_FALSE(replyFromJson(parse("[1,2]"), QuestionKind::Single, 4));
    // The list comes back sorted and without repeats, so equal choices compare equal however they
    // were stored.
    EXPECT_EQ(replyFromJson(parse("[3,1,3]"), QuestionKind::Multiple, 4), (Reply{1, 3}));
    EXPECT_FALSE(replyFromJson(parse("[]"), QuestionKind::Multiple, 4));
    // One option out of range rejects the whole list. Keeping the 1 alone would turn the stored
    // reply into an answer the user did not give.
    EXPECT_FALSE(replyFromJson(parse("[1,9]"), QuestionKind::Multiple, 4));
    // A self-assessed question has no options, so the count of 0 is not the limit here; 2 is
    // accepted and 3 is not.
    EXPECT_EQ(replyFromJson(parse("2"), QuestionKind::SelfAssessed, 0), (Reply{2}));
    EXPECT_FALSE(replyFromJson(parse("3"), QuestionKind::SelfAssessed, 0));
}

}  // namespace
