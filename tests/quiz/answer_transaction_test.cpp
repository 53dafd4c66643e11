// An answer and the results screen as transactions across their files: the process is
// stopped after each of their writes in turn (every later write fails, as when it is killed),
// the app starts again on what was left and the quiz goes on; the counters, stars, hearts
// and quiz records come out as in a run that was never stopped.
#include <gtest/gtest.h>

#include "lib/store/json_store.h"
#include "scene_rig.h"
#include "scenes/gameover/quiz_record.h"
#include "scenes/quiz/answer_log.h"
#include "scenes/quiz/answer_recovery.h"
#include "store_names.h"

namespace {

using namespace app;

// Takes `allowed` more writes of any document, then fails every write.
class StoppingPlatform : public testsupport::FakePlatform {
public:
    using FakePlatform::FakePlatform;
    int allowed = 1 << 30;
    int writes = 0;
    bool writeDocument(const std::string& n, const std::string& data) override {
        if (writes >= allowed) return false;
        ++writes;
        return FakePlatform::writeDocument(n, data);
    }
};

json::array setOf(int n) {
    json::array set;
    for (int i = 1; i <= n; ++i) {
        std::string id = "t";
        id += std::to_string(i);
        set.push_back(json::object{{"N", id}, {"Q", "question"},
                                   {"A", "apple"}, {"B", "banana"}, {"C", "cherry"}, {"R", "B"}});
    }
    return set;
}

using Documents = std::map<std::string, std::string>;

// One run of the app on the documents the last run left; the start-up's completion runs first.
struct AppRun : testsupport::SceneRigOf<StoppingPlatform> {
    explicit AppRun(const Documents& documents, double wall) {
        now = 1000;
        platform.wallMs = wall;
        platform.documents = documents;
        completeInterruptedQuiz(*app);
        app->g.select0 = "指考";
        app->g.select1 = "詞彙題";
        app->keys.write(keys::kRandomAnswer, 1.0);
        app->keys.write(keys::kAutoSaveWrong, 1.0);
    }
    void start(json::array set, bool continueMode) {
        app->g.quizArray = std::move(set);
        app->g.continueQuizMode = continueMode;
        app->g.select2Title = "110年 ";
        go("quiz", 100);
    }
    void tap(const std::string& name) { ASSERT_TRUE(tapNamed(name, 40)) << name; }
    std::string doc(const std::string& name) { return platform.documents.count(name) ? platform.documents[name] : "-"; }
    std::string position() { return textOf("counter"); }
};

// What an answer must leave the same, however it was interrupted.
struct Outcome {
    std::string sumAllNum, sumRightNum, stars, hearts;
    int rightNum = 0, wrongNum = 0;
    double addStar = 0;
    size_t wrongListed = 0;
    bool operator==(const Outcome&) const = default;
};
void PrintTo(const Outcome& o, std::ostream* os) {
    *os << "sumAllNum " << o.sumAllNum << " sumRightNum " << o.sumRightNum << " stars " << o.stars << " hearts "
        << o.hearts << " right " << o.rightNum << " wrong " << o.wrongNum << " addStar " << o.addStar << " listed "
        << o.wrongListed;
}
Outcome outcomeOf(AppRun& r) {
    return {r.doc("sumAllNum"), r.doc("sumRightNum"), r.doc(tables::kSaveProgress), r.doc(tables::kPastExam),
            r.app->g.rightNum, r.app->g.wrongNum, r.app->g.addStar, r.app->g.wrongQuizArray.size()};
}

// A quiz of four, the first answered wrong and the second right, left by the back key.
Documents halfDoneQuiz() {
    AppRun first({}, 1.7e12);
    first.platform.documents[tables::kSaveProgress] = R"({"t2":2,"t3":2,"t4":3})";
    first.start(setOf(4), false);
    first.tap("optionA");
    first.tap("nextQuestion");
    first.tap("optionB");
    first.tap("nextQuestion");
    EXPECT_EQ(first.position(), "3/4");
    return first.platform.documents;
}

// Continues the quiz, answers the third with `option`, ends up at the fourth.
void answerThird(AppRun& r, const std::string& option) {
    r.start({}, true);
    ASSERT_EQ(r.position(), "3/4");
    r.tap(option);
}

TEST(AnswerTransaction, StoppedAfterEachWriteOfAnAnswerItCountsOnce) {
    const Documents base = halfDoneQuiz();
    for (const char* option : {"optionA", "optionB"}) {  // wrong (with the heart), right
        SCOPED_TRACE(option);
        // The run that is never stopped, and how many writes its answer takes.
        Outcome expected;
        int answerWrites = 0;
        {
            AppRun whole(base, 1.7e12 + 1000);
            whole.start({}, true);
            int before = whole.platform.writes;
            whole.tap(option);
            answerWrites = whole.platform.writes - before;
            expected = outcomeOf(whole);
        }
        ASSERT_GE(answerWrites, 5);
        for (int stop = 0; stop <= answerWrites; ++stop) {
            SCOPED_TRACE(testing::Message() << "stopped after write " << stop);
            Documents left;
            {
                AppRun cut(base, 1.7e12 + 1000);
                cut.start({}, true);
                cut.platform.allowed = cut.platform.writes + stop;
                cut.tap(option);
                left = cut.platform.documents;
            }
            AppRun next(left, 1.7e12 + 2000);
            next.start({}, true);
            // Without its reply the question is open again: the student answers it once more.
            if (next.position() == "3/4" && !next.find("rightIcon") && !next.find("wrongIcon")) next.tap(option);
            EXPECT_EQ(outcomeOf(next), expected);
        }
    }
}

TEST(AnswerTransaction, ASelfAssessmentIsOneTransactionToo) {
    json::array set;
    set.push_back(json::object{{"N", "s1"}, {"Q", "say it"}, {"RR", "the answer"}});
    set.push_back(json::object{{"N", "s2"}, {"Q", "say it again"}, {"RR", "the answer"}});
    Documents base;
    {
        AppRun first({}, 1.7e12);
        first.start(set, false);
        base = first.platform.documents;
    }
    Outcome expected;
    int writes = 0;
    {
        AppRun whole(base, 1.7e12 + 1000);
        whole.start({}, true);
        whole.tap("middleButton");  // "顯示答案"
        int before = whole.platform.writes;
        whole.tap("remembered");
        writes = whole.platform.writes - before;
        expected = outcomeOf(whole);
    }
    EXPECT_EQ(expected.sumRightNum, "1");
    for (int stop = 0; stop <= writes; ++stop) {
        SCOPED_TRACE(testing::Message() << "stopped after write " << stop);
        Documents left;
        {
            AppRun cut(base, 1.7e12 + 1000);
            cut.start({}, true);
            cut.tap("middleButton");
            cut.platform.allowed = cut.platform.writes + stop;
            cut.tap("remembered");
            left = cut.platform.documents;
        }
        AppRun next(left, 1.7e12 + 2000);
        next.start({}, true);
        if (next.find("middleButton")) next.tap("middleButton");
        if (auto* b = next.find("remembered"); b && b->alpha > 0.5) next.tap("remembered");
        EXPECT_EQ(outcomeOf(next), expected);
    }
}

TEST(AnswerTransaction, AChangeMadeSinceIsNotUndone) {
    // An answer whose summary was not written, but whose counter and stars moved on since
    // (the files were changed by a later run): the completion sets only what still holds its
    // value from before the answer.
    const Documents base = halfDoneQuiz();
    Documents left;
    {
        AppRun cut(base, 1.7e12 + 1000);
        answerThird(cut, "optionA");
        left = cut.platform.documents;
    }
    auto summary = parseJson(left[tables::kContinueQuiz]);
    ASSERT_TRUE(summary);
    summary->as_object()["appliedAnswer"] = 2;  // as if the summary had not been written
    left[tables::kContinueQuiz] = json::serialize(*summary);
    auto replies = parseJson(left[tables::kRepliedOptions]);
    quiz::AnswerRecord r{.quiz = std::string(summary->as_object()["quizId"].as_string()),
                         .position = 3,
                         .id = "t3",
                         .answered = quiz::Change{2, 3},
                         .stars = quiz::Change{2, 0},
                         .heart = quiz::Change{0, 1},
                         .addStar = -2};
    replies->as_object()["answer"] = quiz::toJson(r);
    left[tables::kRepliedOptions] = json::serialize(*replies);
    left["sumAllNum"] = "5";
    left[tables::kSaveProgress] = R"({"t3":1})";
    left[tables::kPastExam] = "{}";
    AppRun next(left, 1.7e12 + 2000);
    EXPECT_EQ(next.doc("sumAllNum"), "5");
    EXPECT_EQ(next.doc(tables::kSaveProgress), R"({"t3":1})");
    EXPECT_EQ(next.doc(tables::kPastExam), R"({"t3":1})");  // still as before the answer: completed
    // Completed once: the summary names the answer, so the next start changes nothing.
    EXPECT_EQ(quiz::storedState(r, parseJson(next.doc(tables::kContinueQuiz))), quiz::Stored::All);
    EXPECT_FALSE(completeInterruptedQuiz(*next.app));
}

TEST(ResultsTransaction, StoppedAfterEachWriteTheRecordIsKeptOnceAndTheQuizCleared) {
    const Documents base = halfDoneQuiz();
    int writes = 0;
    {
        AppRun whole(base, 1.7e12 + 1000);
        whole.start({}, true);
        int before = whole.platform.writes;
        whole.go("gameover", 100);
        writes = whole.platform.writes - before;
    }
    ASSERT_GE(writes, 5);
    for (int stop = 0; stop <= writes; ++stop) {
        SCOPED_TRACE(testing::Message() << "stopped after write " << stop);
        Documents left;
        {
            AppRun cut(base, 1.7e12 + 1000);
            cut.start({}, true);
            cut.platform.allowed = cut.platform.writes + stop;
            cut.go("gameover", 100);
            left = cut.platform.documents;
        }
        AppRun next(left, 1.7e12 + 2000);
        auto records = recordsOf(parseJson(next.doc(tables::kStatistics)), "指考_詞彙題");
        if (stop == 0) {
            // Nothing was written: the quiz is still there to continue and end.
            EXPECT_TRUE(records.empty());
            next.start({}, true);
            EXPECT_EQ(next.position(), "3/4");
            next.go("gameover", 100);
            records = recordsOf(parseJson(next.doc(tables::kStatistics)), "指考_詞彙題");
        } else {
            // The record was kept: the quiz is gone, so it can neither be continued nor ended twice.
            EXPECT_EQ(next.doc(tables::kContinueQuiz), "null");
            EXPECT_EQ(next.doc(tables::kRepliedOptions), "null");
        }
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].r, 1);
        EXPECT_EQ(records[0].w, 1);
    }
}

TEST(AnswerLog, RecordsReadBackAndSayWhetherTheyAreStored) {
    quiz::AnswerRecord r{.quiz = "17-1", .position = 4, .id = "q", .answered = quiz::Change{9, 10},
                         .right = quiz::Change{5, 6}, .stars = quiz::Change{3, 3}, .heart = std::nullopt, .addStar = 0};
    json::object replies{{"4", 2}};
    replies[quiz::kAnswerField] = quiz::toJson(r);
    EXPECT_EQ(quiz::answerRecordOf(json::value(replies)), r);
    EXPECT_EQ(quiz::answerRecordOf(parseJson(R"({"1":2})")), std::nullopt);
    EXPECT_EQ(quiz::answerRecordOf(parseJson(R"({"answer":{"quiz":"x","position":1e44}})")), std::nullopt);
    EXPECT_EQ(quiz::answerRecordOf(parseJson(R"([1,2])")), std::nullopt);

    using S = quiz::Stored;
    EXPECT_EQ(quiz::storedState(r, parseJson(R"({"quizId":"17-1","appliedAnswer":4})")), S::All);
    EXPECT_EQ(quiz::storedState(r, parseJson(R"({"quizId":"17-1","appliedAnswer":3})")), S::NotAll);
    EXPECT_EQ(quiz::storedState(r, parseJson(R"({"quizId":"18-1","appliedAnswer":4})")), S::Stale);
    EXPECT_EQ(quiz::storedState(r, std::nullopt), S::NotAll);

    EXPECT_EQ(quiz::completed({9, 10}, 9), 10);
    EXPECT_EQ(quiz::completed({9, 10}, 10), std::nullopt);
    EXPECT_EQ(quiz::completed({9, 10}, 4), std::nullopt);
    EXPECT_EQ(quiz::starsAfter(2, 1), 3);
    EXPECT_EQ(quiz::starsAfter(3, 1), 3);
    EXPECT_EQ(quiz::starsAfter(2, -1), 0);
}

TEST(QuizRecords, ARecordOfAQuizIsKeptOnce) {
    QuizRecord rec{"110年 ", 1, 2, "2024-01-02 03:04", "17-1"};
    json::value once = withNewRecord(std::nullopt, "k", rec);
    json::value twice = withNewRecord(once, "k", rec);
    EXPECT_EQ(once, twice);
    EXPECT_TRUE(holdsQuizRecord(once, "17-1"));
    EXPECT_FALSE(holdsQuizRecord(once, "17-2"));
    // Records kept before quizzes had ids are all kept.
    QuizRecord old{"110年 ", 1, 2, "2024-01-02 03:04", ""};
    EXPECT_EQ(recordsOf(withNewRecord(withNewRecord(std::nullopt, "k", old), "k", old), "k").size(), 2u);
}

}  // namespace
