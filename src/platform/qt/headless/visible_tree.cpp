/*
 * Flattens the display tree into a list of the leaves a user could see. visibleObjects starts walk
 * with the whole stage as the area; on the way down each group multiplies the alpha and a clipping
 * one narrows the area. visibleTexts filters that list. The results point into the tree, so they
 * hold only while its objects live.
 */
#include "visible_tree.h"

#include "stage.h"

namespace vornicqt {

namespace {
constexpr double kMinAlpha = 0.02;

std::optional<engine::Rect> intersect(const engine::Rect& a, const engine::Rect& b) {
    double l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    double r = std::min(a.right(), b.right()), bt = std::min(a.bottom(), b.bottom());
    // Written so that NaN bounds, which compare false with everything, count as outside.
    if (!(r > l) || !(bt > t)) return std::nullopt;
    return engine::Rect{l, t, r - l, bt - t};
}

void walk(const engine::DisplayObject& o, const engine::Rect& area, double parentAlpha,
          std::vector<VisibleObject>& out) {
    if (!o.visible) return;
    double alpha = parentAlpha * o.alpha;
    if (o.kind() == engine::DisplayObject::Kind::Group) {
        const auto& g = static_cast<const engine::Group&>(o);
        engine::Rect inner = area;
        if (g.clips) {
            // A clipping group with nothing left of its area hides its whole subtree.
            auto c = intersect(area, g.contentBounds());
            if (!c) return;
            inner = *c;
        }
        for (const auto& child : g.children()) walk(*child, inner, alpha, out);
        return;
    }
    // Tested on the product of the whole chain: a group at 0.1 holding an object at 0.1 gives
    // 0.01, which is left out.
    if (alpha <= kMinAlpha) return;
    auto b = intersect(o.contentBounds(), area);
    if (!b) return;
    out.push_back({&o, *b, alpha});
}
}  // namespace

std::string trimmed(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

std::vector<VisibleObject> visibleObjects(const engine::Group& root) {
    std::vector<VisibleObject> out;
    walk(root, {0, 0, engine::Stage::kWidth, engine::Stage::kHeight}, 1.0, out);
    return out;
}

std::vector<std::string> visibleTexts(const engine::Group& root) {
    std::vector<std::string> out;
    for (const auto& v : visibleObjects(root)) {
        if (v.object->kind() == engine::DisplayObject::Kind::Text) {
            // A text of blanks alone still adds an entry, an empty string.
            out.push_back(trimmed(static_cast<const engine::Text*>(v.object)->text()));
        }
    }
    return out;
}

}  // namespace vornicqt
