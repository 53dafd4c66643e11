// The driver's rule of what a user can see: shown, effective alpha above 0.02, and partly
// inside the stage and every clipping area; NaN bounds are never visible.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "display_object.h"
#include "headless/visible_tree.h"

namespace {

using engine::Group;
using engine::Rect;
using engine::RectShape;

// Comparisons with NaN are false, so a check that only rejects a leaf lying past an edge would let
// a NaN one through; the last cases of the table cover that.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A case names only what differs from a shown, opaque, unclipped leaf. Designated initializers
// must follow the order of declaration, so moving a field here can stop the table from compiling.
struct VisibleCase {
    const char* what;
    Rect r;               // the leaf, in its group's coordinates
    double alpha = 1;     // the leaf's
    double groupAlpha = 1;
    bool groupShown = true;
    bool clipped = false;  // the group clips to {20, 20, 100, 100} at the stage origin
    bool visible;
    Rect bounds{};  // when visible: clipped to the stage and the clip
};

class VisibleTree : public testing::TestWithParam<VisibleCase> {};

TEST_P(VisibleTree, FollowsTheRule) {
    const auto& c = GetParam();
    Group root;
    auto& g = root.add<Group>();
    g.alpha = c.groupAlpha;
    g.visible = c.groupShown;
    if (c.clipped) {
        g.clips = true;
        g.clipRect = {20, 20, 100, 100};
    }
    auto& leaf = g.add<RectShape>(c.r.x, c.r.y, c.r.w, c.r.h);
    // Anchors at 0 make x and y the top left corner, as the expected bounds assume: {300, 460, 50,
    // 50} is cut to 20 by 20 by a stage that ends at 320 and 480.
    leaf.anchorX = leaf.anchorY = 0;
    leaf.alpha = c.alpha;
    auto seen = vornicqt::visibleObjects(root);
    // The groups themselves are not listed, so one entry is the most there can be. This has to be
    // an ASSERT, since seen[0] is read below.
    ASSERT_EQ(seen.size(), c.visible ? 1u : 0u);
    if (!c.visible) return;
    EXPECT_EQ(seen[0].object, &leaf);
    EXPECT_DOUBLE_EQ(seen[0].bounds.x, c.bounds.x);
    EXPECT_DOUBLE_EQ(seen[0].bounds.y, c.bounds.y);
    EXPECT_DOUBLE_EQ(seen[0].bounds.w, c.bounds.w);
    EXPECT_DOUBLE_EQ(seen[0].bounds.h, c.bounds.h);
    // The alpha reported is the product down the tree, which is also what the threshold is held
    // against: 0.1 under 0.1 gives 0.01 and hides a leaf that either alpha alone would show.
    EXPECT_DOUBLE_EQ(seen[0].alpha, c.alpha * c.groupAlpha);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VisibleTree,
    testing::Values(
        VisibleCase{.what = "on the stage", .r = {10, 10, 50, 50}, .visible = true, .bounds = {10, 10, 50, 50}},
        VisibleCase{.what = "alpha at the threshold", .r = {10, 10, 50, 50}, .alpha = 0.02, .visible = false},
        VisibleCase{.what = "alpha just above it", .r = {10, 10, 50, 50}, .alpha = 0.021, .visible = true,
                    .bounds = {10, 10, 50, 50}},
        VisibleCase{.what = "alphas multiply below it", .r = {10, 10, 50, 50}, .alpha = 0.1, .groupAlpha = 0.1,
                    .visible = false},
        VisibleCase{.what = "parent hidden", .r = {10, 10, 50, 50}, .groupShown = false, .visible = false},
        VisibleCase{.what = "across the stage edge", .r = {300, 460, 50, 50}, .visible = true,
                    .bounds = {300, 460, 20, 20}},
        VisibleCase{.what = "off the stage", .r = {321, 10, 50, 50}, .visible = false},
        VisibleCase{.what = "touching the stage edge only", .r = {320, 10, 50, 50}, .visible = false},
        VisibleCase{.what = "inside the clip", .r = {30, 30, 10, 10}, .clipped = true, .visible = true,
                    .bounds = {30, 30, 10, 10}},
        VisibleCase{.what = "across the clip", .r = {100, 100, 50, 50}, .clipped = true, .visible = true,
                    .bounds = {100, 100, 20, 20}},
        VisibleCase{.what = "on the stage but outside the clip", .r = {200, 30, 50, 50}, .clipped = true,
                    .visible = false},
        VisibleCase{.what = "NaN position", .r = {kNaN, 10, 50, 50}, .visible = false},
        VisibleCase{.what = "NaN size", .r = {10, 10, 50, kNaN}, .visible = false},
        VisibleCase{.what = "NaN inside a clip", .r = {kNaN, kNaN, 10, 10}, .clipped = true, .visible = false}),
    [](const auto& info) {
        std::string out;
        // Test names may hold only letters, digits and underscores and must differ within the
        // suite, so two cases must not differ in punctuation alone. The cast is needed because
        // isalnum is undefined for negative char values.
        for (char ch : std::string(info.param.what)) out += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return out;
    });

TEST(VisibleTree, AClipThatLiesOffTheStageHidesEverythingInIt) {
    Group root;
    auto& g = root.add<Group>();
    g.x = 400;
    g.clips = true;
    g.clipRect = {0, 0, 100, 100};
    // At -390 in a group at 400 the leaf lands at 10, on the stage, so only the clip, which spans
    // 400 to 500, can hide it. An empty overlap of clip and stage must not count as no clip.
    auto& leaf = g.add<RectShape>(-390, 10, 10, 10);
    leaf.anchorX = leaf.anchorY = 0;
    EXPECT_TRUE(vornicqt::visibleObjects(root).empty());
}

}  // namespace
