/*
 * Connects a text node to a press gesture, which decides when to show the pressed colour and which
 * handler to call. Touches reach it through onTouch, together with the current enabled flag.
 */
#include "widgets/text_button.h"

namespace engine {

// Each handler is copied before it is called, so it may replace itself while running.
TextButton::TextButton(std::string label, double x_, double y_, TextStyle style, Color color, Color pressed)
    : Text(std::move(label), x_, y_, style),
      normalColor(color),
      pressedColor(pressed),
      gesture_(*this, {.inside = [this](Point p) { return inside(p); },
                       .showPressed = [this](bool shown) { this->color = shown ? pressedColor : normalColor; },
                       .press = [this](const TouchEvent& ev) { if (auto cb = onPress) cb(ev); },
                       .release = [this](const TouchEvent& ev) { if (auto cb = onRelease) cb(ev); },
                       .cancel = [this](const TouchEvent& ev) { if (auto cb = onCancel) cb(ev); }}) {
    anchorX = 0;
    anchorY = 0.5;
    this->color = color;
    onTouch = [this](const TouchEvent& ev) { return gesture_.handle(ev, enabled); };
}

// The point is converted first because localBounds() is in the text's own coordinates.
bool TextButton::inside(Point p) const { return localBounds().contains(contentToLocal(p)); }

}  // namespace engine
