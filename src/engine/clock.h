#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "display_object.h"
#include "easing.h"

namespace engine {

// What a transition animates; unset fields stay as they are.
struct TransitionOptions {
    std::optional<double> x, y, xScale, yScale, alpha;
    double timeMs = 500;
    double delayMs = 0;
    Easing easing = easing::linear;
    std::function<void()> onComplete;
};

// When a repeating timer that was due at `due` runs next, having run at `nowMs`: one period
// on, or one period from now when it is already a period behind.
double nextRepeatDue(double due, double periodMs, double nowMs);

// The one frame clock. Every timer, transition and per-frame animation is driven from
// tick(), which gets the same `now` for all of them in a frame. Time here is the engine's own:
// the sum of frame deltas, each clamped so that a stall does not make animations jump.
class Clock {
public:
    using Id = int;
    static constexpr double kFrameMs = 1000.0 / 30.0;

    // iterations: 1 runs once, n runs n times, 0 or less runs until cancelled.
    Id timer(double delayMs, std::function<void()> fn, int iterations = 1);
    Id transition(DisplayObject& obj, TransitionOptions options);
    // A callback run every frame with the engine time; it stops when it returns false.
    Id animate(std::function<bool(double nowMs)> fn);
    void cancel(Id id);
    void cancelTransitionsOf(const DisplayObject& obj);

    // Advances to the given wall time in milliseconds.
    void tick(double wallMs);
    double now() const { return now_; }
    // True while anything would change on the next frame.
    bool animating() const;
    // Engine time of the next timer, if any.
    std::optional<double> nextTimerDue() const;
    // Engine time that corresponds to a wall time, without advancing.
    double engineTimeAt(double wallMs) const;
    bool empty() const { return timers_.empty() && animations_.empty(); }

private:
    // Callbacks are shared so that a running one survives its own cancellation while its
    // state (a mutable lambda's captures) stays the one stored.
    struct Timer {
        double due;
        double delay;
        int remaining;  // <= 0 forever
        std::shared_ptr<std::function<void()>> fn;
        long long lastTick = 0;  // the frame it last ran on
    };
    struct Animation {
        std::shared_ptr<std::function<bool(double)>> fn;
    };
    Id nextId_ = 1;
    long long tickCount_ = 0;
    double now_ = 0;
    std::optional<double> lastWall_;
    std::map<Id, Timer> timers_;
    std::map<Id, Animation> animations_;
    std::map<Id, const DisplayObject*> transitionOwner_;
};

}  // namespace engine
