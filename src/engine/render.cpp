/*
 * Paints the display tree depth first: a node's transform and opacity are set on the canvas, then
 * a group recurses into its children in order and the other kinds issue their drawing calls.
 * Alongside runs a visible rectangle in content units, narrowed by clipping groups, that lets
 * leaves outside it be skipped.
 */
#include "canvas.h"
#include "display_object.h"

namespace engine {

namespace {

void draw(const DisplayObject& o, Canvas& c, const Rect& visible) {
    if (!o.visible || o.alpha <= 0) return;
    Rect bounds = o.contentBounds();
    // A group is not skipped on its own bounds; its children are tested one by one. Both early
    // returns come before save, which keeps save and restore paired.
    if (o.kind() != DisplayObject::Kind::Group && !bounds.intersects(visible)) return;

    c.save();
    c.translate(o.x, o.y);
    c.scale(o.xScale, o.yScale);
    c.setOpacity(o.alpha);
    switch (o.kind()) {
        case DisplayObject::Kind::Group: {
            const auto& g = static_cast<const Group&>(o);
            Rect area = visible;
            if (g.clips) {
                // The canvas clips in the group's own units, whereas area is compared with
                // contentBounds and so is kept in content units.
                c.clip(g.clipRect);
                Rect cb = g.contentBounds();
                double l = std::max(area.x, cb.x), t = std::max(area.y, cb.y);
                double r = std::min(area.right(), cb.right()), b = std::min(area.bottom(), cb.bottom());
                // A clip off to one side can make r - l negative, say 40 - 50; the width then
                // becomes 0.
                area = {l, t, std::max(0.0, r - l), std::max(0.0, b - t)};
            }
            for (const auto& child : g.children()) draw(*child, c, area);
            break;
        }
        case DisplayObject::Kind::Rect: {
            const auto& r = static_cast<const RectShape&>(o);
            c.rect(r.localBounds(), r.fill, r.stroke, r.strokeWidth);
            break;
        }
        case DisplayObject::Kind::RoundedRect: {
            const auto& r = static_cast<const RoundedRect&>(o);
            c.roundedRect(r.localBounds(), r.radius, r.fill, r.stroke, r.strokeWidth);
            break;
        }
        case DisplayObject::Kind::Circle: {
            const auto& ci = static_cast<const Circle&>(o);
            c.circle({0, 0}, ci.radius, ci.fill, ci.stroke, ci.strokeWidth);
            break;
        }
        case DisplayObject::Kind::Line: {
            const auto& l = static_cast<const Line&>(o);
            c.polyline(l.points, l.color, l.width);
            break;
        }
        case DisplayObject::Kind::Image: {
            const auto& im = static_cast<const Image&>(o);
            c.image(im.path, im.localBounds(), im.tint, im.greyscale, im.mirrored);
            break;
        }
        case DisplayObject::Kind::Text: {
            const auto& t = static_cast<const Text&>(o);
            Rect b = t.localBounds();
            const auto& lines = t.lines();
            const auto& widths = t.lineWidths();
            for (size_t i = 0; i < lines.size(); ++i) {
                double lx = b.x;
                // In a box 100 wide, a line of 60 starts 20 in when centred and 40 in when
                // right-aligned.
                if (t.align == Align::Center) lx = b.x + (b.w - widths[i]) / 2;
                if (t.align == Align::Right) lx = b.right() - widths[i];
                c.text(lines[i], {lx, b.y + t.lineHeight() * static_cast<double>(i)}, t.style(), t.color);
            }
            break;
        }
    }
    c.restore();
}

}  // namespace

void render(const DisplayObject& root, Canvas& canvas, const Rect& visibleArea) { draw(root, canvas, visibleArea); }

}  // namespace engine
