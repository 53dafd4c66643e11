/*
 * Turns finger travel into scroll positions and release speeds. The elastic functions pass
 * positions inside the range through unchanged and send only the part beyond an end to the rubber
 * band functions, whose two directions undo each other. Only the velocity tracker keeps state:
 * recent samples in time order, fed by add() and read by velocity().
 */
#include "widgets/scroll_physics.h"

#include <algorithm>
#include <cmath>

namespace engine::scroll {

namespace {
constexpr double kRubberStiffness = 0.55;
}

bool handsOff(HandOff rule, double dx, double dy) {
    switch (rule) {
        case HandOff::Distance: return std::hypot(dx, dy) > kTouchSlop;
        case HandOff::Vertical: return std::abs(dy) > kTouchSlop;
        case HandOff::EitherAxis: return std::abs(dx) > kTouchSlop || std::abs(dy) > kTouchSlop;
    }
    return false;
}

double rubberBand(double overshoot, double dimension) {
    if (overshoot <= 0 || dimension <= 0) return 0;
    // In a 480 viewport an overshoot of 240 shows about 103.5: 240 * 0.55 / 480 is 0.275, and (1 -
    // 1 / 1.275) * 480 follows.
    return (1.0 - 1.0 / (overshoot * kRubberStiffness / dimension + 1.0)) * dimension;
}

double inverseRubberBand(double shown, double dimension) {
    if (shown <= 0 || dimension <= 0) return 0;
    // The cap keeps 1 - f above zero, so the division stays finite when shown reaches dimension.
    double f = std::min(shown / dimension, 0.999);
    return (1.0 / (1.0 - f) - 1.0) * dimension / kRubberStiffness;
}

double elastic(double raw, double lo, double hi, double dimension) {
    if (raw > hi) return hi + rubberBand(raw - hi, dimension);
    if (raw < lo) return lo - rubberBand(lo - raw, dimension);
    return raw;
}

double inverseElastic(double shown, double lo, double hi, double dimension) {
    if (shown > hi) return hi + inverseRubberBand(shown - hi, dimension);
    if (shown < lo) return lo - inverseRubberBand(lo - shown, dimension);
    return shown;
}

double settleTarget(double pos, double lo, double hi, double interval) {
    double p = std::clamp(pos, lo, hi);
    if (interval <= 0) return p;
    // With lo -110, hi 0 and interval 44, a position of -110 gives -2.5, which rounds away from
    // zero to -132; that is below lo, so -88 is used.
    double snapped = std::round(p / interval) * interval;
    // The far end may not be a multiple; then the last multiple inside it is used.
    if (snapped < lo) snapped += interval;
    if (snapped > hi) snapped -= interval;
    return std::clamp(snapped, lo, hi);
}

void VelocityTracker::add(double timeMs, Point p) {
    samples_.push_back({timeMs, p});
    while (samples_.size() > 2 && samples_.back().t - samples_.front().t > kVelocityWindowMs) samples_.pop_front();
}

Point VelocityTracker::velocity() const {
    if (samples_.size() < 2) return {};
    const Sample& last = samples_.back();
    // The oldest sample inside the window; a finger that rested before lifting has no speed.
    const Sample* ref = nullptr;
    // add() keeps two samples even when the older has left the window. After a rest the first
    // match is then the last sample itself, the time span is 0 and so is the velocity.
    for (const auto& s : samples_) {
        if (last.t - s.t <= kVelocityWindowMs) {
            ref = &s;
            break;
        }
    }
    if (!ref || last.t - ref->t < 1.0) return {};
    double dt = last.t - ref->t;
    Point v{(last.p.x - ref->p.x) / dt, (last.p.y - ref->p.y) / dt};
    double speed = std::hypot(v.x, v.y);
    // Both components shrink by the same factor, which keeps the flick's direction.
    if (speed > kMaxFlickSpeed) v = {v.x * kMaxFlickSpeed / speed, v.y * kMaxFlickSpeed / speed};
    return v;
}

}  // namespace engine::scroll
