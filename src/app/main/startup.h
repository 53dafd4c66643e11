#pragma once

#include <memory>

#include "app_context.h"

namespace app {

// Runs the start-up steps on a fresh stage and returns the running app.
std::unique_ptr<App> startApp(engine::Stage& stage, LaunchOptions options);

}  // namespace app
