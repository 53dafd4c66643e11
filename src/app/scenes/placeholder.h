#pragma once

#include <optional>
#include <string>

#include "scenes/app_scene.h"

namespace app {

// A screen that is not built yet: its top bar, its back button and its way back.
class PlaceholderScene : public AppScene {
public:
    PlaceholderScene(App& app, std::string title, std::optional<std::string> previous)
        : AppScene(app), title_(std::move(title)), previous_(std::move(previous)) {}
    void create(engine::Group& view) override;

private:
    std::string title_;
    std::optional<std::string> previous_;
};

}  // namespace app
