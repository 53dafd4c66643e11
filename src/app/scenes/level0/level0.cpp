#include "scenes/level0/level0.h"

#include <algorithm>

#include "accessibility.h"
#include "store_names.h"
#include "lib/alert/alert.h"
#include "lib/inputData/catalogue.h"
#include "lib/keys/key_table.h"
#include "main/top_bar.h"
#include "scenes/level0/completion.h"
#include "scenes/look.h"
#include "widgets/button.h"

namespace app {

namespace {
// Cards are centred on x = 160, so this width runs from 11 to 309.
constexpr double kCardWidth = 298;
// The smallest area a finger can hit reliably.
constexpr double kMinTouchWidth = 44;
// A lower limit only: a bar 40 units high gives touch areas of 40, one of 30 gives 33.
constexpr double kMinTouchHeight = 33;
}

void Level0::create(engine::Group& view) {
    Globals& g = app_.g;
    g.previousPage.reset();
    g.select0 = app_.keys.read("select0");
    g.bookList = categoriesOf(g.input_level0ccc, *g.select0);
    g.rowLabelSize = 16;
    // Checked before any layout: an unknown title (any stored bytes) never reaches the title
    // bar's text fitting.
    if (g.bookList.empty()) {
        // The stored exam type is unknown (or none): the user chooses again, as on a first
        // launch, so that the chooser's back key offers to quit instead of coming back here.
        g.select0.reset();
        app_.gotoScene("covermenu");
        return;
    }
    auto& shade = view.add<engine::RectShape>(160, 240, engine::Stage::kWidth, engine::Stage::kHeight);
    shade.fill = g.isLightMode() ? engine::Color{g.rgb1, g.rgb2, g.rgb3, 0.06} : engine::Color{1, 1, 1, 0.02};

    double top = g.topBgY0 + g.topBgY;
    list_ = &view.add<engine::ScrollView>(
        app_.stage.clock(),
        engine::ScrollView::Options{.x = 0,
                                    .y = top,
                                    .width = engine::Stage::kWidth,
                                    .height = engine::Stage::kHeight - top,
                                    .handOff = engine::scroll::HandOff::Vertical});
    addTopBar(app_, *g.select0, 160, view);
    addTopControls(view);

    built_ = true;

    auto lastOpened = app_.tables.load(tables::kSelect1);
    std::optional<std::string> last;
    if (lastOpened && lastOpened->is_object()) last = textField(lastOpened->as_object(), *g.select0);

    double step = 101 * app_.aspect();
    double y = 12 + 85 * app_.aspect() / 2;
    for (size_t i = 0; i < g.bookList.size(); ++i) {
        addCard(g.bookList[i], static_cast<int>(i) + 1, y, last && *last == g.bookList[i].C);
        y += step;
    }
    // Room after the last card so that it can scroll clear of the bottom edge.
    list_->setScrollHeight(y - step / 2 + 85 * app_.aspect() / 2 + 40 + g.bottomHeight);

    if (app_.stage.scenes().previousName() != "covermenu") {
        list_->setContentPosition({0, app_.keys.readNumberOr0("level0YYYYY")});
    }
    countOpening(view);
}

bool Level0::key(const engine::KeyEvent& ev) {
    return built_ && app_.focusRing.moveInList(keyMeaning(KeyScreen::List, ev).command, cards_, lastOpenedCard_);
}

void Level0::addTopControls(engine::Group& view) {
    Globals& g = app_.g;
    double cy = g.topBgY0 + g.topBgY / 2;
    // Both controls are drawn small but take touches over the bar's whole height.
    double touchH = std::max(kMinTouchHeight, g.topBgY);
    if (g.input_titleText.size() >= 2) {
        // A shade under the white label, as deep as the bar colour needs for it to read.
        engine::Color bar = g.isLightMode() ? g.theme() : kDarkTopBar;
        double shade = darkeningForWhite(bar, 4.5);
        engine::Color fill = shade > 0 ? engine::Color{0, 0, 0, shade} : engine::Color{1, 1, 1, 0.12};
        engine::Color pressedFill = shade > 0 ? engine::Color{0, 0, 0, std::min(1.0, shade + 0.15)}
                                              : engine::Color{1, 1, 1, 0.35};
        engine::Button::Look normal{fill, {1, 1, 1, 0.7}, {1, 1, 1, 1}, ""};
        engine::Button::Look pressed{pressedFill, {1, 1, 1, 0.9}, {1, 1, 1, 1}, ""};
        auto& change = view.add<engine::Button>(engine::Button::Options{
            .x = engine::Stage::kWidth - 8,
            .y = cy,
            .anchorX = 1,
            .height = g.topBgY * 0.66,
            .label = "更換類科",
            .labelStyle = {engine::Font::System, 13},
            .shape = engine::Button::Shape::RoundedRect,
            .cornerRadius = g.topBgY * 0.33,
            .strokeWidth = 1,
            .normal = normal,
            .pressed = pressed});
        change.name = "更換類科";
        change.onRelease = [this](const engine::TouchEvent&) { app_.gotoScene("covermenu"); };
        // The margin round the pill: from 8 units left of it to the screen's edge.
        auto& area = view.add<engine::Button>(engine::Button::Options{
            .x = engine::Stage::kWidth, .y = cy, .anchorX = 1, .width = change.width() + 16, .height = touchH});
        area.name = "更換類科:area";
        engine::hideFromReaders(area);
        engine::Handle<engine::Button> pill(&change);
        auto look = [pill, normal, pressed](bool down) {
            if (auto* b = pill.get()) b->setLooks(down ? pressed : normal, pressed);
        };
        area.onPress = [look](const engine::TouchEvent&) { look(true); };
        area.onCancel = [look](const engine::TouchEvent&) { look(false); };
        area.onRelease = [this, look](const engine::TouchEvent&) {
            look(false);
            app_.gotoScene("covermenu");
        };
        view.toFront(change);
    }
    double side = g.topBgY * 0.9;
    auto& settings = view.add<engine::Button>(engine::Button::Options{
        .x = kMinTouchWidth / 2,
        .y = cy,
        .width = kMinTouchWidth,
        .height = touchH,
        .normal = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 1}, ""},
        .pressed = {engine::Color::grey(1 - g.mainBgColor, 0.2), {0, 0, 0, 0}, {0, 0, 0, 1}, ""}});
    settings.name = "settings";
    engine::label(settings, engine::Role::Button, "設定");
    settings.onRelease = [this](const engine::TouchEvent&) { app_.gotoScene("setting"); };
    auto& icon = view.add<engine::Image>("image/btnSetting.png", 22, cy, side, side);
    icon.name = "btnSetting";
}

void Level0::addCard(const CategoryRow& row, int position, double centreY, bool lastOpened) {
    Globals& g = app_.g;
    Look look = lookFor(g);
    bool light = g.isLightMode();
    double h = 85 * app_.aspect();
    engine::Group& content = list_->content();

    // The panel's rim and shadow lie just outside the card (its outline included), so that
    // card and panel show one edge; the shadow is ink, darker than the card in both modes.
    auto& panel = content.add<engine::Image>("images/settingRect2.png", 160, centreY + 1, kCardWidth + 8, h + 8);
    panel.alpha = light ? 0.55 : 1;

    engine::Color fill = look.surface;
    engine::Color outline = fill;
    if (lastOpened) {
        outline = light ? engine::Color{g.rgb1 * 0.4 + 0.6, g.rgb2 * 0.4 + 0.6, g.rgb3 * 0.4 + 0.6, 1}
                        : engine::Color::rgb255(110, 128, 160);
    }
    auto& card = content.add<engine::Button>(engine::Button::Options{
        .x = 160,
        .y = centreY,
        .width = kCardWidth,
        .height = h,
        .shape = engine::Button::Shape::RoundedRect,
        .cornerRadius = 12,
        .strokeWidth = 2,
        .normal = {fill, outline, {0, 0, 0, 1}, ""},
        .pressed = {look.pressed, outline, {0, 0, 0, 1}, ""}});
    card.name = "card:" + row.C;
    if (lastOpened) card.accessibility().description = "上次開啟";
    card.onRelease = [this, position](const engine::TouchEvent&) { select(position); };
    cards_.push_back(&card);
    if (lastOpened) lastOpenedCard_ = position - 1;

    double left = -kCardWidth / 2 + 12;
    auto& title = card.add<engine::Text>(row.C, left, -h / 2 + 12, engine::TextStyle{engine::Font::SystemBold, g.rowLabelSize * 1.05}, 260);
    title.anchorX = 0, title.anchorY = 0;
    title.color = look.ink;
    for (int i = 0; i < 10 && title.contentHeight() > 0.45 * h; ++i) title.setFontSize(title.style().size - 1);
    if (app_.isWindowsBuild()) {
        auto& code = card.add<engine::Text>(row.P, kCardWidth / 2 - 14, -h / 2 + 14, engine::TextStyle{engine::Font::System, 9});
        code.anchorX = 1, code.anchorY = 0;
        code.color = look.faintInk.withAlpha(0.6);
        engine::hideFromReaders(code);  // a checker's aid, noise when read aloud
    }

    int percent = completionPercent(app_.tables.load(row.P + "_starCount.json"));
    double rowY = h / 2 - 20;
    // The row is as wide as the card allows: label, a 200-unit track and the figure.
    auto& label = card.add<engine::Text>("完成度", left, rowY, engine::TextStyle{engine::Font::System, 11});
    label.anchorX = 0;
    label.color = look.faintInk;
    double trackLeft = label.x + label.contentWidth() + 5, trackW = 200;
    auto& track = card.add<engine::RoundedRect>(trackLeft, rowY, trackW, 8, 4);
    track.anchorX = 0;
    track.fill = light ? engine::Color::grey(0.9) : engine::Color::rgb255(52, 58, 78);
    track.name = "completionTrack";
    double fillW = trackW * completionFill(percent);
    if (fillW > 0) {
        auto& bar = card.add<engine::RoundedRect>(trackLeft, rowY, fillW, 8, 4);
        bar.anchorX = 0;
        // The theme colour in both modes, shaded where it would not stand out from the track.
        bar.fill = themeMark(g, track.fill);
        bar.name = "completionFill";
    }
    auto& figure = card.add<engine::Text>(std::to_string(percent) + "%", kCardWidth / 2 - 9, rowY,
                                          engine::TextStyle{engine::Font::SystemBold, 11});
    figure.anchorX = 1;
    figure.color = look.ink;
}

// The position must lie between 1 and bookList.size(); it is not checked here. The globals are set
// before the scene changes because the paper list reads select1 and select11 from them.
void Level0::select(int position) {
    Globals& g = app_.g;
    g.select11 = position;
    g.select1 = g.bookList[static_cast<size_t>(position - 1)].C;
    // Loaded and changed by one key, so the last category of every other exam type is kept.
    json::object table = app_.tables.loadObject(tables::kSelect1);
    table[*g.select0] = g.select1;
    app_.tables.save(tables::kSelect1, json::value(std::move(table)));
    app_.gotoScene("level1");
}

void Level0::countOpening(engine::Group& view) {
    double count = nextOpenTimes(app_.keys.readNumber(keys::kOpenTimes));
    app_.keys.write(keys::kOpenTimes, count);
    const Globals& g = app_.g;
    // Both store ids are required: if either is empty, the prompt stays away on both platforms.
    // The new count has been written by then, so the opening counts all the same.
    if (!ratingPromptDue(count) || g.input_androidAppPackageName.empty() || g.input_iOSAppId.empty()) return;
    roundedAlert(app_, "給予評分", "喜歡這個APP嗎?\n希望您可以給我們評分唷!", &view, [this] {
        app_.platform.showRatingPrompt(app_.g.input_iOSAppId, app_.g.input_androidAppPackageName);
        // Reads the stored count afresh and takes one that storedCount rejects as 0. A count of 20
        // becomes 520.
        app_.keys.write(keys::kOpenTimes, storedCount(app_.keys.readNumber(keys::kOpenTimes)).value_or(0) + 500);
    });
}

void Level0::hide() {
    // When create left early, list_ is null and the position saved before is still the right one
    // to keep.
    if (built_) app_.keys.write("level0YYYYY", list_->contentPosition().y);
}

}  // namespace app
