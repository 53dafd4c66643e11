#include "scenes/setting/setting.h"

#include <algorithm>

#include "accessibility.h"
#include "image_names.h"
#include "lib/btn/btn.h"
#include "lib/rewards/appearance_unlocks.h"
#include "main/top_bar.h"
#include "scenes/look.h"
#include "scenes/setting/progress_transfer_row.h"
#include "scenes/setting/year_wheel.h"
#include "store_names.h"

namespace app {

namespace {
constexpr int kRows = 8;
constexpr double kPanelWidth = 300;
constexpr double kPanelPad = 5;
constexpr double kTextX = 26;
constexpr double kControlX = 276;
// The year-range text sits on its own tap plate (image/no.png), drawn at this size.
constexpr double kPlateWidth = 220;
constexpr double kPlateHeight = 30;
// The progress row's own panel sits this far below the main panel.
constexpr double kTransferGap = 8;
}  // namespace

void Setting::create(engine::Group& view) {
    Globals& g = app_.g;
    g.previousPage = "level0";
    view_ = &view;
    app_.stage.background = pageColour(g);
    layoutRows();

    Look look = lookFor(g);
    double panelH = kRows * rowH_ + 2 * kPanelPad;
    auto& panel = view.add<engine::Image>("images/settingRect5.png", 160, panelTop_ + panelH / 2, kPanelWidth, panelH);
    if (!g.isLightMode()) panel.tint = panelColour();
    for (int i = 1; i < kRows; ++i) {
        double y = panelTop_ + kPanelPad + i * rowH_;
        auto& line = view.add<engine::Line>(std::vector<engine::Point>{{18, y}, {engine::Stage::kWidth - 18, y}});
        line.color = g.isLightMode() ? look.separator : engine::Color::rgb255(84, 97, 116);
    }

    addLinkRow(view, 1, "主題顏色", [this] { openAppearance(1); });
    auto& disc = view.add<engine::Circle>(kControlX, rowY(1), 10);
    disc.fill = g.theme();
    disc.stroke = engine::Color::grey(g.isLightMode() ? 0 : 1, 0.12);
    disc.strokeWidth = 1;
    disc.name = "themeDisc";

    addLinkRow(view, 2, "星星圖示", [this] { openAppearance(2); });
    int starType = storedStarType(app_.keys.readNumber(keys::kStarType));
    view.add<engine::Image>(starImage(starType), kControlX, rowY(2), 26, 26).name = "starIcon";

    addCheckRow(view, 3, darkModeOption());
    addCheckRow(view, 4, randomOrderOption());
    addYearRangeRow(view, 5);
    addLinkRow(view, 6, "成就獎勵", [this] { app_.gotoScene("achievement"); });
    view.add<engine::Image>("images/prize.png", kControlX, rowY(6), 28, 28).name = "prize";
    addCheckRow(view, 7, autoSaveWrongOption());
    addCheckRow(view, 8, autoNextOption());
    addProgressTransferRow(app_, view, panelTop_ + panelH + kTransferGap + rowH_ / 2 + kPanelPad, rowH_ + 2 * kPanelPad);

    addTopBar(app_, "設定", 160, view);
    addTopControls(view);
}

void Setting::layoutRows() {
    const Globals& g = app_.g;
    double top = g.topBgY0 + g.topBgY;
    double bottom = engine::Stage::kHeight - g.bottomHeight;
    panelTop_ = top + 14;
    // Rows keep their proportions on stretched screens but never run past the bottom band.
    double room = (bottom - panelTop_ - 14 - 2 * kPanelPad) / kRows;
    rowH_ = std::min(44 * app_.aspect(), room);
    // The progress row below the panel takes a row's height too; the rows give way only when
    // both do not fit.
    double withTransfer = (bottom - panelTop_ - 4 * kPanelPad - kTransferGap) / (kRows + 1);
    if (panelTop_ + (kRows + 1) * rowH_ + 4 * kPanelPad + kTransferGap > bottom) {
        rowH_ = std::min(rowH_, withTransfer);
    }
}

engine::Color Setting::panelColour() const {
    return app_.g.isLightMode() ? engine::Color{1, 1, 1, 1} : engine::Color::rgb255(63, 75, 91);
}

// Rows count from 1 and the result is a row's centre. With rowH_ 44, row 1 lies 27 below panelTop_
// (5 + 22) and row 2 lies 71 below it, with their separator at 49.
double Setting::rowY(int row) const { return panelTop_ + kPanelPad + (row - 0.5) * rowH_; }

void Setting::addTopControls(engine::Group& view) {
    Globals& g = app_.g;
    backBtn(app_, [this] { app_.gotoScene(*app_.g.previousPage); }, view);
    auto& feedback = view.add<engine::Button>(engine::Button::Options{
        .x = engine::Stage::kWidth - 8,
        .y = g.topBgY0 + g.topBgY / 2,
        .anchorX = 1,
        .height = g.topBgY * 0.66,
        .label = "意見回饋",
        .labelStyle = {engine::Font::System, 13},
        .shape = engine::Button::Shape::RoundedRect,
        .cornerRadius = g.topBgY * 0.33,
        .strokeWidth = 1,
        .normal = {{1, 1, 1, 0.12}, {1, 1, 1, 0.7}, {1, 1, 1, 1}, ""},
        .pressed = {{1, 1, 1, 0.35}, {1, 1, 1, 0.9}, {1, 1, 1, 1}, ""}});
    feedback.name = "意見回饋";
    feedback.onRelease = [this](const engine::TouchEvent&) { app_.gotoScene("forms"); };
}

// Makes only the touch area and its pressed look; the caller must set onRelease. The left edge and
// width are parameters because the year row needs a narrower button.
engine::Button& Setting::addRowButton(engine::Group& view, int row, double left, double width) {
    Look look = lookFor(app_.g);
    auto& button = view.add<engine::Button>(engine::Button::Options{
        .x = left,
        .y = rowY(row),
        .anchorX = 0,
        .width = width,
        .height = rowH_ - 2,
        .shape = engine::Button::Shape::RoundedRect,
        .cornerRadius = 8,
        .normal = {look.pressed.withAlpha(0), {0, 0, 0, 0}, {0, 0, 0, 1}, ""},
        .pressed = {look.pressed, {0, 0, 0, 0}, {0, 0, 0, 1}, ""}});
    button.name = "row" + std::to_string(row);
    return button;
}

engine::Text& Setting::addRowText(engine::Group& view, int row, const std::string& text) {
    auto& label = view.add<engine::Text>(text, kTextX, rowY(row), engine::TextStyle{engine::Font::System, 15});
    label.anchorX = 0;
    label.color = lookFor(app_.g).ink;
    return label;
}

void Setting::addLinkRow(engine::Group& view, int row, const std::string& text, std::function<void()> onTap) {
    // The whole row leads on, not only its icon: a row is the natural target on a phone.
    auto& button = addRowButton(view, row, 13, kPanelWidth - 6);
    button.onRelease = [onTap](const engine::TouchEvent&) { onTap(); };
    // The row is one button to a screen reader, named by its text.
    engine::label(button, engine::Role::Button, text);
    engine::hideFromReaders(addRowText(view, row, text));
}

CheckBox& Setting::addCheckBox(engine::Group& view, int row, const CheckOption& option) {
    bool on = isTicked(option, app_.keys.readNumberOr0(option.key));
    // The box's edge stands 3:1 off the panel, in the theme colour or a shade of it.
    boxes_.push_back(std::make_unique<CheckBox>(view, kControlX, rowY(row), themeMark(app_.g, panelColour()), on));
    return *boxes_.back();
}

void Setting::addCheckRow(engine::Group& view, int row, const CheckOption& option) {
    auto& button = addRowButton(view, row, 13, kPanelWidth - 6);
    engine::hideFromReaders(addRowText(view, row, option.text));
    CheckBox& box = addCheckBox(view, row, option);
    engine::label(button, engine::Role::CheckBox, option.text);
    button.accessibility().checked = box.on();
    button.onRelease = [this, &box, &option, &button](const engine::TouchEvent&) {
        toggle(box, option);
        button.accessibility().checked = box.on();
    };
}

void Setting::addYearRangeRow(engine::Group& view, int row) {
    // The filter's box and its text are two targets: the box ticks, the text picks N.
    double boxLeft = kControlX - 26;
    auto& boxButton = addRowButton(view, row, boxLeft, 13 + kPanelWidth - 6 - boxLeft);
    // "0" until the user picks an N; a damaged value is repaired the same way.
    auto stored = storedYearRange(app_.keys.readNumber(keys::kSelectRangeNum));
    int years = stored.value_or(kYearRangeDefault);
    if (!stored) app_.keys.write(keys::kSelectRangeNum, std::to_string(years));
    auto& plate = view.add<engine::Button>(engine::Button::Options{
        .x = kTextX - 9,
        .y = rowY(row),
        .anchorX = 0,
        .width = kPlateWidth,
        .height = std::min(kPlateHeight, rowH_ - 4),
        .normal = {{1, 1, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 1}, "image/no.png"},
        .pressed = {{1, 1, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 1}, "image/no1.png"}});
    plate.name = "yearRangeText";
    yearText_ = &addRowText(view, row, yearRangeText(years, app_.g.input_selectYearText));
    CheckBox& box = addCheckBox(view, row, yearRangeOption());
    // The box and the text are two controls: a check box named by the text, and a button
    // that picks the number of years.
    engine::hideFromReaders(*yearText_);
    auto nameRow = [&boxButton, &plate](const std::string& text) {
        engine::label(boxButton, engine::Role::CheckBox, text);
        engine::label(plate, engine::Role::Button, "選擇年數，" + text);
    };
    nameRow(yearText_->text());
    boxButton.accessibility().checked = box.on();
    boxButton.onRelease = [this, &box, &boxButton](const engine::TouchEvent&) {
        toggle(box, yearRangeOption());
        boxButton.accessibility().checked = box.on();
    };
    plate.onRelease = [this, nameRow](const engine::TouchEvent&) {
        if (wheel_) return;
        wheel_ = openYearWheel(app_, *view_, [this, nameRow](int n) {
            // N is kept whether or not the filter is on; it counts only while it is.
            app_.keys.write(keys::kSelectRangeNum, std::to_string(n));
            yearText_->setText(yearRangeText(n, app_.g.input_selectYearText));
            nameRow(yearText_->text());
        });
    };
}

bool Setting::back() {
    // The back key closes an open year wheel as a tap beside it does, keeping the shown N.
    auto* wheel = wheel_.get();
    if (!wheel || !wheel->visible) return false;
    for (const auto& child : wheel->children()) {
        if (child->name == "yearWheelOutside" && child->onTouch) {
            auto touch = child->onTouch;
            touch(engine::TouchEvent{});
            return true;
        }
    }
    return false;
}

void Setting::toggle(CheckBox& box, const CheckOption& option) {
    bool on = !box.on();
    box.set(on);
    // Stored before the dark mode step, because the rebuilt screen reads the key again to decide
    // its tick.
    app_.keys.write(option.key, storedValueFor(option, on));
    // Compared by address, so this matches only the very object darkModeOption() returns, not a
    // copy of it.
    if (&option == &darkModeOption()) setDarkMode(on);
}

void Setting::setDarkMode(bool dark) {
    Globals& g = app_.g;
    // The background value is 1 less the stored number: 0.95 for dark gives 0.05, and 0 for light
    // gives 1.
    g.mainBgColor = dark ? 1 - 0.95 : 1;
    app_.stage.background = pageColour(g);
    // Every element of the screen takes its colours when it is built, so it is built again.
    app_.gotoScene("setting");
}

void Setting::openAppearance(int list) {
    // The list number travels through the globals, so it is set before the scene change: 1 from
    // the theme row, 2 from the star row.
    app_.g.UI_settingSelect = list;
    app_.gotoScene("UI_setting1");
}

}  // namespace app
