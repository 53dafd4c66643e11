#pragma once

#include "canvas.h"

namespace vornicweb {

// The engine's Canvas on the page's 2D context; the page maps content units to device
// pixels, so every call here is in content units.
class WebCanvas : public engine::Canvas {
public:
    void save() override;
    void restore() override;
    void translate(double dx, double dy) override;
    void scale(double sx, double sy) override;
    void setOpacity(double alpha) override;
    void clip(const engine::Rect& r) override;
    void rect(const engine::Rect& r, engine::Color fill, engine::Color stroke, double strokeWidth) override;
    void roundedRect(const engine::Rect& r, double radius, engine::Color fill, engine::Color stroke,
                     double strokeWidth) override;
    void circle(engine::Point c, double radius, engine::Color fill, engine::Color stroke, double strokeWidth) override;
    void polyline(const std::vector<engine::Point>& pts, engine::Color color, double width) override;
    void image(const std::string& path, const engine::Rect& r, engine::Color tint, bool greyscale,
               bool mirrored) override;
    void text(const std::string& utf8, engine::Point topLeft, const engine::TextStyle& style,
              engine::Color color) override;
};

}  // namespace vornicweb
