#pragma once

#include <cctype>
#include <string>

#include "fake_platform.h"
#include "stage.h"

namespace enginetest {

using testsupport::FakeMeasurer;
using testsupport::FakePlatform;

// A parameterised case's description as a test name: letters and digits, words joined by '_'.
inline std::string caseName(const std::string& what) {
    std::string out;
    for (char c : what) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return out;
}

// A stage on a virtual clock, with a finger that moves one step a frame, as a platform
// delivers it: time moves to the moment of each touch first.
class StageHarness {
public:
    StageHarness() : stage(platform) { stage.tick(platform.wallMs); }

    void frame() {
        platform.wallMs += engine::Clock::kFrameMs;
        stage.tick(platform.wallMs);
    }
    void run(double ms) {
        for (double t = 0; t < ms; t += engine::Clock::kFrameMs) frame();
    }
    void touch(engine::TouchPhase phase, engine::Point p) {
        engine::TouchEvent ev;
        ev.phase = phase;
        ev.pos = p;
        ev.id = 1;
        ev.timeMs = platform.wallMs;
        stage.tick(platform.wallMs);
        stage.touch(ev);
    }
    void down(engine::Point p) { touch(engine::TouchPhase::Began, p); }
    void move(engine::Point p) { touch(engine::TouchPhase::Moved, p); }
    void up(engine::Point p) { touch(engine::TouchPhase::Ended, p); }
    void tap(engine::Point p) {
        down(p);
        frame();
        up(p);
    }
    // Down at `from`, `steps` moves a frame apart ending at `to`, and up there unless told
    // to keep holding.
    void drag(engine::Point from, engine::Point to, int steps, bool lift = true) {
        down(from);
        for (int i = 1; i <= steps; ++i) {
            frame();
            double f = static_cast<double>(i) / steps;
            move({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
        }
        if (lift) up(to);
    }

    FakePlatform platform;
    engine::Stage stage;
};

}  // namespace enginetest
