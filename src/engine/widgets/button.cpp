/*
 * Builds a pressable control from a shape, an image and a label, and leaves the touch rules to a
 * PressGesture that calls back through hooks. The constructor creates the children once; layout
 * then sizes and places them, and showLook colours them for the normal or pressed state. Box
 * coordinates are relative to the anchor point, which layout and inside must compute alike.
 */
#include "widgets/button.h"

namespace engine {

Button::Button(const Options& o)
    : opts_(o),
      gesture_(*this, {.inside = [this](Point p) { return inside(p); },
                       .showPressed = [this](bool pressed) { showLook(pressed); },
                       .press = [this](const TouchEvent& ev) { if (auto cb = onPress) cb(ev); },
                       .release = [this](const TouchEvent& ev) { if (auto cb = onRelease) cb(ev); },
                       .cancel = [this](const TouchEvent& ev) { if (auto cb = onCancel) cb(ev); }}) {
    x = o.x, y = o.y;
    anchorX = o.anchorX, anchorY = o.anchorY;
    if (o.shape == Shape::RoundedRect) {
        shape_ = &add<RoundedRect>(0, 0, 0, 0, o.cornerRadius);
    } else {
        shape_ = &add<RectShape>(0, 0, 0, 0);
    }
    // With Shape::None the shape exists but is hidden, so layout and showLook can use it without a
    // null check.
    shape_->visible = o.shape != Shape::None;
    shape_->strokeWidth = o.strokeWidth;
    image_ = &add<Image>("", 0, 0, 0, 0);
    label_ = &add<Text>(o.label, 0, 0, o.labelStyle);
    onTouch = [this](const TouchEvent& ev) { return gesture_.handle(ev, enabled); };
    layout();
    showLook(false);
}

void Button::layout() {
    double margin = opts_.labelStyle.size / 2;
    // A label 60 wide and 17 high at font size 14 has a margin of 7, giving a box of 74 by 24.
    width_ = opts_.width > 0 ? opts_.width : label_->contentWidth() + 2 * margin;
    height_ = opts_.height > 0 ? opts_.height : label_->contentHeight() + margin;
    double left = -anchorX * width_, top = -anchorY * height_;
    shape_->anchorX = shape_->anchorY = 0;
    shape_->x = left, shape_->y = top;
    shape_->width = width_, shape_->height = height_;
    image_->anchorX = image_->anchorY = 0;
    image_->x = left, image_->y = top;
    image_->width = width_, image_->height = height_;
    label_->x = left + width_ / 2 + opts_.labelOffsetX;
    label_->y = top + height_ / 2 + opts_.labelOffsetY;
}

void Button::setLabel(const std::string& text) {
    opts_.label = text;
    label_->setText(text);
    // A box with no fixed size must grow or shrink with the new text.
    layout();
}

void Button::setLooks(const Look& normal, const Look& pressed) {
    opts_.normal = normal;
    opts_.pressed = pressed;
    showLook(isPressed());
}

void Button::setAnchor(double ax, double ay) {
    anchorX = ax, anchorY = ay;
    layout();
}

void Button::showLook(bool pressed) {
    const Look& look = pressed ? opts_.pressed : opts_.normal;
    shape_->fill = look.fill;
    shape_->stroke = look.stroke;
    label_->color = look.labelColor;
    // An empty pressed image falls back to the normal one; if both are empty, the image is hidden.
    image_->path = look.image.empty() ? opts_.normal.image : look.image;
    image_->visible = !image_->path.empty();
}

bool Button::inside(Point p) const {
    Point local = contentToLocal(p);
    // Uses the laid-out box: 74 wide with anchor 0.5, it starts at -37 in local coordinates.
    return Rect{-anchorX * width_, -anchorY * height_, width_, height_}.contains(local);
}

}  // namespace engine
