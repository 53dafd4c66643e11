// The buttons row of the quiz on the in-memory platform: the Windows build's question id.
#include <gtest/gtest.h>

#include "scene_rig.h"

namespace {

using namespace app;

class ButtonsRow : public ::testing::Test, protected testsupport::SceneRig {
protected:
    ButtonsRow() {
        // The platform name and the quiz are set before the scene is entered, so that it is built
        // from them.
        platform.platformName = "Win";
        app->g.select0 = "國中教育會考";
        app->g.select1 = "詞彙題";
        app->g.select2Title = "測試";
        app->g.quizArray = json::array{json::object{{"N", "e5_110_11"}, {"Q", "Pick one."}, {"A", "apple"},
                                                    {"B", "chair"}, {"R", "A"}, {"Link", "Apples are fruit."}}};
        go("quiz", 300);
    }
    engine::Rect bounds(const std::string& name) {
        auto* o = find(name);
        EXPECT_NE(o, nullptr) << name;
        // A missing object gives an empty rectangle, so the test reports the name and goes on
        // without reading through null.
        return o ? o->contentBounds() : engine::Rect{};
    }
    static double midY(const engine::Rect& r) { return r.y + r.h / 2; }
    static bool overlap(const engine::Rect& a, const engine::Rect& b) {
        // Strict comparisons: rectangles that only share an edge, such as x 0 to 10 and 10 to 20,
        // do not overlap.
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    }
};

TEST_F(ButtonsRow, TheQuestionIdStandsBetweenTheTwoButtons) {
    ASSERT_EQ(textOf("questionId"), "e5_110_11");
    engine::Rect id = bounds("questionId");
    engine::Rect search = bounds("searchQuestion");
    engine::Rect report = bounds("reportQuestion");
    EXPECT_NEAR(midY(id), midY(search), 0.5) << "on the row, not under it";
    EXPECT_GE(id.x, search.x + search.w);
    EXPECT_LE(id.x + id.w, report.x);

    // Answered, "詳解" takes the middle of the row: the id steps just under it.
    ASSERT_TRUE(tapNamed("optionA"));
    ASSERT_NE(find("middleButton"), nullptr);
    // Read again, because the answer has moved the id.
    id = bounds("questionId");
    EXPECT_FALSE(overlap(id, bounds("middleButton")));
    // The id's top edge has to lie below the middle line of the buttons, not below their lower
    // edge.
    EXPECT_GT(id.y, midY(search));
}

}  // namespace
