/*
 * Keeps the heart of a question in the Hearts table of app.progress and draws it as a picture that
 * can be tapped. hasHeart alone decides what counts as a heart; toggling and drawing both go
 * through it, so the picture and the table agree. addBtn draws the stored state and leaves a
 * release handler that toggles the entry, saves the table and updates the picture through
 * showState. The drawn group is remembered in app.g.heartButton, which is how the next call finds
 * and removes it.
 */
#include "lib/savePastExam/save_past_exam.h"

#include "accessibility.h"
#include "store_names.h"
#include "widgets/button.h"

namespace app {

namespace {

constexpr double kHeartSize = 20;

constexpr auto kHearts = ProgressStore::Table::Hearts;

struct HeartImages {
    engine::Image* outline;
    engine::Image* filled;
};

void showState(const App& app, HeartImages images, bool on) {
    bool light = app.g.isLightMode();
    // Both images stay in the group in either state, so a tap only has to change their alpha and
    // visibility.
    images.filled->alpha = on ? (light ? 1.0 : 0.82) : 0.01;
    images.outline->visible = !on;
}

}  // namespace

bool hasHeart(const json::object& table, std::string_view id) {
    auto it = table.find(id);
    // The type test must come first, because to_number throws on a value that is not a number. A
    // stored 1.0 counts just as 1 does.
    if (it == table.end() || !it->value().is_number()) return false;
    return it->value().to_number<double>() == 1;
}

void storeHeart(App& app, const std::string& id) {
    app.progress.edit(kHearts)[id] = 1;
    app.progress.save(kHearts);
}

bool toggleHeart(json::object& table, std::string_view id) {
    if (hasHeart(table, id)) {
        table.erase(id);
        return false;
    }
    table[id] = 1;
    return true;
}

void addBtn(App& app, const std::string& id, engine::Group& group, double x, double y) {
    if (auto* old = app.g.heartButton.get()) old->removeSelf();
    auto& heart = group.add<engine::Group>();
    heart.name = "heart";
    app.g.heartButton = engine::Handle<engine::Group>(&heart);

    if (app.g.isLightMode()) heart.add<engine::Image>("images/heart1.png", x, y, kHeartSize, kHeartSize);
    auto& outline = heart.add<engine::Image>("images/heart.png", x, y, kHeartSize, kHeartSize);
    outline.name = "heartOutline";
    auto& filled = heart.add<engine::Image>("images/heart1.png", x, y, kHeartSize, kHeartSize);
    filled.tint = app.g.theme();
    filled.name = "heartFilled";
    HeartImages images{&outline, &filled};
    showState(app, images, hasHeart(app.progress.hearts(), id));

    auto& area = heart.add<engine::Button>(engine::Button::Options{
        .x = x,
        .y = y,
        .width = kHeartSize + 6,
        .height = kHeartSize + 6,
        .shape = engine::Button::Shape::RoundedRect,
        .cornerRadius = 5,
        .normal = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, ""},
        .pressed = {app.g.theme(0.25), {0, 0, 0, 0}, {0, 0, 0, 0}, ""}});
    area.name = "heartArea";
    engine::label(area, engine::Role::CheckBox, "愛心");
    area.accessibility().checked = hasHeart(app.progress.hearts(), id);
    engine::Handle<engine::Group> self(&heart);
    engine::Handle<engine::Button> areaHandle(&area);
    area.onRelease = [&app, id, images, self, areaHandle](const engine::TouchEvent&) {
        // The images are bare pointers to children of the heart group, so they may be touched only
        // while the group's handle still holds.
        if (!self) return;
        bool on = toggleHeart(app.progress.edit(kHearts), id);
        app.progress.save(kHearts);
        showState(app, images, on);
        if (auto* a = areaHandle.get()) a->accessibility().checked = on;
    };
}

}  // namespace app
