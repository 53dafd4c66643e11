/*
 * Finds which part of the stage differs between two frames without drawing either. render() runs
 * against a canvas that tracks transform, opacity and clip but appends a digest and a stage
 * rectangle for each operation to a list. Two such lists are then compared position by position,
 * so drawing order matters, and what is left between their common start and end is united into one
 * rectangle.
 */
#include "damage.h"

#include <string_view>

#include "canvas.h"

namespace engine {

namespace {

// FNV-1a over the bytes of each argument.
class Digest {
public:
    Digest& add(const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) h_ = (h_ ^ p[i]) * 1099511628211ull;
        return *this;
    }
    Digest& add(double v) { return add(&v, sizeof v); }
    Digest& add(int v) { return add(&v, sizeof v); }
    Digest& add(bool v) { return add(&v, sizeof v); }
    // The length goes in first so that neighbouring strings cannot run together: "ab" then "c"
    // hashes differently from "a" then "bc".
    Digest& add(std::string_view s) { return add(static_cast<int>(s.size())).add(s.data(), s.size()); }
    Digest& add(const Color& c) { return add(c.r).add(c.g).add(c.b).add(c.a); }
    Digest& add(const Rect& r) { return add(r.x).add(r.y).add(r.w).add(r.h); }
    Digest& add(Point p) { return add(p.x).add(p.y); }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 1469598103934665603ull;
};

Rect unite(const Rect& a, const Rect& b) {
    double l = std::min(a.x, b.x), t = std::min(a.y, b.y);
    return {l, t, std::max(a.right(), b.right()) - l, std::max(a.bottom(), b.bottom()) - t};
}

// Rectangles that only share an edge do not overlap here, so a result has a positive width and
// height.
std::optional<Rect> intersect(const Rect& a, const Rect& b) {
    double l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    double r = std::min(a.right(), b.right()), btm = std::min(a.bottom(), b.bottom());
    if (r <= l || btm <= t) return std::nullopt;
    return Rect{l, t, r - l, btm - t};
}

// A canvas that keeps each operation's digest and stage area instead of drawing it.
class RecordingCanvas : public Canvas {
public:
    explicit RecordingCanvas(DrawList& out) : out_(out) {}

    void save() override { stack_.push_back(state_); }
    void restore() override {
        if (stack_.empty()) return;
        state_ = stack_.back();
        stack_.pop_back();
    }
    void translate(double dx, double dy) override {
        // The offset is in current units and so is scaled first: after scale(2, 2), a translate by
        // 10 moves the origin 20 on the stage.
        state_.tx += dx * state_.sx;
        state_.ty += dy * state_.sy;
    }
    void scale(double sx, double sy) override {
        state_.sx *= sx;
        state_.sy *= sy;
    }
    void setOpacity(double alpha) override { state_.opacity *= alpha; }
    void clip(const Rect& r) override {
        // The clip is fixed in stage coordinates now, so later translate and scale calls do not
        // move it.
        Rect onStage = toStage(r);
        auto kept = state_.clip ? intersect(*state_.clip, onStage) : std::optional<Rect>(onStage);
        // An empty overlap is kept as a zero-sized clip rather than as no clip, so that emit()
        // drops whatever follows until restore().
        state_.clip = kept.value_or(Rect{onStage.x, onStage.y, 0, 0});
    }

    void rect(const Rect& r, Color fill, Color stroke, double strokeWidth) override {
        Digest d;
        // The leading number differs for each kind of operation and keeps apart kinds whose
        // arguments happen to match.
        d.add(1).add(r).add(fill).add(stroke).add(strokeWidth);
        emit(d, r, strokeWidth);
    }
    void roundedRect(const Rect& r, double radius, Color fill, Color stroke, double strokeWidth) override {
        Digest d;
        d.add(2).add(r).add(radius).add(fill).add(stroke).add(strokeWidth);
        emit(d, r, strokeWidth);
    }
    void circle(Point c, double radius, Color fill, Color stroke, double strokeWidth) override {
        Digest d;
        d.add(3).add(c).add(radius).add(fill).add(stroke).add(strokeWidth);
        emit(d, {c.x - radius, c.y - radius, 2 * radius, 2 * radius}, strokeWidth);
    }
    void polyline(const std::vector<Point>& pts, Color color, double width) override {
        if (pts.empty()) return;
        Digest d;
        d.add(4).add(color).add(width);
        Rect box{pts[0].x, pts[0].y, 0, 0};
        for (const auto& p : pts) {
            d.add(p);
            box = unite(box, {p.x, p.y, 0, 0});
        }
        emit(d, box, width);
    }
    void image(const std::string& path, const Rect& r, Color tint, bool greyscale, bool mirrored) override {
        Digest d;
        d.add(5).add(std::string_view(path)).add(r).add(tint).add(greyscale).add(mirrored);
        emit(d, r, 0);
    }
    void text(const std::string& utf8, Point topLeft, const TextStyle& style, Color color) override {
        Digest d;
        d.add(6).add(std::string_view(utf8)).add(topLeft).add(static_cast<int>(style.font)).add(style.size).add(color);
        // No glyph is wider than its font size per byte of its UTF-8 (a CJK character has
        // three), and none reaches further than half a size beyond its line.
        double w = style.size * static_cast<double>(utf8.size());
        // The size passed as stroke width makes emit() add half a size on every side. At scale 1,
        // five ASCII letters of size 20 give a box of 100 by 30, and the margin of 20 / 2 + 1 = 11
        // makes it 122 by 52.
        emit(d, {topLeft.x, topLeft.y, w, style.size * 1.5}, style.size);
    }

private:
    struct State {
        double tx = 0, ty = 0, sx = 1, sy = 1, opacity = 1;
        std::optional<Rect> clip;
    };

    Rect toStage(const Rect& r) const {
        // A negative scale swaps the edges, so both are transformed and then put back in order.
        double x1 = state_.tx + r.x * state_.sx, x2 = state_.tx + r.right() * state_.sx;
        double y1 = state_.ty + r.y * state_.sy, y2 = state_.ty + r.bottom() * state_.sy;
        return {std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)};
    }

    void emit(Digest& d, const Rect& local, double strokeWidth) {
        // The arguments are in local units, so the same call under another transform or opacity
        // must be told apart here.
        d.add(state_.tx).add(state_.ty).add(state_.sx).add(state_.sy).add(state_.opacity);
        if (state_.clip) d.add(*state_.clip);
        Rect area = toStage(local);
        // Half the stroke and a unit of antialiasing on every side.
        double m = strokeWidth * std::max(std::abs(state_.sx), std::abs(state_.sy)) / 2 + 1;
        area = {area.x - m, area.y - m, area.w + 2 * m, area.h + 2 * m};
        if (state_.clip) {
            auto kept = intersect(area, *state_.clip);
            if (!kept) return;  // clipped away: draws nothing
            area = *kept;
        }
        out_.push_back({d.value(), area});
    }

    DrawList& out_;
    State state_;
    std::vector<State> stack_;
};

}  // namespace

DrawList recordDraws(const DisplayObject& root, const Rect& visibleArea) {
    DrawList out;
    RecordingCanvas canvas(out);
    render(root, canvas, visibleArea);
    return out;
}

std::optional<Rect> changedArea(const DrawList& before, const DrawList& after) {
    size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
    if (head == before.size() && head == after.size()) return std::nullopt;
    size_t tail = 0;
    // Stopping at size - head keeps the common end from overlapping the common start. For A A
    // against A, head is 1 and tail stays 0, which leaves the second A as the change.
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
        ++tail;
    }
    std::optional<Rect> area;
    auto add = [&area](const DrawList& list, size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) area = area ? unite(*area, list[i].bounds) : list[i].bounds;
    };
    // The old list gives the places to erase, the new one the places to paint. For A B C D against
    // A X C Y, head is 1 and tail 0, so the unchanged C is included too.
    add(before, head, before.size() - tail);
    add(after, head, after.size() - tail);
    return area;
}

}  // namespace engine
