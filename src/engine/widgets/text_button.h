#pragma once

#include <functional>
#include <string>

#include "clock.h"
#include "display_object.h"
#include "widgets/press_gesture.h"

namespace engine {

// A text that is its own button: one node, for the many tappable words of a question (a
// Button is a group of a shape, an image and a label). Its box is the text's box; it shows
// the pressed colour while a finger that went down on it is inside it.
//
// It presses and releases by the same rules as a Button (PressGesture), so a finger that
// starts a scroll on a word neither presses nor releases it.
class TextButton : public Text {
public:
    // Anchored at its left edge, centred on y, as words sit on a line.
    TextButton(std::string label, double x, double y, TextStyle style, Color color, Color pressedColor);

    std::function<void(const TouchEvent&)> onPress;
    std::function<void(const TouchEvent&)> onRelease;
    std::function<void(const TouchEvent&)> onCancel;
    bool enabled = true;

    Color normalColor;
    Color pressedColor;
    bool isPressed() const { return gesture_.isPressed(); }

private:
    bool inside(Point p) const;

    PressGesture gesture_;
};

}  // namespace engine
