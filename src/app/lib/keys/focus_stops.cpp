/*
 * Works out from the display tree, afresh on every call, what the keys can reach. focusScope picks
 * the group on top, focusStops gathers its controls, drops doubles and sorts them for reading, and
 * pressControl plays a tap on one. enclosingScrollViews supports much of this: its first entry is
 * the list to scroll, its last the area that decides visibility and order. No state is kept
 * between calls, so the returned pointers hold only while the tree stays as it was.
 */
#include "lib/keys/focus_stops.h"

#include <algorithm>
#include <cmath>

#include "stage.h"
#include "widgets/button.h"
#include "widgets/table_view.h"

namespace app {

namespace {

const engine::Rect kStage{0, 0, engine::Stage::kWidth, engine::Stage::kHeight};

// Comparisons with NaN are false and infinite edges match too much, so bounds are checked here
// before they are compared with the stage or with other stops.
bool finiteRect(const engine::Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) && std::isfinite(r.h);
}

// Edges that merely touch do not overlap: 0 to 10 and 10 to 20 are apart.
bool overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// Half a unit of slack forgives rounding, so an inner left of 9.7 still fits an outer left of 10.
// Two nearly equal rectangles therefore lie within each other, which focusStops has to settle.
bool within(const engine::Rect& inner, const engine::Rect& outer) {
    constexpr double e = 0.5;
    return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.right() <= outer.right() + e &&
           inner.bottom() <= outer.bottom() + e;
}

// The part of the stage a scrolling area shows, in content coordinates.
engine::Rect viewRect(const engine::ScrollView& view) {
    engine::Point p = view.localToContent({0, 0});
    return {p.x, p.y, view.width(), view.height()};
}

bool isAncestor(const engine::DisplayObject& maybe, const engine::DisplayObject& of) {
    for (const engine::Group* g = of.parent(); g; g = g->parent()) {
        if (g == &maybe) return true;
    }
    return false;
}

// A row of a table view that acts on touches.
bool isListRow(const engine::DisplayObject& object) {
    const engine::Group* content = object.parent();
    auto* table = content ? dynamic_cast<const engine::TableView*>(content->parent()) : nullptr;
    return table && object.kind() == engine::DisplayObject::Kind::Group && object.onTouch && table->onRowTouch;
}

// Parents come before their children, and a hidden group takes its whole subtree with it. The walk
// goes on inside a stop, so a button within a row is found as well.
void collect(engine::Group& group, std::vector<engine::Group*>& out) {
    for (const auto& child : group.children()) {
        if (!child->visible || child->alpha <= 0) continue;
        auto* g = dynamic_cast<engine::Group*>(child.get());
        if (!g) continue;
        if (isFocusStop(*g)) out.push_back(g);
        collect(*g, out);
    }
}

}  // namespace

// The centre decides the line: y 20 with height 20 and y 22 with height 18 have centres 30 and 31,
// both in band 5, so x orders them. Controls of one list share the first two fields and so stay
// together in the sort.
ReadingPlace readingPlace(const engine::Rect* list, engine::Rect control) {
    int controlLine = static_cast<int>(std::floor((control.y + control.h / 2) / kReadingLine));
    if (!list) return {controlLine, control.x, 0, 0};
    return {static_cast<int>(std::floor(list->y / kReadingLine)), list->x, controlLine, control.x};
}

bool coversStage(const engine::Group& group) {
    if (group.modal()) return true;
    for (const auto& child : group.children()) {
        // Alpha is not tested, so a fully transparent catcher still covers. Only direct children
        // count, and the next line leaves out groups among them.
        if (!child->visible || !(child->onTouch || child->hitTestable)) continue;
        if (child->kind() == engine::DisplayObject::Kind::Group) continue;
        engine::Rect b = child->contentBounds();
        if (finiteRect(b) && within(kStage, b)) return true;
    }
    return false;
}

namespace {

// Walks the children from last to first and looks inside a group before testing the group itself,
// so a cover nested in another cover wins. The starting group is never returned.
engine::Group* topCover(engine::Group& group) {
    const auto& children = group.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* g = dynamic_cast<engine::Group*>(it->get());
        if (!g || !g->visible || g->alpha <= 0) continue;
        if (auto* inner = topCover(*g)) return inner;
        if (coversStage(*g)) return g;
    }
    return nullptr;
}

}  // namespace

// A covering overlay is returned even when scene is null.
engine::Group* focusScope(engine::Group& overlays, engine::Group* scene) {
    if (auto* g = topCover(overlays)) return g;
    if (!scene) return nullptr;
    if (auto* g = topCover(*scene)) return g;
    return scene;
}

bool isFocusStop(const engine::DisplayObject& object) {
    if (object.name == "word") return false;
    if (auto* b = dynamic_cast<const engine::Button*>(&object)) {
        if (!b->enabled) return false;
    } else if (!isListRow(object)) {
        return false;
    }
    if (!object.effectivelyVisible(0.02)) return false;
    engine::Rect bounds = object.contentBounds();
    if (!finiteRect(bounds) || bounds.w <= 0 || bounds.h <= 0) return false;
    // Inside a list, the list must show on the stage; the control itself may lie scrolled away.
    auto lists = enclosingScrollViews(object);
    // The last entry is the outermost list; lists nested within it are not tested against the
    // stage.
    const engine::Rect shownArea = lists.empty() ? kStage : viewRect(*lists.back());
    if (!overlaps(shownArea, kStage)) return false;
    // A row scrolled out of sight remains a stop, so that the ring can step to it and focusOn can
    // scroll it in.
    return lists.empty() ? overlaps(bounds, kStage) : true;
}

std::vector<engine::Group*> focusStops(engine::Group& scope) {
    std::vector<engine::Group*> all;
    collect(scope, all);
    std::vector<engine::Group*> stops;
    for (size_t i = 0; i < all.size(); ++i) {
        engine::Rect b = all[i]->contentBounds();
        bool inner = false;
        for (size_t j = 0; j < all.size() && !inner; ++j) {
            // A row and a button inside it are separate stops, so pairs of ancestor and descendant
            // are never merged.
            if (j == i || isAncestor(*all[j], *all[i]) || isAncestor(*all[i], *all[j])) continue;
            engine::Rect ob = all[j]->contentBounds();
            // Of two alike, the first in the tree stays.
            inner = within(b, ob) && (!within(ob, b) || j < i);
        }
        if (!inner) stops.push_back(all[i]);
    }
    std::vector<std::pair<ReadingPlace, engine::Group*>> placed;
    for (auto* s : stops) {
        auto lists = enclosingScrollViews(*s);
        engine::Rect area;
        if (!lists.empty()) area = viewRect(*lists.back());
        placed.push_back({readingPlace(lists.empty() ? nullptr : &area, s->contentBounds()), s});
    }
    // Stable, so controls with the same place keep their order in the tree.
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<engine::Group*> ordered;
    for (auto& [place, s] : placed) ordered.push_back(s);
    return ordered;
}

std::vector<engine::ScrollView*> enclosingScrollViews(const engine::DisplayObject& object) {
    std::vector<engine::ScrollView*> views;
    for (engine::Group* g = object.parent(); g; g = g->parent()) {
        if (auto* v = dynamic_cast<engine::ScrollView*>(g)) views.push_back(v);
    }
    return views;
}

namespace {

// Does not descend into a scroll view, so one nested in another is never picked here. The strict
// comparison keeps the first of two equal areas and passes over an area of 0.
void largestScroll(engine::Group& group, engine::ScrollView*& best, double& bestArea) {
    for (const auto& child : group.children()) {
        auto* g = dynamic_cast<engine::Group*>(child.get());
        if (!g || !g->visible || g->alpha <= 0) continue;
        if (auto* v = dynamic_cast<engine::ScrollView*>(g)) {
            double area = v->width() * v->height();
            if (area > bestArea && overlaps(viewRect(*v), kStage)) best = v, bestArea = area;
            continue;
        }
        largestScroll(*g, best, bestArea);
    }
}

}  // namespace

engine::ScrollView* scrollTarget(engine::Group& scope, const engine::DisplayObject* focused) {
    if (focused) {
        auto lists = enclosingScrollViews(*focused);
        if (!lists.empty()) return lists.front();
    }
    engine::ScrollView* best = nullptr;
    double bestArea = 0;
    largestScroll(scope, best, bestArea);
    return best;
}

// Rows without an attached cell are left out, so an index into the result can differ from the
// table's row number.
std::vector<engine::Group*> tableRows(engine::TableView& table) {
    std::vector<engine::Group*> rows;
    for (int i = 0; i < table.numRows(); ++i) {
        if (auto* cell = table.cell(i); cell && cell->parent()) rows.push_back(cell->parent());
    }
    return rows;
}

// Depth first, hidden groups included; root's own name is not tested.
engine::Group* namedControl(engine::Group& root, const std::string& name) {
    for (const auto& child : root.children()) {
        auto* g = dynamic_cast<engine::Group*>(child.get());
        if (!g) continue;
        if (g->name == name) return g;
        if (auto* found = namedControl(*g, name)) return found;
    }
    return nullptr;
}

void pressControl(engine::Group& control) {
    for (auto* list : enclosingScrollViews(control)) {
        if (list->isMoving()) list->stop();
    }
    engine::Rect b = control.contentBounds();
    engine::Point centre{b.x + b.w / 2, b.y + b.h / 2};
    // Position and start are the same point, so the press carries no drag.
    engine::TouchEvent ev{.phase = engine::TouchPhase::Began, .pos = centre, .start = centre};
    engine::Handle<engine::Group> alive(&control);
    // Runs a copy, because the handler may replace or clear control.onTouch while it is running. A
    // press that returns false gets no release.
    auto touch = control.onTouch;
    if (!touch || !touch(ev)) return;
    // The press may have removed the control (a handler that rebuilt its screen).
    auto* still = alive.get();
    if (!still || !still->onTouch) return;
    ev.phase = engine::TouchPhase::Ended;
    // Read again after the press, which may have set a different handler.
    auto release = still->onTouch;
    release(ev);
}

}  // namespace app
