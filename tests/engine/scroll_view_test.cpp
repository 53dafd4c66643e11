/*
 * Tests how a scroll view moves: following the finger, coasting after a flick, springing back from
 * its ends, animated scrolling and the mouse wheel. The fixture records the positions reported
 * while scrolling and counts the stops. Tests send input through the harness and let time run
 * until the motion is over before they compare the resting position. Two tests at the end call the
 * physics functions directly, without a stage.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "stage_harness.h"
#include "widgets/scroll_physics.h"
#include "widgets/scroll_view.h"

namespace {

using engine::Point;
using engine::ScrollView;

// A 200 x 300 view at (20, 40) over 1000 units of content: positions run from 0 to -700.
struct ScrollFixture : testing::Test {
    enginetest::StageHarness h;
    ScrollView* view = nullptr;
    std::vector<double> positions;
    int stops = 0;

    void SetUp() override {
        ScrollView::Options o;
        o.x = 20, o.y = 40, o.width = 200, o.height = 300;
        view = &h.stage.sceneLayer().add<ScrollView>(h.stage.clock(), o);
        auto& filler = view->content().add<engine::RectShape>(0, 0, 200, 1000);
        filler.anchorX = filler.anchorY = 0;
        view->onScroll = [this](Point p) { positions.push_back(p.y); };
        view->onStop = [this] { ++stops; };
    }
    double y() const { return view->contentPosition().y; }
    // Five seconds of harness time, enough for the flicks and bounces in these tests to come to
    // rest.
    void settle() { h.run(5000); }
};

TEST_F(ScrollFixture, DragOnTheEmptyAreaFollowsTheFinger) {
    h.drag({100, 300}, {100, 200}, 5, false);
    EXPECT_DOUBLE_EQ(y(), -100);
    EXPECT_TRUE(view->isDragging());
}

TEST_F(ScrollFixture, FlickCoastsFurtherSlowsDownAndStops) {
    h.drag({100, 300}, {100, 200}, 4);  // 25 units a frame when lifted
    EXPECT_DOUBLE_EQ(y(), -100);
    // Drops the positions reported during the drag, so that the comparison below sees the coast
    // alone.
    positions.clear();
    settle();
    ASSERT_GT(positions.size(), 5u);
    EXPECT_LT(y(), -200) << "momentum carried the content on";
    // Each step may be no longer than the one before it. Comparing two steps takes three
    // positions, so the loop starts at 2; the small margin allows for rounding.
    for (size_t i = 2; i < positions.size(); ++i) {
        EXPECT_LE(std::abs(positions[i] - positions[i - 1]), std::abs(positions[i - 1] - positions[i - 2]) + 1e-9);
    }
    EXPECT_TRUE(view->isAtRest());
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(h.stage.clock().animating()) << "an idle view asks for no frames";
}

TEST_F(ScrollFixture, FingerThatRestsBeforeLiftingDoesNotFlick) {
    h.drag({100, 300}, {100, 200}, 4, false);
    // The finger rests for 200 ms, so the speed of the earlier movement must no longer count when
    // it lifts.
    h.run(200);
    h.up({100, 200});
    settle();
    EXPECT_DOUBLE_EQ(y(), -100);
}

struct EndCase {
    const char* what;
    double start;  // content position before the flick
    double fingerDy;
    double endsAt;
};

class ScrollEnds : public ScrollFixture, public testing::WithParamInterface<EndCase> {};

// A flick past either end bounces and comes to rest exactly on that end.
TEST_P(ScrollEnds, FlickPastAnEndSettlesExactlyOnIt) {
    const auto& c = GetParam();
    view->setContentPosition({0, c.start});
    ASSERT_EQ(y(), c.start);
    bool wentPast = false;
    // Replaces the fixture's callback to note whether the content was ever outside 0..-700, which
    // the resting position cannot tell.
    view->onScroll = [&](Point p) { wentPast = wentPast || p.y > 0 || p.y < -700; };
    h.drag({100, 200}, {100, 200 + c.fingerDy}, 3);
    settle();
    EXPECT_TRUE(wentPast) << c.what;
    EXPECT_EQ(y(), c.endsAt) << c.what;
    EXPECT_TRUE(view->isAtRest());
}

// In the flick cases the finger covers only 60 units, from -300 to -240 for the first, so momentum
// has to carry the content past the end. In the pulled cases the drag itself goes past it.
INSTANTIATE_TEST_SUITE_P(BothEnds, ScrollEnds,
                         testing::Values(EndCase{"flick past the top", -300, 60, 0}, EndCase{"flick past the bottom", -400, -60, -700},
                                         EndCase{"pulled past the top", 0, 150, 0},
                                         EndCase{"pulled past the bottom", -700, -150, -700}),
    [](const auto& info) { return enginetest::caseName(info.param.what); });

TEST_F(ScrollFixture, DragPastAnEndStretchesLessThanTheFinger) {
    h.drag({100, 100}, {100, 250}, 5, false);
    EXPECT_GT(y(), 0);
    // The finger moved 150 units, but the content past its end must follow by less than 100.
    EXPECT_LT(y(), 100);
    h.up({100, 250});
    settle();
    EXPECT_EQ(y(), 0);
}

TEST_F(ScrollFixture, WithoutBounceTheContentStopsAtTheEnds) {
    view->bounces = false;
    h.drag({100, 100}, {100, 250}, 5, false);
    EXPECT_EQ(y(), 0);
    h.up({100, 250});
    // The finger moves the content 240 units, and the coast covers the rest of the way to -700,
    // where it must stop dead.
    h.drag({100, 300}, {100, 60}, 2);
    settle();
    EXPECT_EQ(y(), -700);
}

TEST_F(ScrollFixture, ScrollToIsImmediateOrAnimatedAndStaysInRange) {
    view->scrollToY(-300);
    EXPECT_EQ(y(), -300);
    // Out of range targets are limited to the end, 300 - 1000 = -700.
    view->scrollToY(-5000);
    EXPECT_EQ(y(), -700);
    view->scrollToY(-100, 400);
    // Halfway through the 400 ms; the later run takes the total to 450 ms, past the end of the
    // animation.
    h.run(200);
    EXPECT_LT(y(), -100);
    EXPECT_GT(y(), -700);
    EXPECT_TRUE(view->isMoving());
    h.run(250);
    EXPECT_EQ(y(), -100);
    EXPECT_TRUE(view->isAtRest());
}

TEST_F(ScrollFixture, TouchStopsAnAnimatedScroll) {
    view->scrollToY(-600, 1000);
    h.run(300);
    h.down({100, 100});
    double held = y();
    h.run(1000);
    // The touch ends the animation for good: it does not go on while the finger is held, nor after
    // it lifts.
    EXPECT_EQ(y(), held);
    h.up({100, 100});
    settle();
    EXPECT_EQ(y(), held);
}

TEST_F(ScrollFixture, ContentAddedLaterExtendsTheRange) {
    auto& more = view->content().add<engine::RectShape>(0, 1000, 200, 500);
    more.anchorX = more.anchorY = 0;
    view->scrollToY(-5000);
    // The content now reaches 1500, which gives 300 - 1500 = -1200 without a call to announce the
    // new child.
    EXPECT_EQ(y(), -1200);
    // A height set by hand replaces the measured one, giving 300 - 400 = -100; passing no value
    // goes back to measuring.
    view->setScrollHeight(400);
    view->scrollToY(-5000);
    EXPECT_EQ(y(), -100);
    view->setScrollHeight(std::nullopt);
    EXPECT_EQ(view->minY(), -1200);
}

TEST_F(ScrollFixture, WheelScrollsInsideTheRangeOnly) {
    h.stage.wheel({100, 100}, 0, -120);
    EXPECT_EQ(y(), -120);
    h.stage.wheel({100, 100}, 0, 500);
    EXPECT_EQ(y(), 0);
    // The result tells the caller whether the wheel was used, and a view already at its end
    // reports that it was not.
    EXPECT_FALSE(h.stage.touches().wheel({100, 100}, 0, 40)) << "at the top a wheel up is not used";
    EXPECT_FALSE(h.stage.touches().wheel({300, 100}, 0, -40)) << "outside the view";
}

TEST(ScrollView, SidewaysAreaMovesOnlyAcrossAndTakesThePlainWheel) {
    enginetest::StageHarness h;
    ScrollView::Options o;
    o.width = 300, o.height = 100, o.vertical = false, o.horizontal = true;
    auto& strip = h.stage.sceneLayer().add<ScrollView>(h.stage.clock(), o);
    // 900 units of content in a width of 300 allow positions from 0 to -600.
    strip.setScrollWidth(900);
    // The finger also moves 40 units down, which this view must ignore.
    h.drag({250, 50}, {150, 90}, 5, false);
    EXPECT_EQ(strip.contentPosition().x, -100);
    EXPECT_EQ(strip.contentPosition().y, 0);
    h.up({150, 90});
    h.run(5000);
    EXPECT_LE(strip.contentPosition().x, -100);
    EXPECT_GE(strip.contentPosition().x, -600);
    strip.setContentPosition({-300, 0});
    // An ordinary wheel only reports vertical movement, so a view that scrolls sideways alone
    // applies it to x: -300 - 40 = -340.
    h.stage.wheel({100, 50}, 0, -40);
    EXPECT_EQ(strip.contentPosition().x, -340);
}

TEST(ScrollPhysics, ElasticIsInvertibleAndBounded) {
    using namespace engine::scroll;
    // However far the pull, the stretch shown is less than the pull itself and less than the
    // view's 300, so even 2000 stays below 300. The inverse recovers the pull from the stretch,
    // and the lower end mirrors the upper.
    for (double over : {1.0, 50.0, 300.0, 2000.0}) {
        double shown = elastic(over, -700, 0, 300);
        EXPECT_GT(shown, 0);
        EXPECT_LT(shown, std::min(over, 300.0));
        EXPECT_NEAR(inverseElastic(shown, -700, 0, 300), over, 1e-6 * over);
        EXPECT_DOUBLE_EQ(elastic(-700 - over, -700, 0, 300), -700 - shown);
    }
    // Inside the range the position passes through unchanged.
    EXPECT_EQ(elastic(-123, -700, 0, 300), -123);
}

TEST(ScrollPhysics, SettleTargetSnapsInsideTheRange) {
    using engine::scroll::settleTarget;
    EXPECT_EQ(settleTarget(12, -700, 0, 0), 0);
    EXPECT_EQ(settleTarget(-750, -700, 0, 0), -700);
    // With a row size of 32 the target is the nearest multiple: 47 is 1.47 rows and goes to 1, 49
    // is 1.53 and goes to 2. A row size of 0 above means no snapping, just the nearer end.
    EXPECT_EQ(settleTarget(-47, -320, 0, 32), -32);
    EXPECT_EQ(settleTarget(-49, -320, 0, 32), -64);
    // The nearest row would be -320, outside the range that ends at -310, so the row before it is
    // taken.
    EXPECT_EQ(settleTarget(-310, -310, 0, 32), -288) << "the last whole row inside";
}

}  // namespace
