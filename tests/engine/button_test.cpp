/*
 * Drives buttons through a simulated stage with touches and frames, and checks three things after
 * each step: the callbacks that ran, the pressed state and the look shown. The callback log is one
 * string, so a comparison covers order and count together. The later tests put the button inside a
 * scroll view, where the two compete for one touch and the press is held back for a short delay.
 * There the outcome depends on both how far the finger travels and how many frames it takes.
 */
#include <gtest/gtest.h>

#include <string>

#include "stage_harness.h"
#include "widgets/button.h"
#include "widgets/scroll_view.h"

namespace {

using engine::Button;
using engine::Color;
using engine::Point;

const Color kNormal = Color::rgb255(0, 120, 255);
const Color kPressed = Color::rgb255(0, 60, 130);

// x and y give the centre under the default anchor: a button at (160, 100) covers x 110 to 210 and
// y 80 to 120. The touch points in the tests are picked from those edges.
Button::Options rectButton(double x, double y) {
    Button::Options o;
    o.x = x, o.y = y, o.width = 100, o.height = 40;
    o.label = "OK";
    o.shape = Button::Shape::RoundedRect;
    o.normal.fill = kNormal;
    o.pressed.fill = kPressed;
    return o;
}

// The fill the button shows now: its shape is its first child.
Color shownFill(const Button& b) { return static_cast<const engine::RectShape&>(*b.children()[0]).fill; }

struct Calls {
    std::string log;
    // The callbacks keep a pointer to this object, so it must stay in place for as long as the
    // button may receive touches.
    void attach(Button& b) {
        b.onPress = [this](const engine::TouchEvent&) { log += "press "; };
        b.onRelease = [this](const engine::TouchEvent&) { log += "release "; };
        b.onCancel = [this](const engine::TouchEvent&) { log += "cancel "; };
    }
};

TEST(Button, PressedLookWhileHeldAndReleaseInside) {
    enginetest::StageHarness h;
    auto& b = h.stage.sceneLayer().add<Button>(rectButton(160, 100));
    Calls c;
    c.attach(b);
    EXPECT_EQ(shownFill(b), kNormal);
    h.down({130, 90});
    EXPECT_EQ(c.log, "press ");
    EXPECT_TRUE(b.isPressed());
    EXPECT_EQ(shownFill(b), kPressed);
    h.frame();
    h.up({131, 91});
    EXPECT_EQ(c.log, "press release ");
    EXPECT_FALSE(b.isPressed());
    EXPECT_EQ(shownFill(b), kNormal);
}

TEST(Button, DraggingOutUnpressesAndLiftingOutsideCancels) {
    enginetest::StageHarness h;
    auto& b = h.stage.sceneLayer().add<Button>(rectButton(160, 100));
    Calls c;
    c.attach(b);
    // The last argument keeps the finger down at the end of the drag, so the moves below continue
    // the same touch.
    h.drag({160, 100}, {160, 200}, 4, false);
    EXPECT_EQ(shownFill(b), kNormal) << "the finger left the button";
    h.frame();
    h.move({160, 110});
    EXPECT_EQ(shownFill(b), kPressed) << "the finger came back";
    h.frame();
    h.move({160, 300});
    h.up({160, 300});
    // Coming back restores the pressed look but logs no second press: one touch gives one press
    // and one ending.
    EXPECT_EQ(c.log, "press cancel ");
}

TEST(Button, AnchorPlacesTheBoxAndItsTouchArea) {
    enginetest::StageHarness h;
    auto o = rectButton(10, 20);
    o.anchorX = 0, o.anchorY = 0;
    auto& b = h.stage.sceneLayer().add<Button>(o);
    Calls c;
    c.attach(b);
    engine::Rect r = b.contentBounds();
    EXPECT_DOUBLE_EQ(r.x, 10);
    EXPECT_DOUBLE_EQ(r.y, 20);
    EXPECT_DOUBLE_EQ(r.w, 100);
    EXPECT_DOUBLE_EQ(r.h, 40);
    // Both taps tell the anchors apart. The box is x 10 to 110 and y 20 to 60, so (5, 25) misses
    // and (105, 55) hits; a centred box would give the opposite.
    h.tap({5, 25});
    EXPECT_EQ(c.log, "");
    h.tap({105, 55});
    EXPECT_EQ(c.log, "press release ");
}

TEST(Button, FitsItsLabelAndSwapsImages) {
    enginetest::StageHarness h;
    Button::Options o;
    o.label = "Start";  // 5 bytes of a 14-unit font: 35 wide, 16.8 high
    o.normal.image = "btn.png";
    o.pressed.image = "btn-down.png";
    auto& b = h.stage.sceneLayer().add<Button>(o);
    EXPECT_DOUBLE_EQ(b.width(), 35 + 14);
    EXPECT_DOUBLE_EQ(b.height(), 16.8 + 7);
    // The reference is taken once and read after each touch, so the swap has to change the path of
    // this same node.
    auto& img = static_cast<const engine::Image&>(*b.children()[1]);
    EXPECT_EQ(img.path, "btn.png");
    h.down({0, 0});
    EXPECT_EQ(img.path, "btn-down.png");
    h.up({0, 0});
    EXPECT_EQ(img.path, "btn.png");
}

TEST(Button, DisabledButtonLetsTheTouchFallThrough) {
    enginetest::StageHarness h;
    // Both buttons cover the same area, and the one added later gets touches first unless it is
    // disabled.
    auto& below = h.stage.sceneLayer().add<Button>(rectButton(160, 100));
    auto& above = h.stage.sceneLayer().add<Button>(rectButton(160, 100));
    Calls cb, ca;
    cb.attach(below);
    ca.attach(above);
    above.enabled = false;
    h.tap({160, 100});
    EXPECT_EQ(ca.log, "");
    EXPECT_EQ(cb.log, "press release ");
}

struct HandOffCase {
    const char* what;
    double travel;
    int frames;  // the finger moves one step a frame
    const char* calls;
    double scrolled;
};

struct ButtonInList : testing::Test {
    void SetUp() override {
        engine::ScrollView::Options so;
        so.x = 0, so.y = 40, so.width = 320, so.height = 400;
        list = &h.stage.sceneLayer().add<engine::ScrollView>(h.stage.clock(), so);
        list->setScrollHeight(2000);
        // The list starts at y 40, so the button's centre at 100 in the content is at 140 on the
        // stage, where the drags begin.
        button = &list->content().add<Button>(rectButton(160, 100));
        calls.attach(*button);
    }
    enginetest::StageHarness h;
    engine::ScrollView* list = nullptr;
    Button* button = nullptr;
    Calls calls;
};

// WithParamInterface is used because TestWithParam would bring in a second testing::Test base
// beside the fixture's.
class ButtonInScrollView : public ButtonInList, public testing::WithParamInterface<HandOffCase> {};

// Past the slop the list takes the touch and the content follows the finger from where it
// went down. The button never releases: it cancels when its press had shown, and reports
// nothing when the scroll began within the press delay.
TEST_P(ButtonInScrollView, ListTakesTheTouchPastTheSlop) {
    const auto& c = GetParam();
    h.drag({160, 140}, {160, 140 - c.travel}, c.frames);
    EXPECT_EQ(calls.log, c.calls) << c.what;
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(shownFill(*button), kNormal);
    EXPECT_DOUBLE_EQ(list->contentPosition().y, -c.scrolled);
}

INSTANTIATE_TEST_SUITE_P(
    Slop, ButtonInScrollView,
    testing::Values(HandOffCase{"quick tap", 0, 1, "press release ", 0},
                    HandOffCase{"held tap within the slop", 10, 4, "press release ", 0},
                    HandOffCase{"slow drag past the slop", 11, 4, "press cancel ", 11},
                    HandOffCase{"quick small drag", 11, 1, "", 11},
                    HandOffCase{"quick long drag", 60, 2, "", 60}),
    [](const auto& info) { return enginetest::caseName(info.param.what); });

TEST_F(ButtonInList, PressShowsAfterTheDelayWhileTheFingerRests) {
    h.down({160, 140});
    h.frame();
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(calls.log, "");
    h.run(Button::kPressDelayMs);
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(shownFill(*button), kPressed);
    EXPECT_EQ(calls.log, "press ");
}

}  // namespace
