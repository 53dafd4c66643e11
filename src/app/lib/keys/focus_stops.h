#pragma once

#include <string>
#include <vector>

#include "display_object.h"
#include "widgets/scroll_view.h"
#include "widgets/table_view.h"

namespace app {

// Which controls the focus ring stops on, and in what order: rules on the display tree, so
// that every screen gets the ring without a list of its own.

// Where a control lies for reading order: the area it belongs to (a scrolling list as a
// whole, or the control itself outside a list) first, then its place inside that area. Lines
// are bands of kReadingLine units, so that controls centred on one bar read left to right.
struct ReadingPlace {
    int areaLine = 0;
    double areaLeft = 0;
    int line = 0;
    double left = 0;

    auto operator<=>(const ReadingPlace&) const = default;
};
inline constexpr double kReadingLine = 6;
// list: the shown area of the scrolling list the control lies in, or none.
ReadingPlace readingPlace(const engine::Rect* list, engine::Rect control);

// A group that hides everything beneath it from touches: a modal group (an alert, a panel)
// or one holding a shown catcher of touches over the whole stage (a page overlay, the
// dictionary chooser once it has slid in).
bool coversStage(const engine::Group& group);

// The group whose controls the keys reach: the top-most covering group among the overlays
// and then the scene, else the scene itself. Null when there is no scene.
engine::Group* focusScope(engine::Group& overlays, engine::Group* scene);

// A control the ring stops on: a button that is enabled, or a row of a list that takes row
// touches; shown, inside the stage (or inside a scrolling area that is), and not one of the
// question's words (one tap each on the dictionary; far too many to step through).
bool isFocusStop(const engine::DisplayObject& object);

// The stops of a scope in reading order. A stop lying wholly inside another one that is not
// its ancestor (a drawn pill over its wider touch area) is the same control: only the outer
// one stays.
std::vector<engine::Group*> focusStops(engine::Group& scope);

// The scrolling areas a control lies in, nearest first.
std::vector<engine::ScrollView*> enclosingScrollViews(const engine::DisplayObject& object);

// The area the scroll keys move: the one the focused control lies in, else the largest
// shown one in the scope. Null when the scope has none.
engine::ScrollView* scrollTarget(engine::Group& scope, const engine::DisplayObject* focused);

// The rows of a table view, as the ring stops on them.
std::vector<engine::Group*> tableRows(engine::TableView& table);
// The first control named so under root (a button the keys press by name), or null.
engine::Group* namedControl(engine::Group& root, const std::string& name);

// Presses and releases a control at its centre, as a quick tap does: the same handlers run,
// so a key does what a tap does. A list the control lies in stops first, since a touch on a
// moving list only stops it.
void pressControl(engine::Group& control);

}  // namespace app
