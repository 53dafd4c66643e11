// The review panels of the paper list: a set of the row's hearted, noted or little-known
// questions, and the resets of those marks.
#include "accessibility.h"
#include "lib/inputData/question_record.h"
#include "lib/saveProgress/save_progress.h"
#include "main/top_bar.h"
#include "scenes/level1/level1.h"
#include "scenes/look.h"
#include "store_names.h"
#include "widgets/button.h"

namespace app {

namespace {

constexpr double kBoxWidth = 272;
constexpr double kHeaderHeight = 40;
// The art's mist: neutral outlines that read on the light and the dark page.
const engine::Color kEmptyStarOnDark = engine::Color::rgb255(0x7A, 0x85, 0x98);
const engine::Color kClear{0, 0, 0, 0};
const engine::Color kWhite{1, 1, 1, 1};

// The name "button:" plus the label identifies the button in the tree, so a changed label changes
// the name too. The radius 17 is half of the height 34, which makes both ends full half circles;
// change the two together.
engine::Button& panelButton(engine::Group& parent, const std::string& label, double x, double y, double width,
                            engine::Color fill, engine::Color ink) {
    auto& b = parent.add<engine::Button>(engine::Button::Options{.x = x,
                                                                 .y = y,
                                                                 .width = width,
                                                                 .height = 34,
                                                                 .label = label,
                                                                 .labelStyle = {engine::Font::SystemBold, 15},
                                                                 .shape = engine::Button::Shape::RoundedRect,
                                                                 .cornerRadius = 17,
                                                                 .normal = {fill, kClear, ink, ""},
                                                                 .pressed = {fill.scaled(0.8), kClear, ink, ""}});
    b.name = "button:" + label;
    return b;
}

// A wrap of 0, the default, is what the one-line texts pass; only the star panel's explanation
// gives a width to wrap at.
engine::Text& addText(engine::Group& parent, const std::string& text, double x, double y, double size, engine::Color ink,
                      double wrap = 0) {
    auto& t = parent.add<engine::Text>(text, x, y, engine::TextStyle{engine::Font::System, size}, wrap);
    t.color = ink;
    return t;
}

}  // namespace

// Builds the frame the mark and star panels share: dimmed page, box, header and title. Any panel
// already open is closed first, so panel_ refers to one panel at a time. The box is centred on y
// 240 and its upper edge is handed back through boxTop, from which the callers place their own
// rows: a height of 170 gives 240 - 85 = 155. The callers add their content to the returned group,
// so it goes away with the panel.
engine::Group& Level1::openPanel(double boxHeight, const std::string& title, double& boxTop) {
    closePanel();
    const Globals& g = app_.g;
    bool light = g.isLightMode();
    busy_ = true;
    auto& panel = view_->add<engine::Group>();
    panel.name = "reviewPanel";
    // Nothing below the panel takes a touch or the wheel while it is open.
    panel.setModal(true);
    engine::label(panel, engine::Role::Dialog, title);
    // closePanel finds the panel through this handle, so it has to be set before a touch can ask
    // for closing.
    panel_ = engine::Handle<engine::Group>(&panel);

    // The dimmed page takes every touch; a tap on it closes the panel.
    auto& dim = panel.add<engine::RectShape>(160, 240, engine::Stage::kWidth, engine::Stage::kHeight);
    dim.fill = {0, 0, 0, 0.55};
    dim.hitTestable = true;
    dim.onTouch = [this](const engine::TouchEvent& e) {
        // Only the end of a touch closes the panel, but true is returned for each phase, so the
        // touch stays with the dimmed page from its start.
        if (e.phase == engine::TouchPhase::Ended) closePanel();
        return true;
    };
    // The dimmed page has no visible caption, so screen readers get the word for "close" as its
    // button label.
    engine::label(dim, engine::Role::Button, "關閉");

    boxTop = 240 - boxHeight / 2;
    auto& box = panel.add<engine::RoundedRect>(160, 240, kBoxWidth, boxHeight, 14);
    box.fill = light ? engine::Color{1, 1, 1, 1} : engine::Color::rgb255(29, 39, 52);
    // The box takes touches and does nothing with them. Without this a tap between the buttons
    // would reach the dimmed page behind it and close the panel.
    box.hitTestable = true;
    box.onTouch = [](const engine::TouchEvent&) { return true; };
    box.name = "panelBox";
    engine::hideFromReaders(box);
    auto& header = panel.add<engine::RoundedRect>(160, boxTop + kHeaderHeight / 2, kBoxWidth, kHeaderHeight, 14);
    header.fill = light ? g.theme() : kDarkTopBar.scaled(1.2);
    // Square the header's lower corners where it meets the box.
    auto& seam = panel.add<engine::RectShape>(160, boxTop + kHeaderHeight * 0.75, kBoxWidth, kHeaderHeight / 2);
    // The seam is 20 high and centred 30 below boxTop, so it covers 20 to 40, the header's lower
    // half, and with it the rounded corners of radius 14. It has to share the header's fill or it
    // would show as a band.
    seam.fill = header.fill;
    auto& t = addText(panel, title, 160, boxTop + kHeaderHeight / 2, 16, kWhite);
    t.name = "panelTitle";
    return panel;
}

// Does nothing when no panel is open, which lets openPanel call it unconditionally. The busy state
// that openPanel set is released only when a panel was really removed.
void Level1::closePanel() {
    if (auto* p = panel_.get()) {
        p->removeSelf();
        panel_.reset();
        releaseBusySoon();
    }
}

// Asks whether to start a set of the row's hearted or noted questions. The kind picks the title,
// the figure, the set mode and the table to reset, so these four have to stay in step. The button
// handlers run after this method has returned, so they capture row, mode and table by value and
// not the local references.
void Level1::openMarksPanel(int row, MarkKind kind) {
    const Globals& g = app_.g;
    Look look = lookFor(g);
    bool hearts = kind == MarkKind::Hearts;
    const RowFigures& f = figuresOf(row);
    double boxH = 170, top = 0;
    engine::Group& panel = openPanel(boxH, hearts ? "測驗加入愛心的題目" : "測驗加入筆記的題目", top);
    addText(panel, "共 " + std::to_string(hearts ? f.hearts : f.notes) + " 題", 160, top + kHeaderHeight + 26, 16, look.ink);
    addText(panel, "是否要進行測驗?", 160, top + kHeaderHeight + 56, 15, look.ink);

    engine::Color fill = g.isLightMode() ? g.theme() : kDarkTopBar.scaled(1.2);
    // With a height of 170 the box runs from 155 to 325, which puts both buttons at y 295. They
    // are 124 apart and 104 wide, leaving a gap of 20.
    double by = top + boxH - 30;
    panelButton(panel, "NO", 160 - 62, by, 104, fill, kWhite).onRelease = [this](const engine::TouchEvent&) {
        closePanel();
    };
    SetMode mode = hearts ? SetMode::Hearts : SetMode::Notes;
    // The panel is closed before the set starts, so its busy state is already on the way out when
    // startSet runs.
    panelButton(panel, "YES", 160 + 62, by, 104, fill, kWhite).onRelease = [this, row, mode](const engine::TouchEvent&) {
        closePanel();
        rememberRow(row);
        startSet(row, mode);
    };
    ProgressStore::Table table = hearts ? ProgressStore::Table::Hearts : ProgressStore::Table::Notes;
    engine::Color resetFill = g.isLightMode() ? engine::Color{1, 1, 1, 1} : engine::Color::rgb255(33, 38, 54);
    // This button lies 30 below the box, over the dimmed page. It only opens the question of
    // confirmReset; the panel stays open behind it, so an answer of NO returns to it.
    panelButton(panel, hearts ? "重置愛心數量" : "重置筆記數量", 160, top + boxH + 30, 150, resetFill, look.ink).onRelease =
        [this, row, table](const engine::TouchEvent&) { confirmReset(row, table); };
}

// Offers three sets by star level, each row showing its own question count, and below them an
// explanation of the stars. The height 268 is the sum of the parts: header 40, gap 8, three rows
// of 40, gap 8, plate 84 and gap 8. A change to one of them needs a new boxH.
void Level1::openStarPanel(int row) {
    const Globals& g = app_.g;
    Look look = lookFor(g);
    const RowFigures& f = figuresOf(row);
    std::span<const RecordRef> records = rowRecords(row);
    double boxH = 268, top = 0;
    engine::Group& panel = openPanel(boxH, "依照星星數量測驗", top);

    // Indexed by the level in the loop below, so there must be at least kMaxStars labels. The
    // levels are upper limits: the second and third read "one star or fewer" and "two stars or
    // fewer".
    static const char* const labels[] = {"測驗0顆星星的題目", "測驗1顆星星以下的題目", "測驗2顆星星以下的題目"};
    double optionH = 40;
    for (int level = 0; level < kMaxStars; ++level) {
        // The centre of the row. The box top is 240 - 134 = 106, so the rows lie at 174, 214 and
        // 254.
        double y = top + kHeaderHeight + 8 + optionH * level + optionH / 2;
        int count = starLevelCount(records, level, marks_);
        bool enabled = count > 0;
        auto& option = panel.add<engine::Button>(engine::Button::Options{
            .x = 160,
            .y = y,
            .width = kBoxWidth - 16,
            .height = optionH - 4,
            .shape = engine::Button::Shape::RoundedRect,
            .cornerRadius = 8,
            .normal = {look.surface, look.separator, look.ink, ""},
            .pressed = {look.pressed, look.separator, look.ink, ""}});
        option.name = std::string("starOption:") + labels[level];
        // A level without questions stays visible but faded and cannot be pressed, so no set is
        // started from a count of 0.
        option.enabled = enabled;
        option.alpha = enabled ? 1 : 0.4;
        // As many filled stars as the level, then empty ones: level 1 shows one filled and two
        // empty. Positions count from the middle of the button, so the icons sit at -114, -99 and
        // -84, and the label starts after them at -66.
        for (int s = 0; s < kMaxStars; ++s) {
            auto& icon = option.add<engine::Image>(s < level ? "images/star1.png" : "images/star2.png",
                                                   -kBoxWidth / 2 + 22 + s * 15, 0, 13, 13);
            icon.name = s < level ? "filledStar" : "emptyStar";
            // The empty star's pale fill reads as a lit star on the dark panel: in the art's
            // mist it stays an outline of one.
            if (s >= level && !g.isLightMode()) icon.tint = kEmptyStarOnDark;
        }
        auto& label = addText(option, labels[level], -kBoxWidth / 2 + 70, 0, 13, look.ink);
        label.anchorX = 0;
        auto& n = addText(option, std::to_string(count) + "題", kBoxWidth / 2 - 20, 0, 13, look.ink);
        // Anchored at its right end, so counts of different lengths line up along the same edge.
        n.anchorX = 1;
        // Unlike the YES button of the marks panel, this does not go through closePanel, so it has
        // to release the busy state itself before the set starts.
        option.onRelease = [this, row, level](const engine::TouchEvent&) {
            rememberRow(row);
            releaseBusySoon();
            startSet(row, SetMode::Stars, level);
        };
    }

    double plateTop = top + kHeaderHeight + 8 + optionH * 3 + 8;
    auto& plate = panel.add<engine::RoundedRect>(160, plateTop + 42, kBoxWidth - 16, 84, 8);
    plate.fill = g.isLightMode() ? engine::Color::grey(0.95) : engine::Color::rgb255(40, 50, 66);
    auto& lines = addText(panel, "星星數量代表對題目的熟悉度，可以讓您針對不熟的題目多做練習\n每題答對一次就會增加一顆星星(最高3顆)，答錯則會歸零。",
                          160, plateTop + 42, 12, look.faintInk, kBoxWidth - 36);
    lines.align = engine::Align::Center;

    // The reset is offered only when the row has stars to clear.
    if (f.stars != 0) {
        engine::Color resetFill = g.isLightMode() ? engine::Color{1, 1, 1, 1} : engine::Color::rgb255(33, 38, 54);
        panelButton(panel, "重置星星數量", 160, top + boxH + 30, 150, resetFill, look.ink).onRelease =
            [this, row](const engine::TouchEvent&) { confirmReset(row, ProgressStore::Table::Stars); };
    }
}

// Asks first, then removes one kind of mark from the questions of this row. The answer comes
// through a callback, so row and table are captured by value.
void Level1::confirmReset(int row, ProgressStore::Table table) {
    // The scene may be gone by the time the alert is answered. The handle to its view tells, and
    // it is checked before anything of this object is used.
    engine::Handle<engine::Group> alive(view_);
    app_.platform.showAlert("提示", "是否要重置紀錄?", {"NO", "YES"}, [this, alive, row, table](int button) {
        // The number is the index in the button list: 0 is NO, 1 is YES.
        if (button != 1 || !alive) return;
        // The marks of the list point into the table: they are read anew with the list below.
        json::object& marks = app_.progress.edit(table);
        // Only the ids of this row are erased, and an id without a mark is simply passed over.
        // Marks are kept by question id, so a question that another row also holds loses its mark
        // there too. The table is saved once, after the loop.
        for (const auto& r : rowRecords(row)) marks.erase(r.id);
        app_.progress.save(table);
        rememberRow(row);
        // Built anew, so every figure and the completion file follow the reset.
        app_.gotoScene("level1");
    });
}

}  // namespace app
