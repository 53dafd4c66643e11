#pragma once

#include <string>
#include <vector>

#include "canvas.h"

namespace testsupport {

// A canvas that keeps what was drawn, each shape with its box in content units (through the
// current translation and scale) and the clip in force, so a test can say what reached the
// screen and where.
class RecordingCanvas : public engine::Canvas {
public:
    struct Op {
        std::string what;  // "rect", "roundedRect", "circle", "polyline", "image" or "text: <line>"
        engine::Rect box;  // content units
        double opacity;
        std::vector<engine::Rect> clips;  // content units, outermost first
    };
    std::vector<Op> ops;
    std::vector<engine::Rect> clipCalls;  // every clip() as given, in local units

    void save() override { stack_.push_back(state_); }
    void restore() override {
        if (stack_.empty()) return;
        state_ = stack_.back();
        stack_.pop_back();
    }
    void translate(double dx, double dy) override {
        state_.tx += dx * state_.sx;
        state_.ty += dy * state_.sy;
    }
    void scale(double sx, double sy) override {
        state_.sx *= sx;
        state_.sy *= sy;
    }
    void setOpacity(double alpha) override { state_.opacity *= alpha; }
    void clip(const engine::Rect& r) override {
        clipCalls.push_back(r);
        state_.clips.push_back(map(r));
    }
    void rect(const engine::Rect& r, engine::Color, engine::Color, double) override { record("rect", r); }
    void roundedRect(const engine::Rect& r, double, engine::Color, engine::Color, double) override {
        record("roundedRect", r);
    }
    void circle(engine::Point c, double radius, engine::Color, engine::Color, double) override {
        record("circle", {c.x - radius, c.y - radius, 2 * radius, 2 * radius});
    }
    void polyline(const std::vector<engine::Point>& pts, engine::Color, double) override {
        record("polyline", pts.empty() ? engine::Rect{} : engine::Rect{pts[0].x, pts[0].y, 0, 0});
    }
    void image(const std::string& path, const engine::Rect& r, engine::Color, bool, bool) override {
        record("image " + path, r);
    }
    void text(const std::string& utf8, engine::Point topLeft, const engine::TextStyle&, engine::Color) override {
        record("text: " + utf8, {topLeft.x, topLeft.y, 0, 0});
    }

    std::vector<std::string> drawn() const {
        std::vector<std::string> out;
        for (const auto& o : ops) out.push_back(o.what);
        return out;
    }

private:
    struct State {
        double tx = 0, ty = 0, sx = 1, sy = 1, opacity = 1;
        std::vector<engine::Rect> clips;
    };
    engine::Rect map(const engine::Rect& r) const {
        return {state_.tx + r.x * state_.sx, state_.ty + r.y * state_.sy, r.w * state_.sx, r.h * state_.sy};
    }
    void record(std::string what, const engine::Rect& r) {
        ops.push_back({std::move(what), map(r), state_.opacity, state_.clips});
    }
    State state_;
    std::vector<State> stack_;
};

}  // namespace testsupport
