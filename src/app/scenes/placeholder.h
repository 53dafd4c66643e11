#pragma once

#include <optional>
#include <string>

#include "scenes/app_scene.h"

namespace app {

// A screen that is not built yet: its top bar, its back button and its way back.
class PlaceholderScene : public AppScene {
public:
    PlaceholderScene(App& app, std::string title, std::optional<std::string> previous, std::string body = {})
        : AppScene(app), title_(std::move(title)), previous_(std::move(previous)), body_(std::move(body)) {}
    void create(engine::Group& view) override;

private:
    std::string title_;
    std::optional<std::string> previous_;
    std::string body_;  // one line under the bar, when given
};

}  // namespace app
