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
    r.anchorX = r.anchorY = 0;
    r.name = name;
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
    h.drag({50, 50}, {60, 50}, 1);
    EXPECT_EQ(log, (Log{"above began", "below began", "below moved", "below ended"}));
}

TEST(TouchDispatch, HiddenObjectsAreSkippedUnlessHitTestable) {
    enginetest::StageHarness h;
    Log log;
    probe(h.stage.sceneLayer(), "below", 0, 0, true, log);
    auto& hidden = probe(h.stage.sceneLayer(), "hidden", 0, 0, true, log);
    hidden.visible = false;
    auto& clear = probe(h.stage.sceneLayer(), "clear", 0, 0, false, log);
    clear.alpha = 0;
    h.tap({50, 50});
    EXPECT_EQ(log, (Log{"below began", "below ended"}));

    log.clear();
    clear.hitTestable = true;
    h.tap({50, 50});
    EXPECT_EQ(log, (Log{"clear began", "below began", "below ended"}));
}

TEST(TouchDispatch, ObjectThatTookBeganGetsTheRestEvenOutsideItsBounds) {
    enginetest::StageHarness h;
    Log log;
    probe(h.stage.sceneLayer(), "left", 0, 0, true, log);
    probe(h.stage.sceneLayer(), "right", 150, 0, true, log);
    h.drag({50, 50}, {200, 50}, 2);
    EXPECT_EQ(log, (Log{"left began", "left moved", "left moved", "left ended"}));
}

TEST(TouchDispatch, FocusOnARemovedObjectDropsTheRestOfTheTouch) {
    enginetest::StageHarness h;
    Log log;
    auto& r = probe(h.stage.sceneLayer(), "gone", 0, 0, true, log);
    h.down({50, 50});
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
    h.drag({50, 50}, {50 + c.travel, 50}, 3);
    ASSERT_EQ(taps.size(), c.tap ? 1u : 0u) << c.what;
    if (c.tap) {
        EXPECT_DOUBLE_EQ(taps[0].x, 50 + c.travel);
    }
}

INSTANTIATE_TEST_SUITE_P(Slop, TouchTap,
                         testing::Values(TapCase{"still", 0, true}, TapCase{"within the slop", 10, true},
                                         TapCase{"past the slop", 10.5, false}),
    [](const auto& info) { return enginetest::caseName(info.param.what); });

TEST(TouchDispatch, TapGoesToTheTopMostTapHandlerThatTakesIt) {
    enginetest::StageHarness h;
    std::string got;
    auto add = [&](const std::string& name, bool takes) {
        auto& r = h.stage.sceneLayer().add<RectShape>(0, 0, 100, 100);
        r.anchorX = r.anchorY = 0;
        r.onTap = [&got, name, takes](Point) {
            got += name;
            return takes;
        };
    };
    add("a", true);
    add("b", true);
    add("c", false);
    h.tap({10, 10});
    EXPECT_EQ(got, "cb");
}

TEST(TouchDispatch, CancelAllSendsCancelledOnceAndNothingAfter) {
    enginetest::StageHarness h;
    Log log;
    probe(h.stage.sceneLayer(), "r", 0, 0, true, log);
    h.down({50, 50});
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
    h.stage.touches().setFocus(1, &b);
    EXPECT_EQ(h.stage.touches().focus(1), &b);
    h.move({55, 50});
    h.up({55, 50});
    EXPECT_EQ(log, (Log{"a began", "b moved", "b ended"}));
}

}  // namespace
