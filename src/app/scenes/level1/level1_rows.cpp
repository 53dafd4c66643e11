// The rows of the paper list: label, figures, highlight and the touch areas of the figures.
#include <algorithm>

#include "accessibility.h"
#include "lib/alert/alert.h"
#include "lib/saveProgress/save_progress.h"
#include "lib/store/key_store.h"
#include "main/top_bar.h"
#include "scenes/level1/level1.h"
#include "scenes/look.h"
#include "widgets/button.h"

namespace app {

namespace {

// Icon width and height, shared by the star, heart and note icons.
constexpr double kIconSize = 15;
// Centres of the figure slots, from the right edge leftwards.
constexpr double kStarSlotX = 288, kStarSlotW = 60;
constexpr double kHeartSlotX = 241, kHeartSlotW = 38;
// Each slot reaches half its width to either side of its centre: notes cover 184 to 222 and hearts
// 222 to 260, so the two touch areas meet at 222. Moving one centre means moving the other or
// changing a width.
constexpr double kNoteSlotX = 203, kNoteSlotW = 38;
constexpr double kLabelWidth = 220, kLabelWidthBeside2Figures = 185;
// The star percentages (and the sums under them) end on one edge, as figures in a column do.
constexpr double kFigureRight = 314;

// The values index the names array in addFigureArea, so both must keep the same order.
enum AreaKind { kStarArea = 0, kHeartArea = 1, kNoteArea = 2 };

// Any kind other than hearts or notes gets the star text. addFigureArea uses the result both as
// the hint shown on press and as the button's accessibility label.
const char* hintFor(int kind) {
    switch (kind) {
    case kHeartArea: return "測驗加入愛心的題目";
    case kNoteArea: return "測驗加入筆記的題目";
    default: return "測驗未滿3顆星的題目";
    }
}

// A figure: its icon and "x" + count, centred on the slot.
void addCountFigure(engine::Group& cell, const std::string& image, engine::Color tint, int count, double slotX,
                    double y, const Look& look, const std::string& name) {
    // The icon sits 8 left of the slot centre and the count starts 1 right of it: for the slot at
    // 241, the icon is at 233 and the text begins at 242.
    auto& icon = cell.add<engine::Image>(image, slotX - 8, y, kIconSize, kIconSize);
    icon.tint = tint;
    icon.name = name + "Icon";
    std::string figure = "x";
    figure += std::to_string(count);
    auto& text = cell.add<engine::Text>(figure, slotX + 1, y, engine::TextStyle{engine::Font::System, 11});
    text.anchorX = 0;
    text.color = look.ink;
    text.name = name;
}

}  // namespace

// Draws one row from remembered_, list_ and the row's figures, none of which it changes. The names
// given to children matter: addFigureArea later finds the percentage by "starPercent" in order to
// move it.
void Level1::renderRow(const engine::RowRenderEvent& e) {
    const Globals& g = app_.g;
    Look look = lookFor(g);
    engine::Group& cell = e.cell;
    double mid = e.height / 2;
    const RowFigures& f = figuresOf(e.index);

    // The band is added before the label and figures, and both its anchors are 0 so that it fills
    // the cell from its corner.
    if (e.index == remembered_) {
        auto& band = cell.add<engine::RectShape>(0, 0, e.width, e.height);
        band.anchorX = band.anchorY = 0;
        band.fill = g.isLightMode() ? g.theme(0.22) : engine::Color::rgb255(58, 74, 104);
        band.name = "rememberedRow";
    }

    // Row 0 has no paper of its own, so paper indexes lag by one: row 3 shows papers[2].
    std::string labelText = e.index == 0 ? "隨機試題" : list_.papers[static_cast<size_t>(e.index - 1)].entry.A;
    auto& label = cell.add<engine::Text>(labelText, 14, mid, engine::TextStyle{engine::Font::System, g.rowLabelSize * 0.88});
    label.anchorX = 0;
    label.color = look.ink;
    fitTextWidth(label, kLabelWidth, 0.5, 10);
    // With both hearts and notes shown, two slots are taken and the label is fitted again to the
    // narrower width.
    if (f.hearts > 0 && f.notes > 0) fitTextWidth(label, kLabelWidthBeside2Figures, 0.5, 40);

    // Stars: icon and percentage at the right end; the sum and maximum show while pressed.
    auto& star = cell.add<engine::Image>(chosenStarImage(app_), kStarSlotX - 16, mid, kIconSize, kIconSize);
    star.name = "rowStar";
    auto& percent = cell.add<engine::Text>(std::to_string(starPercent(f)) + "%", kFigureRight, mid,
                                           engine::TextStyle{engine::Font::SystemBold, 12});
    percent.anchorX = 1;
    percent.color = look.ink;
    percent.name = "starPercent";
    // A row with every star earned gets no star area, since no question is left below the maximum.
    // A row with no records (0 of 0) gets none either.
    if (f.stars < f.maxStars) addFigureArea(cell, e.index, kStarSlotX, kStarSlotW, e.height, kStarArea);

    // The next free slot, filled from the right. Without hearts the notes move up to 241; with
    // hearts they go to 203.
    double slot = kHeartSlotX;
    if (f.hearts > 0) {
        addCountFigure(cell, "images/heart1.png", g.theme(), f.hearts, slot, mid, look, "heartCount");
        addFigureArea(cell, e.index, slot, kHeartSlotW, e.height, kHeartArea);
        slot = kNoteSlotX;
    }
    if (f.notes > 0) {
        addCountFigure(cell, "lib/notebook/note2.png", {1, 1, 1, 1}, f.notes, slot, mid, look, "noteCount");
        addFigureArea(cell, e.index, slot, slot == kHeartSlotX ? kHeartSlotW : kNoteSlotW, e.height, kNoteArea);
    }
    // The row reads as one sentence; its star, heart and note areas are buttons inside it.
    std::string spoken = labelText + "，星星 " + std::to_string(starPercent(f)) + "%";
    // Hearts and notes are spoken under the same conditions as they are drawn, so a zero count is
    // neither seen nor heard.
    if (f.hearts > 0) spoken += "，愛心 " + std::to_string(f.hearts) + " 題";
    if (f.notes > 0) spoken += "，筆記 " + std::to_string(f.notes) + " 題";
    if (e.index == remembered_) spoken += "，上次選擇";
    // The sentence goes on the cell's parent, not the cell, and is skipped when the cell has none.
    if (auto* row = cell.parent()) engine::label(*row, engine::Role::ListItem, spoken);
}

// Lays a button without visible colour over a figure; only its pressed state is tinted. The row
// number is captured by value, so the handlers act on the row the area was built for.
void Level1::addFigureArea(engine::Group& cell, int row, double x, double width, double height, int kind) {
    auto& area = cell.add<engine::Button>(engine::Button::Options{
        .x = x,
        .y = height / 2,
        .width = width,
        .height = height,
        .normal = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, ""},
        .pressed = {app_.g.theme(0.15), {0, 0, 0, 0}, {0, 0, 0, 0}, ""}});
    static const char* const names[] = {"starArea", "heartArea", "noteArea"};
    area.name = names[kind];
    engine::label(area, engine::Role::Button, hintFor(kind));
    // Keeps the hint between 85 and 235: the star area at 288 and the heart area at 241 both give
    // 235, while notes at 203 stay there.
    double hintX = std::clamp(x, 85.0, 235.0);
    // The touch handlers may run after the cell is gone, so they hold a handle and test it instead
    // of keeping a reference.
    engine::Handle<engine::Group> cellHandle(&cell);
    const std::string hint = hintFor(kind);

    if (kind != kStarArea) {
        MarkKind marks = kind == kHeartArea ? MarkKind::Hearts : MarkKind::Notes;
        // Pressing hearts or notes sets busy_ at once, so rows ignore taps while the finger is
        // down. A hint still up from before is taken down first.
        area.onPress = [this, cellHandle, hint, hintX](const engine::TouchEvent&) {
            if (busy_) alert3(app_, std::nullopt);
            busy_ = true;
            if (auto* c = cellHandle.get()) alert3(app_, hint, c, hintX);
        };
        // A cancelled touch opens no panel, so the flag set by the press is given back here.
        area.onCancel = [this](const engine::TouchEvent&) {
            alert3(app_, std::nullopt);
            busy_ = false;
        };
        // busy_ is still set when openMarksPanel is called; only the cancel path clears it in this
        // method.
        area.onRelease = [this, row, marks](const engine::TouchEvent&) {
            alert3(app_, std::nullopt);
            openMarksPanel(row, marks);
        };
        return;
    }

    // The star area answers only while nothing else holds the list. While pressed, the
    // percentage moves up and the row's star sum and maximum show under it.
    double mid = height / 2;
    // Switches the pressed look on or off. With a height of 44, mid is 22: the percentage moves to
    // 16 and the detail appears at 30. An old detail is removed in both cases, so switching on
    // twice never leaves two.
    auto showDetail = [this, cellHandle, row, mid](bool on) {
        engine::Group* c = cellHandle.get();
        if (!c) return;
        engine::DisplayObject* oldDetail = nullptr;
        for (const auto& child : c->children()) {
            if (child->name == "starPercent") child->y = on ? mid - 6 : mid;
            if (child->name == "starDetail") oldDetail = child.get();
        }
        // Removed after the walk: removing detaches it from the list being walked.
        if (oldDetail) oldDetail->removeSelf();
        if (!on) return;
        // Read at the moment of the press, not captured when the row was drawn.
        const RowFigures& f = figuresOf(row);
        auto& detail = c->add<engine::Text>(formatNumber(f.stars) + "/" + formatNumber(f.maxStars), kFigureRight,
                                            mid + 8, engine::TextStyle{engine::Font::System, 9});
        detail.anchorX = 1;
        detail.color = lookFor(app_.g).faintInk;
        detail.name = "starDetail";
    };
    area.onPress = [this, cellHandle, hint, hintX, showDetail](const engine::TouchEvent&) {
        if (busy_) return;
        if (auto* c = cellHandle.get()) alert3(app_, hint, c, hintX);
        showDetail(true);
    };
    area.onCancel = [this, showDetail](const engine::TouchEvent&) {
        if (busy_) return;
        alert3(app_, std::nullopt);
        showDetail(false);
    };
    // The hint and the detail are taken down before the panel opens, so the row is back in its
    // resting look underneath it.
    area.onRelease = [this, row, showDetail](const engine::TouchEvent&) {
        if (busy_) return;
        alert3(app_, std::nullopt);
        showDetail(false);
        openStarPanel(row);
    };
}

}  // namespace app
