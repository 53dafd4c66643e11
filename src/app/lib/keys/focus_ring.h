#pragma once

#include <functional>
#include <vector>

#include "display_object.h"
#include "globals.h"
#include "lib/keys/key_table.h"
#include "widgets/scroll_view.h"

namespace app {

// Where one focusable row or card lies in its list's content.
struct FocusItem {
    double left = 0, top = 0, width = 0, height = 0;
};

// The content offset (as ScrollView::contentPosition().y, zero or below) that shows the item
// whole: unchanged when it already shows, else the least scroll that brings it in (an item
// taller than the list from its top), within the list's range [minY, 0].
double offsetShowing(const FocusItem& item, double offset, double viewHeight, double minY);

// The ring's colour: the theme colour, lightened in dark mode so that it shows on dark cards.
engine::Color focusRingColour(const Globals& g);

// The visible focus ring of a list: keys move it over the rows or cards, Enter opens the
// one in focus. It stands above the items, in the list's content, and takes no touches.
class FocusRing {
public:
    FocusRing(engine::ScrollView& list, engine::Color color) : list_(list), color_(color) {}

    void setItems(std::vector<FocusItem> items) { items_ = std::move(items); }
    // Where the first Up or Down lands when nothing is in focus yet.
    void setStart(int index) { start_ = index; }
    int focus() const { return focus_; }
    void setFocus(int index);

    // Acts on a list command; open gets the item in focus. False for other commands.
    bool handle(KeyCommand command, const std::function<void(int)>& open);

private:
    engine::ScrollView& list_;
    engine::Color color_;
    std::vector<FocusItem> items_;
    engine::Handle<engine::RoundedRect> ring_;
    int focus_ = -1;
    int start_ = 0;
};

}  // namespace app
