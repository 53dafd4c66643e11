#include "main/accessible_focus.h"

#include "accessibility.h"

namespace app {

void followFocusRing(App& app) {
    // The ring belongs to the app, so the hook goes with it.
    app.focusRing.onFocusChanged = [&app](engine::Group* control) { engine::setAccessibleFocus(app.stage, control); };
}

}  // namespace app
