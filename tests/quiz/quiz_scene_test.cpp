// The quiz scene on the in-memory platform: a new quiz whose writes stop after each of the
// five continue files in turn (as when the process is killed), then a relaunch and a continue;
// and the continue files written only when what they hold changed.
#include <gtest/gtest.h>

#include <algorithm>

#include "scene_rig.h"
#include "store_names.h"
#include "widgets/button.h"
#include "widgets/scroll_view.h"

namespace {

using namespace app;

// Stops every write once `allowed` continue files have been written.
class StoppingPlatform : public testsupport::FakePlatform {
public:
    using FakePlatform::FakePlatform;
    int allowed = 1 << 30;
    std::vector<std::string> written;
    bool writeDocument(const std::string& n, const std::string& data) override {
        static const std::set<std::string> continueFiles{tables::kContinueQuiz, tables::kContinueQuizArray,
                                                         tables::kContinueQuizSequence, tables::kRepliedOptions,
                                                         tables::kWrongQuizArray};
        if (static_cast<int>(written.size()) >= allowed) return false;
        if (continueFiles.count(n)) written.push_back(n);
        return FakePlatform::writeDocument(n, data);
    }
};

json::array setOf(const std::string& prefix, int n) {
    json::array set;
    for (int i = 1; i <= n; ++i) {
        set.push_back(json::object{{"N", prefix + std::to_string(i)}, {"Q", "question " + std::to_string(i)},
                                   {"A", "apple"}, {"B", "banana"}, {"C", "cherry"}, {"R", "B"}});
    }
    return set;
}

// A launch of the app on the documents a run before it left.
struct Launch : testsupport::SceneRigOf<StoppingPlatform> {
    explicit Launch(const std::map<std::string, std::string>& documents, int allowed = 1 << 30) {
        now = 1000;
        platform.documents = documents;
        platform.allowed = allowed;
        app->g.select0 = "指考";
        app->g.select1 = "詞彙題";
        app->keys.write(keys::kRandomAnswer, 1.0);
    }
    void start(json::array set, bool continueMode) {
        app->g.quizArray = std::move(set);
        app->g.continueQuizMode = continueMode;
        app->g.select2Title = "110年";
        go("quiz", 100);
    }
    int writes(const std::string& file) const {
        return static_cast<int>(std::count(platform.written.begin(), platform.written.end(), file));
    }
    std::string counter() { return textOf("counter") == "<none>" ? "" : textOf("counter"); }
    void tapNamed(const std::string& name) { ASSERT_TRUE(SceneRigOf::tapNamed(name, 40)) << name; }
};

TEST(QuizScene, WritesStoppedAfterEachContinueFileThenContinued) {
    // An unfinished quiz of four questions: the first answered wrong, the second right.
    std::map<std::string, std::string> before;
    {
        Launch first({});
        first.start(setOf("old", 4), false);
        ASSERT_EQ(first.counter(), "1/4");
        first.tapNamed("optionA");
        first.tapNamed("nextQuestion");
        first.tapNamed("optionB");
        ASSERT_EQ(first.app->g.wrongNum, 1);
        ASSERT_EQ(first.app->g.rightNum, 1);
        before = first.platform.documents;
    }
    for (int stop = 0; stop <= 5; ++stop) {
        SCOPED_TRACE("writes stopped after " + std::to_string(stop));
        std::map<std::string, std::string> after;
        {
            // A new quiz of three questions starts; the process dies after `stop` writes.
            Launch second(before, stop);
            second.start(setOf("new", 3), false);
            after = second.platform.documents;
        }
        Launch third(after);
        third.start({}, true);
        ASSERT_EQ(third.stage.scenes().currentName(), "quiz");
        if (stop == 0) {
            // Nothing of the new quiz was written: the old one continues where it was.
            EXPECT_EQ(third.counter(), "2/4");
            EXPECT_EQ(third.app->g.wrongNum, 1);
            EXPECT_EQ(third.app->g.rightNum, 1);
            EXPECT_EQ(third.app->g.wrongQuizArray.size(), 1u);
        } else {
            // The new set was written: it runs from its start, with none of the old replies.
            EXPECT_EQ(third.counter(), "1/3");
            EXPECT_EQ(third.app->g.wrongNum, 0);
            EXPECT_EQ(third.app->g.rightNum, 0);
            EXPECT_TRUE(third.app->g.wrongQuizArray.empty());
            EXPECT_EQ(third.find("wrongTint"), nullptr);
            EXPECT_EQ(third.platform.documents[tables::kRepliedOptions], "{}");
        }
    }
}

TEST(QuizScene, AnAnswerCutShortStillAddsUp) {
    // The reply map is written first; a stop before the summary leaves counts to be worked
    // out from the replies.
    std::map<std::string, std::string> base;
    {
        Launch first({});
        first.start(setOf("q", 3), false);
        base = first.platform.documents;
    }
    for (int stop = 0; stop <= 3; ++stop) {
        SCOPED_TRACE("answer writes stopped after " + std::to_string(stop));
        std::map<std::string, std::string> after;
        {
            Launch second(base);
            second.start({}, true);
            second.platform.allowed = static_cast<int>(second.platform.written.size()) + stop;
            second.tapNamed("optionA");  // wrong
            after = second.platform.documents;
        }
        Launch third(after);
        third.start({}, true);
        int replied = stop >= 1 ? 1 : 0;
        EXPECT_EQ(third.app->g.wrongNum, replied);
        EXPECT_EQ(third.app->g.wrongQuizArray.size(), static_cast<size_t>(replied));
        EXPECT_EQ(third.find("wrongTint") != nullptr, replied == 1);
    }
}

TEST(QuizScene, ImpossibleMovesAreDimmed) {
    auto alphaOf = [](Launch& l, const std::string& name) {
        auto* o = l.find(name);
        return o ? o->alpha : -1.0;
    };
    Launch one({});
    one.start(setOf("one", 1), false);
    EXPECT_DOUBLE_EQ(alphaOf(one, "previousQuestion"), 0.4);
    EXPECT_DOUBLE_EQ(alphaOf(one, "nextQuestion"), 0.4);
    Launch three({});
    three.start(setOf("three", 3), false);
    EXPECT_DOUBLE_EQ(alphaOf(three, "previousQuestion"), 0.4);
    EXPECT_DOUBLE_EQ(alphaOf(three, "nextQuestion"), 1);
    three.tapNamed("nextQuestion");
    EXPECT_DOUBLE_EQ(alphaOf(three, "previousQuestion"), 1);
    three.tapNamed("jumpLast");
    EXPECT_EQ(three.counter(), "3/3");
    EXPECT_DOUBLE_EQ(alphaOf(three, "nextQuestion"), 0.4);
}

TEST(QuizScene, ScrollKeptWithinAPassageAndResetForAnother) {
    std::string passage;
    for (int i = 0; i < 400; ++i) passage += "word ";
    json::array set = setOf("s", 4);
    set[0].as_object()["QQ"] = passage;
    set[1].as_object()["QQ"] = passage;
    set[2].as_object()["QQ"] = "another " + passage;
    set[3].as_object()["QQ"] = "another " + passage;
    Launch l({});
    l.start(set, false);
    auto* area = const_cast<engine::ScrollView*>(static_cast<const engine::ScrollView*>(l.find("quizContent")));
    ASSERT_NE(area, nullptr);
    area->setContentPosition({0, -200});
    l.tapNamed("nextQuestion");
    l.advance(300);
    EXPECT_EQ(l.counter(), "2/4");
    EXPECT_DOUBLE_EQ(area->contentPosition().y, -200);  // the same passage: the same place
    l.tapNamed("nextQuestion");
    l.advance(300);
    EXPECT_EQ(l.counter(), "3/4");
    EXPECT_DOUBLE_EQ(area->contentPosition().y, 0);  // another passage: back to the top
    area->setContentPosition({0, -150});
    l.tapNamed("nextQuestion");
    l.advance(300);
    EXPECT_EQ(l.counter(), "4/4");
    EXPECT_DOUBLE_EQ(area->contentPosition().y, -150);  // arriving at the last keeps the place
}

TEST(QuizScene, RecordsWithUnexpectedFieldsLayOut) {
    json::array set;
    set.push_back(json::parse(R"({"N":5,"Q":12,"A":"x","C":"gap","R":"A"})"));
    set.push_back(json::parse(R"({"N":"b","QQ":["list"],"Q":{"o":1},"A":3.5,"B":null,"R":"AB"})"));
    set.push_back(json::parse(R"({"N":"c","QQ":"*never closed ^either","Q":"3","RR":7,"Link":"http://x"})"));
    set.push_back(json::parse(R"("not a record")"));
    Launch l({});
    l.start(set, false);
    EXPECT_EQ(l.counter(), "1/3");
    l.tapNamed("optionA");
    l.tapNamed("nextQuestion");
    l.tapNamed("nextQuestion");
    EXPECT_EQ(l.counter(), "3/3");
    l.tapNamed("middleButton");  // the reference answer, a number
    // The record without a text id stored no stars under an empty name.
    EXPECT_EQ(l.platform.documents.count(tables::kSaveProgress), 0u);
}

}  // namespace

namespace {

// An answer writes the reply map twice (with what it changes, then, once the summary names it
// complete, alone) and the position file once; moving between questions changes only the
// position; a failed write is tried again at the next change.
TEST(QuizScene, ContinueFilesAreWrittenOnlyWhenTheyChange) {
    Launch l({});
    l.start(setOf("w", 3), false);
    l.platform.written.clear();
    l.tapNamed("optionA");
    EXPECT_EQ(l.writes(tables::kRepliedOptions), 2);
    EXPECT_EQ(l.writes(tables::kContinueQuiz), 1);
    EXPECT_EQ(l.platform.documents[tables::kRepliedOptions], R"({"1":1})");

    l.tapNamed("nextQuestion");
    l.tapNamed("previousQuestion");
    l.tapNamed("nextQuestion");
    EXPECT_EQ(l.writes(tables::kRepliedOptions), 2) << "the replies did not change";
    EXPECT_EQ(l.writes(tables::kContinueQuiz), 4) << "each move changes the position";

    l.tapNamed("optionA");
    EXPECT_EQ(l.writes(tables::kRepliedOptions), 4);
    EXPECT_EQ(l.platform.documents[tables::kRepliedOptions], R"({"1":1,"2":1})");
}

TEST(QuizScene, TheAutomaticMoveAfterAnAnswerWritesThePositionOnce) {
    Launch l({});
    l.app->keys.write(keys::kAutoNextQuestion, 1.0);
    l.start(setOf("w", 3), false);
    l.platform.written.clear();
    l.tapNamed("optionA");
    l.advance(400);
    EXPECT_EQ(l.counter(), "2/3");
    EXPECT_EQ(l.writes(tables::kRepliedOptions), 2);
    EXPECT_EQ(l.writes(tables::kContinueQuiz), 1) << "the answer and the new position, in one write";
}

TEST(QuizScene, AFailedContinueWriteIsTriedAgainAtTheNextChange) {
    Launch l({});
    l.start(setOf("w", 3), false);
    l.platform.written.clear();
    l.platform.allowed = 0;  // every write fails
    l.tapNamed("optionA");
    l.platform.allowed = 1 << 30;
    l.tapNamed("nextQuestion");
    EXPECT_EQ(l.writes(tables::kRepliedOptions), 1) << "the reply map no longer matched the file";
    EXPECT_EQ(l.platform.documents[tables::kRepliedOptions], R"({"1":1})");
}

}  // namespace
