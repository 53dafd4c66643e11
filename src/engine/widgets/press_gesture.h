#pragma once

#include <functional>

#include "clock.h"
#include "display_object.h"
#include "touch_event.h"

namespace engine {

// The touch rules every pressable control shares (a Button, a tappable word).
//
// The press fires when a finger goes down on the control; the release when that finger lifts
// inside it; the cancel instead when it lifts outside, or when the touch is cancelled or taken
// over by a scrolling area. Inside a scroll view the press waits kPressDelayMs, as phones do,
// so that a finger that starts a scroll neither presses nor releases; a tap quicker than the
// delay reports press and release together when it lifts. A finger that lands while the list
// moves only stops the list.
class PressGesture {
public:
    static constexpr double kPressDelayMs = 100;

    // What the control supplies. The three reports read the control's callbacks when they run,
    // so a handler may replace them or remove the control.
    struct Hooks {
        std::function<bool(Point)> inside;
        std::function<void(bool pressed)> showPressed;
        std::function<void(const TouchEvent&)> press, release, cancel;
    };

    PressGesture(DisplayObject& control, Hooks hooks) : control_(control), hooks_(std::move(hooks)) {}
    // A press still waiting for its delay goes with the control.
    ~PressGesture() { cancelPendingPress(); }
    PressGesture(const PressGesture&) = delete;
    PressGesture& operator=(const PressGesture&) = delete;

    // One touch phase; false when the control does not take the touch.
    bool handle(const TouchEvent& ev, bool enabled);
    bool isPressed() const { return held_ && pressShown_; }

private:
    void press(const TouchEvent& ev);
    void cancelPendingPress();

    DisplayObject& control_;
    Hooks hooks_;
    bool held_ = false;        // a finger that went down on the control is still down
    bool pressShown_ = false;  // the press has been reported for it
    Clock* pressClock_ = nullptr;
    Clock::Id pressTimer_ = 0;
};

}  // namespace engine
