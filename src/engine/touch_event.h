#pragma once

#include "geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    Point pos;    // content coordinates
    Point start;  // where the touch went down
    int id = 0;
    double timeMs = 0;
};

// How far a finger may move before a touch stops being a tap and a scrolling area takes it.
inline constexpr double kTouchSlop = 10.0;

}  // namespace engine
