// The results screen on the in-memory platform, reached from the state a finished quiz
// leaves: its figures, the star count-up on the frame clock, and the ways on from it.
#include <gtest/gtest.h>

#include "lib/btn/btn.h"
#include "lib/inputData/catalogue.h"
#include "lib/store/json_store.h"
#include "scene_rig.h"

namespace {

using namespace app;

const std::filesystem::path kResources = VORNIC_SHIPPED_RESOURCES;

// Builds n questions that differ only in "N", numbered from 1 behind the prefix. questions(2,
// "e1_110_1") gives e1_110_11 and e1_110_12, which also occur in the default set of twenty, while
// questions(1, "e1_110_9") gives e1_110_91, which does not.
json::array questions(int n, const std::string& prefix = "e1_110_") {
    json::array a;
    for (int i = 1; i <= n; ++i) a.push_back(json::object{{"N", prefix + std::to_string(i)}, {"Q", "q"}, {"A", "a"}, {"R", "A"}});
    return a;
}

// Holds the globals and documents that a quiz would leave behind. A test adjusts them where it
// needs to, then calls finish() to open the screen.
class ResultsScene : public ::testing::Test, protected testsupport::SceneRig {
protected:
    ResultsScene() : testsupport::SceneRig(kResources, testsupport::Catalogue::Loaded) {
        // All five documents exist beforehand, so a test can tell a file the screen removed from
        // one that was never there.
        for (const char* f : {"continueQuiz.json", "wrongQuizArray.json", "repliedOptions.json",
                              "continueQuizSequence.json", "continueQuizArray.json"}) {
            platform.documents[f] = "[1]";
        }
        // Every star figure below starts from 12 of 60: a change of -5 ends at 7, one of +4 at 16.
        Globals& g = app->g;
        g.select0 = "學測";
        g.select1 = "詞彙題";
        g.select2Title = "110年 ";
        g.quizArray = questions(20);
        g.gameoverStarCount = 12;
        g.gameoverStarCountAll = 60;
    }
    // A quiz that began 187 seconds before the results show.
    void finish(int right, int wrong, double addStar, json::array wrongList = {}) {
        // All figures are set before go(), because the screen is built from the globals as they
        // stand when it opens.
        Globals& g = app->g;
        g.rightNum = right;
        g.wrongNum = wrong;
        g.addStar = addStar;
        g.wrongQuizArray = std::move(wrongList);
        // The clock runs in milliseconds and the start time is in whole seconds, hence the
        // division and the floor. 187 seconds is what the screen shows as 3:07.
        g.quizStartTime = std::floor(stage.clock().now() / 1000) - 187;
        go("gameover");
    }
    void tap(const std::string& name) { ASSERT_TRUE(tapNamed(name)) << name; }
    std::string text(const std::string& name) { return textOf(name); }
    // Gives 0 both for a bar of no width and for a bar that was not drawn, so a test expecting 0
    // accepts either. The cast is unchecked: the name must belong to a rectangle.
    double barWidth(const std::string& name) {
        auto objs = named(name);
        return objs.empty() ? 0 : static_cast<const engine::RectShape*>(objs[0])->width;
    }
    std::optional<json::value> stored(const std::string& name) { return app->tables.load(name); }
};

TEST_F(ResultsScene, AQuizEndedAfterThreeAnswersOfTwenty) {
    finish(2, 1, 1, questions(1, "e1_110_9"));
    EXPECT_EQ(stage.scenes().currentName(), "gameover");
    EXPECT_EQ(text("title"), "110年  詞彙題");
    EXPECT_EQ(text("elapsed"), "測驗時間  3:07");
    // 2 right of 3 answered is 66.7 percent, rounded to 67. Against all twenty questions it would
    // be 10.
    EXPECT_EQ(text("score"), "67");
    EXPECT_EQ(text("praise"), "繼續加油！");
    EXPECT_EQ(text("right"), "2");
    EXPECT_EQ(text("wrong"), "1");
    // The bars measure against the whole set, the score against the answers.
    double track = barWidth("rightBar") / 0.10;
    // Two right of twenty fill 0.10 of the track, which gives its full width. One wrong of twenty
    // then fills 0.05 of it, and 12 of 60 stars fill a fifth.
    EXPECT_NEAR(barWidth("wrongBar"), track * 0.05, 1e-9);
    EXPECT_NEAR(barWidth("starFigureBar"), track * 12 / 60, 1e-9);
    // Still the old sum although a star was gained: the figure only moves once the count-up
    // starts.
    EXPECT_EQ(text("starFigure"), "12/60");
    EXPECT_EQ(text("starChange"), "+1");

    auto table = stored("statistics.json");
    ASSERT_TRUE(table && table->is_object());
    // The records are grouped under the two selections joined by an underscore, one array for each
    // pair.
    const auto& list = table->as_object().at("學測_詞彙題").as_array();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].at("r"), 2);
    EXPECT_EQ(list[0].at("w"), 1);
    EXPECT_EQ(list[0].at("n"), "110年 ");
    EXPECT_EQ(list[0].at("t").as_string().size(), 16u);
    // The stored unfinished quiz is over; its set stays for the next quiz to overwrite.
    for (const char* f : {"continueQuiz.json", "wrongQuizArray.json", "repliedOptions.json", "continueQuizSequence.json"}) {
        EXPECT_FALSE(stored(f)) << f;
    }
    EXPECT_TRUE(stored("continueQuizArray.json"));
    EXPECT_EQ(app->g.previousPage, "level1");
    EXPECT_EQ(backActionFor(app->g, "gameover"), BackAction::GoBack) << "the back key returns without asking";
}

TEST_F(ResultsScene, FullMarksAndAQuizEndedAtOnce) {
    finish(5, 0, 0);
    EXPECT_EQ(text("score"), "100");
    EXPECT_EQ(text("praise"), "太棒了！");

    // Set to true here so that the check below proves the screen clears it.
    app->g.continueQuizMode = true;
    // With no answers the score has nothing to divide by and must come out as 0.
    finish(0, 0, 0);
    EXPECT_EQ(text("score"), "0");
    EXPECT_EQ(text("praise"), "繼續加油！");
    EXPECT_EQ(text("starChange"), "+0");
    EXPECT_FALSE(app->g.continueQuizMode);
    auto table = stored("statistics.json");
    ASSERT_TRUE(table);
    // The one record is from the first finish() of this test.
    EXPECT_EQ(table->as_object().at("學測_詞彙題").as_array().size(), 1u) << "no record without an answer";
    // Nothing to review: the button is faded and stays on this screen.
    tap("review");
    EXPECT_EQ(stage.scenes().currentName(), "gameover");
}

TEST_F(ResultsScene, ALossCountsDownFiveStepsAfterOneSecond) {
    finish(1, 5, -5);
    EXPECT_EQ(text("starChange"), "-5");
    auto change = static_cast<const engine::Text*>(named("starChange")[0]);
    EXPECT_NEAR(change->color.r, 245 / 255.0, 1e-9);
    EXPECT_NEAR(change->color.g, 99 / 255.0, 1e-9);
    // The global takes the new sum, 12 - 5 = 7, as soon as the screen opens, while the figure on
    // screen still reads 12.
    EXPECT_EQ(app->g.gameoverStarCount, 7) << "a retry starts from the new sum";

    advance(990);
    EXPECT_EQ(text("starFigure"), "12/60");
    std::vector<std::string> seen;
    // Twelve advances of 50 ms reach from 990 to 1590 ms, enough for all five steps. Only changes
    // are noted, so a skipped or repeated value would show in the list.
    for (int i = 0; i < 12; ++i) {
        advance(50);
        if (seen.empty() || seen.back() != text("starFigure")) seen.push_back(text("starFigure"));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"12/60", "11/60", "10/60", "9/60", "8/60", "7/60"}));
    // Another second passes to show that the count stops at its target.
    advance(1000);
    EXPECT_EQ(text("starFigure"), "7/60");
    // The right bar holds 1 of 20 questions: the track is twenty times it.
    EXPECT_NEAR(barWidth("starFigureBar"), barWidth("rightBar") * 20 * 7 / 60, 1e-9);
}

TEST_F(ResultsScene, LeavingStopsTheCountUp) {
    finish(5, 0, 4);
    advance(1150);
    EXPECT_EQ(text("starFigure"), "13/60");
    tap("back");
    EXPECT_EQ(stage.scenes().currentName(), "level1");
    // The count-up's remaining steps went with the screen: no timer is left to run.
    EXPECT_FALSE(stage.clock().nextTimerDue());
    // The full gain counts, 12 + 4 = 16, although the figure had only reached 13 when the screen
    // closed.
    EXPECT_EQ(app->g.gameoverStarCount, 16);
}

TEST_F(ResultsScene, RetryRunsTheSameSetFromTheNewSum) {
    // Copied before the retry, so the comparison does not read the global against itself.
    json::array set = app->g.quizArray;
    finish(3, 2, 2);
    tap("retry");
    EXPECT_EQ(stage.scenes().currentName(), "quiz");
    EXPECT_EQ(app->g.quizArray, set);
    EXPECT_FALSE(app->g.continueQuizMode);
    EXPECT_EQ(app->g.select2Title, "110年 ");
    // The next results start their star row where these ended.
    finish(1, 0, 1);
    // 12 + 2 from the first results. The star gained in this second quiz is not yet counted in the
    // figure.
    EXPECT_EQ(text("starFigure"), "14/60");
}

TEST_F(ResultsScene, ReviewRunsExactlyTheWrongAnswers) {
    json::array wrong = questions(2, "e1_110_1");
    finish(18, 2, 0, wrong);
    tap("review");
    EXPECT_EQ(stage.scenes().currentName(), "quiz");
    EXPECT_EQ(app->g.quizArray, wrong);
    EXPECT_FALSE(app->g.continueQuizMode);
    // The star total still belongs to the whole set, not to the two questions under review.
    EXPECT_EQ(app->g.gameoverStarCountAll, 60);
}

TEST_F(ResultsScene, AnEmptySetAndNoStarsToEarnShowEmptyBars) {
    app->g.quizArray = {};
    app->g.gameoverStarCount = 0;
    app->g.gameoverStarCountAll = 0;
    // Three answers against a set of none: each bar's share would divide by zero, so the widths
    // must be 0 and not NaN or infinite.
    finish(2, 1, 0);
    EXPECT_EQ(barWidth("rightBar"), 0);
    EXPECT_EQ(barWidth("wrongBar"), 0);
    EXPECT_EQ(barWidth("starFigureBar"), 0);
    EXPECT_EQ(text("starFigure"), "0/0");
}

}  // namespace
