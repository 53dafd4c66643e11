// Continuing a stored quiz from files that may be old, edited by hand, or cut short.
#include <gtest/gtest.h>

#include "scenes/quiz/continue_state.h"

namespace {

using namespace app::quiz;
using boost::json::parse;

// Three questions: q1 single (key B), q2 multiple (key AC), q3 self-assessed.
const char* kSet = R"([{"N":"q1","Q":"one","A":"a","B":"b","C":"c","R":"B"},
                      {"N":"q2","Q":"two","A":"a","B":"b","C":"c","D":"d","R":"AC"},
                      {"N":"q3","Q":"three","RR":"ref"}])";

// A set of continue files that agree with each other, plus a current set of one question to fall
// back on. A test spoils one part of it, calls run(), and reads the outcome from the returned
// Restored and from state, so a difference from the plain restore comes from that one edit.
struct Rig {
    ContinueFiles files;
    QuizState state;
    boost::json::array current = parse(R"([{"N":"c1","Q":"x","A":"a","R":"A"}])").as_array();
    std::mt19937 random{1};

    Rig() {
        files.set = parse(kSet);
        files.sequence = parse("[[2,1,3],[1,2,3,4],[]]");
        // Replies are keyed by question number from 1 and hold option numbers from 1. Question 1
        // has reply 3 (C) against key B, so it is wrong; question 2 has 1 and 3 against AC, so it
        // is right. The wrong list and the summary's counts below say the same.
        files.replies = parse(R"({"1":3,"2":[1,3]})");
        files.wrong = parse(R"([{"N":"q1"}])");
        files.quiz = parse(R"({"nowNum":2,"rightNum":1,"wrongNum":1,"addStar":-1,"select2":"110年",
                              "gameoverStarCount":4,"gameoverStarCountAll":30})");
        // The check is worked out from the stored set, so files.set must be filled first. It ties
        // the progress to this set: with another value the replies and counts are ignored.
        files.quiz->as_object()["quizSetCheck"] = setCheck(files.set->as_array());
    }
    Restored run() {
        // The orders of the current set are made before restoring, because restoreQuiz takes them
        // ready for the case that the stored set cannot be used.
        auto fresh = makeOrders(current, false, random);
        return restoreQuiz(files, state, current, fresh, false, random);
    }
};

TEST(ContinueQuiz, RestoresPositionOrdersRepliesAndCounts) {
    Rig rig;
    ASSERT_EQ(rig.run(), Restored::Continued);
    EXPECT_EQ(rig.state.set.size(), 3u);
    EXPECT_EQ(rig.state.position, 2);
    // Orders are indexed from 0 but replies by question number, so orders[0] and replies.at(1)
    // belong to the same question.
    EXPECT_EQ(rig.state.orders[0], (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(rig.state.replies.at(1), (Reply{3}));
    EXPECT_EQ(rig.state.replies.at(2), (Reply{1, 3}));
    EXPECT_EQ(rig.state.rightNum, 1);
    EXPECT_EQ(rig.state.wrongNum, 1);
    EXPECT_EQ(rig.state.addStar, -1);
    EXPECT_EQ(rig.state.select2, "110年");
    EXPECT_EQ(rig.state.gameoverStarCountAll, 30);
    ASSERT_EQ(rig.state.wrong.size(), 1u);
    EXPECT_EQ(rig.state.wrong[0].as_object().at("N"), "q1");
}

TEST(ContinueQuiz, FilesThatDoNotHoldAStoredSetStartTheCurrentSet) {
    // A usable set is a non-empty array of objects. One element of another type spoils the whole
    // set, even after a good record.
    for (const char* bad : {"", "{}", "[]", "[1,2]", R"([{"N":"q1"},"x"])", "null"}) {
        Rig rig;
        if (*bad) {
            rig.files.set = parse(bad);
        } else {
            // Resetting the optional gives the case of an absent file; the other entries are files
            // that parse but hold something else.
            rig.files.set.reset();
        }
        EXPECT_EQ(rig.run(), Restored::CurrentFresh) << bad;
        // The current set has one question and the stored one three, so the size tells which of
        // them was taken.
        EXPECT_EQ(rig.state.set.size(), 1u) << bad;
        EXPECT_EQ(rig.state.position, 1) << bad;
        EXPECT_TRUE(rig.state.replies.empty()) << bad;
        EXPECT_EQ(rig.state.rightNum + rig.state.wrongNum, 0) << bad;
    }
    Rig none;
    // With no stored set and an empty current one there is nothing to show, and the caller is told
    // so instead of getting an empty quiz.
    none.files.set.reset();
    none.current.clear();
    EXPECT_EQ(none.run(), Restored::Nothing);
}

TEST(ContinueQuiz, ProgressOfAnotherSetIsNotRead) {
    // A new quiz stopped after writing its set: the replies and counts are the old quiz's.
    Rig rig;
    rig.files.quiz->as_object()["quizSetCheck"] = "3:deadbeef";
    // The stored set itself is sound, so it is kept and started from question 1. That is what sets
    // StoredFresh apart from CurrentFresh, where the set is replaced as well.
    EXPECT_EQ(rig.run(), Restored::StoredFresh);
    EXPECT_TRUE(rig.state.replies.empty());
    EXPECT_EQ(rig.state.position, 1);
    EXPECT_EQ(rig.state.wrongNum, 0);
    EXPECT_TRUE(rig.state.wrong.empty());
}

TEST(ContinueQuiz, FilesOfAnOlderVersionOrEditedByHand) {
    struct Case {
        const char* what;
        // Runs on the files before the restore; check then reads the state it produced. Each case
        // must still end in Continued, so damage in one file never costs the user the whole quiz.
        std::function<void(ContinueFiles&)> edit;
        std::function<void(const QuizState&)> check;
    };
    const Case cases[] = {
        {"no set check (older files) is trusted",
         [](ContinueFiles& f) { f.quiz->as_object().erase("quizSetCheck"); },
         [](const QuizState& s) { EXPECT_EQ(s.replies.size(), 2u); }},
        {"a position past the end shows the last question",
         [](ContinueFiles& f) { f.quiz->as_object()["nowNum"] = 40; }, [](const QuizState& s) { EXPECT_EQ(s.position, 3); }},
        {"a position below 1 shows the first", [](ContinueFiles& f) { f.quiz->as_object()["nowNum"] = -2; },
         [](const QuizState& s) { EXPECT_EQ(s.position, 1); }},
        {"numbers written as text", [](ContinueFiles& f) { f.quiz->as_object()["nowNum"] = "3"; },
         [](const QuizState& s) { EXPECT_EQ(s.position, 3); }},
        {"a position that is no number", [](ContinueFiles& f) { f.quiz->as_object()["nowNum"] = "abc"; },
         [](const QuizState& s) { EXPECT_EQ(s.position, 1); }},
        {"orders that do not fit their question are made anew",
         [](ContinueFiles& f) { f.sequence = parse(R"([[1,1,3],"x"])"); },
         [](const QuizState& s) {
             // [1,1,3] repeats an option, "x" is no list, and the third order is absent. Each is
             // made anew by itself, unshuffled here; question 3 has no options, so its order is
             // empty.
             EXPECT_EQ(s.orders[0], (std::vector<int>{1, 2, 3}));
             EXPECT_EQ(s.orders[1], (std::vector<int>{1, 2, 3, 4}));
             EXPECT_TRUE(s.orders[2].empty());
         }},
        {"replies that do not fit their question are dropped",
         [](ContinueFiles& f) { f.replies = parse(R"({"1":7,"2":2,"3":[1],"9":1,"x":1})"); },
         [](const QuizState& s) {
             // Each entry fails for its own reason: 7 is past the three options, a multiple
             // question needs a list, a self-assessed one a plain number, and neither 9 nor x is a
             // question of the set.
             EXPECT_TRUE(s.replies.empty());
             EXPECT_EQ(s.rightNum + s.wrongNum, 0);
             // The wrong-list file still names q1, but with its reply gone the entry has no
             // support and goes too.
             EXPECT_TRUE(s.wrong.empty());
         }},
        {"a reply map stored as a list with gaps", [](ContinueFiles& f) { f.replies = parse("[null,[1,3],1]"); },
         [](const QuizState& s) {
             // Index 0 of the list stands for question 1, so the null leaves that one unanswered.
             // [1,3] is right for question 2, and the 1 for the self-assessed question 3 is kept
             // but counts as neither right nor wrong.
             EXPECT_EQ(s.replies.size(), 2u);
             EXPECT_EQ(s.rightNum, 1);
             EXPECT_EQ(s.wrongNum, 0);
         }},
        {"counts follow the replies, not the summary", [](ContinueFiles& f) { f.quiz->as_object()["wrongNum"] = 9; },
         [](const QuizState& s) { EXPECT_EQ(s.wrongNum, 1); }},
        {"a wrong answer missing from the wrong list is added",
         [](ContinueFiles& f) { f.wrong = parse("[]"); }, [](const QuizState& s) { EXPECT_EQ(s.wrong.size(), 1u); }},
        {"wrong-list entries no reply supports are dropped",
         [](ContinueFiles& f) { f.wrong = parse(R"([{"N":"q2"},{"N":"q1"},{"N":"zz"},5])"); },
         [](const QuizState& s) { EXPECT_EQ(s.wrong.size(), 1u); }},
        {"no summary file", [](ContinueFiles& f) { f.quiz.reset(); },
         [](const QuizState& s) {
             // The position lives only in the summary and falls back to 1, while the counts are
             // worked out again from the replies. The set check is gone with the summary too,
             // which does not stop the replies from being used.
             EXPECT_EQ(s.position, 1);
             EXPECT_EQ(s.rightNum, 1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new Rig for each case, since both the edit and the restore change what it holds.
        Rig rig;
        c.edit(rig.files);
        EXPECT_EQ(rig.run(), Restored::Continued);
        c.check(rig.state);
    }
}

TEST(ContinueQuiz, FilesWrittenReadBackTheSame) {
    Rig rig;
    ASSERT_EQ(rig.run(), Restored::Continued);
    ContinueFiles again;
    again.set = boost::json::value(rig.state.set);
    again.sequence = sequenceJson(rig.state);
    again.replies = repliesJson(rig.state);
    again.wrong = boost::json::value(rig.state.wrong);
    again.quiz = quizJson(rig.state, "指考", "閱讀測驗");
    QuizState back;
    std::mt19937 random(3);
    // The current set and its orders are empty and the generator has another seed, so what comes
    // back can only have been read from the files just written.
    ASSERT_EQ(restoreQuiz(again, back, {}, {}, true, random), Restored::Continued);
    EXPECT_EQ(back.orders, rig.state.orders);
    EXPECT_EQ(back.replies, rig.state.replies);
    EXPECT_EQ(back.position, rig.state.position);
    EXPECT_EQ(back.wrong, rig.state.wrong);
}

}  // namespace
