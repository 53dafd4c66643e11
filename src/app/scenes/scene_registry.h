#pragma once

#include "app_context.h"

namespace app {

// Makes every scene name known to the scene manager.
void registerScenes(App& app);

}  // namespace app
