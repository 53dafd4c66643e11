#include "widgets/text_button.h"

#include "widgets/scroll_view.h"

namespace engine {

TextButton::TextButton(std::string label, double x_, double y_, TextStyle style, Color color, Color pressed)
    : Text(std::move(label), x_, y_, style), normalColor(color), pressedColor(pressed) {
    anchorX = 0;
    anchorY = 0.5;
    this->color = color;
    onTouch = [this](const TouchEvent& ev) { return handleTouch(ev); };
}

bool TextButton::inside(Point p) const { return localBounds().contains(contentToLocal(p)); }

void TextButton::press(const TouchEvent& ev) {
    if (!held_ || pressShown_) return;
    pressShown_ = true;
    color = pressedColor;
    if (auto cb = onPress) cb(ev);
}

void TextButton::cancelPendingPress() {
    if (pressClock_ && pressTimer_) pressClock_->cancel(pressTimer_);
    pressClock_ = nullptr;
    pressTimer_ = 0;
}

bool TextButton::handleTouch(const TouchEvent& ev) {
    switch (ev.phase) {
        case TouchPhase::Began: {
            if (!enabled) return false;
            EnclosingScroll scroll = enclosingScroll(*this);
            ScrollView* list = scroll.nearest;
            // A finger that stops a moving passage only stops it: the list takes the touch.
            if (scroll.moving) return false;
            cancelPendingPress();
            held_ = true;
            pressShown_ = false;
            if (!list) {
                press(ev);
                return true;
            }
            Handle<TextButton> self(this);
            pressClock_ = &list->clock();
            pressTimer_ = pressClock_->timer(kPressDelayMs, [self, ev] {
                if (TextButton* b = self.get()) {
                    b->pressClock_ = nullptr;
                    b->press(ev);
                }
            });
            return true;
        }
        case TouchPhase::Moved:
            if (held_ && pressShown_) color = inside(ev.pos) ? pressedColor : normalColor;
            return true;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled: {
            cancelPendingPress();
            if (!held_) return true;
            bool released = ev.phase == TouchPhase::Ended && inside(ev.pos);
            if (released) press(ev);  // a tap quicker than the press delay
            bool wasPressed = pressShown_;
            held_ = false;
            pressShown_ = false;
            color = normalColor;
            // Copied: the handler may remove the word, or replace its own callbacks.
            auto cb = released ? onRelease : onCancel;
            if (cb && wasPressed) cb(ev);
            return true;
        }
    }
    return true;
}

}  // namespace engine
