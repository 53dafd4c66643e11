/*
 * Ties each scene name to a factory that builds a new scene object on the shared app context.
 * Registering constructs no scene; that happens when a factory is called.
 */
#include "scenes/scene_registry.h"

#include "scenes/UI_setting1/ui_setting1.h"
#include "scenes/achievement/achievement.h"
#include "scenes/covermenu.h"
#include "scenes/forms/forms.h"
#include "scenes/gameover/gameover.h"
#include "scenes/level0/level0.h"
#include "scenes/level1/level1.h"
#include "scenes/placeholder.h"
#include "scenes/quiz/quiz.h"
#include "scenes/setting/setting.h"
#include "scenes/statistics/statistics.h"

namespace app {

// The factories keep app by reference, so it must outlive every use of them.
void registerScenes(App& app) {
    auto& scenes = app.stage.scenes();
    // These strings are what gotoScene and previousPage use, for example "level0" as the way back
    // from the settings, so a renamed entry must be changed there too.
    scenes.registerScene("covermenu", [&app] { return std::make_unique<Covermenu>(app); });
    scenes.registerScene("level0", [&app] { return std::make_unique<Level0>(app); });
    scenes.registerScene("level1", [&app] { return std::make_unique<Level1>(app); });
    scenes.registerScene("quiz", [&app] { return std::make_unique<Quiz>(app); });
    scenes.registerScene("gameover", [&app] { return std::make_unique<Gameover>(app); });
    scenes.registerScene("statistics", [&app] { return std::make_unique<Statistics>(app); });
    scenes.registerScene("setting", [&app] { return std::make_unique<Setting>(app); });
    scenes.registerScene("UI_setting1", [&app] { return std::make_unique<UISetting1>(app); });
    scenes.registerScene("achievement", [&app] { return std::make_unique<Achievement>(app); });
    scenes.registerScene("forms", [&app] { return std::make_unique<Forms>(app); });
}

}  // namespace app
