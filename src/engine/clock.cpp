#include "clock.h"

#include <algorithm>

namespace engine {

namespace {
// A frame that comes later than this counts as this long.
constexpr double kMaxFrameDeltaMs = 100.0;
}

double nextRepeatDue(double due, double periodMs, double nowMs) {
    double next = due + periodMs;
    return next <= nowMs ? nowMs + periodMs : next;
}

Clock::Id Clock::timer(double delayMs, std::function<void()> fn, int iterations) {
    Id id = nextId_++;
    timers_[id] = Timer{now_ + std::max(0.0, delayMs), std::max(0.0, delayMs), iterations,
                        std::make_shared<std::function<void()>>(std::move(fn))};
    return id;
}

Clock::Id Clock::transition(DisplayObject& obj, TransitionOptions options) {
    struct Channel {
        double* field;
        double from = 0;
        double to = 0;
    };
    auto life = obj.lifeToken();
    DisplayObject* target = &obj;
    double start = now_ + options.delayMs;
    bool begun = false;
    std::vector<std::pair<std::optional<double>, double DisplayObject::*>> wanted = {
        {options.x, &DisplayObject::x},         {options.y, &DisplayObject::y},
        {options.xScale, &DisplayObject::xScale}, {options.yScale, &DisplayObject::yScale},
        {options.alpha, &DisplayObject::alpha}};
    std::vector<Channel> channels;
    Id id = animate([=](double now) mutable {
        if (life.expired()) return false;
        if (now < start) return true;
        if (!begun) {
            // Start values are taken when the transition begins, after its delay.
            for (auto& [to, member] : wanted) {
                if (to) channels.push_back({&(target->*member), target->*member, *to});
            }
            begun = true;
        }
        double t = options.timeMs <= 0 ? 1 : std::clamp((now - start) / options.timeMs, 0.0, 1.0);
        double e = t >= 1 ? 1 : options.easing(t);
        // The last frame sets the targets themselves: from + (to - from) need not equal to.
        for (auto& c : channels) *c.field = t >= 1 ? c.to : c.from + (c.to - c.from) * e;
        if (t >= 1) {
            if (options.onComplete) options.onComplete();
            return false;
        }
        return true;
    });
    transitionOwner_[id] = &obj;
    return id;
}

Clock::Id Clock::animate(std::function<bool(double)> fn) {
    Id id = nextId_++;
    animations_[id] = Animation{std::make_shared<std::function<bool(double)>>(std::move(fn))};
    return id;
}

void Clock::cancel(Id id) {
    timers_.erase(id);
    animations_.erase(id);
    transitionOwner_.erase(id);
}

void Clock::cancelTransitionsOf(const DisplayObject& obj) {
    for (auto it = transitionOwner_.begin(); it != transitionOwner_.end();) {
        if (it->second == &obj) {
            animations_.erase(it->first);
            it = transitionOwner_.erase(it);
        } else {
            ++it;
        }
    }
}

double Clock::engineTimeAt(double wallMs) const {
    if (!lastWall_) return now_;
    double dt = std::max(0.0, wallMs - *lastWall_);
    // While something animates, a late frame counts as a short one so that nothing jumps;
    // an idle clock sleeps until its next timer and then catches up in one step.
    if (!animations_.empty()) dt = std::min(dt, kMaxFrameDeltaMs);
    return now_ + dt;
}

void Clock::tick(double wallMs) {
    now_ = engineTimeAt(wallMs);
    lastWall_ = wallMs;

    // Timers first, in due order; a callback may add or cancel timers. Timers added during
    // this frame wait for the next one, so that a timer re-arming itself cannot spin here.
    const Id firstNew = nextId_;
    ++tickCount_;
    while (true) {
        auto due = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it) {
            // A repeating timer runs at most once a frame.
            if (it->first >= firstNew || it->second.lastTick == tickCount_) continue;
            if (due == timers_.end() || it->second.due < due->second.due) due = it;
        }
        // Frame times are sums of thirtieths of a second, rounded: a timer due within half a
        // millisecond fires on this frame rather than a frame late.
        if (due == timers_.end() || due->second.due > now_ + 0.5) break;
        auto fn = due->second.fn;
        Timer& t = due->second;
        bool last = t.remaining == 1;
        if (last) {
            timers_.erase(due);
        } else {
            if (t.remaining > 1) --t.remaining;
            t.lastTick = tickCount_;
            // A timer that fell a whole period behind (the computer slept) runs once, not
            // once for every period missed, and keeps its rhythm from now on.
            t.due = nextRepeatDue(t.due, t.delay, now_);
        }
        (*fn)();
    }

    // Then animations, each once; those added while running start next frame.
    std::vector<Id> ids;
    ids.reserve(animations_.size());
    for (const auto& [id, a] : animations_) ids.push_back(id);
    for (Id id : ids) {
        auto it = animations_.find(id);
        if (it == animations_.end()) continue;
        auto fn = it->second.fn;  // the callback may cancel itself
        if (!(*fn)(now_)) {
            animations_.erase(id);
            transitionOwner_.erase(id);
        }
    }
}

bool Clock::animating() const { return !animations_.empty(); }

std::optional<double> Clock::nextTimerDue() const {
    std::optional<double> best;
    for (const auto& [id, t] : timers_) {
        if (!best || t.due < *best) best = t.due;
    }
    return best;
}

}  // namespace engine
