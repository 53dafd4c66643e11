#pragma once

#include <memory>

#include "lib/keys/focus_ring.h"
#include "scenes/app_scene.h"

namespace app {

// The exam-type chooser: lists the exam types and stores the one the user picks.
class Covermenu : public AppScene {
public:
    using AppScene::AppScene;
    void create(engine::Group& view) override;
    bool key(const engine::KeyEvent& ev) override;

private:
    std::unique_ptr<FocusRing> ring_;
    void choose(const std::string& examType);
};

}  // namespace app
