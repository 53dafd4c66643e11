/*
 * Checks that timers end with whatever started them: a scene, a timer scope or a button. The tests
 * start timers, remove the owner, run the harness clock past the due times and then ask the clock
 * whether a timer is still due. Counters raised by the callbacks show which timers ran in the
 * meantime.
 */
#include <gtest/gtest.h>

#include <string>

#include "stage_harness.h"
#include "timer_scope.h"
#include "widgets/button.h"
#include "widgets/scroll_view.h"

namespace {

// A scene that starts a 100 ms timer which writes into the scene itself.
class TimerScene : public engine::Scene {
public:
    void create(engine::Group&) override {
        // The callback holds a bare pointer to the scene, so it must not run once the scene is
        // gone; starting it through the scene's own timers ties the two together.
        timers().timer(100, [this] { fired_ += 1; });
    }
    int fired_ = 0;
};

TEST(SceneTimers, TimerOfASceneThatWasLeftNeverFires) {
    enginetest::StageHarness h;
    auto& sm = h.stage.scenes();
    sm.registerScene("probe", [] { return std::make_unique<TimerScene>(); });
    sm.registerScene("next", [] { return std::make_unique<engine::Scene>(); });
    sm.gotoScene("probe");
    h.frame();
    sm.gotoScene("next");
    h.frame();
    ASSERT_EQ(sm.currentName(), "next");
    h.run(300);
    EXPECT_FALSE(h.stage.clock().nextTimerDue()) << "the left scene's timer is still pending";
}

TEST(SceneTimers, ClearedManagerTakesTheCurrentScenesTimersAndFactories) {
    enginetest::StageHarness h;
    auto& sm = h.stage.scenes();
    sm.registerScene("probe", [] { return std::make_unique<TimerScene>(); });
    sm.gotoScene("probe");
    h.frame();
    sm.clear();
    h.run(300);
    EXPECT_FALSE(h.stage.clock().nextTimerDue());
    EXPECT_EQ(sm.current(), nullptr);
    EXPECT_EQ(h.stage.sceneLayer().numChildren(), 0u);
    // Clearing dropped the registered factory too, so this request finds nothing to build.
    sm.gotoScene("probe");
    h.frame();
    EXPECT_EQ(sm.current(), nullptr) << "a forgotten scene cannot be gone to";
}

TEST(TimerScopes, EndingAScopeCancelsWhatItStartedAndNothingElse) {
    enginetest::StageHarness h;
    int scoped = 0, bare = 0;
    h.stage.clock().timer(50, [&] { ++bare; });
    {
        engine::TimerScope scope(h.stage.clock());
        // A count of 0 repeats without end: due at 50 and 100 ms, it has run twice by 120 ms. It
        // is still pending then, along with the 500 ms timer, hence the two.
        scope.timer(50, [&] { ++scoped; }, 0);
        scope.timer(500, [&] { ++scoped; });
        h.run(120);
        EXPECT_EQ(scoped, 2);
        EXPECT_EQ(scope.pending(), 2u);
    }
    h.run(1000);
    EXPECT_EQ(scoped, 2);
    // The timer started on the clock directly is outside the scope and runs its one time.
    EXPECT_EQ(bare, 1);
    EXPECT_FALSE(h.stage.clock().nextTimerDue());
}

TEST(TimerScopes, FinishedTimersAreForgotten) {
    enginetest::StageHarness h;
    engine::TimerScope scope(h.stage.clock());
    int runs = 0;
    for (int i = 0; i < 5; ++i) scope.timer(10, [&] { ++runs; });
    // Five single runs and three repeats make the 8 expected below.
    scope.timer(10, [&] { ++runs; }, 3);
    h.run(200);
    EXPECT_EQ(runs, 8);
    EXPECT_EQ(scope.pending(), 0u);
}

TEST(TimerScopes, TimerMayEndItsOwnScope) {
    enginetest::StageHarness h;
    auto scope = std::make_unique<engine::TimerScope>(h.stage.clock());
    int later = 0;
    // The callback destroys the scope that is running it, which must also cancel the 100 ms timer.
    scope->timer(10, [&] { scope.reset(); });
    scope->timer(100, [&] { ++later; });
    h.run(300);
    EXPECT_EQ(scope, nullptr);
    EXPECT_EQ(later, 0);
}

// A button inside a list waits before it shows its press; removed in the meantime, it leaves
// no timer behind.
TEST(SceneTimers, RemovedButtonTakesItsPressDelayWithIt) {
    enginetest::StageHarness h;
    engine::ScrollView::Options o;
    auto& list = h.stage.sceneLayer().add<engine::ScrollView>(h.stage.clock(), o);
    engine::Button::Options b;
    b.x = 160, b.y = 100, b.width = 200, b.height = 50;
    auto& button = list.content().add<engine::Button>(b);
    h.down({160, 100});
    // Proves that the press did start a delay timer, without which the check after the removal
    // would show nothing.
    ASSERT_TRUE(h.stage.clock().nextTimerDue());
    button.removeSelf();
    h.frame();
    EXPECT_FALSE(h.stage.clock().nextTimerDue());
    // The finger lifts after its button has gone, and this must pass without trouble.
    h.up({160, 100});
}

}  // namespace
