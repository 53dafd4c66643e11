#include "btn.h"

#include "lib/alert/alert.h"

namespace app {

engine::RectShape& backBtn(App& app, std::function<void()> onRelease, engine::Group& group) {
    const Globals& g = app.g;
    double cy = g.topBgY0 + g.topBgY / 2;
    auto& button = group.add<engine::RectShape>(20, cy, 45, g.topBgY - 1);
    button.name = "backBtn";
    engine::Color rest = g.theme(0.01);
    engine::Color pressed = engine::Color::grey(1 - g.mainBgColor, 0.2);
    button.fill = rest;
    engine::Handle<engine::RectShape> self(&button);
    button.onTouch = [self, rest, pressed, onRelease](const engine::TouchEvent& e) {
        engine::RectShape* b = self.get();
        if (!b) return false;
        bool inside = b->contentBounds().contains(e.pos);
        switch (e.phase) {
            case engine::TouchPhase::Began: b->fill = pressed; break;
            case engine::TouchPhase::Moved: b->fill = inside ? pressed : rest; break;
            case engine::TouchPhase::Cancelled: b->fill = rest; break;
            case engine::TouchPhase::Ended:
                b->fill = rest;
                if (inside && onRelease) onRelease();
                break;
        }
        return true;
    };
    // The arrow takes no touches, so a tap on it reaches the button beneath.
    auto& arrow = group.add<engine::Image>("image/btnBack.png", 20, g.topBgY0 + g.topBgY * 5 / 12, g.topBgY * 2,
                                           g.topBgY * 1.2);
    arrow.name = "backArrow";
    return button;
}

BackAction backActionFor(const Globals& g, const std::string& currentScene) {
    if (!g.previousPage && !g.formGroup && !g.notebookGroup) return BackAction::OfferQuit;
    if (g.formGroup) return BackAction::CloseOverlay;
    if (g.notebookGroup) return BackAction::CloseNotebook;
    if (currentScene == "quiz") return BackAction::AskEndQuiz;
    return BackAction::GoBack;
}

void installBackKeyHandler(App& app) {
    app.stage.onKey = [&app](engine::Key key, bool down) {
        if (key != engine::Key::Back || down) return false;
        Globals& g = app.g;
        auto goBack = [&app] {
            if (app.g.previousPage) app.gotoScene(*app.g.previousPage);
        };
        switch (backActionFor(g, app.stage.scenes().currentName())) {
            case BackAction::OfferQuit:
                roundedAlert(app, "提示", "是否要結束程式?", nullptr, [&app] { app.platform.quit(); });
                break;
            case BackAction::CloseOverlay:
                if (auto* f = g.formGroup.get()) f->removeSelf();
                g.formGroup.reset();
                break;
            case BackAction::CloseNotebook:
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
