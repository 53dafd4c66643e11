#include "lib/keys/key_dispatch.h"

#include "lib/alert/alert.h"
#include "lib/keys/focus_stops.h"
#include "lib/keys/key_table.h"
#include "lib/keys/key_taker.h"

namespace app {

bool dispatchKey(App& app, const engine::KeyEvent& ev) {
    FocusRing& ring = app.focusRing;
    ring.setColours(focusRingColour(app.g), focusRingInnerColour(app.g));
    engine::Group* view = app.stage.scenes().currentView();
    auto* screen = dynamic_cast<KeyTaker*>(app.stage.scenes().current());
    engine::Group* scope = focusScope(app.stage.overlayLayer(), view);
    if (!scope) return false;
    // A panel, page or question over the screen keeps every key from the screen beneath.
    bool overScreen = scope != view;
    if (!ev.down) return !overScreen && screen && screen->key(ev);
    ring.dropIfOutside(*scope);

    KeyCommand ringCommand = keyMeaning(KeyScreen::Ring, ev).command;
    if (ringCommand == KeyCommand::RingNext || ringCommand == KeyCommand::RingPrevious) {
        ring.step(*scope, ringCommand == KeyCommand::RingNext ? 1 : -1);
        return true;
    }
    if (ringCommand == KeyCommand::Activate && ring.focused()) {
        pressControl(*ring.focused());
        return true;
    }

    std::erase_if(app.keyAlerts, [](const App::KeyAlert& a) { return !a.alert; });
    if (!app.keyAlerts.empty()) {
        // Nothing below an alert moves while it waits for its answer.
        KeyCommand answer = keyMeaning(KeyScreen::Alert, ev).command;
        if (answer == KeyCommand::Yes || answer == KeyCommand::No) answerNewestAlert(app, answer == KeyCommand::Yes);
        return true;
    }
    if (!overScreen && screen && screen->key(ev)) return true;

    KeyCommand scroll = keyMeaning(KeyScreen::Scroll, ev).command;
    if (scroll != KeyCommand::None) {
        if (auto* list = scrollTarget(*scope, ring.focused())) {
            double d = scrollDistance(scroll, list->height());
            // A wheel of values turns a row at a time, to rest on a row.
            bool line = scroll == KeyCommand::ScrollLineUp || scroll == KeyCommand::ScrollLineDown;
            if (list->snapY > 0 && line) d = d > 0 ? list->snapY : -list->snapY;
            list->scrollToY(list->contentPosition().y + d, 100);
        }
        return true;
    }
    return overScreen;
}

}  // namespace app
