#pragma once

#include <functional>
#include <string>

#include "clock.h"
#include "display_object.h"

namespace engine {

// A text that is its own button: one node, for the many tappable words of a question (a
// Button is a group of a shape, an image and a label). Its box is the text's box; it shows
// the pressed colour while a finger that went down on it is inside it.
//
// Inside a scroll view the press waits Button::kPressDelayMs as a Button's does, so a finger
// that starts a scroll on a word neither presses nor releases it.
class TextButton : public Text {
public:
    static constexpr double kPressDelayMs = 100;

    // Anchored at its left edge, centred on y, as words sit on a line.
    TextButton(std::string label, double x, double y, TextStyle style, Color color, Color pressedColor);

    std::function<void(const TouchEvent&)> onPress;
    std::function<void(const TouchEvent&)> onRelease;
    std::function<void(const TouchEvent&)> onCancel;
    bool enabled = true;

    Color normalColor;
    Color pressedColor;
    bool isPressed() const { return held_ && pressShown_; }

private:
    bool handleTouch(const TouchEvent& ev);
    void press(const TouchEvent& ev);
    void cancelPendingPress();
    bool inside(Point p) const;

    bool held_ = false;
    bool pressShown_ = false;
    Clock* pressClock_ = nullptr;
    Clock::Id pressTimer_ = 0;
};

}  // namespace engine
