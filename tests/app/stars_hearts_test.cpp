#include <gtest/gtest.h>

#include "fake_platform.h"
#include "lib/savePastExam/save_past_exam.h"
#include "lib/saveProgress/save_progress.h"
#include "lib/store/json_store.h"

namespace {

using namespace app;

// A gain adds one star up to three, while a loss removes the whole entry. The result is the change
// in stars as shown: a stored 7 counts as 3, so a gain returns 0 and a loss returns -3. Text and
// negative numbers count as no stars, so a gain from "-4" gives 1.
TEST(Stars, TheChangeTable) {
    struct Case {
        const char* stored;  // the entry before, as JSON, or "" for none
        int change;
        int returned;
        const char* after;  // the entry after, or "" for none
    } cases[] = {
        {"", 1, 1, "1"},   {"1", 1, 1, "2"},  {"2", 1, 1, "3"},   {"3", 1, 0, "3"},
        {"", -1, 0, ""},   {"2", -1, -2, ""}, {"3", -1, -3, ""},  {"1", -1, -1, ""},
        {"7", 1, 0, "3"},  {"7", -1, -3, ""}, {"\"2\"", 1, 1, "1"}, {"\"2\"", -1, 0, ""},
        {"-4", 1, 1, "1"}, {"2", 0, 0, "2"},
    };
    for (const auto& c : cases) {
        // The second entry must come through each case unchanged.
        json::object table{{"other", 2}};
        // An empty string leaves the key out of the table, which is the state of a question never
        // answered.
        if (*c.stored) table["q"] = *parseJson(c.stored);
        EXPECT_EQ(changeStars(table, "q", c.change), c.returned) << c.stored << " " << c.change;
        if (*c.after) {
            ASSERT_TRUE(table.contains("q")) << c.stored << " " << c.change;
            EXPECT_EQ(json::serialize(table.at("q")), c.after) << c.stored << " " << c.change;
        } else {
            EXPECT_FALSE(table.contains("q")) << c.stored << " " << c.change;
        }
        EXPECT_EQ(table.at("other"), 2);
    }
}

TEST(Hearts, ATapTogglesWhatTheUserSees) {
    json::object table;
    EXPECT_TRUE(toggleHeart(table, "q"));
    EXPECT_TRUE(hasHeart(table, "q"));
    EXPECT_FALSE(toggleHeart(table, "q"));
    // Taking the heart back removes the entry, so no false or zero stays in the table.
    EXPECT_FALSE(table.contains("q"));
    // A value that shows no heart turns into one on the first tap.
    table["q"] = "1";
    EXPECT_FALSE(hasHeart(table, "q"));
    EXPECT_TRUE(toggleHeart(table, "q"));
    EXPECT_EQ(table.at("q"), 1);
}

struct Drawing : ::testing::Test {
    // Members are built in declaration order, so platform exists before stage, and stage before
    // app.
    Drawing() : stage(platform), app(stage, {}) {}
    // The cast is unchecked, so the name must be one that only images carry.
    std::vector<const engine::Image*> images(const std::string& name) const {
        std::vector<const engine::Image*> out;
        for (const auto& c : row().children()) {
            if (c->name == name) out.push_back(static_cast<const engine::Image*>(c.get()));
        }
        return out;
    }
    // The handle is read on each call, so after a redraw this gives the new row.
    const engine::Group& row() const { return *app.g.starRow.get(); }
    testsupport::FakePlatform platform;
    engine::Stage stage;
    App app;
    engine::Group strip;
};

TEST_F(Drawing, StarsFollowTheIconSetAndGrowOnlyAfterAGain) {
    platform.documents["starType"] = "2";
    platform.documents["saveProgress.json"] = R"({"q":1})";
    EXPECT_EQ(add(app, "q", 1, strip, 20), 1);
    EXPECT_EQ(platform.documents["saveProgress.json"], R"({"q":2})");
    // Three grey stars are drawn along with the earned ones, two here from 1 stored plus 1 gained.
    ASSERT_EQ(images("unearnedStar").size(), 3u);
    EXPECT_TRUE(images("unearnedStar")[0]->greyscale);
    auto earned = images("earnedStar");
    ASSERT_EQ(earned.size(), 2u);
    EXPECT_EQ(earned[0]->path, "images/star5.png");
    EXPECT_DOUBLE_EQ(earned[0]->xScale, 1.3);

    // Drawn again for an answered question: one row, no growing, no write.
    platform.documents.erase("saveProgress.json");
    platform.documents["saveProgress.json"] = R"({"q":2})";
    EXPECT_EQ(add(app, "q", 0, strip, 20), 0);
    stage.tick(0);  // the replaced row is deleted once the frame ends
    EXPECT_EQ(strip.numChildren(), 1u);
    EXPECT_DOUBLE_EQ(images("earnedStar")[0]->xScale, 1.0);
    EXPECT_EQ(platform.documents["saveProgress.json"], R"({"q":2})");

    // A wrong answer clears them and is written back.
    EXPECT_EQ(add(app, "q", -1, strip, 20), -2);
    EXPECT_EQ(platform.documents["saveProgress.json"], "{}");
    EXPECT_TRUE(images("earnedStar").empty());
}

TEST_F(Drawing, AStarTypeOutOfRangeDrawsTheFirstSet) {
    // Converted to a set number only once it is known to be one: no undefined cast.
    for (const char* stored : {"1e44", "-1e44", "16", "2.5", "nan"}) {
        platform.documents["starType"] = stored;
        add(app, "q", 0, strip, 20);
        EXPECT_EQ(images("unearnedStar")[0]->path, "images/star1.png") << stored;
    }
}

TEST_F(Drawing, AHeartShowsItsStoredState) {
    platform.documents["pastExam.json"] = R"({"q":1})";
    addBtn(app, "q", strip, 100, 20);
    const engine::Group& heart = *app.g.heartButton.get();
    const engine::DisplayObject* outline = nullptr;
    const engine::DisplayObject* filled = nullptr;
    for (const auto& c : heart.children()) {
        if (c->name == "heartOutline") outline = c.get();
        if (c->name == "heartFilled") filled = c.get();
    }
    // Both children must be found before the checks below dereference them.
    ASSERT_TRUE(outline && filled);
    EXPECT_FALSE(outline->visible);
    EXPECT_DOUBLE_EQ(filled->alpha, 1);
    // Light mode lays the untinted copy behind the heart.
    EXPECT_EQ(heart.numChildren(), 4u);
}

}  // namespace
