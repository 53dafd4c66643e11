/*
 * Offers a key to the layers from the top down and stops at the first that claims it: open text
 * boxes and pages, then the newest alert, then modal groups, then the current scene. The order
 * matters, since a lower layer would otherwise act behind one that covers it.
 */
#include "lib/keys/key_dispatch.h"

#include "lib/keys/key_table.h"
#include "scenes/app_scene.h"

namespace app {

namespace {

bool modalShown(const engine::Group& g) {
    for (const auto& child : g.children()) {
        auto* group = dynamic_cast<const engine::Group*>(child.get());
        // A hidden group is skipped with its whole subtree, so a modal inside it does not block
        // keys.
        if (!group || !group->visible) continue;
        if (group->modal() || modalShown(*group)) return true;
    }
    return false;
}

}  // namespace

bool dispatchKey(App& app, const engine::KeyEvent& ev) {
    Globals& g = app.g;
    // Their text boxes and pages have the keys.
    if (g.formGroup || g.notebookGroup || g.webViewOverlay) return false;

    auto& alerts = app.keyAlerts;
    // Entries whose alert is gone are dropped first, so that back() is one still present.
    std::erase_if(alerts, [](const App::KeyAlert& a) { return !a.alert; });
    if (!alerts.empty()) {
        // Nothing below an alert moves while it waits for its answer.
        KeyMeaning m = keyMeaning(KeyScreen::Alert, ev);
        // A copy, because the entry is popped before its callback runs.
        App::KeyAlert top = alerts.back();
        if (m.command == KeyCommand::Yes) {
            alerts.pop_back();
            if (top.yes) top.yes();
        } else if (m.command == KeyCommand::No) {
            alerts.pop_back();
            if (auto* a = top.alert.get()) a->removeSelf();
        }
        return true;
    }
    if (modalShown(app.stage.overlayLayer())) return true;
    if (auto* view = app.stage.scenes().currentView(); view && modalShown(*view)) return true;

    auto* scene = dynamic_cast<AppScene*>(app.stage.scenes().current());
    return scene && scene->key(ev);
}

}  // namespace app
