#pragma once

#include "app_context.h"
#include "scene_manager.h"

namespace app {

// A screen of the app: an engine scene that knows the app it belongs to.
class AppScene : public engine::Scene {
public:
    explicit AppScene(App& app) : app_(app) {}
    // A pressed key other than the back key (lib/keys); true when the screen acted on it.
    virtual bool key(const engine::KeyEvent& ev) {
        (void)ev;
        return false;
    }

protected:
    App& app_;
};

}  // namespace app
