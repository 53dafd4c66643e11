#pragma once

#include <memory>
#include <string>

#include "app_context.h"

namespace app {

// Start-up's documents steps, apart so that each can be tested alone.
// Removes what interrupted writes left in the documents folder.
void tidyDocuments(App& app);
// The first write that fails tells the user once, in a native alert; the app then works from
// memory for the rest of the run.
void reportUnwritableDocuments(App& app);
// "covermenu" when no exam type, or one the catalogue does not know, is stored; else "level0".
std::string firstSceneName(App& app);

// Runs the start-up steps on a fresh stage and returns the running app.
std::unique_ptr<App> startApp(engine::Stage& stage, LaunchOptions options);

}  // namespace app
