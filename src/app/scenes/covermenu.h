#pragma once

#include "scenes/app_scene.h"

namespace app {

// The exam-type chooser: lists the exam types and stores the one the user picks.
class Covermenu : public AppScene {
public:
    using AppScene::AppScene;
    void create(engine::Group& view) override;

private:
    void choose(const std::string& examType);
};

}  // namespace app
