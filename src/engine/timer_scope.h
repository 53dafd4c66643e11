#pragma once

#include <functional>
#include <set>

#include "clock.h"

namespace engine {

// The owner of a set of timers: whatever goes away (a scene, the app) takes its timers with
// it, so that no timer fires into an object that is gone.
class TimerScope {
public:
    explicit TimerScope(Clock& clock) : clock_(clock) {}
    ~TimerScope() { cancelAll(); }
    TimerScope(const TimerScope&) = delete;
    TimerScope& operator=(const TimerScope&) = delete;

    // As Clock::timer; the timer is cancelled at the latest when the scope goes.
    Clock::Id timer(double delayMs, std::function<void()> fn, int iterations = 1);
    void cancel(Clock::Id id);
    void cancelAll();
    // Timers started through the scope that have not yet run their last time.
    size_t pending() const { return ids_.size(); }
    Clock& clock() const { return clock_; }

private:
    Clock& clock_;
    std::set<Clock::Id> ids_;
};

}  // namespace engine
