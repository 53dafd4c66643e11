// A scroll view whose content changes under it, the observer of the touches it handles, and
// input it must not take (non-finite positions).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "stage_harness.h"
#include "widgets/button.h"
#include "widgets/scroll_view.h"

namespace {

using engine::Point;
using engine::ScrollView;
using engine::TouchPhase;

// Non-finite values for the test of positions and extents that the view must refuse.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A 320 x 300 view at (0, 40) whose content is one rectangle of a given height.
struct ContentFixture : testing::Test {
    enginetest::StageHarness h;
    ScrollView* view = nullptr;
    engine::RectShape* filler = nullptr;
    int stops = 0;

    void SetUp() override {
        ScrollView::Options o;
        o.y = 40, o.width = 320, o.height = 300;
        view = &h.stage.sceneLayer().add<ScrollView>(h.stage.clock(), o);
        // With 2000 units of content in a view of 300, positions run from 0 down to -1700.
        filler = &view->content().add<engine::RectShape>(0, 0, 320, 2000);
        filler->anchorX = filler->anchorY = 0;
        view->onStop = [this] { ++stops; };
    }
    double y() const { return view->contentPosition().y; }
    // Changing a child's size does not make the view measure again, so the call that follows the
    // assignment is needed.
    void resize(double height) {
        filler->height = height;
        view->contentChanged();
    }
};

struct ShrinkCase {
    const char* what;
    double start;      // content position before the change
    double newHeight;  // content height after it
    double endsAt;
};

class ContentShrinks : public ContentFixture, public testing::WithParamInterface<ShrinkCase> {};

TEST_P(ContentShrinks, PositionIsBroughtInsideTheNewRangeAtOnce) {
    const auto& c = GetParam();
    view->setContentPosition({0, c.start});
    ASSERT_EQ(y(), c.start);
    resize(c.newHeight);
    // Checked before any frame has run, then again after a second to show that nothing moves it
    // afterwards.
    EXPECT_DOUBLE_EQ(y(), c.endsAt) << "no frame needed: the next paint must show content";
    h.run(1000);
    EXPECT_DOUBLE_EQ(y(), c.endsAt);
    EXPECT_TRUE(view->isAtRest());
    // The lowest position is view height minus content height, but never above 0: 600 gives -300,
    // while 200 would give 100 and is held at 0.
    EXPECT_DOUBLE_EQ(view->minY(), std::min(0.0, 300 - c.newHeight));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContentShrinks,
    testing::Values(ShrinkCase{"far down, content shrinks to 600", -1500, 600, -300},
                    ShrinkCase{"still inside the smaller range", -100, 600, -100},
                    ShrinkCase{"content shorter than the view", -1500, 200, 0},
                    ShrinkCase{"content grows", -1500, 4000, -1500},
                    ShrinkCase{"at the top", 0, 100, 0}),
    [](const auto& info) { return enginetest::caseName(info.param.what); });

TEST_F(ContentFixture, ShrinkingDuringACoastEndsInsideAndAtRest) {
    view->setContentPosition({0, -1500});
    h.drag({160, 300}, {160, 100}, 4);  // a flick further down
    ASSERT_TRUE(view->isMoving());
    // The range now ends at 300 - 600 = -300, far above where the coasting content is.
    resize(600);
    h.run(3000);
    EXPECT_DOUBLE_EQ(y(), -300);
    EXPECT_TRUE(view->isAtRest());
    // Once it has come to rest, the view must stop asking for frames.
    EXPECT_FALSE(h.stage.clock().animating());
}

TEST_F(ContentFixture, AnAnimatedScrollAimsInsideTheShrunkenRange) {
    // Aims at the end of the old range. After 60 of 2000 ms the content is still within the new
    // range, so it is the target, not the position, that has to be brought in.
    view->scrollToY(-1700, 2000);
    h.run(60);
    ASSERT_GT(y(), -300) << "still above the new end when the content shrinks";
    resize(600);
    h.run(2500);
    EXPECT_DOUBLE_EQ(y(), -300);
    EXPECT_TRUE(view->isAtRest());
}

TEST_F(ContentFixture, ADragThatHoldsTheContentSettlesOnRelease) {
    view->setContentPosition({0, -1500});
    // The last argument leaves the finger down, so the content shrinks in the middle of the drag.
    h.drag({160, 300}, {160, 310}, 2, false);
    resize(600);
    // The change does not break off the drag; the position is only required to be back in range
    // after the release.
    EXPECT_TRUE(view->isDragging());
    h.up({160, 310});
    h.run(1000);
    EXPECT_DOUBLE_EQ(y(), -300);
}

TEST_F(ContentFixture, BoundsAreMeasuredAgainWhenChildrenComeOrGoOrOnRequest) {
    EXPECT_DOUBLE_EQ(view->scrollHeight(), 2000);
    auto& extra = view->content().add<engine::RectShape>(0, 2000, 320, 500);
    extra.anchorX = extra.anchorY = 0;
    EXPECT_DOUBLE_EQ(view->scrollHeight(), 2500) << "an added child counts without being told";
    // A child that grows is not noticed by itself, unlike one that is added or removed. The height
    // stays 2500 until the call below makes it 2000 + 1000 = 3000.
    extra.height = 1000;
    EXPECT_DOUBLE_EQ(view->scrollHeight(), 2500) << "the measured bounds are kept between calls";
    view->contentChanged();
    EXPECT_DOUBLE_EQ(view->scrollHeight(), 3000);
    extra.removeSelf();
    EXPECT_DOUBLE_EQ(view->scrollHeight(), 2000);
}

TEST_F(ContentFixture, NonFinitePositionsAndExtentsAreIgnored) {
    view->setContentPosition({0, -200});
    view->setContentPosition({0, kNaN});
    // One bad coordinate rejects the whole point, so the valid -10 is not applied either.
    view->setContentPosition({kInf, -10});
    view->scrollTo({0, -kInf}, 250);
    view->scrollToY(kNaN);
    h.run(500);
    EXPECT_DOUBLE_EQ(y(), -200);
    EXPECT_FALSE(h.stage.touches().wheel({160, 200}, 0, kNaN));
    // A NaN override is dropped and the measured 2000 stays in use.
    view->setScrollHeight(kNaN);
    EXPECT_DOUBLE_EQ(view->scrollHeight(), 2000);
    // An infinite child must not make the range infinite, because later positions are limited by
    // that range.
    filler->height = kInf;
    view->contentChanged();
    EXPECT_TRUE(std::isfinite(view->minY()));
    h.drag({160, 300}, {160, kNaN}, 2);
    h.run(1000);
    EXPECT_TRUE(std::isfinite(y()));
    EXPECT_TRUE(std::isfinite(view->contentPosition().x));
}

// The quiz tells swipes from the touches its content area handles.
struct ObserverFixture : ContentFixture {
    engine::Button* button = nullptr;
    // Copies of the events, so that they can be examined after the gesture is over.
    std::vector<engine::TouchEvent> seen;
    int releases = 0;

    void SetUp() override {
        // Has to come first, since it creates the view that the button is added to.
        ContentFixture::SetUp();
        engine::Button::Options b;
        // The view starts at y 40, so the button's centre is at 140 on the stage and it spans
        // 110..170.
        b.x = 160, b.y = 100, b.width = 200, b.height = 60;
        button = &view->content().add<engine::Button>(b);
        button->onRelease = [this](const engine::TouchEvent&) { ++releases; };
        view->onTouchPhase = [this](const engine::TouchEvent& ev) { seen.push_back(ev); };
    }
    std::vector<TouchPhase> phases() const {
        std::vector<TouchPhase> out;
        for (const auto& e : seen) out.push_back(e.phase);
        return out;
    }
};

TEST_F(ObserverFixture, SeesATouchTakenOverFromAControlFromWhereItWentDown) {
    h.drag({160, 140}, {100, 145}, 3);  // sideways over the button, in the content at y 100
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front().phase, TouchPhase::Began);
    EXPECT_DOUBLE_EQ(seen.front().pos.x, 160) << "the take-over starts where the finger went down";
    EXPECT_EQ(seen.back().phase, TouchPhase::Ended);
    // The full swipe has to be measurable. The first of three steps of 20 already passes the
    // take-over distance; starting from there would give -40 instead of -60.
    EXPECT_DOUBLE_EQ(seen.back().pos.x - seen.front().pos.x, -60);
    EXPECT_EQ(releases, 0);
}

TEST_F(ObserverFixture, SeesTouchesOnTheEmptyAreaButNotTheControlsOwn) {
    h.tap({160, 140});
    h.run(200);
    EXPECT_TRUE(seen.empty()) << "a tap that stays with the button is the button's";
    EXPECT_EQ(releases, 1);
    // Starts below the button, so the view has the touch from the beginning and reports one move
    // for each of the two steps.
    h.drag({160, 300}, {220, 300}, 2);
    EXPECT_EQ(phases(), (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved,
                                                 TouchPhase::Ended}));
}

}  // namespace
