#pragma once

#include <functional>
#include <string>
#include <vector>

#include "widgets/scroll_view.h"

namespace engine {

// One column of values on a wheel: drag or flick it, it comes to rest with a row in the
// middle band, and that row is the selection. A tap on another row turns the wheel to it;
// the mouse wheel steps row by row. The picker's (x, y) is its top-left corner.
class PickerWheel : public Group {
public:
    struct Options {
        double x = 0;
        double y = 0;
        double width = 160;
        double rowHeight = 32;
        int visibleRows = 5;  // odd, so that one row sits in the middle
        TextStyle style{Font::System, 18};
        Color textColor{0, 0, 0, 1};
        Color background{1, 1, 1, 1};
        Color bandColor{0.2, 0.4, 0.9, 0.12};
        Color bandLineColor = Color::grey(0.6);
        std::vector<std::string> values;
        int selected = 0;
    };

    PickerWheel(Clock& clock, const Options& o);

    // The row shown in the middle band, also while the wheel turns; -1 without values.
    int selectedIndex() const;
    std::string selectedValue() const;
    // Turns the wheel to a row (clamped); immediate unless timeMs > 0. Does not call onChange.
    void setSelected(int index, double timeMs = 0);
    void setValues(std::vector<std::string> values, int selected = 0);
    const std::vector<std::string>& values() const { return values_; }

    double width() const { return width_; }
    double height() const { return height_; }
    ScrollView& wheel() { return *scroll_; }

    // The user brought the wheel to rest on another row.
    std::function<void(int index)> onChange;

private:
    void build();
    void fade();
    void settled();
    bool tapAt(Point p);
    bool step(double dy);

    Options opts_;
    double width_, height_, pad_;
    ScrollView* scroll_;
    std::vector<std::string> values_;
    std::vector<Text*> texts_;
    int reported_ = 0;
    double wheelAccum_ = 0;
    int wheelTarget_ = -1;
};

}  // namespace engine
