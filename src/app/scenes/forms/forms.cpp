#include "scenes/forms/forms.h"

#include "accessibility.h"
#include "main/top_bar.h"
#include "native_control.h"
#include "widgets/button.h"

namespace app {

void Forms::create(engine::Group& view) {
    Globals& g = app_.g;
    g.previousPage = "setting";
    app_.stage.background = pageColour(g);
    addTopBar(app_, "意見回饋", 160, view);

    double buttonH = 30 * app_.aspect();
    double buttonTop = engine::Stage::kHeight - g.bottomHeight - buttonH;
    auto& back = view.add<engine::Button>(engine::Button::Options{
        .x = 0,
        .y = buttonTop,
        .anchorX = 0,
        .anchorY = 0,
        .width = engine::Stage::kWidth,
        .height = buttonH,
        .label = "返 回",
        .labelStyle = {engine::Font::SystemBold, 15},
        .shape = engine::Button::Shape::Rect,
        .normal = {g.theme(), {0, 0, 0, 0}, {1, 1, 1, 1}, ""},
        .pressed = {{g.rgb1 * 0.8, g.rgb2 * 0.8, g.rgb3 * 0.8, 1}, {0, 0, 0, 0}, {1, 1, 1, 1}, ""}});
    back.name = "返 回";
    back.onRelease = [this](const engine::TouchEvent&) { app_.gotoScene("setting"); };

    // The page covers the top bar from the top inset down to the button; it is added after the
    // bar, since a native control hides while something drawn above it covers it. It belongs
    // to the screen's view and goes with it.
    engine::Rect page{0, g.topBgY0, engine::Stage::kWidth, buttonTop - g.topBgY0};
    auto& web = view.add<engine::WebPage>(app_.stage.nativeControls(), page);
    web.name = "formPage";
    engine::label(web, engine::Role::WebPage, "意見回饋表單");
    // Without an address set for this build there is no page to show; "返 回" still works.
    if (!g.input_forms.empty()) web.load(g.input_forms);
}

}  // namespace app
