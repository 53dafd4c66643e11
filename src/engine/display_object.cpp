/*
 * Implements the display tree: coordinate mapping, bounds, ownership of children, deferred
 * deletion and text layout. A group owns its children, and each child points back to its parent;
 * insert() and release() keep the two in step. Removed objects go to the graveyard found at the
 * top of their tree and live until it is flushed. Texts measure themselves on construction, so a
 * measurer must be on loan to the thread before one is built.
 */
#include "display_object.h"

#include "accessibility.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {
struct Loan {
    const void* lender;
    const TextMeasurer* measurer;
};
// Stages may end in any order: each takes back its own loan only.
thread_local std::vector<Loan> tLoans;
}  // namespace

void Graveyard::bury(std::unique_ptr<DisplayObject> obj) {
    if (obj) dead_.push_back(std::move(obj));
}

void Graveyard::flush() {
    // Deleting may bury more (a destructor removing siblings), so loop until settled.
    while (!dead_.empty()) {
        // The list is moved out first, so that a destructor calling bury() appends to dead_ and
        // not to the vector being destroyed.
        auto dead = std::move(dead_);
        dead_.clear();
        dead.clear();
    }
}

DisplayObject::DisplayObject() = default;
// Defined here because the header only forward-declares Accessibility, and its unique_ptr needs
// the complete type to delete it.
DisplayObject::~DisplayObject() = default;

void DisplayObject::removeSelf() {
    if (!parent_) return;
    // Looked up before release(), which sets parent_ to null.
    Graveyard& graveyard = parent_->graveyardOfTree();
    graveyard.bury(parent_->release(*this));
}

// Works outwards, scaling and then offsetting at each level. A local x of 10 in an object at 5
// with scale 2 becomes 25, and a parent at 100 with scale 1 makes it 125.
Point DisplayObject::localToContent(Point p) const {
    for (const DisplayObject* o = this; o; o = o->parent_) {
        p = {o->x + p.x * o->xScale, o->y + p.y * o->yScale};
    }
    return p;
}

Point DisplayObject::contentToLocal(Point p) const {
    std::vector<const DisplayObject*> chain;
    for (const DisplayObject* o = this; o; o = o->parent_) chain.push_back(o);
    // Undoes the outermost transform first, the reverse of localToContent(): 125 becomes 25, then
    // (25 - 5) / 2 = 10.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const DisplayObject* o = *it;
        // A scale of 0 has no inverse and is treated as 1 to avoid dividing by zero.
        p = {(p.x - o->x) / (o->xScale == 0 ? 1 : o->xScale), (p.y - o->y) / (o->yScale == 0 ? 1 : o->yScale)};
    }
    return p;
}

Rect DisplayObject::contentBounds() const {
    Rect b = localBounds();
    // Two opposite corners are enough because the transforms only move and scale; a negative scale
    // may swap them.
    Point a = localToContent({b.x, b.y});
    Point c = localToContent({b.right(), b.bottom()});
    return {std::min(a.x, c.x), std::min(a.y, c.y), std::abs(c.x - a.x), std::abs(c.y - a.y)};
}

double DisplayObject::effectiveAlpha() const {
    double a = 1;
    for (const DisplayObject* o = this; o; o = o->parent_) a *= o->alpha;
    return a;
}

bool DisplayObject::effectivelyVisible(double minAlpha) const {
    for (const DisplayObject* o = this; o; o = o->parent_) {
        if (!o->visible) return false;
    }
    return effectiveAlpha() > minAlpha;
}

Rect Group::localBounds() const {
    bool any = false;
    Rect out;
    for (const auto& c : children_) {
        Rect b = c->localBounds();
        Rect t{c->x + b.x * c->xScale, c->y + b.y * c->yScale, b.w * c->xScale, b.h * c->yScale};
        // A mirrored child has a negative extent: x 50 with width -20 becomes x 30 with width 20.
        if (t.w < 0) t.x += t.w, t.w = -t.w;
        if (t.h < 0) t.y += t.h, t.h = -t.h;
        if (!any) {
            out = t;
            any = true;
        } else {
            double l = std::min(out.x, t.x), tp = std::min(out.y, t.y);
            double r = std::max(out.right(), t.right()), bt = std::max(out.bottom(), t.bottom());
            out = {l, tp, r - l, bt - tp};
        }
    }
    // A clipping group is as large as its clip rectangle, however little or much its children
    // cover.
    if (clips) return clipRect;
    return out;
}

DisplayObject& Group::insert(std::unique_ptr<DisplayObject> obj, int index) {
    if (!obj) throw std::invalid_argument("Group::insert: null object");
    if (obj->parent_) throw std::logic_error("Group::insert: object already has a parent");
    obj->parent_ = this;
    DisplayObject& ref = *obj;
    if (index < 0 || index >= static_cast<int>(children_.size())) {
        children_.push_back(std::move(obj));
    } else {
        children_.insert(children_.begin() + index, std::move(obj));
    }
    return ref;
}

// The index applies after the child has left its old place. Within one group [A, B, C], adopting A
// at 1 gives [B, A, C]. An object without a parent is left alone, since no group owns it.
void Group::adopt(DisplayObject& child, int index) {
    Group* from = child.parent_;
    if (!from) return;
    insert(from->release(child), index);
}

// Hands ownership to the caller, or returns null when the object is not a direct child.
std::unique_ptr<DisplayObject> Group::release(DisplayObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) return nullptr;
    auto out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    return out;
}

// The children are detached at once but only buried, so a handler running on one of them can
// finish.
void Group::clear() {
    Graveyard& graveyard = graveyardOfTree();
    auto children = std::move(children_);
    children_.clear();
    for (auto& c : children) {
        c->parent_ = nullptr;
        graveyard.bury(std::move(c));
    }
}

Graveyard& Group::graveyardOfTree() {
    Group* top = this;
    while (top->parent_) top = top->parent_;
    if (top->graveyard_) return *top->graveyard_;
    if (!top->ownGraveyard_) top->ownGraveyard_ = std::make_unique<Graveyard>();
    return *top->ownGraveyard_;
}

void Group::toFront(DisplayObject& child) {
    if (child.parent_ != this) return;
    insert(release(child));
}

Rect Line::localBounds() const {
    if (points.empty()) return {};
    double l = points[0].x, t = points[0].y, r = l, b = t;
    for (auto p : points) {
        l = std::min(l, p.x), t = std::min(t, p.y), r = std::max(r, p.x), b = std::max(b, p.y);
    }
    // Half the line width is added on each side: points (0, 0) and (10, 0) with width 2 give {-1,
    // -1, 12, 2}.
    return {l - width / 2, t - width / 2, r - l + width, b - t + width};
}

// The measurer is chosen once, here; later layouts keep using it even if another stage has lent
// its own since, so it must outlive the text.
Text::Text(std::string text, double x_, double y_, TextStyle style, double wrapWidth)
    : text_(std::move(text)), style_(style), wrapWidth_(wrapWidth), measurer_(&currentMeasurer()) {
    x = x_, y = y_;
    relayout();
}

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    relayout();
}

void Text::setStyle(TextStyle style) {
    style_ = style;
    relayout();
}

void Text::setFontSize(double size) {
    style_.size = size;
    relayout();
}

void Text::setWrapWidth(double w) {
    wrapWidth_ = w;
    relayout();
}

Rect Text::localBounds() const { return {-anchorX * size_.w, -anchorY * size_.h, size_.w, size_.h}; }

void Text::lendMeasurer(const void* lender, const TextMeasurer* m) { tLoans.push_back({lender, m}); }

void Text::endLoan(const void* lender) {
    std::erase_if(tLoans, [lender](const Loan& l) { return l.lender == lender; });
}

const TextMeasurer& Text::currentMeasurer() {
    if (tLoans.empty()) throw std::logic_error("Text: no stage to measure text with");
    return *tLoans.back().measurer;
}

// Rebuilds all layout results from text, style and wrap width, so each setter that changes one of
// these has to call it. lineWidths_ stays parallel to lines_.
void Text::relayout() {
    const TextMeasurer& m = *measurer_;
    lines_ = wrapText(text_, wrapWidth_, style_, m);
    lineHeight_ = m.lineHeight(style_);
    lineWidths_.clear();
    double w = 0;
    for (const auto& l : lines_) {
        lineWidths_.push_back(m.width(style_, l));
        w = std::max(w, lineWidths_.back());
    }
    // A wrapped block is as wide as asked, so that alignment inside it means something.
    if (wrapWidth_ > 0) w = wrapWidth_;
    // A text without lines still takes the height of one.
    size_ = {w, lineHeight_ * static_cast<double>(std::max<size_t>(1, lines_.size()))};
}

}  // namespace engine
