#pragma once

#include <deque>

#include "geometry.h"
#include "touch_event.h"

namespace engine::scroll {

// Tuning shared by the scrolling widgets. Speeds are content units per millisecond.
inline constexpr double kFrictionPerFrame = 0.95;     // momentum kept from one frame to the next
inline constexpr double kOvershootFriction = 0.55;    // momentum kept per frame beyond an end
inline constexpr double kMinFlickSpeed = 0.05;        // slower releases do not coast
inline constexpr double kMaxFlickSpeed = 4.0;
inline constexpr double kStopSpeed = 0.02;            // coasting ends below this
inline constexpr double kSnapSpeed = 0.15;            // a snapping area lands once this slow
inline constexpr double kVelocityWindowMs = 100.0;    // moves older than this do not count
inline constexpr double kSettleMs = 300.0;            // back inside the bounds after a bounce
inline constexpr double kSnapMs = 220.0;

// How far content shows past an end when dragged `overshoot` beyond it: it follows the finger
// less and less and never beyond `dimension` (the viewport's extent on that axis).
double rubberBand(double overshoot, double dimension);
// The drag distance that rubberBand turns into `shown`.
double inverseRubberBand(double shown, double dimension);

// A position on one axis shown with elastic ends: inside [lo, hi] it is the raw value.
double elastic(double raw, double lo, double hi, double dimension);
double inverseElastic(double shown, double lo, double hi, double dimension);

// The nearest multiple of `interval` inside [lo, hi]; the nearest end of [lo, hi] when the
// interval is 0.
double settleTarget(double pos, double lo, double hi, double interval);

// When a scrolling area takes a touch over from a control inside it, by how far the finger
// has gone (dx, dy) from where it went down.
enum class HandOff {
    Distance,    // straight-line distance beyond kTouchSlop
    Vertical,    // vertical travel beyond kTouchSlop: a sideways wobble keeps a card's tap
    EitherAxis,  // horizontal or vertical travel beyond kTouchSlop: an area that is swiped
};
bool handsOff(HandOff rule, double dx, double dy);

// Finger velocity from the recent moves of a drag.
class VelocityTracker {
public:
    void reset() { samples_.clear(); }
    void add(double timeMs, Point p);
    // Units per millisecond over the last kVelocityWindowMs; zero when the finger rested.
    Point velocity() const;

private:
    struct Sample {
        double t;
        Point p;
    };
    std::deque<Sample> samples_;
};

}  // namespace engine::scroll
