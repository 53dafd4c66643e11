#pragma once

#include <memory>

#include "widgets/table_view.h"
#include "scenes/app_scene.h"

namespace app {

// The exam-type chooser: lists the exam types and stores the one the user picks.
class Covermenu : public AppScene {
public:
    using AppScene::AppScene;
    void create(engine::Group& view) override;
    bool key(const engine::KeyEvent& ev) override;

private:
    engine::TableView* list_ = nullptr;
    int start_ = 0;  // the first Up or Down lands on the exam type chosen before
    void choose(const std::string& examType);
};

}  // namespace app
