/*
 * Shows values as rows inside a ScrollView and reads the selection from the scroll position: row i
 * sits in the band when the content stands at -i times the row height. Drags, taps and wheel steps
 * move that position, and settled reports the row once the motion stops. reported_ holds the last
 * row known to the caller, which keeps setSelected silent and avoids repeated reports.
 */
#include "widgets/picker_wheel.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr double kTapTurnMs = 250;
constexpr double kWheelStepMs = 150;
}  // namespace

// Five rows of 32 give a height of 160 and a pad of 64, the space above and below the band.
PickerWheel::PickerWheel(Clock& clock, const Options& o)
    : opts_(o), width_(o.width), height_(o.rowHeight * std::max(1, o.visibleRows)),
      pad_((height_ - o.rowHeight) / 2), values_(o.values) {
    x = o.x, y = o.y;
    ScrollView::Options so;
    so.width = width_;
    so.height = height_;
    so.background = o.background;
    so.snapY = o.rowHeight;
    scroll_ = &add<ScrollView>(clock, so);
    scroll_->onScroll = [this](Point) { fade(); };
    scroll_->onStop = [this] { settled(); };
    scroll_->onTap = [this](Point p) { return tapAt(p); };
    scroll_->onWheel = [this](double, double dy) { return step(dy); };

    // Added after the scroll view, so it lies on top; having no touch handler, it lets touches
    // through to the wheel.
    auto& band = add<RectShape>(0, pad_, width_, o.rowHeight);
    band.anchorX = band.anchorY = 0;
    band.fill = o.bandColor;
    band.stroke = o.bandLineColor;
    band.strokeWidth = 1;
    band.name = "picker band";

    build();
    setSelected(o.selected);
}

void PickerWheel::build() {
    scroll_->content().clear();
    texts_.clear();
    for (size_t i = 0; i < values_.size(); ++i) {
        auto& t = scroll_->content().add<Text>(values_[i], width_ / 2,
                                               pad_ + opts_.rowHeight * (static_cast<double>(i) + 0.5), opts_.style);
        t.color = opts_.textColor;
        texts_.push_back(&t);
    }
    double rows = static_cast<double>(values_.size());
    // The padding lets the end rows reach the band: ten rows of 32 need 320 + 128 = 448, which
    // leaves 288 to scroll in a view of 160, exactly nine rows.
    scroll_->setScrollHeight(rows > 0 ? rows * opts_.rowHeight + 2 * pad_ : 0.0);
}

void PickerWheel::setValues(std::vector<std::string> values, int selected) {
    values_ = std::move(values);
    build();
    setSelected(selected);
}

int PickerWheel::selectedIndex() const {
    if (values_.empty()) return -1;
    // A position of -70 with rows of 32 gives 2.19, so row 2. The clamp covers positions beyond
    // either end.
    int i = static_cast<int>(std::lround(-scroll_->contentPosition().y / opts_.rowHeight));
    return std::clamp(i, 0, static_cast<int>(values_.size()) - 1);
}

std::string PickerWheel::selectedValue() const {
    int i = selectedIndex();
    return i < 0 ? std::string() : values_[static_cast<size_t>(i)];
}

void PickerWheel::setSelected(int index, double timeMs) {
    if (values_.empty()) {
        reported_ = -1;
        scroll_->setContentPosition({0, 0});
        fade();
        return;
    }
    index = std::clamp(index, 0, static_cast<int>(values_.size()) - 1);
    // Set before scrolling, so that the stop that follows finds nothing new to report.
    reported_ = index;
    scroll_->scrollToY(-index * opts_.rowHeight, timeMs);
    fade();
}

// Rows dim with their distance from the band, as on a turning drum.
void PickerWheel::fade() {
    // The band's centre in content coordinates: at position -64 it is 64 + 16 + 64 = 144, the
    // centre of row 2.
    double centre = pad_ + opts_.rowHeight / 2 - scroll_->contentPosition().y;
    for (Text* t : texts_) {
        double rowsAway = std::abs(t->y - centre) / opts_.rowHeight;
        t->alpha = std::max(0.3, 1.0 - 0.25 * rowsAway);
    }
}

void PickerWheel::settled() {
    int i = selectedIndex();
    if (i == reported_) return;
    // Recorded before the callback, which may itself call setSelected and store another row.
    reported_ = i;
    if (onChange) {
        auto cb = onChange;
        cb(i);
    }
}

bool PickerWheel::tapAt(Point p) {
    if (values_.empty()) return false;
    // A tap that stopped a turning wheel only stops it.
    if (scroll_->touchStoppedMotion()) return true;
    double yIn = scroll_->content().contentToLocal(p).y - pad_;
    // Rounding down matters above the first row: -10 / 32 becomes -1 and is refused, where a plain
    // cast would give row 0.
    int row = static_cast<int>(std::floor(yIn / opts_.rowHeight));
    if (row < 0 || row >= static_cast<int>(values_.size())) return false;
    scroll_->scrollToY(-row * opts_.rowHeight, kTapTurnMs);
    return true;
}

bool PickerWheel::step(double dy) {
    if (values_.empty()) return false;
    wheelAccum_ += dy;
    // Small turns add up: with rows of 32, a first 20 moves nothing, a second makes 40, which is
    // one row with 8 left over.
    int rows = static_cast<int>(wheelAccum_ / opts_.rowHeight);
    if (rows == 0) return true;
    wheelAccum_ -= rows * opts_.rowHeight;
    // Notches that come while the wheel still turns count from where it is going.
    int from = scroll_->isMoving() && wheelTarget_ >= 0 ? wheelTarget_ : selectedIndex();
    // A wheel turned away from the user shows earlier rows, as a list would.
    wheelTarget_ = std::clamp(from - rows, 0, static_cast<int>(values_.size()) - 1);
    // reported_ is left alone, so onChange follows when the wheel stops.
    scroll_->scrollToY(-wheelTarget_ * opts_.rowHeight, kWheelStepMs);
    return true;
}

}  // namespace engine
