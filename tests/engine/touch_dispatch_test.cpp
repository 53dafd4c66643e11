/*
 * Checks which object receives a touch, a tap or a wheel turn when several overlap or are nested.
 * Probe squares write the phases they get to a shared log, and tap handlers append to a string, so
 * both the receivers and their order are compared. A touch is offered from the topmost object down
 * until one takes it; that object then has the focus and gets the later phases, unless the focus
 * is moved, cancelled or lost. Taps follow their own route, from the focused object up through its
 * ancestors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage_harness.h"

namespace {

using engine::Point;
using engine::RectShape;
using engine::TouchEvent;
using engine::TouchPhase;

const char* phaseName(TouchPhase p) {
    switch (p) {
        case TouchPhase::Began: return "began";
        case TouchPhase::Moved: return "moved";
        case TouchPhase::Ended: return "ended";
        case TouchPhase::Cancelled: return "cancelled";
    }
    return "?";
}

// A square that records the phases it gets and takes them or not.
RectShape& probe(engine::Group& parent, const std::string& name, double x, double y, bool takes,
                 std::vector<std::string>& log) {
    auto& r = parent.add<RectShape>(x, y, 100, 100);
    // Makes x and y the top left corner, so a probe covers x to x + 100 and y to y + 100.
    r.anchorX = r.anchorY = 0;
    r.name = name;
    // The name is copied because the handler outlives this call; the log is held by reference and
    // belongs to the test.
    r.onTouch = [&log, name, takes](const TouchEvent& ev) {
        log.push_back(name + " " + phaseName(ev.phase));
        return takes;
    };
    return r;
}

using Log = std::vector<std::string>;

TEST(TouchDispatch, DecliningHandlerLetsTheObjectBelowTakeTheTouch) {
    enginetest::StageHarness h;
    Log log;
    probe(h.stage.sceneLayer(), "below", 0, 0, true, log);
    probe(h.stage.sceneLayer(), "above", 0, 0, false, log);
    // The object added later lies on top and is asked first. Having declined the start of the
    // touch, it hears nothing of the move or the end.
    h.drag({50, 50}, {60, 50}, 1);
    EXPECT_EQ(log, (Log{"above began", "below began", "below moved", "below ended"}));
}

TEST(TouchDispatch, HiddenObjectsAreSkippedUnlessHitTestable) {
    enginetest::StageHarness h;
    Log log;
    probe(h.stage.sceneLayer(), "below", 0, 0, true, log);
    auto& hidden = probe(h.stage.sceneLayer(), "hidden", 0, 0, true, log);
    // This probe would take the touch if asked, so its absence from the log shows it was skipped.
    // The one with zero alpha is skipped for its transparency.
    hidden.visible = false;
    auto& clear = probe(h.stage.sceneLayer(), "clear", 0, 0, false, log);
    clear.alpha = 0;
    h.tap({50, 50});
    EXPECT_EQ(log, (Log{"below began", "below ended"}));

    log.clear();
    // Brings the transparent object back into hit testing, though not the invisible one. It is
    // asked first and declines, so the touch still reaches the object below.
    clear.hitTestable = true;
    h.tap({50, 50});
    EXPECT_EQ(log, (Log{"clear began", "below began", "below ended"}));
}

TEST(TouchDispatch, ObjectThatTookBeganGetsTheRestEvenOutsideItsBounds) {
    enginetest::StageHarness h;
    Log log;
    probe(h.stage.sceneLayer(), "left", 0, 0, true, log);
    probe(h.stage.sceneLayer(), "right", 150, 0, true, log);
    // The moves are at x 125 and 200. The second is inside "right", yet the object that took the
    // start keeps the touch.
    h.drag({50, 50}, {200, 50}, 2);
    EXPECT_EQ(log, (Log{"left began", "left moved", "left moved", "left ended"}));
}

TEST(TouchDispatch, FocusOnARemovedObjectDropsTheRestOfTheTouch) {
    enginetest::StageHarness h;
    Log log;
    auto& r = probe(h.stage.sceneLayer(), "gone", 0, 0, true, log);
    h.down({50, 50});
    // Removed while it holds the touch. The later phases are dropped, with no cancelled phase sent
    // to the removed object.
    r.removeSelf();
    h.frame();
    h.move({60, 50});
    h.up({60, 50});
    EXPECT_EQ(log, (Log{"gone began"}));
}

struct TapCase {
    const char* what;
    double travel;  // how far the finger went before lifting
    bool tap;
};

class TouchTap : public testing::TestWithParam<TapCase> {};

TEST_P(TouchTap, TapOnlyForAStillTouch) {
    const auto& c = GetParam();
    enginetest::StageHarness h;
    std::vector<Point> taps;
    auto& r = h.stage.sceneLayer().add<RectShape>(0, 0, 200, 200);
    r.anchorX = r.anchorY = 0;
    r.onTap = [&](Point p) {
        taps.push_back(p);
        return true;
    };
    // The travel is split over three moves. A total of 10 still counts as still and 10.5 does not,
    // so the limit itself is allowed.
    h.drag({50, 50}, {50 + c.travel, 50}, 3);
    ASSERT_EQ(taps.size(), c.tap ? 1u : 0u) << c.what;
    if (c.tap) {
        // The tap reports where the finger lifted, not where it went down: 60 for a travel of 10.
        EXPECT_DOUBLE_EQ(taps[0].x, 50 + c.travel);
    }
}

INSTANTIATE_TEST_SUITE_P(Slop, TouchTap,
                         testing::Values(TapCase{"still", 0, true}, TapCase{"within the slop", 10, true},
                                         TapCase{"past the slop", 10.5, false}),
    [](const auto& info) { return enginetest::caseName(info.param.what); });

// One path for a tap: the object that took the touch, then its ancestors; what merely lies
// under the finger gets nothing.
TEST(TouchDispatch, TapGoesToTheObjectThatTookTheTouchThenUpItsAncestors) {
    enginetest::StageHarness h;
    std::string got;
    // Builds a tap handler that notes its name and then takes or declines the tap. `got` is
    // captured by reference and has to outlive the handlers; the name is copied, since the
    // argument is gone after the call.
    auto tapper = [&got](const std::string& name, bool takes) {
        return [&got, name, takes](Point) {
            got += name;
            return takes;
        };
    };
    auto& area = h.stage.sceneLayer().add<RectShape>(0, 0, 300, 300);
    area.anchorX = area.anchorY = 0;
    area.onTap = tapper("area", true);
    auto& outer = h.stage.sceneLayer().add<engine::Group>();
    outer.onTap = tapper("outer", false);
    auto& inner = outer.add<engine::Group>();
    inner.onTap = tapper("inner", false);
    Log log;
    // Takes touches but has no tap handler yet, so its tap starts at the parent.
    auto& control = probe(inner, "control", 0, 0, true, log);

    h.tap({50, 50});
    // Both groups decline, and the tap ends there. The area would have accepted it, but it is a
    // sibling of the outer group, not an ancestor of the control.
    EXPECT_EQ(got, "innerouter") << "the area below the control got the tap too";
    EXPECT_EQ(log, (Log{"control began", "control ended"}));

    got.clear();
    // Accepting the tap at the control stops it from climbing to the groups.
    control.onTap = tapper("control", true);
    h.tap({50, 50});
    EXPECT_EQ(got, "control");

    got.clear();
    // Outside the 100-unit control but inside the area, which has no touch handler at all.
    h.tap({200, 200});
    EXPECT_EQ(got, "area") << "an object with a tap handler alone takes the touch";
}

TEST(TouchDispatch, TapOfATouchTakenOverByAnotherObjectGoesToThatObject) {
    enginetest::StageHarness h;
    Log log;
    std::string got;
    auto& a = probe(h.stage.sceneLayer(), "a", 0, 0, true, log);
    // The comma operator appends the name and then returns true, which takes the tap.
    a.onTap = [&](Point) { return got += "a", true; };
    auto& b = probe(h.stage.sceneLayer(), "b", 200, 200, true, log);
    b.onTap = [&](Point) { return got += "b", true; };
    h.down({50, 50});
    // 1 is the touch id the harness gives its finger. The lift at (50, 50) is far outside this
    // object, so it is the focus, not the position, that decides who gets the tap.
    h.stage.touches().setFocus(1, &b);
    h.up({50, 50});
    EXPECT_EQ(got, "b");
}

// An alert's group: nothing below it and nothing around it is hit while it is shown.
struct ModalFixture : testing::Test {
    enginetest::StageHarness h;
    Log log;
    std::string taps;
    engine::Group* below = nullptr;
    engine::Group* modal = nullptr;
    int wheels = 0;

    // The lower group is added first and so lies under the modal one. It accepts touches, taps and
    // wheel turns, so whatever leaks through shows up in the log, the taps or the count. The
    // button covers 150 to 250 both ways, leaving (50, 50) over the lower probe alone.
    void SetUp() override {
        below = &h.stage.sceneLayer().add<engine::Group>();
        probe(*below, "below", 0, 0, true, log).onTap = [this](Point) { return taps += "below", true; };
        below->onWheel = [this](double, double) { return ++wheels, true; };
        below->onTap = [this](Point) { return taps += "belowGroup", true; };
        modal = &h.stage.sceneLayer().add<engine::Group>();
        modal->setModal(true);
        probe(*modal, "button", 150, 150, true, log);
    }
};

TEST_F(ModalFixture, BlocksTouchesTapsAndTheWheelBelowIt) {
    h.tap({50, 50});
    EXPECT_EQ(log, Log{});
    EXPECT_EQ(taps, "");
    // False tells the caller that no object took the wheel turn.
    EXPECT_FALSE(h.stage.touches().wheel({50, 50}, 0, 10));
    EXPECT_EQ(wheels, 0);
}

TEST_F(ModalFixture, ItsOwnControlsWorkAndTheirTapsStayInside) {
    // Declines on purpose: the climb has to end at the modal group even when its handler does not
    // take the tap.
    modal->onTap = [this](Point) { return taps += "modal", false; };
    h.tap({200, 200});
    EXPECT_EQ(log, (Log{"button began", "button ended"}));
    EXPECT_EQ(taps, "modal") << "a tap declined inside the modal group left it";
}

TEST_F(ModalFixture, WhatLiesAboveItStillTakesTouches) {
    // Added to the root after the scene layer, so it lies above the modal group, which blocks just
    // what is below it.
    probe(h.stage.root(), "above", 0, 0, true, log);
    h.tap({50, 50});
    EXPECT_EQ(log, (Log{"above began", "above ended"}));
}

TEST_F(ModalFixture, HiddenOrUnmarkedItBlocksNothing) {
    // Two separate ways to lift the block: hiding the group while it is still marked, then showing
    // it again with the mark removed.
    modal->visible = false;
    h.tap({50, 50});
    EXPECT_EQ(log, (Log{"below began", "below ended"}));
    modal->visible = true;
    modal->setModal(false);
    log.clear();
    h.tap({50, 50});
    EXPECT_EQ(log, (Log{"below began", "below ended"}));
    EXPECT_TRUE(h.stage.touches().wheel({50, 50}, 0, 10));
}

TEST_F(ModalFixture, AScrollingAncestorDoesNotTakeOverATouchInsideIt) {
    int intercepts = 0;
    auto& around = h.stage.sceneLayer().add<engine::Group>();
    // Would take over any touch it was asked about. The count staying at 0 shows that the question
    // does not go beyond the modal group to its ancestors, even for a drag of 100 units.
    around.onInterceptTouch = [&](const TouchEvent&) { return ++intercepts, true; };
    auto& inner = around.add<engine::Group>();
    inner.setModal(true);
    probe(inner, "inner", 0, 0, true, log);
    h.drag({50, 50}, {50, 150}, 3);
    EXPECT_EQ(intercepts, 0);
    EXPECT_EQ(log.back(), "inner ended");
}

TEST(TouchDispatch, CancelAllSendsCancelledOnceAndNothingAfter) {
    enginetest::StageHarness h;
    Log log;
    probe(h.stage.sceneLayer(), "r", 0, 0, true, log);
    h.down({50, 50});
    // Ends the touch for its holder. The finger is still down, but the move and lift that follow
    // have no receiver.
    h.stage.touches().cancelAll();
    h.move({55, 50});
    h.up({55, 50});
    EXPECT_EQ(log, (Log{"r began", "r cancelled"}));
}

TEST(TouchDispatch, FocusHandsTheRestOfATouchToAnotherObject) {
    enginetest::StageHarness h;
    Log log;
    probe(h.stage.sceneLayer(), "a", 0, 0, true, log);
    auto& b = probe(h.stage.sceneLayer(), "b", 200, 200, true, log);
    h.down({50, 50});
    // The first object gets no cancelled phase when it loses the touch, and the second gets no
    // began: it joins at the next move, even though the finger is outside its bounds.
    h.stage.touches().setFocus(1, &b);
    EXPECT_EQ(h.stage.touches().focus(1), &b);
    h.move({55, 50});
    h.up({55, 50});
    EXPECT_EQ(log, (Log{"a began", "b moved", "b ended"}));
}

}  // namespace
