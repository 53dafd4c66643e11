#pragma once

#include "app_context.h"

namespace app {

// A key other than the back key, pressed or released: answers the newest "NO"/"YES" alert,
// or goes to the current screen. Nothing acts while the quiz's overlay page, the dictionary's
// page or the notebook editor is open, or while another modal layer (a review panel) is up. True when handled.
bool dispatchKey(App& app, const engine::KeyEvent& ev);

}  // namespace app
