// The quiz's info strip on the in-memory platform: the multiple-answer badge keeps clear of
// the hidden-question mark before it and of the jump buttons after it.
#include <gtest/gtest.h>

#include "lib/notebook/notebook.h"
#include "scene_rig.h"
#include "store_names.h"

namespace {

using namespace app;

// R holds two letters, so each question takes more than one answer; the id t_1 of the first is the
// key the notebooks below use.
json::array twoMultipleAnswerQuestions() {
    json::array set;
    for (const char* id : {"t_1", "t_2"}) {
        set.push_back(json::object{{"N", id}, {"Q", "Pick two."}, {"A", "apple"}, {"B", "chair"}, {"C", "cherry"}, {"R", "CA"}});
    }
    return set;
}

class QuizStrip : public ::testing::Test, protected testsupport::SceneRig {
protected:
    void start(const std::string& notebook) {
        // The document goes straight into the platform, past the app, so the app is told before
        // the scene is entered. A later call replaces the notebook of the one before.
        platform.documents[tables::kNotebook] = notebook;
        app->documentsChangedOutside();
        app->g.select0 = "國中教育會考";
        app->g.select1 = "詞彙題";
        app->g.select2Title = "測試";
        app->g.quizArray = twoMultipleAnswerQuestions();
        go("quiz", 300);
    }
    engine::Rect bounds(const std::string& name) {
        // A missing object is recorded as a failure and gives an empty box, since ASSERT cannot be
        // used in a function that returns a value.
        auto* o = find(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? o->contentBounds() : engine::Rect{};
    }
    // The badge lies between what stands before it and the first jump button, 2 units apart.
    void expectBadgeClear(bool hidden) {
        engine::Rect badge = bounds("multipleBadge");
        engine::Rect jump = bounds("jumpFirst");
        EXPECT_LE(badge.x + badge.w, jump.x - 2) << "the badge reaches the jump button";
        if (hidden) {
            engine::Rect mark = bounds("hiddenMark");
            EXPECT_GE(badge.x, mark.x + mark.w + 2) << "the badge covers the hidden mark";
        } else {
            EXPECT_EQ(find("hiddenMark"), nullptr);
            EXPECT_NEAR(badge.x, 76, 0.01);
        }
    }
};

TEST_F(QuizStrip, TheBadgeKeepsClearOfTheMarkAndTheButtons) {
    struct Case {
        const char* what;
        std::string notebook;
        bool hidden;
    };
    // An ordinary note under t_1 must not bring up the mark; of these three notebooks only the
    // last hides the question.
    for (const Case& c : {Case{"shown", "{}", false}, Case{"with a note", R"({"t_1":"note"})", false},
                          Case{"hidden", R"({"t_1":"（此題已隱藏）"})", true}}) {
        SCOPED_TRACE(c.what);
        start(c.notebook);
        expectBadgeClear(c.hidden);
    }
}

TEST_F(QuizStrip, HidingInTheNotebookMovesTheBadgeAtOnce) {
    start("{}");
    expectBadgeClear(false);
    ASSERT_TRUE(tapNamed("notebookButton"));
    advance(300);
    // No frames run beyond the tap's own, one held and one after the release, so the badge has to
    // have moved by then. The second tap takes the hiding back.
    ASSERT_TRUE(tapNamed("noteHide"));
    expectBadgeClear(true);
    ASSERT_TRUE(tapNamed("noteHide"));
    expectBadgeClear(false);
}

}  // namespace
