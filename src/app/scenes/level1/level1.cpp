/*
 * Shows the papers of the chosen category as a table and starts quizzes from it. Row 0 stands for
 * the random set and row i for paper i - 1, a numbering shared by the row helpers, the remembered
 * row and startSet. A tap leads to startSet, which assembles the questions, passes them on through
 * the shared globals and opens the quiz scene; the continue bar opens the same scene with
 * continueQuizMode set instead. While busy_ is set, row taps, the continue bar and list keys do
 * nothing.
 */
#include "scenes/level1/level1.h"

#include <cmath>

#include "accessibility.h"
#include "lib/alert/alert.h"
#include "lib/btn/btn.h"
#include "lib/keys/focus_stops.h"
#include "lib/keys/key_table.h"
#include "main/top_bar.h"
#include "scenes/look.h"
#include "store_names.h"
#include "widgets/button.h"

namespace app {

namespace {
constexpr double kTitleWidth = 220;
}

void Level1::create(engine::Group& view) {
    view_ = &view;
    Globals& g = app_.g;
    g.previousPage = "level0";
    busy_ = false;
    const std::string examType = g.select0.value_or("");
    // Needed before the remembered row is looked up below, and used again by rememberRow, so that
    // reading and writing agree on the key.
    selectionKey_ = selectionKey(examType, g.select1);

    PaperListData data = enterPaperList(app_);
    // The row helpers index into list_, so it has to be filled before any row is drawn or tapped.
    list_ = std::move(data.list);
    marks_ = std::move(data.marks);
    remembered_ = rememberedRow(app_.tables.load(tables::kSelect2), selectionKey_);
    g.select2Row = remembered_;

    Look look = lookFor(g);
    auto& page = view.add<engine::RectShape>(160, 240, engine::Stage::kWidth, engine::Stage::kHeight);
    page.fill = look.page;

    double top = g.topBgY0 + g.topBgY;
    double bottom = engine::Stage::kHeight - g.bottomHeight;
    double barH = 30 * app_.aspect();
    bool continues = continuesHere(app_.tables.load(tables::kContinueQuiz), examType, g.select1);
    // The table gives up the bar's height, so the last row can scroll clear of the continue bar
    // instead of lying under it.
    double listBottom = continues ? bottom - barH : bottom;
    table_ = &view.add<engine::TableView>(app_.stage.clock(), engine::ScrollView::Options{.x = 0,
                                                                                          .y = top,
                                                                                          .width = engine::Stage::kWidth,
                                                                                          .height = listBottom - top,
                                                                                          .background = look.page});
    table_->name = "paperList";
    table_->onRowRender = [this](const engine::RowRenderEvent& e) { renderRow(e); };
    double rowH = 52 * app_.aspect();
    // The bound is inclusive because of the extra row 0: three papers make four rows, 0 to 3.
    for (size_t i = 0; i <= list_.papers.size(); ++i) {
        table_->insertRow({.height = rowH, .color = look.surface, .pressedColor = look.pressed, .lineColor = look.separator});
    }
    table_->onRowTouch = [this](const engine::RowTouchEvent& e) {
        // Acting on release alone lets a touch that turns into something else pass without
        // starting a quiz.
        if (e.phase == engine::RowPhase::Release && !busy_) startSet(e.index, SetMode::Ordinary);
    };
    if (continues) addContinueBar(view, listBottom, barH);
    addTopControls(view);

    // A remembered row far down starts in view, with the two rows above it.
    if (remembered_ >= 3 && remembered_ < table_->numRows()) table_->scrollToIndex(remembered_ - 2, 10);
}

void Level1::addTopControls(engine::Group& view) {
    Globals& g = app_.g;
    // Has to come first: the loop below looks for the title texts among the view's children by
    // name. The casts rely on those two names being given to Text objects only.
    addTopBar(app_, g.select1, 160, view);
    // The bar fits its title to 200 units; this list allows 220 in finer steps.
    engine::Text* title = nullptr;
    engine::Text* shadow = nullptr;
    for (const auto& child : view.children()) {
        if (child->name == "title") title = static_cast<engine::Text*>(child.get());
        if (child->name == "titleShadow") shadow = static_cast<engine::Text*>(child.get());
    }
    if (title) {
        // Starts from the full size again, since the bar may already have shrunk the title for its
        // narrower limit.
        title->setFontSize(16);
        fitTextWidth(*title, kTitleWidth, 0.5, 12);
        // The shadow takes the title's final size, otherwise the two texts would no longer line
        // up.
        if (shadow) shadow->setFontSize(title->style().size);
    }
    // The target is read when the button is pressed, not when it is built, so a later change of
    // previousPage counts.
    backBtn(app_, [this] { app_.gotoScene(app_.g.previousPage.value_or("level0")); }, view);

    const std::string examType = g.select0.value_or("");
    // Read once while the screen is built; the icon's dimming, the spoken description and the tap
    // handler all use this one answer and so cannot disagree.
    bool records = hasStatistics(app_.tables.load(tables::kStatistics), examType, g.select1);
    double cy = g.topBgY0 + g.topBgY / 2;
    double side = g.topBgY * 0.7;
    auto& icon = view.add<engine::Image>("images/statisticsIcon.png", engine::Stage::kWidth - 22, cy, side, side);
    icon.name = "statisticsIcon";
    icon.alpha = records ? 1 : 0.35;
    auto& area = view.add<engine::Button>(engine::Button::Options{
        .x = engine::Stage::kWidth - 22,
        .y = cy,
        .width = 40,
        .height = g.topBgY - 1,
        .normal = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, ""},
        .pressed = {{1, 1, 1, 0.2}, {0, 0, 0, 0}, {0, 0, 0, 0}, ""}});
    area.name = "statistics";
    engine::label(area, engine::Role::Button, "統計紀錄");
    if (!records) area.accessibility().description = "目前沒有紀錄";
    area.onRelease = [this, records](const engine::TouchEvent&) {
        if (records) {
            app_.gotoScene("statistics");
        } else {
            alert2(app_, "目前沒有紀錄");
        }
    };
}

void Level1::addContinueBar(engine::Group& view, double y, double h) {
    const Globals& g = app_.g;
    engine::Color white{1, 1, 1, 1};
    engine::Color fill = themeFill(g);
    auto& bar = view.add<engine::Button>(engine::Button::Options{.x = 0,
                                                                 .y = y,
                                                                 .anchorX = 0,
                                                                 .anchorY = 0,
                                                                 .width = engine::Stage::kWidth,
                                                                 .height = h,
                                                                 .label = "繼 續 測 驗",
                                                                 .labelStyle = {engine::Font::SystemBold, 15},
                                                                 .shape = engine::Button::Shape::Rect,
                                                                 .normal = {fill, {0, 0, 0, 0}, white, ""},
                                                                 .pressed = {fill.scaled(0.8), {0, 0, 0, 0}, white, ""}});
    bar.name = "continueBar";
    // The drawn label has spaces between its characters; the spoken one is the plain phrase.
    engine::label(bar, engine::Role::Button, "繼續測驗");
    bar.onRelease = [this](const engine::TouchEvent&) {
        if (busy_) return;
        // Set before the scene change so that the quiz scene finds it; startSet clears the same
        // flag for a new set.
        app_.g.continueQuizMode = true;
        app_.gotoScene("quiz");
    };
}

const RowFigures& Level1::figuresOf(int row) const {
    // The row must lie between 0 and the number of papers. Row 0 has its own totals, which is why
    // papers are looked up at row - 1: row 3 is papers[2].
    return row == 0 ? list_.all : list_.papers[static_cast<size_t>(row - 1)].figures;
}

// The span refers to the records without owning them, so it must not be kept beyond the data it
// was made from.
std::span<const RecordRef> Level1::rowRecords(int row) const { return rowPool(list_, row); }

std::string Level1::rowTitle(int row) const {
    return row == 0 ? "隨機試題" : list_.papers[static_cast<size_t>(row - 1)].entry.Title;
}

void Level1::rememberRow(int row) {
    app_.g.select2Row = row;
    // Loads the table afresh and saves the updated copy. remembered_ is not touched and keeps the
    // row read in create.
    app_.tables.save(tables::kSelect2,
                     json::value(withRememberedRow(app_.tables.load(tables::kSelect2), selectionKey_, row)));
}

bool Level1::key(const engine::KeyEvent& ev) {
    // An open panel or a held hint keeps the rows, as it does for taps.
    if (busy_) return true;
    // The first Up or Down lands on the remembered row.
    return table_ && app_.focusRing.moveInList(keyMeaning(KeyScreen::List, ev).command, tableRows(*table_), remembered_);
}

bool Level1::back() {
    // The back key closes an open review panel and stays on the list.
    if (!panel_) return false;
    closePanel();
    return true;
}

void Level1::startSet(int row, SetMode mode, int starLevel) {
    Globals& g = app_.g;
    // Done before the set is assembled, so the row is remembered even if it turns out to have no
    // questions to offer.
    rememberRow(row);
    // Loaded on first use and then kept in the globals, so later starts skip the read.
    if (!g.downloadedQuestions) {
        g.downloadedQuestions = app_.tables.loadObject(tables::kDownloadedQuestions);
    }
    // A stored order setting of 0, or none at all, means shuffled. The seed is the clock in whole
    // seconds, so 1500 ms gives 1 and two starts within the same second share a seed.
    SetRequest request{.mode = mode,
                       .starLevel = starLevel,
                       .randomRow = row == 0,
                       .shuffle = app_.keys.readNumberOr0(keys::kRandomOrder) == 0,
                       .seed = static_cast<std::uint32_t>(std::floor(app_.platform.nowMs() / 1000))};
    json::array set = assembleQuizSet(rowRecords(row), request, marks_, *g.downloadedQuestions);
    if (set.empty()) {
        // Every question is hidden, or none has that few stars: the quiz needs one at least.
        alert2(app_, "沒有可以測驗的題目");
        return;
    }
    // From here on the start is certain. The quiz globals are written only after the empty check,
    // so a refused start leaves the previous set, title and star figures as they were.
    const RowFigures& f = figuresOf(row);
    g.gameoverStarCount = f.stars;
    g.gameoverStarCountAll = f.maxStars;
    g.select2Title = rowTitle(row);
    // The set is moved rather than copied and must not be used after this line.
    g.quizArray = std::move(set);
    g.continueQuizMode = false;
    app_.gotoScene("quiz");
}

void Level1::releaseBusySoon() {
    // Input stays blocked until the timer fires, so a tap or key arriving right after the call
    // does not reach the rows.
    busy_ = true;
    timers().timer(100, [this] { busy_ = false; });
}

}  // namespace app
