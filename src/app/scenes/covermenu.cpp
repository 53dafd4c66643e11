/*
 * Lists the exam types as table rows, marks the one stored earlier and keeps the one the user
 * picks. Row drawing, touches and the starting place for key focus share one numbering, the order
 * of input_titleText. A pick goes to the global and the key store before level0 opens.
 */
#include "scenes/covermenu.h"

#include "accessibility.h"
#include "lib/btn/btn.h"
#include "lib/keys/focus_stops.h"
#include "main/top_bar.h"
#include "scenes/look.h"
#include "widgets/table_view.h"

namespace app {

void Covermenu::create(engine::Group& view) {
    Globals& g = app_.g;
    // Opened by start-up before the home screen ran, there is no page to go back to.
    g.previousPage = g.select0 ? std::optional<std::string>("level0") : std::nullopt;
    Look look = lookFor(g);

    double top = g.topBgY0 + g.topBgY;
    double bottom = engine::Stage::kHeight - g.bottomHeight;
    auto& list = view.add<engine::TableView>(app_.stage.clock(),
                                             engine::ScrollView::Options{.x = 0,
                                                                         .y = top,
                                                                         .width = engine::Stage::kWidth,
                                                                         .height = bottom - top,
                                                                         .background = look.page});
    addTopBar(app_, g.input_appTitle, 160, view);
    // Opened from the home screen, the way back is on screen too, not only on the back key.
    if (g.previousPage) backBtn(app_, [this] { app_.gotoScene(*app_.g.previousPage); }, view);

    // Matched by its text: a stored type that is not in the list marks no row and leaves start_ at
    // 0.
    std::string current = app_.keys.read("select0");
    const auto& types = g.input_titleText;
    double rowH = 46 * app_.aspect();
    // The type, look and row height are copied because a row may be drawn after create has
    // returned; `types` refers to the globals' own list, not to a local one.
    list.onRowRender = [&, current, look, rowH](const engine::RowRenderEvent& e) {
        const std::string& type = types[static_cast<size_t>(e.index)];
        if (type == current) {
            auto& band = e.cell.add<engine::RectShape>(0, 0, e.width, e.height);
            band.anchorX = band.anchorY = 0;
            band.fill = app_.g.theme(0.2);
        }
        auto& title = e.cell.add<engine::Text>(type, 24, rowH / 2, engine::TextStyle{engine::Font::System, 17});
        title.anchorX = 0;
        title.color = look.ink;
        // Each row is one button named by its exam type; the current one says so.
        auto& row = engine::label(*e.cell.parent(), engine::Role::Button);
        if (type == current) {
            row.accessibility().selected = true;
            row.accessibility().description = "目前的考試類別";
        }
    };
    // Row i has to stand for types[i], since drawing and release both use the row's index on that
    // list. A heading row in between would shift the choice.
    for (size_t i = 0; i < types.size(); ++i) {
        list.insertRow({.height = rowH, .color = look.surface, .pressedColor = g.theme(0.45), .lineColor = look.separator});
    }
    list_ = &list;
    for (size_t i = 0; i < types.size(); ++i) {
        if (types[i] == current) start_ = static_cast<int>(i);
    }
    list.onRowTouch = [this](const engine::RowTouchEvent& e) {
        if (e.phase == engine::RowPhase::Release) choose(app_.g.input_titleText[static_cast<size_t>(e.index)]);
    };
}

bool Covermenu::key(const engine::KeyEvent& ev) {
    // Before create has set list_ the key is reported as not handled.
    return list_ && app_.focusRing.moveInList(keyMeaning(KeyScreen::List, ev).command, tableRows(*list_), start_);
}

void Covermenu::choose(const std::string& examType) {
    // The global serves the current run; the stored key is what create reads back to mark the
    // current row.
    app_.g.select0 = examType;
    app_.keys.write("select0", examType);
    app_.gotoScene("level0");
}

}  // namespace app
