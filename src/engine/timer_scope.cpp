#include "timer_scope.h"

#include <memory>

namespace engine {

Clock::Id TimerScope::timer(double delayMs, std::function<void()> fn, int iterations) {
    // The id is known only once the timer exists; the last run forgets it, so that a scope
    // that starts many one-shot timers does not collect their ids.
    auto id = std::make_shared<Clock::Id>(0);
    int remaining = iterations;
    *id = clock_.timer(
        delayMs,
        [this, id, remaining, fn = std::move(fn)]() mutable {
            if (remaining == 1) ids_.erase(*id);
            if (remaining > 1) --remaining;
            // The scope is not touched after this call: the callback may end it.
            fn();
        },
        iterations);
    ids_.insert(*id);
    return *id;
}

void TimerScope::cancel(Clock::Id id) {
    if (ids_.erase(id) > 0) clock_.cancel(id);
}

void TimerScope::cancelAll() {
    auto ids = std::move(ids_);
    ids_.clear();
    for (Clock::Id id : ids) clock_.cancel(id);
}

}  // namespace engine
