#pragma once

#include "lib/rewards/appearance_unlocks.h"
#include "scenes/app_scene.h"
#include "widgets/scroll_view.h"

namespace app {

// The appearance screen: the theme colours or the star icon sets, the ones the star total
// has unlocked first, then the ones still locked with their prices.
class UISetting1 : public AppScene {
public:
    using AppScene::AppScene;
    void create(engine::Group& view) override;

private:
    double readStarTotal();
    void addStarTotal(engine::Group& view, double total);
    // Lays out one block of items from `first` to `last` (from 1) starting at y; returns the
    // bottom of its frame.
    double addBlock(int first, int last, double y, bool locked);
    void addItem(int item, double x, double y, bool locked);
    bool isCurrent(int item) const;
    // An item as a screen reader names it: "主題顏色 3", "星星圖示 2".
    std::string itemSpeech(int item) const;
    void choose(int item);

    AppearanceList list_ = AppearanceList::Palette;
    engine::ScrollView* scroll_ = nullptr;
    int starType_ = 0;
};

}  // namespace app
