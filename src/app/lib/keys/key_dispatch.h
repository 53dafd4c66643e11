#pragma once

#include "app_context.h"

namespace app {

// A key other than the back key, pressed or released. Tab and Shift+Tab move the focus ring
// over the controls of whatever is on top (an alert, a panel, a page overlay, else the
// screen), Enter or Space press the control in the ring; then the newest "NO"/"YES" alert
// takes its answer keys, the screen its own keys, and the arrows and Space scroll. True
// when handled.
bool dispatchKey(App& app, const engine::KeyEvent& ev);

}  // namespace app
