// An idle stage asks for no frames: the window sleeps until the next timer is due, and runs
// every frame only while something moves.
#include <gtest/gtest.h>

#include "stage_harness.h"
#include "widgets/scroll_view.h"

namespace {

// Two separate questions decide whether the stage may sleep: whether something moves now, and how
// long until a timer is due. A timer must affect only the second and a transition must turn on the
// first.
TEST(IdleStage, SleepsUntilTheNextTimerAndRunsFramesOnlyWhileSomethingMoves) {
    enginetest::StageHarness h;
    auto& s = h.stage;
    EXPECT_FALSE(s.needsFrames());
    EXPECT_FALSE(s.msUntilNextTimer(h.platform.wallMs).has_value()) << "nothing to wake for";

    s.clock().timer(500, [] {});
    EXPECT_FALSE(s.needsFrames()) << "a timer alone wakes the stage when due";
    ASSERT_TRUE(s.msUntilNextTimer(h.platform.wallMs).has_value());
    EXPECT_NEAR(*s.msUntilNextTimer(h.platform.wallMs), 500, 1e-6);
    // The wait is measured from the time passed in, not from the last tick: 200 ms later, 300 of
    // the 500 remain.
    EXPECT_NEAR(*s.msUntilNextTimer(h.platform.wallMs + 200), 300, 1e-6);
    h.run(600);
    EXPECT_FALSE(s.msUntilNextTimer(h.platform.wallMs).has_value());

    auto& r = s.sceneLayer().add<engine::RectShape>(0, 0, 10, 10);
    engine::TransitionOptions fade;
    fade.alpha = 0;
    fade.timeMs = 200;
    s.clock().transition(r, fade);
    EXPECT_TRUE(s.needsFrames());
    h.run(300);
    EXPECT_FALSE(s.needsFrames()) << "a finished transition lets the stage sleep";
}

TEST(IdleStage, ACoastingListRunsFramesUntilItRests) {
    enginetest::StageHarness h;
    engine::ScrollView::Options o;
    o.width = 320, o.height = 300;
    auto& view = h.stage.sceneLayer().add<engine::ScrollView>(h.stage.clock(), o);
    auto& filler = view.content().add<engine::RectShape>(0, 0, 320, 3000);
    // Anchored at its top left, the filler reaches from 0 to 3000 in the content and leaves a 300
    // high view plenty of room to coast.
    filler.anchorX = filler.anchorY = 0;
    // Moves 50 units a frame, so the list is still moving when the finger lifts.
    h.drag({160, 250}, {160, 100}, 3);
    EXPECT_TRUE(h.stage.needsFrames());
    h.run(6000);
    EXPECT_TRUE(view.isAtRest());
    EXPECT_FALSE(h.stage.needsFrames());
    EXPECT_FALSE(h.stage.msUntilNextTimer(h.platform.wallMs).has_value());
}

}  // namespace
