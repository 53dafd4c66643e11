#pragma once

#include "app_context.h"

namespace app {

// The keyboard's focus ring is a screen reader's focus: every move of the ring is told to the
// stage's accessible tree.
void followFocusRing(App& app);

}  // namespace app
