/*
 * Builds the on-screen back button and handles the device's back key, two separate ways of leaving
 * a screen. The button runs whatever callback its creator passes in. The key handler asks
 * backActionFor what the present state calls for, then carries it out. Both functions of the key
 * path read the previous page and the two overlay groups from Globals, so an overlay has to be
 * cleared there as well as taken off the stage.
 */
#include "btn.h"

#include "accessibility.h"
#include "lib/alert/alert.h"
#include "lib/keys/key_dispatch.h"
#include "lib/keys/key_taker.h"
#include "widgets/button.h"

namespace app {

engine::Button& backBtn(App& app, std::function<void()> onRelease, engine::Group& group) {
    const Globals& g = app.g;
    engine::Color clear{0, 0, 0, 0};
    auto& button = group.add<engine::Button>(engine::Button::Options{
        .x = 20,
        .y = g.topBgY0 + g.topBgY / 2,
        .width = 45,
        .height = g.topBgY - 1,
        .shape = engine::Button::Shape::Rect,
        // Almost invisible at rest; a wash of the text grey while pressed.
        .normal = {g.theme(0.01), clear, clear, ""},
        .pressed = {engine::Color::grey(1 - g.mainBgColor, 0.2), clear, clear, ""}});
    button.name = "backBtn";
    engine::label(button, engine::Role::Button, "返回");
    button.onRelease = [onRelease](const engine::TouchEvent&) {
        if (onRelease) onRelease();
    };
    // The arrow takes no touches, so a tap on it reaches the button beneath.
    auto& arrow = group.add<engine::Image>("image/btnBack.png", 20, g.topBgY0 + g.topBgY * 5 / 12, g.topBgY * 2,
                                           g.topBgY * 1.2);
    arrow.name = "backArrow";
    return button;
}

BackAction backActionFor(const Globals& g, const std::string& currentScene) {
    // Quitting is offered only when all three are unset, so an overlay on a screen with no
    // previous page is closed first. If both overlays are open, formGroup goes first and the
    // notebook waits for the next press.
    if (!g.previousPage && !g.formGroup && !g.notebookGroup) return BackAction::OfferQuit;
    if (g.formGroup) return BackAction::CloseOverlay;
    if (g.notebookGroup) return BackAction::CloseNotebook;
    if (currentScene == "quiz") return BackAction::AskEndQuiz;
    return BackAction::GoBack;
}

void installBackKeyHandler(App& app) {
    app.stage.onKey = [&app](const engine::KeyEvent& ev) {
        if (ev.key != engine::Key::Back) return dispatchKey(app, ev);
        if (ev.down) return false;
        // An open question takes the back key as its "NO", and nothing else happens.
        if (answerNewestAlert(app, false)) return true;
        Globals& g = app.g;
        // previousPage is looked up when goBack runs, not when it is made: the quiz question calls
        // it later, after this handler has returned.
        auto goBack = [&app] {
            if (app.g.previousPage) app.gotoScene(*app.g.previousPage);
        };
        BackAction action = backActionFor(g, app.stage.scenes().currentName());
        // A panel of the screen's own (a review panel) closes before the screen is left.
        if (action != BackAction::CloseOverlay && action != BackAction::CloseNotebook) {
            if (auto* screen = dynamic_cast<KeyTaker*>(app.stage.scenes().current()); screen && screen->back()) return true;
        }
        switch (action) {
            case BackAction::OfferQuit:
                roundedAlert(app, "提示", "是否要結束程式?", nullptr, [&app] { app.platform.quit(); });
                break;
            case BackAction::CloseOverlay:
                if (auto* f = g.formGroup.get()) f->removeSelf();
                // Without the reset, formGroup would stay set and backActionFor would answer
                // CloseOverlay for every later press.
                g.formGroup.reset();
                break;
            case BackAction::CloseNotebook:
                // The callback runs while the notebook group is still set and in place; only
                // afterwards is it removed.
                if (g.onCloseNotebook) g.onCloseNotebook();
                if (auto* n = g.notebookGroup.get()) n->removeSelf();
                g.notebookGroup.reset();
                break;
            case BackAction::AskEndQuiz:
                roundedAlert(app, "提示", "是否要結束測驗?", nullptr, goBack);
                break;
            case BackAction::GoBack: goBack(); break;
        }
        return true;
    };
}

}  // namespace app
