#include "widgets/button.h"

#include "widgets/scroll_view.h"

namespace engine {

Button::Button(const Options& o) : opts_(o) {
    x = o.x, y = o.y;
    anchorX = o.anchorX, anchorY = o.anchorY;
    if (o.shape == Shape::RoundedRect) {
        shape_ = &add<RoundedRect>(0, 0, 0, 0, o.cornerRadius);
    } else {
        shape_ = &add<RectShape>(0, 0, 0, 0);
    }
    shape_->visible = o.shape != Shape::None;
    shape_->strokeWidth = o.strokeWidth;
    image_ = &add<Image>("", 0, 0, 0, 0);
    label_ = &add<Text>(o.label, 0, 0, o.labelStyle);
    onTouch = [this](const TouchEvent& ev) { return handleTouch(ev); };
    layout();
    showLook(false);
}

Button::~Button() { cancelPendingPress(); }

void Button::layout() {
    double margin = opts_.labelStyle.size / 2;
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
    image_->path = look.image.empty() ? opts_.normal.image : look.image;
    image_->visible = !image_->path.empty();
}

bool Button::inside(Point p) const {
    Point local = contentToLocal(p);
    return Rect{-anchorX * width_, -anchorY * height_, width_, height_}.contains(local);
}

void Button::press(const TouchEvent& ev) {
    if (!held_ || pressShown_) return;
    pressShown_ = true;
    showLook(true);
    if (auto cb = onPress) cb(ev);
}

void Button::cancelPendingPress() {
    if (pressClock_ && pressTimer_) pressClock_->cancel(pressTimer_);
    pressClock_ = nullptr;
    pressTimer_ = 0;
}

bool Button::handleTouch(const TouchEvent& ev) {
    switch (ev.phase) {
        case TouchPhase::Began: {
            if (!enabled) return false;
            EnclosingScroll scroll = enclosingScroll(*this);
            ScrollView* list = scroll.nearest;
            // A finger that stops a moving list only stops it: the list takes the touch.
            if (scroll.moving) return false;
            cancelPendingPress();
            held_ = true;
            pressShown_ = false;
            if (!list) {
                press(ev);
                return true;
            }
            Handle<Button> self(this);
            pressClock_ = &list->clock();
            pressTimer_ = pressClock_->timer(kPressDelayMs, [self, ev] {
                if (Button* b = self.get()) {
                    b->pressClock_ = nullptr;
                    b->press(ev);
                }
            });
            return true;
        }
        case TouchPhase::Moved:
            if (held_ && pressShown_) showLook(inside(ev.pos));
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
            showLook(false);
            // Copied: the handler may remove the button, or replace its own callbacks.
            auto cb = released ? onRelease : onCancel;
            if (cb && wasPressed) cb(ev);
            return true;
        }
    }
    return true;
}

}  // namespace engine
