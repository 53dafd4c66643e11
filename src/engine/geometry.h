/*
 * Plain value types for positions, sizes, rectangles and colours, with the small arithmetic
 * helpers that placing and painting rely on.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

struct Point {
    double x = 0;
    double y = 0;
};

inline double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

struct Size {
    double w = 0;
    double h = 0;
};

struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    // All four edges count as inside, so a point at x + w is a hit, whereas intersects rejects
    // rectangles that merely share an edge.
    bool contains(Point p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    bool intersects(const Rect& o) const {
        return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
    }
};

// Channels are fractions from 0 to 1.
struct Color {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    static Color grey(double v, double alpha = 1) { return {v, v, v, alpha}; }
    static Color rgb255(int r, int g, int b, double alpha = 1) {
        return {r / 255.0, g / 255.0, b / 255.0, alpha};
    }
    Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
    // Clamped at the top only, with alpha kept: 0.6 scaled by 2 gives 1, not 1.2.
    Color scaled(double f) const {
        return {std::min(1.0, r * f), std::min(1.0, g * f), std::min(1.0, b * f), a};
    }
    bool operator==(const Color&) const = default;
};

}  // namespace engine
