/*
 * Turns the stage's display objects into the tree of nodes a screen reader works with, checks that
 * tree for unnamed or small controls, and lets a reader activate an object. In accessibleTree,
 * topModal decides whether the whole stage or only a dialog and what lies above it is read,
 * Walker::collect makes the nodes, sortReadingOrder orders them, and the focus is marked last. The
 * tree and the tap test in activateAccessible both take roles from defaultRole, so they agree on
 * what an object is. A tree is a snapshot: its nodes point at live objects and go stale as the
 * screen changes.
 */
#include "accessibility.h"

#include <algorithm>
#include <cmath>

#include "native_control.h"
#include "stage.h"
#include "widgets/button.h"
#include "widgets/scroll_view.h"
#include "widgets/table_view.h"
#include "widgets/text_button.h"

namespace engine {

// Makes the record on first use. Code that only reads goes through accessibilityIfSet, which can
// give null, so that looking at an object does not allocate a record for it.
Accessibility& DisplayObject::accessibility() {
    if (!access_) access_ = std::make_unique<Accessibility>();
    return *access_;
}

// The switch has no default, so a compiler that warns about unhandled enum values points here when
// a Role is added. "?" is left for values outside the enum.
const char* roleName(Role role) {
    switch (role) {
        case Role::Auto: return "auto";
        case Role::StaticText: return "static text";
        case Role::Button: return "button";
        case Role::CheckBox: return "check box";
        case Role::RadioButton: return "radio button";
        case Role::List: return "list";
        case Role::ListItem: return "list item";
        case Role::Heading: return "heading";
        case Role::Image: return "image";
        case Role::Hidden: return "hidden";
        case Role::Group: return "group";
        case Role::ScrollArea: return "scroll area";
        case Role::Dialog: return "dialog";
        case Role::TextInput: return "text input";
        case Role::WebPage: return "web page";
        case Role::Window: return "window";
    }
    return "?";
}

// Holds the same roles as isControlRole below; change both together, or the name and size checks
// disagree with the tap test. A ListItem counts even when the row takes no tap.
bool AccessibleNode::isControl() const {
    switch (role) {
        case Role::Button:
        case Role::CheckBox:
        case Role::RadioButton:
        case Role::ListItem:
        case Role::TextInput:
        case Role::WebPage: return true;
        default: return false;
    }
}

namespace {

// Compared with the product of the alphas from the top down, not with one object's own: a group at
// 0.1 inside another at 0.1 gives 0.01 and is left out.
constexpr double kMinAlpha = 0.02;

bool takesTouches(const DisplayObject& o) { return static_cast<bool>(o.onTouch) || static_cast<bool>(o.onTap); }

// A row is a direct child of the table's content group, which puts the table two parents up.
// Comparing with content() keeps out groups that lie elsewhere in the table. The cast only lets
// content() be called on a const table; nothing but the address is used.
bool isTableRow(const DisplayObject& o) {
    const Group* content = o.parent();
    if (!content || !content->parent()) return false;
    auto* table = dynamic_cast<const TableView*>(content->parent());
    return table && &const_cast<TableView*>(table)->content() == content;
}

// The role an object has when nobody set one.
Role defaultRole(const DisplayObject& o) {
    // A role set on the object wins over every default below, so Hidden also removes something
    // that takes touches.
    if (auto* a = o.accessibilityIfSet(); a && a->role != Role::Auto) return a->role;
    switch (o.kind()) {
        case DisplayObject::Kind::Text:
            return dynamic_cast<const TextButton*>(&o) ? Role::Button : Role::StaticText;
        case DisplayObject::Kind::Image: {
            auto* a = o.accessibilityIfSet();
            // The name is tested before the touches, so a named image stays an Image even when it
            // can be tapped. To be read as a button it needs that role set.
            if (a && !a->name.empty()) return Role::Image;
            return takesTouches(o) ? Role::Button : Role::Hidden;
        }
        case DisplayObject::Kind::Group:
            // The order matters: particular widgets come before the general tests. TableView is
            // asked before ScrollView, so a table that is also a scroll view is still a List, and
            // a row with a touch handler is a ListItem, not a Button.
            if (dynamic_cast<const Button*>(&o)) return Role::Button;
            if (dynamic_cast<const TextBox*>(&o)) return Role::TextInput;
            if (dynamic_cast<const WebPage*>(&o)) return Role::WebPage;
            if (dynamic_cast<const TableView*>(&o)) return Role::List;
            if (dynamic_cast<const ScrollView*>(&o)) return Role::ScrollArea;
            if (static_cast<const Group&>(o).modal()) return Role::Dialog;
            if (isTableRow(o)) return Role::ListItem;
            return takesTouches(o) ? Role::Button : Role::Auto;
        default: return takesTouches(o) ? Role::Button : Role::Auto;
    }
}

// Leaves are read as one: everything inside gives them their name, nothing inside is a node.
bool isLeaf(Role r) {
    return r == Role::Button || r == Role::CheckBox || r == Role::RadioButton || r == Role::Image ||
           r == Role::TextInput || r == Role::WebPage;
}
// These take the plain texts inside them as their name; controls inside stay nodes.
bool namesFromTexts(Role r) { return r == Role::ListItem || r == Role::Heading || r == Role::StaticText; }

// Makes each run of blanks one space and leaves none at the ends: "  a \n b " gives "a b". A space
// is written only once another character follows, which drops a trailing one. Going byte by byte
// is fine for UTF-8, where these four values never occur inside a longer character.
std::string squeezed(const std::string& s) {
    std::string out;
    bool space = false;
    for (char c : s) {
        if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
            space = !out.empty();
            continue;
        }
        if (space) out += ' ';
        space = false;
        out += c;
    }
    return out;
}

// Rectangles that do not meet, or only touch, give a width or height of 0, never a negative one.
// Callers test the size; x and y mean nothing then.
Rect intersection(const Rect& a, const Rect& b) {
    double l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    double r = std::min(a.right(), b.right()), btm = std::min(a.bottom(), b.bottom());
    return {l, t, std::max(0.0, r - l), std::max(0.0, btm - t)};
}

// Comparisons with NaN are false, which would break the ordering that std::stable_sort relies on,
// so collect drops such objects before they become nodes.
bool finite(const Rect& r) { return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) && std::isfinite(r.h); }

Rect stageArea() { return {0, 0, Stage::kWidth, Stage::kHeight}; }

// The area of the stage in which an object's children can be seen: the stage cut by every
// clipping group from the object up.
Rect clipFor(const DisplayObject* o) {
    Rect clip = stageArea();
    for (; o; o = o->parent()) {
        auto* g = dynamic_cast<const Group*>(o);
        if (!g || !g->clips) continue;
        // Two opposite corners are converted and then put in order with min and abs, so a mirrored
        // group still gives a rectangle with a positive size.
        Point a = g->localToContent({g->clipRect.x, g->clipRect.y});
        Point c = g->localToContent({g->clipRect.right(), g->clipRect.bottom()});
        clip = intersection(clip, {std::min(a.x, c.x), std::min(a.y, c.y), std::abs(c.x - a.x), std::abs(c.y - a.y)});
    }
    return clip;
}

void joinText(std::string& into, const std::string& text) {
    std::string t = squeezed(text);
    if (t.empty()) return;
    if (!into.empty()) into += ' ';
    into += t;
}

// Reading order: lines from the top, each from the left. An item joins a line when its
// middle lies within the line's first item.
void sortReadingOrder(std::vector<AccessibleNode>& nodes) {
    if (nodes.size() < 2) return;
    std::stable_sort(nodes.begin(), nodes.end(),
                     [](const AccessibleNode& a, const AccessibleNode& b) { return a.bounds.y < b.bounds.y; });
    std::vector<AccessibleNode> out;
    out.reserve(nodes.size());
    size_t i = 0;
    while (i < nodes.size()) {
        // With a first item at y 100 and 20 high, an item at y 110 and 16 high has its middle at
        // 118 and joins the line; one at y 115 has it at 123, past 120, and starts the next.
        // Measuring against the first item alone keeps a staircase of items from growing into one
        // line.
        const Rect first = nodes[i].bounds;
        size_t j = i + 1;
        while (j < nodes.size()) {
            double mid = nodes[j].bounds.y + nodes[j].bounds.h / 2;
            if (mid > first.bottom()) break;
            ++j;
        }
        std::stable_sort(nodes.begin() + static_cast<long>(i), nodes.begin() + static_cast<long>(j),
                         [](const AccessibleNode& a, const AccessibleNode& b) { return a.bounds.x < b.bounds.x; });
        for (size_t k = i; k < j; ++k) out.push_back(std::move(nodes[k]));
        i = j;
    }
    // A control that holds a sibling whole is a backdrop (a tap outside a panel closes it):
    // read after what lies on it.
    auto holdsAnother = [&out](const AccessibleNode& n) {
        if (!n.isControl()) return false;
        for (const auto& o : out) {
            if (&o == &n) continue;
            const Rect& b = o.bounds;
            // Equal bounds count as holding, so two sibling controls with the same bounds both go
            // to the back, in the order they had.
            if (n.bounds.x <= b.x && n.bounds.y <= b.y && n.bounds.right() >= b.right() && n.bounds.bottom() >= b.bottom()) return true;
        }
        return false;
    };
    std::vector<bool> isBackdrop;
    // Decided for all nodes while the list is still whole; the moves below then look only at the
    // flags.
    for (const auto& n : out) isBackdrop.push_back(holdsAnother(n));
    std::vector<AccessibleNode> front, back;
    for (size_t k = 0; k < out.size(); ++k) (isBackdrop[k] ? back : front).push_back(std::move(out[k]));
    for (auto& n : back) front.push_back(std::move(n));
    nodes = std::move(front);
}

// Walks the objects depth first. A call appends one node for its object, or the nodes of its
// children when the object has no role of its own, or nothing. parentAlpha is the product of the
// alphas above the object, and clip the part of the stage in which it can be seen.
struct Walker {
    // Texts gathered for the name of the nearest node that reads its texts, or nullptr.
    void collect(const DisplayObject& o, double parentAlpha, const Rect& clip, std::vector<AccessibleNode>& out,
                 std::string* gather) {
        if (!o.visible) return;
        double alpha = parentAlpha * o.alpha;
        if (alpha <= kMinAlpha) return;
        Rect bounds = o.contentBounds();
        if (!finite(bounds)) return;
        Role role = defaultRole(o);
        if (role == Role::Hidden) return;
        const Accessibility* a = o.accessibilityIfSet();
        auto* group = dynamic_cast<const Group*>(&o);
        Rect inner = clip;
        // A group's own clip cuts only its children; whether the group itself is offscreen is
        // judged by the outer clip.
        if (group && group->clips) inner = intersection(clip, clipFor(group));

        if (role == Role::Auto) {
            // A plain group or shape: its children join the parent's.
            if (group) {
                // gather is passed on, so a text nested in plain groups inside a button still
                // reaches the button's name.
                for (const auto& child : group->children()) collect(*child, alpha, inner, out, gather);
            }
            return;
        }
        if (role == Role::StaticText && o.kind() == DisplayObject::Kind::Text && !(a && !a->name.empty())) {
            const auto& text = static_cast<const Text&>(o).text();
            // With a name being gathered, a plain text goes into it and makes no node. A text
            // given an accessibility name skips this and becomes a node.
            if (gather) {
                joinText(*gather, text);
                return;
            }
        }

        AccessibleNode node;
        node.object = &o;
        node.life = o.lifeToken();
        node.role = role;
        node.bounds = bounds;
        // Offscreen means that the part in view has no area, so one side of 0 is enough. The node
        // stays in the tree with its full bounds.
        Rect seen = intersection(bounds, clip);
        node.states.offscreen = seen.w <= 0 && seen.h <= 0 ? true : (seen.w <= 0 || seen.h <= 0);
        if (a) {
            node.name = squeezed(a->name);
            node.description = a->description;
            node.states.checked = a->checked;
            node.states.disabled = a->disabled;
            node.states.selected = a->selected;
        }
        // A widget's enabled flag is merged in, so a screen that disables a button need not set
        // the accessibility flag too. This can only add the disabled state, not lift one set by
        // hand.
        if (auto* b = dynamic_cast<const Button*>(&o); b && !b->enabled) node.states.disabled = true;
        if (auto* t = dynamic_cast<const TextButton*>(&o); t && !t->enabled) node.states.disabled = true;

        std::string texts;
        if (o.kind() == DisplayObject::Kind::Text) joinText(texts, static_cast<const Text&>(o).text());
        if (group) {
            if (isLeaf(role)) {
                // The children of a leaf are walked only for their texts; nodes made on the way
                // are thrown away. The texts of a control nested in the leaf go to that control's
                // own name and are dropped with it.
                std::vector<AccessibleNode> dropped;
                for (const auto& child : group->children()) collect(*child, alpha, inner, dropped, &texts);
            } else {
                // A null gather makes the texts inside nodes of their own, as in a list or panel;
                // a list item, heading or static text takes them as its name instead.
                std::string* mine = namesFromTexts(role) ? &texts : nullptr;
                for (const auto& child : group->children()) collect(*child, alpha, inner, node.children, mine);
                sortReadingOrder(node.children);
            }
        }
        // Gathered texts are only a fallback: a name set on the object is kept.
        if (node.name.empty()) node.name = squeezed(texts);
        out.push_back(std::move(node));
    }
};

// Finds the dialog that counts, or null. Later children are drawn above earlier ones, so the last
// match wins, and a dialog nested in another wins over the one around it. A group that is not
// visible is skipped with everything inside it.
const Group* topModal(const Group& g) {
    const Group* found = nullptr;
    for (const auto& child : g.children()) {
        auto* group = dynamic_cast<const Group*>(child.get());
        if (!group || !group->visible || group->alpha <= 0) continue;
        // A group the app calls a dialog hides what lies below it from a screen reader,
        // whether or not it also stops touches there.
        auto* a = group->accessibilityIfSet();
        // One moved (mostly) off the stage, sliding away, hides nothing.
        Rect b = group->contentBounds();
        Rect seen = intersection(b, stageArea());
        // More than a quarter of the area must be on the stage. A 300 by 400 panel with a strip 60
        // wide still showing has 24000 of its 120000 square units in view, under the needed 30000,
        // so the screen below is read again. A group without area does not count either.
        bool onStage = finite(b) && seen.w * seen.h > 0.25 * b.w * b.h;
        if ((group->modal() || (a && a->role == Role::Dialog)) && onStage) found = group;
        if (auto* inner = topModal(*group)) found = inner;
    }
    return found;
}

// done ends the search at the first match, so at most one node is marked.
void markFocus(AccessibleNode& node, const DisplayObject* target, bool& done) {
    if (done) return;
    if (node.object == target) {
        node.states.focused = true;
        done = true;
        return;
    }
    for (auto& c : node.children) markFocus(c, target, done);
}

bool contains(const AccessibleNode& node, const DisplayObject* target) {
    if (node.object == target) return true;
    for (const auto& c : node.children)
        if (contains(c, target)) return true;
    return false;
}

// where carries the nearest named ancestor down; a node without a name hands on the one it was
// given. An unnamed button at 12.4, 80 whose object is called heart gives: button@12,80 (heart) in
// "Home".
void listUnnamed(const AccessibleNode& node, const std::string& where, std::vector<std::string>& out) {
    if (node.isControl() && node.name.empty()) {
        char pos[64];
        std::snprintf(pos, sizeof pos, "@%.0f,%.0f", node.bounds.x, node.bounds.y);
        std::string line = std::string(roleName(node.role)) + pos;
        if (node.object && !node.object->name.empty()) line += " (" + node.object->name + ")";
        out.push_back(line + " in \"" + where + "\"");
    }
    const std::string& inner = node.name.empty() ? where : node.name;
    for (const auto& c : node.children) listUnnamed(c, inner, out);
}

bool isControlRole(Role r) {
    return r == Role::Button || r == Role::CheckBox || r == Role::RadioButton || r == Role::ListItem ||
           r == Role::TextInput || r == Role::WebPage;
}

// A tap at p reaches the object itself, not a control of its own inside it (a row's heart).
bool reachesItself(Stage& stage, const DisplayObject& obj, Point p) {
    auto hits = stage.touches().hitTest(p, [](const DisplayObject& o) { return takesTouches(o); });
    if (hits.empty()) return false;
    bool leaf = isLeaf(defaultRole(obj));
    // Climbs from the first object hit towards the root. Meeting obj means the tap is its own,
    // while meeting another control first means that one would take it. A leaf skips the second
    // test, as whatever lies inside it belongs to it.
    for (const DisplayObject* h = hits.front(); h; h = h->parent()) {
        if (h == &obj) return true;
        if (!leaf && isControlRole(defaultRole(*h))) return false;
    }
    return false;
}

}  // namespace

std::string accessibleScreenName(Stage& stage) {
    if (Group* view = stage.scenes().currentView()) {
        if (auto* a = view->accessibilityIfSet(); a && !a->name.empty()) return squeezed(a->name);
    }
    return stage.scenes().currentName();
}

AccessibleNode accessibleTree(Stage& stage) {
    AccessibleNode root;
    root.object = &stage.root();
    root.life = stage.root().lifeToken();
    root.role = Role::Window;
    root.bounds = stageArea();
    root.name = accessibleScreenName(stage);

    Walker walker;
    const Group* modal = topModal(stage.root());
    if (!modal) {
        for (const auto& layer : stage.root().children()) {
            std::vector<AccessibleNode> part;
            walker.collect(*layer, 1, stageArea(), part, nullptr);
            // Each layer is sorted by itself and then appended, so a later layer is read after the
            // screen even when its items stand higher up.
            sortReadingOrder(part);
            for (auto& n : part) root.children.push_back(std::move(n));
        }
    } else {
        // The dialog, then whatever is drawn above it (a toast).
        double alpha = modal->parent() ? modal->parent()->effectiveAlpha() : 1;
        // The walk starts in the middle of the stage's tree, so the alpha and clip that collect
        // would have inherited are taken from the dialog's parent. Its own alpha would otherwise
        // count twice.
        walker.collect(*modal, alpha, clipFor(modal->parent()), root.children, nullptr);
        // Climbs from the dialog to the root and at each level takes only the siblings after the
        // one on the path, which are drawn over it. These are not sorted in with the dialog, so it
        // stays first.
        for (const DisplayObject* o = modal; o->parent(); o = o->parent()) {
            const Group* parent = o->parent();
            bool after = false;
            for (const auto& sib : parent->children()) {
                if (sib.get() == o) {
                    after = true;
                    continue;
                }
                if (after) walker.collect(*sib, parent->effectiveAlpha(), clipFor(parent), root.children, nullptr);
            }
        }
    }
    if (DisplayObject* f = accessibleFocus(stage)) {
        // The nearest object at or above the focus that is a node.
        for (const DisplayObject* o = f; o; o = o->parent()) {
            // The focus may be on an object without a node, such as a text inside a button; the
            // climb then ends at the button. Stopping at the root keeps the window itself from
            // being marked.
            if (o == &stage.root()) break;
            if (contains(root, o)) {
                bool done = false;
                markFocus(root, o, done);
                break;
            }
        }
    }
    return root;
}

std::vector<std::string> unnamedControls(const AccessibleNode& root) {
    std::vector<std::string> out;
    listUnnamed(root, root.name, out);
    return out;
}

namespace {

// node points into the tree being checked, so the tree must outlive the list of targets.
struct Target {
    const AccessibleNode* node;
    bool inlineWord;
};

void collectTargets(const AccessibleNode& n, bool insideText, std::vector<Target>& out) {
    if (n.isControl() && !n.states.offscreen) out.push_back({&n, insideText});
    // Only the direct parent decides: a control right under a static text node is an inline word,
    // while anything deeper is judged by its own parent.
    for (const auto& c : n.children) collectTargets(c, n.role == Role::StaticText, out);
}

}  // namespace

std::vector<std::string> smallControls(const AccessibleNode& root, double side) {
    std::vector<Target> targets;
    collectTargets(root, false, targets);
    std::vector<std::string> out;
    const double eps = 0.01;
    for (const auto& t : targets) {
        const Rect& b = t.node->bounds;
        // eps forgives rounding: a side of 23.995 passes for 24.
        if ((b.w >= side - eps && b.h >= side - eps) || t.inlineWord) continue;
        // A 16 by 16 control at 100,100 gets a 24 unit square from 96,96 to 120,120. A neighbour
        // in the same row that begins at x 118 cuts into it and the control is listed; one at x
        // 130 does not.
        Rect square{b.x + b.w / 2 - side / 2, b.y + b.h / 2 - side / 2, side, side};
        bool spaced = true;
        for (const auto& other : targets) {
            const Rect& o = other.node->bounds;
            // A backdrop that holds the whole control (a tap outside a panel) is no neighbour.
            bool holds = o.x <= b.x && o.y <= b.y && o.right() >= b.right() && o.bottom() >= b.bottom();
            if (other.node != t.node && !holds && square.intersects(o)) spaced = false;
        }
        if (spaced) continue;
        char size[48];
        std::snprintf(size, sizeof size, " %.1fx%.1f", b.w, b.h);
        out.push_back(std::string(roleName(t.node->role)) + " \"" + t.node->name + "\"" + size);
    }
    return out;
}

void scrollIntoView(DisplayObject& obj) {
    for (Group* g = obj.parent(); g; g = g->parent()) {
        auto* view = dynamic_cast<ScrollView*>(g);
        if (!view) continue;
        // Measured again for each view, from the inside out, since scrolling an inner view has
        // moved the object. Only the vertical position is adjusted.
        Rect b = obj.contentBounds();
        Point topLeft = view->localToContent({0, 0});
        Point bottomRight = view->localToContent({view->width(), view->height()});
        double top = topLeft.y, bottom = bottomRight.y;
        if (!finite(b)) return;
        double dy = 0;
        // Taller than the view: its top shows.
        if (b.y < top || b.h >= bottom - top) {
            dy = top - b.y;
        } else if (b.bottom() > bottom) {
            // In a view from 100 to 400, an object from 380 to 430 needs a dy of -30; one that
            // starts at 80 gets +20 from the branch above.
            dy = bottom - b.bottom();
        }
        if (dy != 0) {
            // dy is in stage units but the content position is in the view's own, hence the
            // division: a view 300 high shown 600 high has scale 2, so -30 becomes -15. A view
            // without height gives scale 0, and dy is then used as it is.
            double scale = (bottomRight.y - topLeft.y) / std::max(1e-9, view->height());
            Point p = view->contentPosition();
            view->setContentPosition({p.x, p.y + dy / (scale == 0 ? 1 : scale)});
        }
    }
}

bool activateAccessible(Stage& stage, DisplayObject& obj) {
    if (!obj.effectivelyVisible(kMinAlpha)) return false;
    // Comes before the visible part is measured below, as the tap has to land where the object is
    // after scrolling.
    scrollIntoView(obj);
    const Accessibility* a = obj.accessibilityIfSet();
    if (a && a->activate) {
        // Run from a copy, since the action may remove the object and with it the stored function
        // that is running. For the same reason obj is not used afterwards.
        auto action = a->activate;
        action();
        stage.settle();
        return true;
    }
    Rect seen = intersection(obj.contentBounds(), clipFor(obj.parent()));
    if (seen.w <= 0 || seen.h <= 0) return false;
    // The middle, else a point along the middle line that no inner control covers.
    Point at{seen.x + seen.w / 2, seen.y + seen.h / 2};
    // For a visible part 300 wide from x 10 this tries 160, then 55, 100 and 25, and so on. If no
    // point reaches the object itself, the tap still goes to the middle.
    for (double f : {0.5, 0.15, 0.3, 0.05, 0.7, 0.85, 0.95}) {
        Point p{seen.x + seen.w * f, seen.y + seen.h / 2};
        if (reachesItself(stage, obj, p)) {
            at = p;
            break;
        }
    }
    TouchEvent ev;
    ev.id = 77;  // apart from the mouse's touch
    // Start and position are the same and both phases share one time, so the pair is a tap without
    // movement.
    ev.pos = ev.start = at;
    ev.timeMs = stage.clock().now();
    ev.phase = TouchPhase::Began;
    stage.touch(ev);
    ev.phase = TouchPhase::Ended;
    stage.touch(ev);
    stage.markDirty();
    // Says that the tap was sent, not that anything answered it.
    return true;
}

void setAccessibleFocus(Stage& stage, DisplayObject* obj) {
    stage.root().accessibility().focus = Handle<DisplayObject>(obj);
}

// Reads through accessibilityIfSet, so asking for the focus does not create a record on the root.
// Null when no focus is set.
DisplayObject* accessibleFocus(Stage& stage) {
    auto* a = stage.root().accessibilityIfSet();
    return a ? a->focus.get() : nullptr;
}

// The states come in a fixed order after role and name, the description last: a button "OK" that
// is disabled and selected gives button "OK" disabled selected.
std::string describeNode(const AccessibleNode& node) {
    std::string s = roleName(node.role);
    s += " \"" + node.name + "\"";
    if (node.states.checked) s += " checked";
    if (node.states.disabled) s += " disabled";
    if (node.states.focused) s += " focused";
    if (node.states.selected) s += " selected";
    if (node.states.offscreen) s += " offscreen";
    if (!node.description.empty()) s += " (" + node.description + ")";
    return s;
}

}  // namespace engine
