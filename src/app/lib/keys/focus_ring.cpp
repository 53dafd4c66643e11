/*
 * Keeps an outline on the one control the keys act on. Stepping through a scope and moving over a
 * list both work out an index and hand the control to focusOn, which stores it, redraws the ring,
 * scrolls the nearest list and then tells the listener. Control and outline are held by handles,
 * since either may go away with its screen between two keys.
 */
#include "lib/keys/focus_ring.h"

#include <algorithm>

#include "lib/keys/focus_stops.h"
#include "stage.h"

namespace app {

double offsetShowing(const FocusItem& item, double offset, double viewHeight, double minY) {
    double shownTop = -offset;
    double wanted = offset;
    // An item taller than the list shows from its top.
    if (item.top < shownTop || item.height >= viewHeight) {
        wanted = -item.top;
    } else if (item.top + item.height > shownTop + viewHeight) {
        wanted = -(item.top + item.height - viewHeight);
    }
    // A minY above 0 would put the bounds in the wrong order, which std::clamp does not allow;
    // std::min shrinks the range to just 0.
    return std::clamp(wanted, std::min(minY, 0.0), 0.0);
}

engine::Color focusRingColour(const Globals& g) {
    // A deeper shade of the theme colour reads on the white page and on the theme-coloured bar.
    if (g.isLightMode()) return g.theme().scaled(0.7);
    // Goes halfway to white: a channel of 0.2 becomes 0.6.
    return {g.rgb1 * 0.5 + 0.5, g.rgb2 * 0.5 + 0.5, g.rgb3 * 0.5 + 0.5, 1};
}

engine::Color focusRingInnerColour(const Globals& g) { return engine::Color::grey(g.mainBgColor, 0.9); }

namespace {

// Brings the control whole into the nearest list it lies in.
void scrollToShow(engine::Group& control) {
    auto lists = enclosingScrollViews(control);
    if (lists.empty()) return;
    engine::ScrollView& list = *lists.front();
    engine::Rect b = control.contentBounds();
    // Taking the content's own origin away leaves the item's place in the content, whatever the
    // scroll offset is now.
    engine::Point origin = list.content().localToContent({0, 0});
    FocusItem item{b.x - origin.x, b.y - origin.y, b.w, b.h};
    double offset = list.contentPosition().y;
    double wanted = offsetShowing(item, offset, list.height(), list.minY());
    if (wanted != offset) list.scrollToY(wanted, 150);
}

}  // namespace

void FocusRing::draw(engine::Group& control) {
    if (auto* old = outline_.get()) old->removeSelf();
    outline_.reset();
    engine::Rect local = control.localBounds();
    engine::Rect shown = control.contentBounds();
    // A dimmed control (a side button at an end) would dim its ring too: the ring goes beside
    // it then, in its parent, at full strength.
    engine::Group* host = &control;
    if (control.alpha < 1 && control.parent()) {
        host = control.parent();
        // Restates the bounds in the parent's units: at x 100 and scale 2, a local left of -20 and
        // width of 40 become 60 and 80.
        local = {control.x + local.x * control.xScale, control.y + local.y * control.yScale, local.w * control.xScale,
                 local.h * control.yScale};
    }
    // Inside a list (which clips) or against the stage's edge the ring lies just inside the
    // control; elsewhere just outside it, clear of its label.
    bool inside = !enclosingScrollViews(control).empty() || shown.x < 3 || shown.y < 3 ||
                  shown.right() > engine::Stage::kWidth - 3 || shown.bottom() > engine::Stage::kHeight - 3;
    double grow = inside ? -2 : 2;
    // The change counts on both sides, so a width of 100 becomes 104 outside or 96 inside; a
    // control under 4 units stops at 0 instead of going negative.
    double w = std::max(0.0, local.w + 2 * grow), h = std::max(0.0, local.h + 2 * grow);
    double radius = std::min(8.0, h / 2);
    auto& outline = host->add<engine::Group>();
    outline.name = "focusRingGroup";
    auto& ring = outline.add<engine::RoundedRect>(local.x + local.w / 2, local.y + local.h / 2, w, h, radius);
    ring.name = "focusRing";
    ring.fill = {0, 0, 0, 0};
    ring.stroke = ring_;
    ring.strokeWidth = 3;
    auto& hairline = outline.add<engine::RoundedRect>(ring.x, ring.y, std::max(0.0, w - 3.5), std::max(0.0, h - 3.5),
                                                      std::max(0.0, radius - 1.75));
    hairline.name = "focusRingInner";
    hairline.fill = {0, 0, 0, 0};
    hairline.stroke = inner_;
    hairline.strokeWidth = 1.5;
    outline_ = engine::Handle<engine::Group>(&outline);
}

void FocusRing::focusOn(engine::Group* control) {
    // A control that was destroyed already reads as null here, so null against null looks
    // unchanged; hadFocus_ still reports that loss once.
    bool changed = control != focused_.get() || (!control && hadFocus_);
    hadFocus_ = control != nullptr;
    if (!control) {
        if (auto* old = outline_.get()) old->removeSelf();
        outline_.reset();
        focused_.reset();
    } else {
        focused_ = engine::Handle<engine::Group>(control);
        draw(*control);
        scrollToShow(*control);
    }
    // Comes last so that a listener reading focused() gets the new control. Focusing the same
    // control again redraws without a call.
    if (changed && onFocusChanged) onFocusChanged(control);
}

void FocusRing::step(engine::Group& scope, int delta) {
    auto stops = focusStops(scope);
    if (stops.empty()) return focusOn(nullptr);
    int n = static_cast<int>(stops.size());
    auto at = std::find(stops.begin(), stops.end(), focused());
    int next;
    if (at == stops.end()) {
        next = delta > 0 ? 0 : n - 1;
    } else {
        // Adding n keeps the remainder from going negative: with 5 stops, -1 from index 0 gives
        // (-1 + 5) % 5 = 4.
        next = ((static_cast<int>(at - stops.begin()) + delta) % n + n) % n;
    }
    focusOn(stops[static_cast<size_t>(next)]);
}

bool FocusRing::moveInList(KeyCommand command, const std::vector<engine::Group*>& items, int start) {
    int n = static_cast<int>(items.size());
    auto at = std::find(items.begin(), items.end(), focused());
    int current = at == items.end() ? -1 : static_cast<int>(at - items.begin());
    int next;
    switch (command) {
        case KeyCommand::FocusPrevious: next = movedFocus(current, -1, n, start); break;
        case KeyCommand::FocusNext: next = movedFocus(current, 1, n, start); break;
        case KeyCommand::FocusFirst: next = n > 0 ? 0 : -1; break;
        case KeyCommand::FocusLast: next = n - 1; break;
        default: return false;
    }
    // An empty list gives -1: the ring stays put, yet the command still counts as handled.
    if (next >= 0) focusOn(items[static_cast<size_t>(next)]);
    return true;
}

void FocusRing::dropIfOutside(engine::Group& scope) {
    engine::Group* f = focused();
    if (!f) {
        // The control is gone, but its outline may live on in the parent, and the listener has not
        // heard yet.
        if (hadFocus_ || outline_) focusOn(nullptr);
        return;
    }
    auto stops = focusStops(scope);
    if (std::find(stops.begin(), stops.end(), f) == stops.end()) focusOn(nullptr);
}

}  // namespace app
