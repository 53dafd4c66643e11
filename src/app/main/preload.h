#pragma once

#include "app_context.h"

namespace app {

// While the start-up timer holds the first scene back, the app reads what its first screens
// need: the banks of the chosen exam type (decoded once and kept) and the progress tables.
// Nothing is shown or written.
void preloadFirstScreens(App& app);

}  // namespace app
