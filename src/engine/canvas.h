#pragma once

#include <string>
#include <vector>

#include "geometry.h"
#include "text_style.h"

namespace engine {

// What the renderer asks of a drawing surface. Coordinates are content units transformed
// by the current translation and scale; the surface maps content units to pixels.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void save() = 0;
    virtual void restore() = 0;
    virtual void translate(double dx, double dy) = 0;
    virtual void scale(double sx, double sy) = 0;
    virtual void setOpacity(double alpha) = 0;  // multiplied into everything drawn
    virtual void clip(const Rect& r) = 0;

    virtual void rect(const Rect& r, Color fill, Color stroke, double strokeWidth) = 0;
    virtual void roundedRect(const Rect& r, double radius, Color fill, Color stroke, double strokeWidth) = 0;
    virtual void circle(Point c, double radius, Color fill, Color stroke, double strokeWidth) = 0;
    virtual void polyline(const std::vector<Point>& pts, Color color, double width) = 0;
    virtual void image(const std::string& path, const Rect& r, Color tint, bool greyscale, bool mirrored) = 0;
    // One line of text with its top-left corner at `topLeft`.
    virtual void text(const std::string& utf8, Point topLeft, const TextStyle& style, Color color) = 0;
};

class DisplayObject;
// Draws a subtree; the visible area (content units) lets it skip what lies outside.
void render(const DisplayObject& root, Canvas& canvas, const Rect& visibleArea);

}  // namespace engine
