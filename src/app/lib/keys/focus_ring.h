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

// The ring's colour: the theme colour, deepened in light mode and lightened in dark mode, so
// that it shows on the page, on cards and on the theme-coloured bars.
engine::Color focusRingColour(const Globals& g);
// The hairline just inside the ring: the page colour, so that the ring also shows on a
// control filled with the theme colour.
engine::Color focusRingInnerColour(const Globals& g);

// The focus ring: the one control of the screen (a button or a list row) that the keys are
// on, outlined. Tab moves it over the screen's controls in reading order (focus_stops.h),
// Enter or Space presses it, and a list screen's arrows move it over the list's own rows.
//
// For anything that follows the keyboard focus (a screen-reader bridge): focused() is the
// display object in the ring, and onFocusChanged tells every change, null when the ring
// leaves every control. The outline itself is a group named "focusRingGroup" inside the
// focused control (beside it, in its parent, when the control is dimmed); it takes no touches.
class FocusRing {
public:
    engine::Group* focused() const { return focused_.get(); }
    std::function<void(engine::Group*)> onFocusChanged;

    void setColours(engine::Color ring, engine::Color inner) { ring_ = ring, inner_ = inner; }
    // Puts the ring on the control (null: on none) and scrolls its list to show it whole.
    void focusOn(engine::Group* control);
    // Tab (+1) and Shift+Tab (-1) over the stops of the scope, round from the last to the
    // first; from no control, the first or the last.
    void step(engine::Group& scope, int delta);
    // The list commands (Up, Down, Home, End) over a list's items, the first Up or Down
    // landing on start. False for any other command.
    bool moveInList(KeyCommand command, const std::vector<engine::Group*>& items, int start);
    // The ring leaves a control that is gone or that the scope's keys cannot reach.
    void dropIfOutside(engine::Group& scope);

private:
    void draw(engine::Group& control);

    engine::Handle<engine::Group> focused_;
    engine::Handle<engine::Group> outline_;
    bool hadFocus_ = false;  // so that a control that went away is told as a change to none
    engine::Color ring_{0.2, 0.45, 0.85, 1};
    engine::Color inner_{1, 1, 1, 1};
};

}  // namespace app
