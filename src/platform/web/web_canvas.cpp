/*
 * Forwards drawing calls to the page's vw_ functions, turning engine types into plain numbers,
 * pointers and C strings. The class declares no fields, so transform, opacity and clip live on the
 * page's side, and the order of calls decides what they affect. Shapes, images and text hand their
 * colours over as four doubles.
 */
#include "web_canvas.h"

#include "web_js.h"

namespace vornicweb {

namespace {
// Gives a colour an address to pass; the array lives on the caller's stack, just long enough for
// the call.
struct Rgba {
    double v[4];
    explicit Rgba(engine::Color c) : v{c.r, c.g, c.b, c.a} {}
};
}  // namespace

void WebCanvas::save() { vw_save(); }
void WebCanvas::restore() { vw_restore(); }
void WebCanvas::translate(double dx, double dy) { vw_translate(dx, dy); }
void WebCanvas::scale(double sx, double sy) { vw_scale(sx, sy); }
void WebCanvas::setOpacity(double alpha) { vw_opacity(alpha); }
void WebCanvas::clip(const engine::Rect& r) { vw_clip(r.x, r.y, r.w, r.h); }

void WebCanvas::rect(const engine::Rect& r, engine::Color fill, engine::Color stroke, double strokeWidth) {
    Rgba f(fill), s(stroke);
    vw_rect(r.x, r.y, r.w, r.h, 0, f.v, s.v, strokeWidth);
}

void WebCanvas::roundedRect(const engine::Rect& r, double radius, engine::Color fill, engine::Color stroke,
                            double strokeWidth) {
    Rgba f(fill), s(stroke);
    // The radius is held to half the shorter side and never below zero: 30 on a 100 by 40 box
    // becomes 20.
    double rad = std::min({radius, r.w / 2, r.h / 2});
    vw_rect(r.x, r.y, r.w, r.h, std::max(0.0, rad), f.v, s.v, strokeWidth);
}

void WebCanvas::circle(engine::Point c, double radius, engine::Color fill, engine::Color stroke, double strokeWidth) {
    Rgba f(fill), s(stroke);
    vw_circle(c.x, c.y, radius, f.v, s.v, strokeWidth);
}

// Fewer than two points draw nothing. Points are flattened to x, y pairs, and the count passed is
// of points: three points give six doubles and a count of 3.
void WebCanvas::polyline(const std::vector<engine::Point>& pts, engine::Color color, double width) {
    if (pts.size() < 2) return;
    std::vector<double> xy;
    xy.reserve(pts.size() * 2);
    for (auto p : pts) xy.push_back(p.x), xy.push_back(p.y);
    Rgba c(color);
    vw_polyline(xy.data(), static_cast<int>(pts.size()), c.v, width);
}

void WebCanvas::image(const std::string& path, const engine::Rect& r, engine::Color tint, bool greyscale,
                      bool mirrored) {
    Rgba t(tint);
    vw_image(path.c_str(), r.x, r.y, r.w, r.h, t.v, greyscale ? 1 : 0, mirrored ? 1 : 0);
}

void WebCanvas::text(const std::string& utf8, engine::Point topLeft, const engine::TextStyle& style,
                     engine::Color color) {
    if (utf8.empty()) return;
    Rgba c(color);
    // The font crosses as its enum number, so reordering engine::Font changes what the page
    // receives.
    vw_text(utf8.c_str(), topLeft.x, topLeft.y, static_cast<int>(style.font), style.size, c.v);
}

}  // namespace vornicweb
