#include "scenes/setting/year_wheel.h"

#include <charconv>

#include "accessibility.h"
#include "scenes/look.h"
#include "scenes/setting/setting_options.h"
#include "widgets/picker_wheel.h"

namespace app {

namespace {
constexpr double kWheelHeight = 160;
// 160 / 32 gives five visible rows. The count is cut to a whole number, so keep the height a
// multiple of this.
constexpr double kRowHeight = 32;
}  // namespace

namespace {

void collectTexts(engine::Group& g, std::vector<engine::Text*>& out) {
    for (const auto& c : g.children()) {
        if (auto* t = dynamic_cast<engine::Text*>(c.get())) out.push_back(t);
        if (auto* inner = dynamic_cast<engine::Group*>(c.get())) collectTexts(*inner, out);
    }
}

// To a screen reader the wheel is a list of years, each a button that turns the wheel to it.
void labelWheel(engine::PickerWheel& wheel) {
    engine::label(wheel, engine::Role::List, "年數");
    std::vector<engine::Text*> texts;
    collectTexts(wheel, texts);
    engine::PickerWheel* picker = &wheel;
    for (size_t i = 0; i < texts.size(); ++i) {
        auto& a = engine::label(*texts[i], engine::Role::Button, texts[i]->text() + " 年").accessibility();
        a.activate = [picker, i] { picker->setSelected(static_cast<int>(i), 150); };
    }
}

}  // namespace

engine::Handle<engine::Group> openYearWheel(App& app, engine::Group& view, std::function<void(int)> onClose) {
    const Globals& g = app.g;
    Look look = lookFor(g);
    auto& layer = view.add<engine::Group>();
    layer.name = "yearWheel";
    // Nothing beneath takes a touch or the mouse wheel while it is open.
    layer.setModal(true);
    engine::Handle<engine::Group> handle(&layer);

    auto& catcher = layer.add<engine::RectShape>(engine::Stage::kWidth / 2, engine::Stage::kHeight / 2,
                                                 engine::Stage::kWidth, engine::Stage::kHeight);
    catcher.fill = {0, 0, 0, 0};
    catcher.hitTestable = true;
    catcher.name = "yearWheelOutside";
    // A tap outside the wheel keeps the year shown in its band and closes it.
    engine::label(catcher, engine::Role::Button, "完成");

    double top = engine::Stage::kHeight - g.bottomHeight - kWheelHeight;
    auto& shadow = layer.add<engine::RectShape>(0, top - 3, engine::Stage::kWidth, 3);
    shadow.anchorX = shadow.anchorY = 0;
    shadow.fill = {0, 0, 0, g.isLightMode() ? 0.06 : 0.25};
    auto& wheel = layer.add<engine::PickerWheel>(
        app.stage.clock(), engine::PickerWheel::Options{.x = 0,
                                                        .y = top,
                                                        .width = engine::Stage::kWidth,
                                                        .rowHeight = kRowHeight,
                                                        .visibleRows = static_cast<int>(kWheelHeight / kRowHeight),
                                                        .style = {engine::Font::System, 19},
                                                        .textColor = look.ink,
                                                        .background = look.surface,
                                                        .bandColor = g.theme(0.16),
                                                        .bandLineColor = g.theme(0.6),
                                                        .values = yearWheelValues(),
                                                        .selected = 0});
    wheel.name = "yearWheelPicker";
    labelWheel(wheel);
    // The band of the wheel also lies beside the values, so a frame line closes it off.
    auto& edge = layer.add<engine::Line>(std::vector<engine::Point>{{0, top}, {engine::Stage::kWidth, top}});
    edge.color = look.separator;

    engine::PickerWheel* picker = &wheel;
    catcher.onTouch = [handle, picker, onClose](const engine::TouchEvent& ev) {
        if (ev.phase != engine::TouchPhase::Began) return true;
        engine::Group* g = handle.get();
        if (!g || !g->visible) return true;
        int years = kYearRangeMin;
        std::string value = picker->selectedValue();
        std::from_chars(value.data(), value.data() + value.size(), years);
        // Hidden at once so that nothing else of this touch reaches it; deleted after the event.
        g->visible = false;
        g->removeSelf();
        if (onClose) onClose(years);
        return true;
    };
    return handle;
}

}  // namespace app
