/*
 * Builds a full page of five rows that reopens a looked-up text in another dictionary. It sits one
 * stage width to the right of the web page, inside the same layer, and the overlay slides that
 * layer to show either of them. A pressed row goes through choose, which loads the shared web
 * page, stores the number and calls onBack_ to slide back. The highlight is drawn from the stored
 * number, so it has to be refreshed after each write.
 */
#include "lib/libWebView/dictionary_chooser.h"

#include "accessibility.h"
#include "lib/btn/btn.h"
#include "lib/colours/bar_title.h"
#include "lib/libWebView/web_dictionary.h"
#include "lib/libWebView/web_view_overlay.h"
#include "store_names.h"
#include "widgets/button.h"
#include "widgets/scroll_view.h"

namespace app::libWebView {

// The encoded text is kept as given and goes into each address unchanged, so it must already be
// encoded. The page is held by handle because it belongs to the overlay's layer, not to this
// group.
DictionaryChooser::DictionaryChooser(App& app, std::string encoded, engine::Handle<engine::WebPage> page,
                                     std::function<void()> onBack)
    : app_(app), encoded_(std::move(encoded)), page_(page), onBack_(std::move(onBack)) {
    name = "dictionaryChooser";
    // Over the page, so the page is out of a screen reader's reach while it shows.
    engine::label(*this, engine::Role::Dialog, "選擇字典");
    x = engine::Stage::kWidth;
    const Globals& g = app.g;
    const bool light = g.isLightMode();
    auto& bg = add<engine::RectShape>(160, 240, engine::Stage::kWidth, engine::Stage::kHeight);
    bg.fill = engine::Color::grey(g.mainBgColor);
    bg.hitTestable = true;
    // Returning true in every phase keeps touches off whatever is beneath. The first phase also
    // sets isHeartPress for 30 ms, during which choose ignores a release.
    bg.onTouch = [&app](const engine::TouchEvent& ev) {
        if (ev.phase == engine::TouchPhase::Began) guardTouches(app, 30);
        return true;
    };
    engine::hideFromReaders(bg);
    const double barBottom = g.topBgY0 + g.topBgY;
    auto& bar = add<engine::RectShape>(160, barBottom / 2, engine::Stage::kWidth, barBottom);
    bar.fill = g.theme();
    auto& title = addBarTitle(*this, "選擇字典", 160, g.topBgY0 + g.topBgY / 2, bar.fill);
    title.name = "chooserTitle";
    engine::label(title, engine::Role::Heading);
    backBtn(app, [this] {
        guardTouches(app_, 30);
        if (onBack_) onBack_();
    }, *this);

    // The list starts where the bar ends and stops bottomHeight short of the stage's lower edge.
    listTop_ = barBottom;
    rowH_ = 50;
    auto& list = add<engine::ScrollView>(app.stage.clock(), engine::ScrollView::Options{
        .x = 0, .y = listTop_, .width = engine::Stage::kWidth, .height = engine::Stage::kHeight - g.bottomHeight - listTop_});
    list.name = "chooserList";
    engine::Group& rows = list.content();
    // Dark mode has no theme wash to speak of: a fixed blue-grey band instead.
    engine::Color band = light ? g.theme(0.15) : engine::Color{0.35, 0.4, 0.5, 0.45};
    // Added before the rows, whose normal fill is fully transparent, so the band shows behind
    // their labels.
    auto& hl = rows.add<engine::RectShape>(160, rowH_ / 2, engine::Stage::kWidth, rowH_);
    hl.fill = band;
    hl.name = "chooserHighlight";
    hl.visible = false;
    highlight_ = &hl;
    const engine::Color labelColour = light ? engine::Color::grey(0.15) : engine::Color::grey(0.92);
    const engine::Color divider = light ? engine::Color::grey(0.85) : engine::Color::grey(0.3);
    // Indexes run from 0 but dictionaries from 1: i = 2 is the row at y 100 labelled "Yahoo", and
    // it calls choose(3).
    for (int i = 0; i < 5; ++i) {
        double top = rowH_ * i;
        auto& row = rows.add<engine::Button>(engine::Button::Options{
            .x = 0, .y = top, .anchorX = 0, .anchorY = 0, .width = engine::Stage::kWidth, .height = rowH_,
            .label = kDictionaryLabels[i], .labelStyle = {engine::Font::System, 17}, .shape = engine::Button::Shape::Rect,
            .normal = {{0, 0, 0, 0}, {0, 0, 0, 0}, labelColour, ""},
            .pressed = {g.theme(0.08), {0, 0, 0, 0}, labelColour, ""}});
        row.name = "dictionaryRow" + std::to_string(i + 1);
        row.onRelease = [this, i](const engine::TouchEvent&) { choose(i + 1); };
        auto& line = rows.add<engine::Line>(std::vector<engine::Point>{{0, top + rowH_}, {engine::Stage::kWidth, top + rowH_}});
        line.color = divider;
    }
    list.setScrollHeight(rowH_ * 5);
    // Needs highlight_ and rowH_, so it comes after both are set.
    highlightStored();
}

// A stored 3 puts the band's centre at 50 * 2 + 25 = 125, while 0, 6 or 2.5 hides it. The range is
// tested before the cast, so a huge number is not converted to int.
void DictionaryChooser::highlightStored() {
    double stored = app_.keys.readNumberOr0(keys::kSelectDic);
    bool valid = stored >= 1 && stored <= 5 && stored == static_cast<int>(stored);
    highlight_->visible = valid;
    if (valid) highlight_->y = rowH_ * (static_cast<int>(stored) - 1) + rowH_ / 2;
}

// The isHeartPress test must precede guardTouches, which sets that same flag. The choice is stored
// even when the page is gone, and before highlightStored reads it back.
void DictionaryChooser::choose(int dictionary) {
    if (app_.g.isHeartPress) return;
    if (auto url = dictionaryPage(dictionary, encoded_, simplifiedPages(app_), dictionaryBases())) {
        if (auto* p = page_.get()) p->load(*url);
    }
    app_.keys.write(keys::kSelectDic, static_cast<double>(dictionary));
    guardTouches(app_, 30);
    if (onBack_) onBack_();
    highlightStored();
}

}  // namespace app::libWebView
