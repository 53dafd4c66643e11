/*
 * Stacks rows in a scroll view's content and turns touches on them into press, release, tap and
 * cancel phases. Rows are appended or all removed together, so the index each row's touch handler
 * captured stays right while the row exists. Each insertion extends a running total that gives
 * both the next row's top and the scroll height. Handlers may rebuild the list while a touch is
 * being reported, which a generation number detects.
 */
#include "widgets/table_view.h"

namespace engine {

// An explicit height of 0 replaces measuring from the start, so an empty list has no scroll range.
TableView::TableView(Clock& clock, const Options& o) : ScrollView(clock, o) { setScrollHeight(0.0); }

int TableView::insertRow(const RowOptions& opts) {
    int index = numRows();
    auto& group = content().add<Group>();
    group.x = 0, group.y = total_;
    group.name = "row";
    auto& bg = group.add<RectShape>(0, 0, width(), opts.height);
    bg.anchorX = bg.anchorY = 0;
    bg.fill = opts.color;
    auto& cell = group.add<Group>();
    if (opts.lineColor) {
        auto& line = group.add<Line>(std::vector<Point>{{0, opts.height - 0.5}, {width(), opts.height - 0.5}});
        line.color = *opts.lineColor;
    }
    group.onTouch = [this, index](const TouchEvent& ev) { return handleRowTouch(index, ev); };
    // Stored before render(), which looks the row up by index. Heights of 44 and 60 give tops of 0
    // and 44 and a total of 104.
    rows_.push_back(Row{opts, total_, &group, &bg, &cell});
    total_ += opts.height;
    setScrollHeight(total_);
    render(index);
    return index;
}

void TableView::render(int index) {
    Row& r = rows_[static_cast<size_t>(index)];
    if (onRowRender) onRowRender(RowRenderEvent{index, *r.cell, width(), r.opts.height});
}

void TableView::deleteAllRows() {
    // Raised first, so an emit() later in the same touch sees that its row is gone.
    ++generation_;
    content().clear();
    rows_.clear();
    total_ = 0;
    setScrollHeight(0.0);
    setContentPosition({0, 0});
}

void TableView::reloadData() {
    for (int i = 0; i < numRows(); ++i) {
        rows_[static_cast<size_t>(i)].cell->clear();
        render(i);
    }
}

void TableView::scrollToIndex(int index, double timeMs) {
    if (index < 0 || index >= numRows()) return;
    // Negated because scrolling down makes the content's y negative: a row at 132 asks for -132.
    scrollToY(-rowTop(index), timeMs);
}

double TableView::rowTop(int index) const {
    if (index < 0 || index >= numRows()) return 0;
    return rows_[static_cast<size_t>(index)].top;
}

Group* TableView::cell(int index) {
    if (index < 0 || index >= numRows()) return nullptr;
    return rows_[static_cast<size_t>(index)].cell;
}

bool TableView::isRowPressed(int index) const {
    return index >= 0 && index < numRows() && rows_[static_cast<size_t>(index)].pressed;
}

void TableView::tint(int index, bool pressed) {
    Row& r = rows_[static_cast<size_t>(index)];
    r.pressed = pressed;
    r.background->fill = pressed ? r.opts.pressedColor : r.opts.color;
}

void TableView::emit(RowPhase phase, int index, const TouchEvent& ev, unsigned generation) {
    // If a Release handler deletes the rows, the Tap that would follow is dropped here, even when
    // new rows already use the same index.
    if (generation != generation_ || index >= numRows() || !onRowTouch) return;
    auto cb = onRowTouch;  // the handler may replace it
    cb(RowTouchEvent{phase, index, *rows_[static_cast<size_t>(index)].cell, ev});
}

bool TableView::handleRowTouch(int index, const TouchEvent& ev) {
    if (index >= numRows()) return false;
    unsigned gen = generation_;
    switch (ev.phase) {
        case TouchPhase::Began:
            // A touch on a coasting list only stops it: it falls through to the list.
            if (isMoving()) return false;
            tint(index, true);
            emit(RowPhase::Press, index, ev, gen);
            return true;
        case TouchPhase::Moved:
            return true;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled: {
            // A row rebuilt during the touch starts out unpressed, so the end of the old touch
            // reports nothing for it.
            if (!rows_[static_cast<size_t>(index)].pressed) return true;
            tint(index, false);
            Group* group = rows_[static_cast<size_t>(index)].group;
            // Decided before any handler runs, because a handler may remove the group.
            bool onRow = ev.phase == TouchPhase::Ended && group->contentBounds().contains(ev.pos);
            if (!onRow) {
                emit(RowPhase::Cancel, index, ev, gen);
                return true;
            }
            emit(RowPhase::Release, index, ev, gen);
            // Travel of exactly kTouchSlop is still a tap; the scroll view's hand-off needs more
            // than that.
            if (distance(ev.start, ev.pos) <= kTouchSlop) emit(RowPhase::Tap, index, ev, gen);
            return true;
        }
    }
    return true;
}

}  // namespace engine
