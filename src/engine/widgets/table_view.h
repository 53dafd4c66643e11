#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "widgets/scroll_view.h"

namespace engine {

struct RowOptions {
    double height = 44;
    Color color{1, 1, 1, 1};
    Color pressedColor = Color::rgb255(209, 225, 245);
    std::optional<Color> lineColor;  // a separator along the row's bottom edge
};

// What a row is told to draw: `cell` is an empty group whose origin is the row's top-left
// corner, `width` x `height` large.
struct RowRenderEvent {
    int index;
    Group& cell;
    double width;
    double height;
};

// Press: a finger went down on the row (it is tinted). Release: that finger lifted on the
// row; Tap follows when the finger did not travel more than kTouchSlop. Cancel: the list
// took the touch to scroll, or the touch ended elsewhere; the tint goes back either way.
enum class RowPhase { Press, Release, Tap, Cancel };

struct RowTouchEvent {
    RowPhase phase;
    int index;
    Group& cell;
    const TouchEvent& touch;
};

// A vertical list of rows on a scroll view. Every row is built when inserted (lists are
// short); onRowRender must be set before rows are inserted. The scroll height is the sum of
// the row heights.
class TableView : public ScrollView {
public:
    TableView(Clock& clock, const Options& o);

    // Appends a row and renders it; returns its index.
    int insertRow(const RowOptions& row = {});
    // Removes every row; the list returns to its top.
    void deleteAllRows();
    // Renders every row again into an emptied cell.
    void reloadData();
    // Brings a row's top to the top of the view, as far as the scroll range allows.
    void scrollToIndex(int index, double timeMs = 0);

    int numRows() const { return static_cast<int>(rows_.size()); }
    double rowTop(int index) const;
    Group* cell(int index);
    bool isRowPressed(int index) const;

    std::function<void(const RowRenderEvent&)> onRowRender;
    std::function<void(const RowTouchEvent&)> onRowTouch;

private:
    struct Row {
        RowOptions opts;
        double top;
        Group* group;
        RectShape* background;
        Group* cell;
        bool pressed = false;
    };
    bool handleRowTouch(int index, const TouchEvent& ev);
    void render(int index);
    void tint(int index, bool pressed);
    void emit(RowPhase phase, int index, const TouchEvent& ev, unsigned generation);

    std::vector<Row> rows_;
    double total_ = 0;
    // Changes whenever rows are deleted, so that a handler that rebuilt the list does not get
    // a phase meant for a row that is gone.
    unsigned generation_ = 0;
};

}  // namespace engine
