#pragma once

#include "lib/rewards/achievements.h"
#include "scenes/app_scene.h"
#include "widgets/scroll_view.h"

namespace app {

// The achievements screen: time of use, right answers and questions answered, each with five
// milestones that pay reward stars. Each build works the reward out afresh and stores it.
class Achievement : public AppScene {
public:
    using AppScene::AppScene;
    void create(engine::Group& view) override;

private:
    double timeOfUseMs() const;

    engine::ScrollView* scroll_ = nullptr;
};

}  // namespace app
