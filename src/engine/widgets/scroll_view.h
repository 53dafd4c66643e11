#pragma once

#include <functional>
#include <optional>

#include "clock.h"
#include "display_object.h"
#include "widgets/scroll_physics.h"

namespace engine {

// A clipped area whose content group scrolls under the finger: drag, momentum after a flick,
// elastic ends that settle back inside, animated scrolling and the mouse wheel. It takes a
// touch over from a control inside it once the finger has moved as far as its hand-off rule
// says.
//
// The view's (x, y) is its top-left corner. The content position is the content group's
// offset inside the view: {0, 0} shows the top-left of the content, and scrolling down makes
// y negative, down to height() - scrollHeight().
class ScrollView : public Group {
public:
    struct Options {
        double x = 0;
        double y = 0;
        double width = 320;
        double height = 480;
        bool vertical = true;
        bool horizontal = false;
        bool bounces = true;
        // Fills the view behind the content; without one the view is transparent, and a
        // touch on its empty area still scrolls it.
        std::optional<Color> background;
        // When above 0, every motion comes to rest on a multiple of it (a picker's rows).
        double snapY = 0;
        scroll::HandOff handOff = scroll::HandOff::Distance;
    };

    ScrollView(Clock& clock, const Options& o);

    Group& content() { return *content_; }
    Clock& clock() const { return clock_; }
    double width() const { return width_; }
    double height() const { return height_; }

    Point contentPosition() const { return {content_->x, content_->y}; }
    // Immediate: stops any motion; the position is kept inside the scroll range.
    void setContentPosition(Point p);
    // Animated when timeMs > 0; the target is kept inside the scroll range.
    void scrollTo(Point p, double timeMs = 0);
    void scrollToY(double y, double timeMs = 0) { scrollTo({contentPosition().x, y}, timeMs); }
    void scrollToX(double x, double timeMs = 0) { scrollTo({x, contentPosition().y}, timeMs); }

    // The scrolled extent. Unless set, it is the bottom (right) edge of the content's bounds.
    // The bounds are measured again when the content group gains or loses a child, and
    // after contentChanged() (call it when anything inside changed size or moved); a
    // non-finite extent is ignored.
    void setScrollHeight(std::optional<double> h);
    void setScrollWidth(std::optional<double> w);
    double scrollHeight() const;
    double scrollWidth() const;
    // The content changed size or moved: the bounds are measured again and a position past
    // the new ends is brought inside at once (content from 2000 to 600 units must not leave
    // the view looking at nothing). A finger still dragging keeps the content; it settles on
    // release.
    void contentChanged();
    // The lowest content position on each axis (the upper one is 0).
    double minY() const { return std::min(0.0, height_ - scrollHeight()); }
    double minX() const { return std::min(0.0, width_ - scrollWidth()); }

    bool isDragging() const { return mode_ == Mode::Dragging; }
    // Coasting after a flick or running an animated scroll: motions a new touch stops.
    bool isMoving() const { return mode_ == Mode::Momentum || mode_ == Mode::Animating; }
    // The current (or last) touch on the view itself found it moving and stopped it.
    bool touchStoppedMotion() const { return touchStoppedMotion_; }
    // Nothing moves the content and no finger holds it.
    bool isAtRest() const { return mode_ == Mode::Idle; }
    // Stops a motion where it is; a position past an end then settles back.
    void stop();

    // Every change of the content position.
    std::function<void(Point)> onScroll;
    // The content came to rest after a drag or a motion.
    std::function<void()> onStop;
    // Every phase of a touch the view handles as its own: one that began on its empty area,
    // or one it took over from a control inside it (then it starts with a Began at the
    // point where the finger went down). Swipes are recognised from these.
    std::function<void(const TouchEvent&)> onTouchPhase;

    bool bounces;
    double snapY;

private:
    enum class Mode { Idle, Dragging, Momentum, Settling, Animating };
    struct Range {
        double lo, hi, dimension;
        bool enabled;
    };
    Range rangeX() const { return {minX(), 0, width_, horizontal_}; }
    Range rangeY() const { return {minY(), 0, height_, vertical_}; }

    bool handleTouch(const TouchEvent& ev);
    bool handleIntercept(const TouchEvent& ev);
    bool handleWheel(double dx, double dy);
    void endDrag(Point velocity);
    void place(Point p);
    bool outOfBounds() const;
    bool needsSettle() const;
    void halt();
    Point settledTarget() const;
    void startTimed(Mode mode, Point to, double timeMs, Easing easing);
    void settleOrRest();
    void rest();
    void ensureFrames();
    bool frame(double now);
    void stepMomentum(double dt);

    Clock& clock_;
    Group* content_;
    double width_, height_;
    bool vertical_, horizontal_;
    scroll::HandOff handOff_;
    std::optional<double> scrollHeight_, scrollWidth_;
    // The content's bounds as last measured, and the child count they were measured at.
    mutable std::optional<Rect> bounds_;
    mutable size_t boundsChildren_ = 0;
    Rect contentExtent() const;

    Mode mode_ = Mode::Idle;
    bool framesRunning_ = false;
    bool touchStoppedMotion_ = false;
    double lastFrame_ = 0;
    Point velocity_;
    Point fingerStart_, contentStart_;
    scroll::VelocityTracker tracker_;
    Point animFrom_, animTo_;
    double animStart_ = 0, animMs_ = 0;
    Easing animEasing_ = easing::outQuad;
};

// The scroll view nearest above a control, and whether any scroll view above it is moving:
// a control presses at once outside a list, after a short delay inside one, and not at all
// when the finger only stops a moving list.
struct EnclosingScroll {
    ScrollView* nearest = nullptr;
    bool moving = false;
};
EnclosingScroll enclosingScroll(const DisplayObject& control);

}  // namespace engine
