// What drawing sends to a canvas: leaves outside the visible area are skipped, groups are
// walked whatever their own box, and a clipping group clips and narrows the area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas.h"
#include "display_object.h"
#include "recording_canvas.h"

namespace {

using engine::Group;
using engine::Rect;
using engine::RectShape;
using testsupport::RecordingCanvas;

// The visible area handed to the renderer: x and y, then width and height, so the right edge is at
// 320 and the bottom at 480.
constexpr Rect kStage{0, 0, 320, 480};

// Adds a named rectangle and returns it, so that a test can go on to change its visibility or
// alpha. With both anchors at 0, x and y are the top left corner, and the expected coordinates
// follow directly from the arguments.
RectShape& box(Group& g, double x, double y, double w, double h, const char* name) {
    auto& r = g.add<RectShape>(x, y, w, h);
    r.anchorX = r.anchorY = 0;
    r.name = name;
    return r;
}

// Renders into a fresh recorder, so the operations counted come from this one pass.
RecordingCanvas draw(const Group& root) {
    RecordingCanvas c;
    engine::render(root, c, kStage);
    return c;
}

struct LeafCase {
    const char* what;
    Rect r;
    bool drawn;
};

class LeafCulling : public testing::TestWithParam<LeafCase> {};

TEST_P(LeafCulling, ALeafIsDrawnOnlyWhenItReachesTheVisibleArea) {
    const auto& c = GetParam();
    Group root;
    box(root, c.r.x, c.r.y, c.r.w, c.r.h, "leaf");
    auto canvas = draw(root);
    EXPECT_EQ(canvas.ops.size(), c.drawn ? 1u : 0u);
    // EXPECT does not end the test, so the list is checked again before its first entry is read.
    if (c.drawn && !canvas.ops.empty()) {
        EXPECT_DOUBLE_EQ(canvas.ops[0].box.x, c.r.x);
        EXPECT_DOUBLE_EQ(canvas.ops[0].box.y, c.r.y);
    }
}

// Overlap must be more than a shared edge: a box starting at x 320 is skipped, while one at y -40
// with height 50 still shows 10 units and is drawn.
INSTANTIATE_TEST_SUITE_P(Cases, LeafCulling,
                         testing::Values(LeafCase{"inside", {10, 10, 50, 50}, true},
                                         LeafCase{"across the right edge", {300, 10, 50, 50}, true},
                                         LeafCase{"across the top edge", {10, -40, 50, 50}, true},
                                         LeafCase{"right of the stage", {330, 10, 50, 50}, false},
                                         LeafCase{"touching the right edge only", {320, 10, 50, 50}, false},
                                         LeafCase{"below the stage", {10, 490, 50, 50}, false},
                                         LeafCase{"left of the stage", {-60, 10, 50, 50}, false},
                                         LeafCase{"above the stage", {10, -60, 50, 50}, false}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the spaces become underscores.
                             std::string out;
                             for (char ch : std::string(info.param.what)) out += std::isalnum(ch) ? ch : '_';
                             return out;
                         });

TEST(Render, HiddenAndTransparentObjectsAreNotDrawnAndAlphaMultiplies) {
    Group root;
    box(root, 0, 0, 10, 10, "hidden").visible = false;
    box(root, 0, 0, 10, 10, "transparent").alpha = 0;
    auto& faded = root.add<Group>();
    faded.alpha = 0.5;
    // The group's 0.5 times the box's own 0.5 gives the 0.25 expected below.
    box(faded, 0, 0, 10, 10, "half").alpha = 0.5;
    auto canvas = draw(root);
    ASSERT_EQ(canvas.ops.size(), 1u);
    EXPECT_DOUBLE_EQ(canvas.ops[0].opacity, 0.25);
}

TEST(Render, AGroupIsWalkedWhereverItsOwnBoxLies) {
    // The group's box lies off the stage; what it holds is moved back onto it.
    Group root;
    // Child positions add to the group's 400: -380 lands at 20 on the stage, and 10 lands at 410,
    // beyond the right edge at 320.
    auto& g = root.add<Group>();
    g.x = 400;
    box(g, -380, 10, 20, 20, "back on the stage");
    box(g, 10, 10, 20, 20, "off the stage");
    auto canvas = draw(root);
    ASSERT_EQ(canvas.ops.size(), 1u);
    EXPECT_DOUBLE_EQ(canvas.ops[0].box.x, 20);
}

TEST(Render, AClippingGroupClipsAndSkipsWhatLiesOutsideItsClip) {
    Group root;
    auto& g = root.add<Group>();
    g.x = 20, g.y = 40;
    g.clips = true;
    // On the stage the clip covers 20..120 across and 40..140 down. The third box starts at 20 +
    // 150 = 170, which is on the stage but past the clip, so it is skipped.
    g.clipRect = {0, 0, 100, 100};
    box(g, 10, 10, 20, 20, "inside");
    box(g, 90, 90, 20, 20, "across the clip");
    box(g, 150, 10, 20, 20, "outside the clip, on the stage");
    auto canvas = draw(root);
    ASSERT_EQ(canvas.ops.size(), 2u);
    // The group clips once for its children together, not once for each box.
    ASSERT_EQ(canvas.clipCalls.size(), 1u);
    EXPECT_DOUBLE_EQ(canvas.clipCalls[0].w, 100);
    for (const auto& op : canvas.ops) {
        // Each drawn box carries the clip in force, in stage coordinates: the group's position
        // plus the clip's own origin.
        ASSERT_EQ(op.clips.size(), 1u);
        EXPECT_DOUBLE_EQ(op.clips[0].x, 20);
        EXPECT_DOUBLE_EQ(op.clips[0].y, 40);
    }
}

TEST(Render, NestedClipsNarrowTheAreaToTheirIntersection) {
    Group root;
    auto& outer = root.add<Group>();
    outer.anchorX = outer.anchorY = 0;
    outer.clips = true;
    outer.clipRect = {0, 0, 100, 100};
    auto& inner = outer.add<Group>();
    inner.x = 50;
    inner.clips = true;
    // The inner clip covers 50..250 on the stage and the outer one 0..100, which leaves 50..100.
    // The first box lies at 60..80; the second, at 130..150, is inside the inner clip but outside
    // the outer one.
    inner.clipRect = {0, 0, 200, 100};
    box(inner, 10, 10, 20, 20, "inside both");
    box(inner, 80, 10, 20, 20, "inside the inner clip only");
    auto canvas = draw(root);
    ASSERT_EQ(canvas.ops.size(), 1u);
    EXPECT_DOUBLE_EQ(canvas.ops[0].box.x, 60);
    EXPECT_EQ(canvas.ops[0].clips.size(), 2u);
}

TEST(GroupBounds, AClippingGroupIsAsLargeAsItsClipWhateverItHolds) {
    Group root;
    auto& g = root.add<Group>();
    g.x = 20, g.y = 40;
    g.clips = true;
    g.clipRect = {0, 0, 100, 50};
    box(g, -30, -30, 500, 500, "larger than the clip");
    // Local bounds are in the group's own coordinates, while the content bounds below include its
    // position, so the bottom is 40 + 50 = 90.
    Rect local = g.localBounds();
    EXPECT_DOUBLE_EQ(local.x, 0);
    EXPECT_DOUBLE_EQ(local.w, 100);
    EXPECT_DOUBLE_EQ(local.h, 50);
    Rect content = g.contentBounds();
    EXPECT_DOUBLE_EQ(content.x, 20);
    EXPECT_DOUBLE_EQ(content.y, 40);
    EXPECT_DOUBLE_EQ(content.bottom(), 90);

    // The same group measured again: switching the flag is enough for the bounds to follow the
    // child, from -30 and 500 wide.
    g.clips = false;
    EXPECT_DOUBLE_EQ(g.localBounds().w, 500) << "without the clip the group spans its children";
    EXPECT_DOUBLE_EQ(g.localBounds().x, -30);
}

}  // namespace
