#pragma once

#include "scenes/app_scene.h"

namespace app {

// The feedback form: the form page in a web view, and "返 回" to the settings screen. What the
// user types goes from the page to the form's service; the app keeps none of it.
class Forms : public AppScene {
public:
    using AppScene::AppScene;
    void create(engine::Group& view) override;
};

}  // namespace app
