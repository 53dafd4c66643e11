/*
 * Turns touch phases into press, release and cancel reports. Outside a scroll view the press is
 * reported at once; inside one it waits on a timer, and a finger that lifts inside first reports
 * it early. A touch that ends any other way before the press reports nothing.
 */
#include "widgets/press_gesture.h"

#include "widgets/scroll_view.h"

namespace engine {

void PressGesture::press(const TouchEvent& ev) {
    // Both the timer and a quick tap arrive here; the guard lets one touch report a single press.
    if (!held_ || pressShown_) return;
    pressShown_ = true;
    hooks_.showPressed(true);
    hooks_.press(ev);
}

void PressGesture::cancelPendingPress() {
    if (pressClock_ && pressTimer_) pressClock_->cancel(pressTimer_);
    pressClock_ = nullptr;
    pressTimer_ = 0;
}

bool PressGesture::handle(const TouchEvent& ev, bool enabled) {
    switch (ev.phase) {
        case TouchPhase::Began: {
            // Checked only at the start, so a control disabled while held still finishes its
            // touch.
            if (!enabled) return false;
            EnclosingScroll scroll = enclosingScroll(control_);
            // A finger that stops a moving list only stops it: the list takes the touch.
            if (scroll.moving) return false;
            cancelPendingPress();
            held_ = true;
            pressShown_ = false;
            if (!scroll.nearest) {
                press(ev);
                return true;
            }
            Handle<DisplayObject> alive(&control_);
            pressClock_ = &scroll.nearest->clock();
            pressTimer_ = pressClock_->timer(kPressDelayMs, [this, alive, ev] {
                // Tested before any member is used, as the control may be gone.
                if (!alive.get()) return;
                pressClock_ = nullptr;
                press(ev);
            });
            return true;
        }
        case TouchPhase::Moved:
            if (held_ && pressShown_) hooks_.showPressed(hooks_.inside(ev.pos));
            return true;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled: {
            cancelPendingPress();
            if (!held_) return true;
            bool released = ev.phase == TouchPhase::Ended && hooks_.inside(ev.pos);
            // Lifted inside after 60 ms, the timer is already cancelled, so the press is reported
            // here and the release follows.
            if (released) press(ev);  // a tap quicker than the press delay
            bool wasPressed = pressShown_;
            // State is cleared before the final report, so its handler finds the control no longer
            // pressed.
            held_ = false;
            pressShown_ = false;
            hooks_.showPressed(false);
            if (wasPressed) (released ? hooks_.release : hooks_.cancel)(ev);
            return true;
        }
    }
    return true;
}

}  // namespace engine
