#pragma once

#include "app_context.h"
#include "lib/keys/key_taker.h"
#include "scene_manager.h"

namespace app {

// A screen of the app: an engine scene that knows the app it belongs to and takes keys.
class AppScene : public engine::Scene, public KeyTaker {
public:
    explicit AppScene(App& app) : app_(app) {}

protected:
    App& app_;
};

}  // namespace app
