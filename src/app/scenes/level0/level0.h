#pragma once

#include <memory>
#include <vector>

#include "scenes/app_scene.h"
#include "widgets/scroll_view.h"

namespace app {

// The home screen: the chosen exam type's categories as cards with their completion.
class Level0 : public AppScene {
public:
    using AppScene::AppScene;
    void create(engine::Group& view) override;
    void hide() override;
    bool key(const engine::KeyEvent& ev) override;

private:
    void addTopControls(engine::Group& view);
    void addCard(const CategoryRow& row, int position, double centreY, bool lastOpened);
    void select(int position);
    void countOpening(engine::Group& view);

    engine::ScrollView* list_ = nullptr;
    std::vector<engine::Group*> cards_;
    int lastOpenedCard_ = 0;
    bool built_ = false;  // false when the screen sent the user to the chooser at once
};

}  // namespace app
