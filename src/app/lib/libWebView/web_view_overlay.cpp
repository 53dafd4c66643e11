/*
 * Shows web pages above the app's scenes, in two forms: the dictionary overlay with its toolbar
 * and chooser, and a plainer page with a bar at the bottom. Both start from a shielded layer that
 * holds back touches, and both send http and https pages to the platform instead when running as a
 * web build. The layers are kept in globals, webViewOverlay and formGroup, so a later call can
 * remove the earlier one. Button and page callbacks reach the page through handles, which they
 * test before use. Loading comes last, once the callbacks are in place.
 */
#include "lib/libWebView/web_view_overlay.h"

#include "accessibility.h"
#include "easing.h"
#include "lib/colours/theme_colours.h"
#include "lib/libWebView/dictionary_chooser.h"
#include "native_control.h"
#include "widgets/button.h"

namespace app::libWebView {

namespace {

// Only the icon's alpha changes; the button under a dimmed icon still takes presses.
constexpr double kDimmed = 0.3;

// A page of the web goes to a tab of the browser's own in the web build, with no toolbar of
// ours over nothing; a shipped resource (a question image) still shows inside the app.
bool opensInOwnTab(const App& app, const std::string& url) {
    // rfind with position 0 can match only at the start, which makes it a prefix test. It is
    // case-sensitive, and a resource path without a scheme fails it.
    return app.isWebBuild() && (url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0);
}

// Does no harm when no overlay is open: the handle then gives null and is simply reset.
void removeOverlay(App& app) {
    if (auto* old = app.g.webViewOverlay.get()) old->removeSelf();
    app.g.webViewOverlay.reset();
}

// A layer above every scene whose first child keeps touches from whatever lies beneath it.
engine::Group& addShieldedLayer(App& app, const std::string& name) {
    auto& layer = app.stage.overlayLayer().add<engine::Group>();
    layer.name = name;
    // Centred on 160, 240, the square reaches from -440 to 760 across and from -360 to 840 down.
    // It is added first, so the page and buttons come after it in the layer.
    auto& shield = layer.add<engine::RectShape>(160, 240, 1200, 1200);
    shield.fill = {0, 0, 0, 0.01};
    shield.hitTestable = true;
    shield.onTouch = [](const engine::TouchEvent&) { return true; };
    // The page and its bar are all a screen reader reaches while the layer is open.
    engine::label(layer, engine::Role::Dialog);
    engine::hideFromReaders(shield);
    return layer;
}

// The back and forward icons show whether the page has anywhere to go. Finished loads answer
// for history moves, which some pages make without a new request.
void followHistory(engine::WebPage& page, engine::Image& back, engine::Image& forward) {
    // Both icons start dimmed and stay so until the first request or finished load asks the page
    // about its history.
    back.alpha = forward.alpha = kDimmed;
    // The callbacks are stored in the page and may run when an icon is already gone, so they hold
    // handles rather than references.
    engine::Handle<engine::WebPage> pageHandle(&page);
    engine::Handle<engine::Image> b(&back), f(&forward);
    page.onRequest = [pageHandle, b, f](const std::string&) {
        auto* p = pageHandle.get();
        if (!p) return;
        if (auto* i = b.get()) i->alpha = p->canGoBack() ? 1 : kDimmed;
        if (auto* i = f.get()) i->alpha = p->canGoForward() ? 1 : kDimmed;
    };
    page.onLoadFinished = page.onRequest;
}

}  // namespace

// The flag does nothing by itself; handlers such as DictionaryChooser::choose have to test it. The
// timer captures only app, so the flag is still cleared after the view that asked for the guard
// has been removed.
void guardTouches(App& app, double ms) {
    app.g.isHeartPress = true;
    app.timers.timer(ms, [&app] { app.g.isHeartPress = false; });
}

// The old overlay goes first, even when the new address then opens in a browser tab. In that case
// webViewOverlay stays empty.
void show(App& app, const std::string& url, const std::string& encoded) {
    removeOverlay(app);
    if (opensInOwnTab(app, url)) {
        app.platform.openUrl(url);
        return;
    }
    Globals& g = app.g;
    const double a = app.aspect();
    auto& layer = addShieldedLayer(app, "webViewOverlay");
    g.webViewOverlay = engine::Handle<engine::Group>(&layer);

    // The toolbar takes 35 units times the aspect factor below topBgY0, and the page gets all the
    // height that is left down to the stage's edge.
    const double barTop = g.topBgY0;
    const double barH = 35 * a;
    auto& page = layer.add<engine::WebPage>(
        app.stage.nativeControls(), engine::Rect{0, barTop + barH, engine::Stage::kWidth, engine::Stage::kHeight - barTop - barH});
    page.name = "dictionaryPage";
    engine::label(page, engine::Role::WebPage, "字典");
    engine::Handle<engine::WebPage> pageHandle(&page);

    // Five equal columns: button i starts at w * i and its icon is centred half a column further
    // on. The order of the arrays below fixes the indexes used for buttons and icons later.
    const double w = engine::Stage::kWidth / 5;
    std::vector<engine::Image*> icons;
    const char* iconNames[5] = {"lib/webView/webBack.png", "lib/webView/webBack.png", "lib/webView/webDic.png",
                                "lib/webView/webReflash.png", "lib/webView/webClose2.png"};
    const char* names[5] = {"webBackBtn", "webForwardBtn", "webDicBtn", "webReloadBtn", "webCloseBtn"};
    const char* spoken[5] = {"上一頁", "下一頁", "選擇字典", "重新整理", "關閉"};
    std::vector<engine::Button*> buttons;
    for (int i = 0; i < 5; ++i) {
        auto& b = layer.add<engine::Button>(engine::Button::Options{
            .x = w * i, .y = barTop, .anchorX = 0, .anchorY = 0, .width = w, .height = barH,
            .normal = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, "lib/webView/ww.png"},
            .pressed = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, "lib/webView/ww1.png"}});
        b.name = names[i];
        engine::label(b, engine::Role::Button, spoken[i]);
        // Taking 70% of the smaller side keeps a square icon inside its button whatever the bar's
        // proportions.
        double side = std::min(barH * 0.7, w * 0.7);
        auto& icon = layer.add<engine::Image>(iconNames[i], w * i + w / 2, barTop + barH / 2, side, side);
        icon.name = std::string(names[i]) + "Icon";
        // The forward icon is the back picture mirrored.
        icon.mirrored = i == 1;
        icons.push_back(&icon);
        buttons.push_back(&b);
    }
    // Must follow the loop, which creates the two icons.
    followHistory(page, *icons[0], *icons[1]);

    buttons[0]->onRelease = [&app, pageHandle](const engine::TouchEvent&) {
        guardTouches(app, 30);
        if (auto* p = pageHandle.get()) p->back();
    };
    buttons[1]->onRelease = [&app, pageHandle](const engine::TouchEvent&) {
        guardTouches(app, 30);
        if (auto* p = pageHandle.get()) p->forward();
    };
    buttons[3]->onRelease = [&app, pageHandle](const engine::TouchEvent&) {
        guardTouches(app, 30);
        if (auto* p = pageHandle.get()) p->reload();
    };
    engine::Handle<engine::Group> layerHandle(&layer);
    buttons[4]->onRelease = [&app](const engine::TouchEvent&) {
        removeOverlay(app);
        guardTouches(app, 50);
    };
    // The chooser lies just right of the page; it is built the first time it is asked for.
    auto chooser = std::make_shared<engine::Handle<DictionaryChooser>>();
    // Moves the whole layer, so page and chooser travel together. A slide still running is
    // cancelled first; otherwise two transitions would set x at once when the user quickly opens
    // the chooser and goes back. Once the layer is gone it does nothing.
    auto slideTo = [&app, layerHandle](double x) {
        if (auto* l = layerHandle.get()) {
            app.stage.clock().cancelTransitionsOf(*l);
            app.stage.clock().transition(*l, {.x = x, .timeMs = 250, .easing = engine::easing::outQuad});
        }
    };
    // The chooser's handle is shared through a pointer, so a chooser made by one press is found by
    // the next. As a child of the layer it is removed with the overlay, and the next look-up
    // builds a new one with its own text.
    buttons[2]->onRelease = [&app, layerHandle, pageHandle, chooser, encoded, slideTo](const engine::TouchEvent&) {
        guardTouches(app, 30);
        auto* l = layerHandle.get();
        if (!l) return;
        if (!chooser->get()) {
            auto& c = l->add<DictionaryChooser>(app, encoded, pageHandle, [slideTo] { slideTo(0); });
            *chooser = engine::Handle<DictionaryChooser>(&c);
        }
        // A reused chooser does not run its constructor again, so the highlight is read afresh
        // from the store here.
        chooser->get()->highlightStored();
        // The chooser's x is one stage width, so moving the layer left by the same amount brings
        // it to 0.
        slideTo(-engine::Stage::kWidth);
    };
    // Comes after followHistory, so the first request already finds its callback.
    page.load(url);
}

}  // namespace app::libWebView

namespace app {

// Uses formGroup and leaves webViewOverlay alone, so the two kinds of overlay are tracked
// separately.
void openPageOverlay(App& app, const std::string& url, PageOverlayOptions options) {
    Globals& g = app.g;
    if (auto* old = g.formGroup.get()) old->removeSelf();
    if (libWebView::opensInOwnTab(app, url)) {
        app.platform.openUrl(url);
        return;
    }
    auto& layer = libWebView::addShieldedLayer(app, "pageOverlay");
    g.formGroup = engine::Handle<engine::Group>(&layer);
    const double barH = 50;
    const double top = g.topBgY0;
    // This is the bar's upper edge. With overBottomBand the band counts as 0 and the bar ends at
    // the stage's edge; without it the bar ends bottomHeight higher.
    const double bottom = engine::Stage::kHeight - (options.overBottomBand ? 0 : g.bottomHeight) - barH;
    auto& page = layer.add<engine::WebPage>(app.stage.nativeControls(),
                                            engine::Rect{0, top, engine::Stage::kWidth, bottom - top});
    page.name = "overlayPage";
    engine::label(page, engine::Role::WebPage, "網頁");
    engine::Handle<engine::WebPage> pageHandle(&page);
    const engine::Color white{1, 1, 1, 1};
    // Width of each history button. At 60 the close button keeps the stage width less 120; at 0 it
    // fills the bar.
    const double side = options.historyButtons ? 60 : 0;
    // Captures by reference, which holds because it is called only while this function runs. It
    // reads bottom and barH, so the buttons share one row.
    auto barButton = [&](double x, double width, const std::string& label) -> engine::Button& {
        return layer.add<engine::Button>(engine::Button::Options{
            .x = x, .y = bottom, .anchorX = 0, .anchorY = 0, .width = width, .height = barH, .label = label,
            .labelStyle = {engine::Font::SystemBold, 16}, .shape = engine::Button::Shape::Rect,
            .normal = {themeFill(g), {0, 0, 0, 0}, white, ""}, .pressed = {themeFill(g).scaled(0.8), {0, 0, 0, 0}, white, ""}});
    };
    auto& close = barButton(side, engine::Stage::kWidth - 2 * side, "返 回");
    close.name = "closePage";
    close.onRelease = [&app](const engine::TouchEvent&) {
        if (auto* f = app.g.formGroup.get()) f->removeSelf();
        app.g.formGroup.reset();
    };
    if (options.historyButtons) {
        auto& back = barButton(0, side, "");
        back.name = "pageBack";
        auto& forward = barButton(engine::Stage::kWidth - side, side, "");
        forward.name = "pageForward";
        auto& backIcon = layer.add<engine::Image>("lib/webView/webBack.png", side / 2, bottom + barH / 2, 30, 30);
        auto& forwardIcon = layer.add<engine::Image>("lib/webView/webBack.png", engine::Stage::kWidth - side / 2,
                                                     bottom + barH / 2, 30, 30);
        backIcon.name = "pageBackIcon";
        forwardIcon.name = "pageForwardIcon";
        forwardIcon.mirrored = true;
        // Only a bar with history icons needs these page callbacks; without them neither is set
        // here.
        libWebView::followHistory(page, backIcon, forwardIcon);
        back.onRelease = [pageHandle](const engine::TouchEvent&) {
            if (auto* p = pageHandle.get()) p->back();
        };
        forward.onRelease = [pageHandle](const engine::TouchEvent&) {
            if (auto* p = pageHandle.get()) p->forward();
        };
    }
    page.load(url);
}

}  // namespace app
