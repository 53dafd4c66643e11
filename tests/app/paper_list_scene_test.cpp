// The paper list on the in-memory platform with the shipped banks: what the driver cannot
// see (the highlight) and the touch phases of the figures (press, hold, cancel).
#include <gtest/gtest.h>

#include <set>

#include "lib/inputData/catalogue.h"
#include "scene_rig.h"
#include "widgets/scroll_view.h"

namespace {

using namespace app;

// The tests run on the resources the app ships, so figures such as 45 stars or 16 star areas below
// hold for those question banks and change with them.
const std::filesystem::path kResources = VORNIC_SHIPPED_RESOURCES;

class PaperListScene : public ::testing::Test, protected testsupport::SceneRig {
protected:
    // The stored documents and the matching selection in Globals are both in place before go()
    // opens level1, because the scene takes its rows and figures from them. The two selection
    // texts joined, 學測 and 詞彙題, form the key under which select2.json holds row 2.
    PaperListScene() : testsupport::SceneRig(kResources, testsupport::Catalogue::Loaded) {
        platform.documents["select0"] = "學測";
        platform.documents["select2.json"] = R"({"學測詞彙題":2,"指考詞彙題":1})";
        platform.documents["saveProgress.json"] = R"({"e1_110_1":3,"e1_110_2":2})";
        platform.documents["pastExam.json"] = R"({"e1_110_1":1})";
        Globals& g = app->g;
        g.select0 = "學測";
        g.select1 = "詞彙題";
        g.bookList = categoriesOf(g.input_level0ccc, "學測");
        g.select11 = 1;
        go("level1", 0);
        stage.tick(now);
    }
    // Row k's vertical centre: rows are 52 units high under the 33-unit top bar.
    static double rowY(int k) { return 33 + 52 * k + 26; }
};

TEST_F(PaperListScene, OnlyTheRememberedRowOfThisCategoryIsHighlighted) {
    ASSERT_EQ(stage.scenes().currentName(), "level1");
    auto bands = named("rememberedRow");
    ASSERT_EQ(bands.size(), 1u);
    engine::Rect b = bands[0]->contentBounds();
    // Row 2 starts at 33 + 2 * 52 = 137, its top edge and not the centre that rowY gives. The
    // entry for 指考詞彙題 names row 1, and a second band there would fail the count above.
    EXPECT_NEAR(b.y, 33 + 2 * 52, 0.5);
    EXPECT_EQ(app->g.select2Row, 2);
}

TEST_F(PaperListScene, HoldingTheStarsShowsTheHintAndTheSumUntilTheListTakesTheTouch) {
    engine::Point star{290, rowY(1)};
    touch(engine::TouchPhase::Began, star);
    advance(600);
    EXPECT_TRUE(showsText("測驗未滿3顆星的題目"));
    // The two stored questions of this paper have 3 and 2 stars, which makes 5; the paper's 15
    // questions at three stars each make 45.
    EXPECT_EQ(textsOf("starDetail"), std::vector<std::string>{"5/45"});
    // Moving the finger along the list hands the touch to it: hint and sum go.
    touch(engine::TouchPhase::Moved, {290, rowY(1) + 30});
    // The finger travels 60 units in two steps of 30 before the list is expected to own the touch.
    touch(engine::TouchPhase::Moved, {290, rowY(1) + 60});
    advance(100);
    EXPECT_FALSE(showsText("測驗未滿3顆星的題目"));
    EXPECT_TRUE(textsOf("starDetail").empty());
    touch(engine::TouchPhase::Ended, {290, rowY(1) + 60});
    // The long wait gives a star panel or a scene change time to appear, so the two checks after
    // it also catch a late reaction to the released touch.
    advance(1500);
    EXPECT_EQ(stage.scenes().currentName(), "level1");
    EXPECT_FALSE(showsText("依照星星數量測驗"));
}

TEST_F(PaperListScene, AHeldHeartBlocksTheRowsUntilItsTouchEnds) {
    engine::Point heart{241, rowY(1)};
    touch(engine::TouchPhase::Began, heart);
    advance(600);
    EXPECT_TRUE(showsText("測驗加入愛心的題目"));
    // Cancelled ends the press without counting as a tap: the hint goes and no heart panel stays
    // open, unlike the Ended touch in the panel test further down.
    touch(engine::TouchPhase::Cancelled, heart);
    advance(50);
    EXPECT_FALSE(showsText("測驗加入愛心的題目"));
    // Cancelled, the busy flag is clear again: a row starts its set.
    touch(engine::TouchPhase::Began, {100, rowY(2)});
    advance(50);
    touch(engine::TouchPhase::Ended, {100, rowY(2)});
    advance(100);
    EXPECT_EQ(stage.scenes().currentName(), "quiz");
    EXPECT_EQ(app->g.select2Title, "109年 ");
    EXPECT_EQ(app->g.quizArray.size(), 15u);
    // Both stored star entries belong to questions of year 110, so the 109 paper starts with 0 of
    // 15 * 3 = 45 stars.
    EXPECT_EQ(app->g.gameoverStarCount, 0);
    EXPECT_EQ(app->g.gameoverStarCountAll, 45);
    EXPECT_FALSE(app->g.continueQuizMode);
}

TEST_F(PaperListScene, AStarFreeRowOffersNoStarAreaAndAFullRowNone) {
    // Row 1 (110) has stars to earn: an area. A full row would read 100 % and have none.
    EXPECT_EQ(named("starArea").size(), 16u);
    // All fifteen questions of the 110 paper get three stars, 45 of 45, so exactly one of the 16
    // star areas has to disappear. The list starts with 1, which is why only that entry goes
    // without a leading comma.
    platform.documents["saveProgress.json"] = [] {
        std::string s = "{";
        for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 101, 102, 103, 104, 105}) {
            s += std::string(i > 1 ? "," : "") + "\"e1_110_" + std::to_string(i) + "\":3";
        }
        return s + "}";
    }();
    // The documents were changed behind the app, so it is told before the scene is opened again;
    // otherwise it could go on showing tables it had already read.
    app->documentsChangedOutside();
    app->gotoScene("level1");
    advance(50);
    EXPECT_EQ(named("starArea").size(), 15u);
    EXPECT_TRUE(showsText("100%"));
}

TEST_F(PaperListScene, TheStarPercentagesEndOnOneEdge) {
    platform.documents["saveProgress.json"] = [] {
        std::string s = "{";
        for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 101, 102, 103, 104, 105}) {
            s += std::string(i > 1 ? "," : "") + "\"e1_110_" + std::to_string(i) + "\":3";
        }
        return s + ",\"e1_109_1\":1}";
    }();
    app->documentsChangedOutside();
    go("level1");
    std::set<std::string> figures;
    for (auto* o : named("starPercent")) {
        figures.insert(static_cast<const engine::Text*>(o)->text());
        engine::Rect b = o->contentBounds();
        // The right edge, x plus width, is compared and not x, because a wider figure has to start
        // further left to end at 314.
        EXPECT_NEAR(b.x + b.w, 314, 0.01) << static_cast<const engine::Text*>(o)->text();
    }
    // Without this check the loop would also pass if all figures had the same width. Row 110 gives
    // 100%, row 109 has 1 of 45 stars and gives 2%, and untouched rows give 0%.
    EXPECT_TRUE(figures.count("100%") && figures.count("2%") && figures.count("0%")) << "three widths compared";
}

TEST_F(PaperListScene, AnOpenPanelKeepsTheWheelAndTouchesFromTheListBelow) {
    Globals& g = app->g;
    g.select0 = "導遊領隊";
    g.select1 = "導遊人員 - 詞彙題";
    g.bookList = categoriesOf(g.input_level0ccc, "導遊領隊");
    g.select11 = 1;
    platform.documents["pastExam.json"] = R"({"e8_1_110_1":1})";
    app->documentsChangedOutside();
    app->gotoScene("level1");
    advance(50);
    auto* list = static_cast<const engine::ScrollView*>(named("paperList").at(0));

    engine::Point heart{241, rowY(1)};
    touch(engine::TouchPhase::Began, heart);
    advance(150);
    // A touch of 150 that ends normally is a tap, and the panel it opens stays after the finger
    // has left.
    touch(engine::TouchPhase::Ended, heart);
    advance(50);
    ASSERT_TRUE(showsText("測驗加入愛心的題目"));
    stage.wheel({160, 300}, 0, -120);
    advance(500);
    EXPECT_EQ(list->contentPosition().y, 0);
    // A row under the dimmed page does not start its set either: the tap closes the panel.
    touch(engine::TouchPhase::Began, {100, rowY(7)});
    touch(engine::TouchPhase::Ended, {100, rowY(7)});
    advance(50);
    EXPECT_EQ(stage.scenes().currentName(), "level1");
    EXPECT_FALSE(showsText("測驗加入愛心的題目"));

    advance(200);
    // The same wheel step now has to move the list. This shows that the zero position above came
    // from the open panel and not from a list too short to scroll.
    stage.wheel({160, 300}, 0, -120);
    advance(500);
    EXPECT_NE(list->contentPosition().y, 0);
}

}  // namespace
