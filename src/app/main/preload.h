#pragma once

#include "app_context.h"

namespace app {

// While the start-up timer holds the first scene back, the app reads what its first screens
// need: the banks of the chosen exam type (decoded once and kept). The progress tables are the
// progress store's, which reads them once before the first screen after start-up's check.
// Nothing is shown or written.
void preloadFirstScreens(App& app);

}  // namespace app
