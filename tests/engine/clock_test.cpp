/*
 * Feeds hand-made wall times to the clock and checks when timers run and what values transitions
 * reach. Timers count the whole time that passed, however long the step, while transitions take a
 * stall as a short frame so that motion does not jump. Timer tests mostly log or count runs;
 * transition tests read the animated object between ticks. Nothing here waits for real time, so
 * results depend only on the steps given.
 */
#include <gtest/gtest.h>

#include <string>

#include "clock.h"
#include "stage_harness.h"

namespace {

using engine::Clock;

// Ticks a clock in frames, from a baseline at wall time 0.
struct VirtualClock {
    Clock clock;
    double wall = 0;
    VirtualClock() { clock.tick(0); }
    // Runs whole steps until at least ms has passed, so an uneven length is rounded up. The small
    // tolerance keeps rounding errors in the sum from adding a step: three frame lengths give
    // exactly three ticks.
    void advance(double ms, double step = Clock::kFrameMs) {
        for (double t = 0; t < ms - 1e-9; t += step) {
            wall += step;
            clock.tick(wall);
        }
    }
};

TEST(ClockTimers, FireInDueOrderAndEqualDueTimesInCreationOrder) {
    VirtualClock vc;
    std::string order;
    // Created before the 50 ms timer on purpose, so creation order alone would give the wrong
    // result. The two 100 ms timers then check the tie.
    vc.clock.timer(100, [&] { order += 'b'; });
    vc.clock.timer(50, [&] { order += 'a'; });
    vc.clock.timer(100, [&] { order += 'c'; });
    vc.clock.timer(0, [&] { order += '0'; });
    vc.advance(Clock::kFrameMs);
    EXPECT_EQ(order, "0");
    // All of them are due within one long step; they still run in due order.
    vc.clock.tick(vc.wall += 5000);
    EXPECT_EQ(order, "0abc");
}

TEST(ClockTimers, RepeatCountAndForeverUntilCancelled) {
    VirtualClock vc;
    int three = 0, forever = 0;
    // The last argument is the number of runs, and 0 means no limit.
    vc.clock.timer(100, [&] { ++three; }, 3);
    Clock::Id id = vc.clock.timer(100, [&] { ++forever; }, 0);
    // Ends half a period after the tenth run, so the frame length cannot tip the count to 9 or 11.
    vc.advance(1050);
    EXPECT_EQ(three, 3);
    EXPECT_EQ(forever, 10);
    vc.clock.cancel(id);
    vc.advance(1000);
    EXPECT_EQ(forever, 10);
    EXPECT_TRUE(vc.clock.empty());
}

TEST(ClockTimers, TimerCancelledByAnEarlierOneInTheSameFrameDoesNotRun) {
    VirtualClock vc;
    bool ran = false;
    Clock::Id later = 0;
    // The id is captured by reference because the second timer does not exist yet; the callback
    // reads the value assigned on the next line.
    vc.clock.timer(10, [&] { vc.clock.cancel(later); });
    later = vc.clock.timer(20, [&] { ran = true; });
    vc.advance(100);
    EXPECT_FALSE(ran);
}

// A timer that keeps re-arming itself with no delay must not spin within one frame.
TEST(ClockTimers, TimerAddedByATimerWaitsForTheNextFrame) {
    VirtualClock vc;
    int runs = 0;
    std::function<void()> again = [&] {
        // The limit makes a clock that did spin fail with 1000 runs instead of hanging the test.
        if (++runs < 1000) vc.clock.timer(0, again);
    };
    vc.clock.timer(0, again);
    vc.advance(3 * Clock::kFrameMs);
    EXPECT_EQ(runs, 3);
}

// The usage counter's timer after the computer slept for eight hours: one run, not 2,880.
TEST(ClockTimers, RepeatingTimerLateByManyPeriodsRunsOnceAndKeepsTimeFromNow) {
    VirtualClock vc;
    int runs = 0;
    vc.clock.timer(10000, [&] { ++runs; }, 0);
    vc.clock.tick(vc.wall += 10000);
    ASSERT_EQ(runs, 1);
    // The second run was due at 20000 and the clock now reads 28810000. It runs once and is next
    // due at 28820000, which the steps of 9990 and 10 reach from just before and exactly.
    vc.clock.tick(vc.wall += 8 * 3600 * 1000.0);
    EXPECT_EQ(runs, 2);
    vc.clock.tick(vc.wall += 9990);
    EXPECT_EQ(runs, 2) << "the next run counts from the wake-up";
    vc.clock.tick(vc.wall += 10);
    EXPECT_EQ(runs, 3);
}

TEST(ClockTimers, ZeroDelayRepeatRunsOnceAFrame) {
    VirtualClock vc;
    int runs = 0;
    vc.clock.timer(0, [&] { ++runs; }, 0);
    vc.advance(3 * Clock::kFrameMs);
    EXPECT_EQ(runs, 3);
}

// While a run is less than one period late, the next keeps the old schedule: due 100, now 199,
// next 200. From a full period on, the missed runs are dropped: now 200, next 300. With no period
// the result is now itself, so the clock has to hold the timer back until the next frame.
struct RepeatCase {
    const char* what;
    double due, period, now, next;
};

class ClockRepeat : public testing::TestWithParam<RepeatCase> {};

TEST_P(ClockRepeat, NextRun) {
    const auto& c = GetParam();
    EXPECT_DOUBLE_EQ(engine::nextRepeatDue(c.due, c.period, c.now), c.next) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Periods, ClockRepeat,
    testing::Values(RepeatCase{"on time", 100, 100, 100, 200}, RepeatCase{"a frame late", 100, 100, 133, 200},
                    RepeatCase{"just under a period late", 100, 100, 199, 200},
                    RepeatCase{"a whole period late", 100, 100, 200, 300},
                    RepeatCase{"hours late", 100, 100, 28800100, 28800200},
                    RepeatCase{"no period", 100, 0, 150, 150}),
    [](const auto& info) { return enginetest::caseName(info.param.what); });

struct EaseCase {
    const char* name;
    engine::Easing easing;
    double atHalf;  // fraction of the change at half time
};

class ClockEasing : public testing::TestWithParam<EaseCase> {};

TEST_P(ClockEasing, MidwayValueAndExactEndValue) {
    const auto& c = GetParam();
    VirtualClock vc;
    // Start values are picked to expose rounding: 1.1 + (0.1 - 1.1) is not exactly 0.1 in doubles,
    // so the end value has to be assigned rather than computed.
    engine::RectShape r(1.1, 0, 10, 10);
    r.alpha = 0.7;
    int completed = 0;
    engine::TransitionOptions options;
    options.x = 0.1;
    options.alpha = 0.1;
    options.timeMs = 500;
    options.easing = c.easing;
    options.onComplete = [&] { ++completed; };
    vc.clock.transition(r, options);
    // Five steps of 50 land exactly on half time. Linear easing then gives alpha 0.7 - 0.6 * 0.5 =
    // 0.4, and inQuad 0.7 - 0.6 * 0.25 = 0.55.
    vc.advance(250, 50);
    EXPECT_NEAR(r.alpha, 0.7 + (0.1 - 0.7) * c.atHalf, 1e-9) << c.name;
    vc.advance(250, 50);
    // Exact, not merely close: screens compare end values and the dump prints them.
    EXPECT_EQ(r.x, 0.1) << c.name;
    EXPECT_EQ(r.alpha, 0.1) << c.name;
    EXPECT_EQ(completed, 1);
    vc.advance(200, 50);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(vc.clock.animating());
}

INSTANTIATE_TEST_SUITE_P(Easings, ClockEasing,
                         testing::Values(EaseCase{"linear", engine::easing::linear, 0.5},
                                         EaseCase{"inQuad", engine::easing::inQuad, 0.25},
                                         EaseCase{"outQuad", engine::easing::outQuad, 0.75},
                                         EaseCase{"inOutQuad", engine::easing::inOutQuad, 0.5},
                                         EaseCase{"outExpo", engine::easing::outExpo, 1 - 1.0 / 32}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ClockTransitions, DelayWaitsAndTakesStartValuesWhenItBegins) {
    VirtualClock vc;
    engine::RectShape r(0, 0, 10, 10);
    engine::TransitionOptions options;
    options.x = 100;
    options.timeMs = 100;
    options.delayMs = 200;
    vc.clock.transition(r, options);
    vc.advance(150, 50);
    EXPECT_EQ(r.x, 0);
    r.x = 50;  // moved during the delay: the transition starts from here
    // Time is now 250, which is 50 into the 100 ms run, so x is halfway from 50 to 100. A start
    // value taken at creation would give 50 instead.
    vc.advance(100, 50);
    EXPECT_DOUBLE_EQ(r.x, 75);
    vc.advance(100, 50);
    EXPECT_EQ(r.x, 100);
}

TEST(ClockTransitions, StallCountsAsOneShortFrame) {
    VirtualClock vc;
    engine::RectShape r(0, 0, 10, 10);
    engine::TransitionOptions options;
    options.x = 1000;
    options.timeMs = 1000;
    vc.clock.transition(r, options);
    vc.clock.tick(vc.wall += 5000);
    // A step of 5000 would finish the transition if taken whole; it counts as 100 ms, a tenth of
    // the way.
    EXPECT_DOUBLE_EQ(r.x, 100);
}

TEST(ClockTransitions, ObjectRemovedMidwayEndsItsTransitionSafely) {
    enginetest::StageHarness h;
    auto& r = h.stage.sceneLayer().add<engine::RectShape>(0, 0, 10, 10);
    bool completed = false;
    engine::TransitionOptions options;
    options.y = 300;
    options.timeMs = 500;
    options.onComplete = [&] { completed = true; };
    h.stage.clock().transition(r, options);
    h.run(200);
    // The object goes 200 ms into a 500 ms transition. The clock has to drop the transition
    // without calling onComplete, and from here the checks read only the clock and the layer.
    r.removeSelf();
    h.run(1000);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(h.stage.clock().animating());
    EXPECT_EQ(h.stage.sceneLayer().numChildren(), 0u);
}

}  // namespace
