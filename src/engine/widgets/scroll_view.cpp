/*
 * Moves a content group inside a clipped area, driven by one mode that touches, the wheel, program
 * calls and clock frames all change. A drag places the content directly; its release either coasts
 * or goes to settleOrRest(), which also ends a coast and picks between a timed move to a valid
 * position and resting. Timed moves and coasting share one frame callback, which runs until the
 * mode is Idle or Dragging. Movement goes through place(), the one spot that reports onScroll.
 * Ranges are computed afresh at each use, so a new content size takes effect in the middle of a
 * motion.
 */
#include "widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

namespace engine {

using namespace scroll;

ScrollView::ScrollView(Clock& clock, const Options& o)
    : bounces(o.bounces), snapY(o.snapY), clock_(clock), width_(o.width), height_(o.height),
      vertical_(o.vertical), horizontal_(o.horizontal), handOff_(o.handOff) {
    x = o.x, y = o.y;
    clips = true;
    clipRect = {0, 0, width_, height_};
    auto& bg = add<RectShape>(0, 0, width_, height_);
    bg.anchorX = bg.anchorY = 0;
    bg.fill = o.background.value_or(Color{0, 0, 0, 0});
    bg.visible = o.background.has_value();
    bg.name = "scroll background";
    // content_ is dereferenced without a check throughout the class, so this child has to stay in
    // place for as long as the view is used.
    content_ = &add<Group>();
    content_->name = "scroll content";

    onTouch = [this](const TouchEvent& ev) { return handleTouch(ev); };
    onInterceptTouch = [this](const TouchEvent& ev) { return handleIntercept(ev); };
    onWheel = [this](double dx, double dy) { return handleWheel(dx, dy); };
}

namespace {
bool finite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }
}  // namespace

Rect ScrollView::contentExtent() const {
    // Measuring walks the whole content; every frame of a motion asks for it several times.
    if (!bounds_ || boundsChildren_ != content_->numChildren()) {
        // The child count tells whether the cached bounds still hold; a child that merely moves or
        // grows leaves it unchanged, which is why contentChanged() drops the cache itself.
        bounds_ = content_->localBounds();
        boundsChildren_ = content_->numChildren();
    }
    return *bounds_;
}

// A height that was set wins over measuring. A non-finite or negative bottom edge counts as 0,
// which makes minY() 0 for a view of positive height, so there is nothing to scroll.
double ScrollView::scrollHeight() const {
    if (scrollHeight_) return *scrollHeight_;
    double b = contentExtent().bottom();
    return std::isfinite(b) ? std::max(0.0, b) : 0.0;
}

double ScrollView::scrollWidth() const {
    if (scrollWidth_) return *scrollWidth_;
    double r = contentExtent().right();
    return std::isfinite(r) ? std::max(0.0, r) : 0.0;
}

// An empty optional goes back to the measured extent. Only the range changes here; the content is
// not moved, even if it now lies past an end.
void ScrollView::setScrollHeight(std::optional<double> h) {
    if (h && !std::isfinite(*h)) return;
    scrollHeight_ = h;
}

void ScrollView::setScrollWidth(std::optional<double> w) {
    if (w && !std::isfinite(*w)) return;
    scrollWidth_ = w;
}

void ScrollView::contentChanged() {
    // The cache is dropped even during a drag, so the next move already works with the new ends.
    bounds_.reset();
    if (mode_ == Mode::Dragging) return;
    Range rx = rangeX(), ry = rangeY();
    auto inside = [&](Point p) { return Point{std::clamp(p.x, rx.lo, rx.hi), std::clamp(p.y, ry.lo, ry.hi)}; };
    Point p = contentPosition();
    // In a 480 high view whose content shrinks from 2000 to 600, the lowest position goes from
    // -1520 to -120, so content at -1000 is placed at -120.
    Point to = inside(p);
    if (to.x == p.x && to.y == p.y) {
        // Still inside: a running scroll goes on, to a target that is inside as well.
        if (mode_ == Mode::Animating || mode_ == Mode::Settling) animTo_ = inside(animTo_);
        return;
    }
    // The old motion ends before place() runs, so an onScroll handler sees the view at rest and
    // not in a motion that no longer applies.
    mode_ = Mode::Idle;
    velocity_ = {};
    place(to);
    settleOrRest();
}

void ScrollView::place(Point p) {
    if (!finite(p)) return;
    // An unchanged position returns early, so onScroll reports real changes only.
    if (p.x == content_->x && p.y == content_->y) return;
    content_->x = p.x;
    content_->y = p.y;
    if (onScroll) onScroll(p);
}

bool ScrollView::outOfBounds() const {
    Point p = contentPosition();
    Range rx = rangeX(), ry = rangeY();
    return p.x < rx.lo || p.x > rx.hi || p.y < ry.lo || p.y > ry.hi;
}

Point ScrollView::settledTarget() const {
    Point p = contentPosition();
    Range rx = rangeX(), ry = rangeY();
    // Snapping applies to y alone; the interval of 0 makes x a plain clamp to its range.
    return {settleTarget(p.x, rx.lo, rx.hi, 0), settleTarget(p.y, ry.lo, ry.hi, snapY)};
}

void ScrollView::setContentPosition(Point p) {
    if (!finite(p)) return;
    // A frame callback that is still registered finds Idle on its next tick and ends by itself.
    // onStop is not called on this path.
    mode_ = Mode::Idle;
    velocity_ = {};
    Range rx = rangeX(), ry = rangeY();
    place({std::clamp(p.x, rx.lo, rx.hi), std::clamp(p.y, ry.lo, ry.hi)});
}

void ScrollView::scrollTo(Point p, double timeMs) {
    // NaN fails every comparison: it would slip past timeMs <= 0, and the progress in frame()
    // would never reach 1.
    if (!finite(p) || std::isnan(timeMs)) return;
    Range rx = rangeX(), ry = rangeY();
    Point to{std::clamp(p.x, rx.lo, rx.hi), std::clamp(p.y, ry.lo, ry.hi)};
    if (timeMs <= 0) {
        setContentPosition(to);
        return;
    }
    startTimed(Mode::Animating, to, timeMs, easing::outQuad);
}

void ScrollView::stop() {
    if (mode_ == Mode::Idle || mode_ == Mode::Dragging) return;
    // halt() reports onStop only if the content may stay where it is. Otherwise the settle started
    // next reports it on arrival, so stopping past an end does not announce a rest too early.
    halt();
    if (needsSettle()) settleOrRest();
}

void ScrollView::halt() {
    mode_ = Mode::Idle;
    velocity_ = {};
    if (!needsSettle() && onStop) onStop();
}

bool ScrollView::needsSettle() const {
    Point to = settledTarget();
    Point p = contentPosition();
    // The tolerance absorbs rounding from the snap multiples, so a settle is not started for a
    // difference that cannot be seen.
    return std::abs(to.x - p.x) > 1e-6 || std::abs(to.y - p.y) > 1e-6;
}

void ScrollView::startTimed(Mode mode, Point to, double timeMs, Easing easing) {
    mode_ = mode;
    velocity_ = {};
    // The move starts from wherever the content is now, so it can replace a running motion without
    // a jump. The replaced motion gets no onStop.
    animFrom_ = contentPosition();
    animTo_ = to;
    animStart_ = clock_.now();
    animMs_ = timeMs;
    animEasing_ = easing;
    ensureFrames();
}

// After a drag or a coast: back inside the bounds (and onto a snap row), or at rest here.
void ScrollView::settleOrRest() {
    if (needsSettle()) {
        startTimed(Mode::Settling, settledTarget(), snapY > 0 && !outOfBounds() ? kSnapMs : kSettleMs,
                   easing::outQuad);
    } else {
        rest();
    }
}

void ScrollView::rest() {
    // The mode is Idle before onStop runs, so a handler may start a new scroll from it without
    // having that overwritten afterwards.
    mode_ = Mode::Idle;
    velocity_ = {};
    if (onStop) onStop();
}

void ScrollView::ensureFrames() {
    // Reset even when frames are already running, so the first step of a new motion does not
    // include time from before it began.
    lastFrame_ = clock_.now();
    if (framesRunning_) return;
    framesRunning_ = true;
    // The callback can outlive the view, so it holds a handle and ends once the handle yields
    // null.
    Handle<ScrollView> self(this);
    clock_.animate([self](double now) {
        ScrollView* v = self.get();
        return v && v->frame(now);
    });
}

bool ScrollView::frame(double now) {
    double dt = std::max(0.0, now - lastFrame_);
    lastFrame_ = now;
    switch (mode_) {
        case Mode::Momentum:
            stepMomentum(dt);
            break;
        case Mode::Settling:
        case Mode::Animating: {
            // A duration of 0 or less counts as finished, which avoids dividing by it.
            double t = animMs_ <= 0 ? 1 : std::clamp((now - animStart_) / animMs_, 0.0, 1.0);
            if (t >= 1) {
                // The last step places the exact target, not an eased value that may be off by
                // rounding.
                place(animTo_);
                rest();
            } else {
                double e = animEasing_(t);
                place({animFrom_.x + (animTo_.x - animFrom_.x) * e, animFrom_.y + (animTo_.y - animFrom_.y) * e});
            }
            break;
        }
        case Mode::Idle:
        case Mode::Dragging:
            break;
    }
    // Read after the step because onStop may have started another motion. framesRunning_ is still
    // true during that call, so ensureFrames() registers no second callback and this one carries
    // on.
    framesRunning_ = mode_ != Mode::Idle && mode_ != Mode::Dragging;
    return framesRunning_;
}

void ScrollView::stepMomentum(double dt) {
    // Friction is given per frame, so it is raised to the number of frames that passed: two frames
    // at once give 0.95 * 0.95 = 0.9025, the same slowing as two single steps.
    double frames = dt / Clock::kFrameMs;
    Point p = contentPosition();
    auto axis = [&](double& pos, double& v, const Range& r) {
        if (!r.enabled) {
            // Zeroed so that an axis that cannot scroll does not keep the total speed above the
            // stopping limit.
            v = 0;
            return;
        }
        pos += v * dt;
        bool outside = pos < r.lo || pos > r.hi;
        if (outside && !bounces) {
            pos = std::clamp(pos, r.lo, r.hi);
            v = 0;
        } else if (outside) {
            // Past an end the content slows hard and goes no further than a quarter view.
            v *= std::pow(kOvershootFriction, frames);
            // For a 480 high view this is 120 units. At 0.55 per frame even the top flick speed of
            // 4.0 drops below 0.02 after nine frames.
            double limit = r.dimension / 4;
            if (pos > r.hi + limit || pos < r.lo - limit) {
                pos = std::clamp(pos, r.lo - limit, r.hi + limit);
                v = 0;
            }
        } else {
            v *= std::pow(kFrictionPerFrame, frames);
        }
    };
    axis(p.x, velocity_.x, rangeX());
    axis(p.y, velocity_.y, rangeY());
    place(p);
    double speed = std::hypot(velocity_.x, velocity_.y);
    // A snapping area gives up coasting early, at 0.15 instead of 0.02, but only inside the
    // bounds; past an end it first slows down fully.
    if (speed < kStopSpeed || (snapY > 0 && speed < kSnapSpeed && !outOfBounds())) settleOrRest();
}

bool ScrollView::handleTouch(const TouchEvent& ev) {
    if (!finite(ev.pos)) {
        // A position no finger can have. An ending still lets go, as a cancel where it began.
        if (ev.phase == TouchPhase::Began) return false;
        if (ev.phase == TouchPhase::Moved) return true;
        TouchEvent cancel = ev;
        cancel.phase = TouchPhase::Cancelled;
        cancel.pos = ev.start;
        // This recurses at most once, since the position passed on is known to be finite.
        // Observers therefore see a normal cancel.
        if (finite(cancel.pos)) return handleTouch(cancel);
        if (mode_ == Mode::Dragging) endDrag({});
        return true;
    }
    if (onTouchPhase) {
        auto observe = onTouchPhase;  // the observer may replace itself
        observe(ev);
    }
    switch (ev.phase) {
        case TouchPhase::Began: {
            // The position shown past an end is where an elastic drag would have put it.
            Point p = contentPosition();
            Range rx = rangeX(), ry = rangeY();
            // Has to be read before the mode becomes Dragging, which would make isMoving() false.
            touchStoppedMotion_ = isMoving();
            mode_ = Mode::Dragging;
            velocity_ = {};
            fingerStart_ = ev.pos;
            // Content shown about 103.5 past an end in a 480 view gets a start of 240, so the
            // first move carries on from there instead of jumping.
            contentStart_ = {inverseElastic(p.x, rx.lo, rx.hi, rx.dimension),
                             inverseElastic(p.y, ry.lo, ry.hi, ry.dimension)};
            tracker_.reset();
            tracker_.add(clock_.now(), ev.pos);
            return true;
        }
        case TouchPhase::Moved: {
            // A program call such as setContentPosition() during the touch ends the drag. Later
            // moves are still consumed but no longer move the content.
            if (mode_ != Mode::Dragging) return true;
            tracker_.add(clock_.now(), ev.pos);
            Point p = contentPosition();
            auto axis = [&](double start, double delta, const Range& r, double current) {
                if (!r.enabled) return current;
                // Measured from the start of the drag, not from the last move, so no error builds
                // up and dragging back retraces the same elastic path.
                double raw = start + delta;
                return bounces ? elastic(raw, r.lo, r.hi, r.dimension) : std::clamp(raw, r.lo, r.hi);
            };
            place({axis(contentStart_.x, ev.pos.x - fingerStart_.x, rangeX(), p.x),
                   axis(contentStart_.y, ev.pos.y - fingerStart_.y, rangeY(), p.y)});
            return true;
        }
        case TouchPhase::Ended:
            if (mode_ != Mode::Dragging) return true;
            // The lift is a sample too: after a pause it pushes the earlier moves out of the
            // velocity window, and the release does not coast.
            tracker_.add(clock_.now(), ev.pos);
            endDrag(tracker_.velocity());
            return true;
        case TouchPhase::Cancelled:
            // A cancelled touch passes zero velocity, so it can settle but not coast.
            if (mode_ == Mode::Dragging) endDrag({});
            return true;
    }
    return true;
}

void ScrollView::endDrag(Point v) {
    // Cleared before the speed is taken, or a sideways flick on a vertical view would count as a
    // fast release.
    if (!horizontal_) v.x = 0;
    if (!vertical_) v.y = 0;
    double speed = std::hypot(v.x, v.y);
    // A snapping area released slowly lands on the nearest row rather than coasting a bit.
    if (!outOfBounds() && speed >= kMinFlickSpeed && !(snapY > 0 && speed < kSnapSpeed)) {
        mode_ = Mode::Momentum;
        velocity_ = v;
        ensureFrames();
        return;
    }
    mode_ = Mode::Idle;
    settleOrRest();
}

bool ScrollView::handleIntercept(const TouchEvent& ev) {
    switch (ev.phase) {
        case TouchPhase::Began:
            // A finger on a coasting list stops it, as on a phone.
            if (isMoving()) halt();
            return false;
        case TouchPhase::Moved:
            return (vertical_ || horizontal_) && handsOff(handOff_, ev.pos.x - ev.start.x, ev.pos.y - ev.start.y);
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            // A touch that stopped a coast and stayed with the control leaves it to settle.
            if (mode_ == Mode::Idle && needsSettle()) settleOrRest();
            return false;
    }
    return false;
}

bool ScrollView::handleWheel(double dx, double dy) {
    if (!std::isfinite(dx) || !std::isfinite(dy)) return false;
    // A plain wheel turns a sideways-only area.
    if (horizontal_ && !vertical_ && dx == 0) std::swap(dx, dy);
    Point before = contentPosition();
    Range rx = rangeX(), ry = rangeY();
    Point to{rx.enabled ? std::clamp(before.x + dx, rx.lo, rx.hi) : before.x,
             ry.enabled ? std::clamp(before.y + dy, ry.lo, ry.hi) : before.y};
    // At the end of the range the wheel is reported as not handled. The wheel clamps and does not
    // stretch the ends.
    if (to.x == before.x && to.y == before.y) return false;
    if (mode_ == Mode::Dragging) return true;
    setContentPosition(to);
    // With rows of 44, a step from 0 to -30 settles on -44, the nearest row.
    if (snapY > 0) settleOrRest();
    return true;
}

EnclosingScroll enclosingScroll(const DisplayObject& control) {
    EnclosingScroll found;
    for (Group* g = control.parent(); g; g = g->parent()) {
        if (auto* v = dynamic_cast<ScrollView*>(g)) {
            if (!found.nearest) found.nearest = v;
            // The walk goes on past the nearest view, since a moving view further out counts as
            // well.
            found.moving = found.moving || v->isMoving();
        }
    }
    return found;
}

}  // namespace engine
