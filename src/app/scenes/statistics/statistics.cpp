/*
 * Shows the quiz records of one category as a table with a row per record, and lets the user empty
 * that list. create loads the records of the current selection into records_, inserts one row for
 * each, then adds the top bar, the clear button and the note for an empty list. The table calls
 * back into renderRow, which finds its record by the row's index, so records_ and the rows must
 * keep the same length and order. clearRecords empties records_, the table and the stored records
 * together, and showWhetherEmpty then matches the note and the button to records_.
 */
#include "scenes/statistics/statistics.h"

#include "accessibility.h"
#include "lib/alert/alert.h"
#include "lib/btn/btn.h"
#include "main/top_bar.h"
#include "scenes/gameover/results_speech.h"
#include "scenes/level1/paper_list.h"
#include "scenes/look.h"
#include "store_names.h"
#include "widgets/button.h"

namespace app {

namespace {
const engine::Color kRightColour = engine::Color::rgb255(85, 182, 224);
const engine::Color kWrongColour = engine::Color::rgb255(236, 116, 126);
constexpr double kTitleWidth = 150;
// As the paper list dims its statistics icon when there is nothing to show.
constexpr double kFaded = 0.35;
}  // namespace

void Statistics::create(engine::Group& view) {
    view_ = &view;
    Globals& g = app_.g;
    g.previousPage = "level1";
    // An unset select0 counts as "" in the key. clearRecords builds its key the same way, so both
    // address the same records as long as the selection stays as it is.
    records_ = recordsOf(app_.tables.load(tables::kStatistics), statisticsKey(g.select0.value_or(""), g.select1));

    Look look = lookFor(g);
    auto& page = view.add<engine::RectShape>(160, 240, engine::Stage::kWidth, engine::Stage::kHeight);
    page.fill = look.page;
    double top = g.topBgY0 + g.topBgY;
    double bottom = engine::Stage::kHeight - g.bottomHeight;
    table_ = &view.add<engine::TableView>(app_.stage.clock(), engine::ScrollView::Options{.x = 0,
                                                                                          .y = top,
                                                                                          .width = engine::Stage::kWidth,
                                                                                          .height = bottom - top,
                                                                                          .background = look.page});
    table_->name = "records";
    // In place before the first insertRow, with records_ already filled, so a row can be drawn as
    // soon as it exists.
    table_->onRowRender = [this](const engine::RowRenderEvent& e) { renderRow(e); };
    double rowH = 52 * app_.aspect();
    // A row takes no tap, so it shows no pressed colour either.
    for (size_t i = 0; i < records_.size(); ++i) {
        table_->insertRow({.height = rowH, .color = look.surface, .pressedColor = look.surface, .lineColor = look.separator});
    }

    addTopBar(app_, "成績統計", 160, view);
    backBtn(app_, [this] { app_.gotoScene(app_.g.previousPage.value_or("level1")); }, view);
    auto& clear = view.add<engine::Button>(engine::Button::Options{
        .x = engine::Stage::kWidth - 6,
        .y = g.topBgY0 + g.topBgY / 2,
        .anchorX = 1,
        .height = g.topBgY - 1,
        .label = "清除紀錄",
        .labelStyle = {engine::Font::System, 14},
        .normal = {{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 1, 1, 1}, ""},
        .pressed = {{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 1, 1, 0.5}, ""}});
    clear.name = "clearRecords";
    clear.onRelease = [this](const engine::TouchEvent&) {
        // The tap itself deletes nothing: clearRecords is only handed to the alert as a callback.
        roundedAlert(app_, "提示", "是否要清除紀錄 ?", view_, [this] { clearRecords(); });
    };
    clear_ = &clear;

    // Said in the paper list's words, for a list emptied here or by another launch.
    auto& empty = view.add<engine::Text>("目前沒有紀錄", 160, top + (bottom - top) * 0.4, engine::TextStyle{engine::Font::System, 16});
    empty.color = look.faintInk;
    empty.name = "noRecords";
    empty_ = &empty;
    // Comes after clear_ and empty_ are set, since a null pointer is skipped there and that widget
    // would keep the look it was built with.
    showWhetherEmpty();
}

void Statistics::showWhetherEmpty() {
    bool none = records_.empty();
    if (empty_) empty_->visible = none;
    if (clear_) {
        clear_->enabled = !none;
        clear_->alpha = none ? kFaded : 1;
    }
}

void Statistics::renderRow(const engine::RowRenderEvent& e) {
    const Globals& g = app_.g;
    Look look = lookFor(g);
    const QuizRecord& r = records_[static_cast<size_t>(e.index)];
    engine::Group& cell = e.cell;
    double mid = e.height / 2;

    auto& title = cell.add<engine::Text>(recordTitle(r.n, g.statisticsLastWord), 14, mid - 8,
                                         engine::TextStyle{engine::Font::System, 15});
    title.anchorX = 0;
    title.color = look.ink;
    title.name = "recordTitle";
    // From x 14 a width of 150 ends at 164, ahead of the first figure's icon at 180.
    fitTextWidth(title, kTitleWidth, 0.5, 16);
    auto& time = cell.add<engine::Text>(r.t, 14, mid + 11, engine::TextStyle{engine::Font::System, 10});
    time.anchorX = 0;
    time.color = look.faintInk;
    time.name = "recordTime";

    // Draws one icon with its count. The count starts 11 units right of x and grows to the right:
    // for x 180 it starts at 191, with the next icon at 224.
    auto figure = [&](const char* image, engine::Color tint, int count, double x, const char* name) {
        auto& icon = cell.add<engine::Image>(image, x, mid, 15, 15);
        icon.tint = tint;
        auto& text = cell.add<engine::Text>(std::to_string(count), x + 11, mid, engine::TextStyle{engine::Font::System, 13});
        text.anchorX = 0;
        text.color = look.ink;
        text.name = name;
    };
    figure("images/circled2.png", kRightColour, r.r, 180, "recordRight");
    figure("images/wrong2.png", kWrongColour, r.w, 224, "recordWrong");

    auto& score = cell.add<engine::Text>(std::to_string(quizScore(r.r, r.w)) + "%", 308, mid,
                                         engine::TextStyle{engine::Font::SystemBold, 15});
    // Held by its right edge, so "5%" and "100%" both end at x 308.
    score.anchorX = 1;
    score.color = look.ink;
    score.name = "recordScore";
    // One sentence per record: the icons say which count is which.
    if (auto* row = cell.parent()) {
        // The label goes on the row, the cell's parent, as the row is the list item. Its name
        // takes the place of the texts inside, which would read as bare numbers.
        engine::label(*row, engine::Role::ListItem,
                      title.text() + "，" + r.t + "，" + rightSpeech(r.r) + "，" + wrongSpeech(r.w) + "，" +
                          scoreSpeech(quizScore(r.r, r.w)));
    }
}

void Statistics::clearRecords() {
    const Globals& g = app_.g;
    records_.clear();
    if (table_) table_->deleteAllRows();
    std::string key = statisticsKey(g.select0.value_or(""), g.select1);
    auto stored = app_.tables.load(tables::kStatistics);
    // The table file is loaded afresh and saved without this key's records. When there is no
    // stored table, nothing is written.
    if (stored) app_.tables.save(tables::kStatistics, withoutRecords(stored, key));
    showWhetherEmpty();
}

}  // namespace app
