/*
 * Keeps one focused index over a list's items, draws a ring around that item and scrolls it into
 * view. Key commands enter through handle, which works out the new index with movedFocus and
 * passes it to setFocus; setFocus moves the ring and takes its scroll target from offsetShowing.
 */
#include "lib/keys/focus_ring.h"

#include <algorithm>

namespace app {

// With offset 0 and a view 400 high, an item at top 500 and 80 high ends at 580, so the result is
// -180.
double offsetShowing(const FocusItem& item, double offset, double viewHeight, double minY) {
    double shownTop = -offset;
    double wanted = offset;
    // An item taller than the list shows from its top.
    if (item.top < shownTop || item.height >= viewHeight) {
        wanted = -item.top;
    } else if (item.top + item.height > shownTop + viewHeight) {
        wanted = -(item.top + item.height - viewHeight);
    }
    // std::clamp needs its low bound at or below its high one, so a positive minY is taken as 0.
    return std::clamp(wanted, std::min(minY, 0.0), 0.0);
}

engine::Color focusRingColour(const Globals& g) {
    if (g.isLightMode()) return g.theme();
    return {g.rgb1 * 0.5 + 0.5, g.rgb2 * 0.5 + 0.5, g.rgb3 * 0.5 + 0.5, 1};
}

void FocusRing::setFocus(int index) {
    // An index outside the items, such as the -1 an empty list gives, leaves focus and ring as
    // they were.
    if (index < 0 || index >= static_cast<int>(items_.size())) return;
    focus_ = index;
    const FocusItem& it = items_[static_cast<size_t>(index)];
    auto* ring = ring_.get();
    if (!ring) {
        ring = &list_.content().add<engine::RoundedRect>(0, 0, 0, 0, 8);
        ring->name = "focusRing";
        ring->fill = {0, 0, 0, 0};
        ring->stroke = color_;
        ring->strokeWidth = 3;
        ring_ = engine::Handle<engine::RoundedRect>(ring);
    }
    // Drawn just inside the item, so that a list's edge never clips it.
    ring->x = it.left + it.width / 2;
    ring->y = it.top + it.height / 2;
    // The ring is centred on the item, so 4 less leaves 2 free on each side; very small items stop
    // at 0 instead of going negative.
    ring->width = std::max(0.0, it.width - 4);
    ring->height = std::max(0.0, it.height - 4);
    list_.content().toFront(*ring);
    double offset = list_.contentPosition().y;
    double wanted = offsetShowing(it, offset, list_.height(), list_.minY());
    if (wanted != offset) list_.scrollToY(wanted, 150);
}

bool FocusRing::handle(KeyCommand command, const std::function<void(int)>& open) {
    int n = static_cast<int>(items_.size());
    switch (command) {
        case KeyCommand::FocusPrevious: setFocus(movedFocus(focus_, -1, n, start_)); return true;
        case KeyCommand::FocusNext: setFocus(movedFocus(focus_, 1, n, start_)); return true;
        case KeyCommand::FocusFirst: setFocus(n > 0 ? 0 : -1); return true;
        case KeyCommand::FocusLast: setFocus(n - 1); return true;
        case KeyCommand::Open:
            // setItems does not reset the focus, so the index may lie past a list that has since
            // become shorter.
            if (focus_ >= 0 && focus_ < n && open) open(focus_);
            return true;
        default: return false;
    }
}

}  // namespace app
