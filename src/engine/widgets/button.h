#pragma once

#include <functional>
#include <string>

#include "clock.h"
#include "display_object.h"
#include "widgets/press_gesture.h"

namespace engine {

// A control with a label, images or a drawn shape, a default and a pressed look, and the
// press / release / cancel callbacks of a phone button.
//
// onPress fires when a finger goes down on it. onRelease fires when that finger lifts inside
// the button; onCancel fires instead when it lifts outside, or when the touch is cancelled or
// taken over by a scrolling area around the button. While the finger is held, the button
// shows the pressed look only while the finger is inside it.
//
// Inside a scroll view the press waits kPressDelayMs, as phones do, so that a finger that
// starts a scroll on the button neither presses nor releases it: when the list takes the
// touch within that time the button reports nothing. A tap quicker than the delay reports
// onPress and onRelease together when the finger lifts. A finger that lands while the list
// moves stops the list and leaves the button alone.
class Button : public Group {
public:
    enum class Shape { None, Rect, RoundedRect };
    static constexpr double kPressDelayMs = PressGesture::kPressDelayMs;

    struct Look {
        Color fill{1, 1, 1, 1};
        Color stroke{0, 0, 0, 0};
        Color labelColor{0, 0, 0, 1};
        std::string image;  // resource path; empty: no image
    };

    struct Options {
        double x = 0;
        double y = 0;
        // Which point of the button's box sits at (x, y); the centre by default.
        double anchorX = 0.5;
        double anchorY = 0.5;
        // 0 fits the box around the label with a margin of half the font size.
        double width = 0;
        double height = 0;
        std::string label;
        TextStyle labelStyle;
        double labelOffsetX = 0;
        double labelOffsetY = 0;
        // The shape is drawn in the look's fill and stroke; with Shape::None the box still
        // takes touches, invisibly.
        Shape shape = Shape::None;
        double cornerRadius = 8;
        double strokeWidth = 0;
        // An image fills the box; the pressed look falls back to the default image.
        Look normal;
        Look pressed{Color::grey(0.8), Color{0, 0, 0, 0}, Color{0, 0, 0, 1}, ""};
    };

    explicit Button(const Options& o);
    std::function<void(const TouchEvent&)> onPress;
    std::function<void(const TouchEvent&)> onRelease;
    std::function<void(const TouchEvent&)> onCancel;

    // A disabled button ignores touches: they fall through to whatever lies below.
    bool enabled = true;

    // Showing the pressed look for a finger that is still down.
    bool isPressed() const { return gesture_.isPressed(); }
    double width() const { return width_; }
    double height() const { return height_; }
    Text& label() { return *label_; }
    void setLabel(const std::string& text);
    void setLooks(const Look& normal, const Look& pressed);
    void setAnchor(double ax, double ay);

private:
    bool inside(Point p) const;
    void showLook(bool pressed);
    void layout();

    Options opts_;
    double width_ = 0, height_ = 0;
    RectShape* shape_ = nullptr;
    Image* image_ = nullptr;
    Text* label_ = nullptr;
    PressGesture gesture_;
};

}  // namespace engine
