#include "scenes/scene_registry.h"

#include "scenes/UI_setting1/ui_setting1.h"
#include "scenes/achievement/achievement.h"
#include "scenes/covermenu.h"
#include "scenes/forms/forms.h"
#include "scenes/gameover/gameover.h"
#include "scenes/level0/level0.h"
#include "scenes/level1/level1.h"
#include "scenes/placeholder.h"
#include "scenes/setting/setting.h"
#include "scenes/statistics/statistics.h"

namespace app {

void registerScenes(App& app) {
    auto& scenes = app.stage.scenes();
    scenes.registerScene("covermenu", [&app] { return std::make_unique<Covermenu>(app); });
    scenes.registerScene("level0", [&app] { return std::make_unique<Level0>(app); });
    scenes.registerScene("level1", [&app] { return std::make_unique<Level1>(app); });
    scenes.registerScene("gameover", [&app] { return std::make_unique<Gameover>(app); });
    scenes.registerScene("statistics", [&app] { return std::make_unique<Statistics>(app); });
    // Until the quiz is built its place shows the set it would run: the title, and the
    // number of questions or the stored quiz it would resume.
    scenes.registerScene("quiz", [&app] {
        const Globals& g = app.g;
        std::string title = g.select2Title.empty() ? "測驗" : g.select2Title;
        std::string body = g.continueQuizMode ? "繼續上次的測驗" : "共 " + std::to_string(g.quizArray.size()) + " 題";
        return std::make_unique<PlaceholderScene>(app, title, "level1", body);
    });
    scenes.registerScene("setting", [&app] { return std::make_unique<Setting>(app); });
    scenes.registerScene("UI_setting1", [&app] { return std::make_unique<UISetting1>(app); });
    scenes.registerScene("achievement", [&app] { return std::make_unique<Achievement>(app); });
    scenes.registerScene("forms", [&app] { return std::make_unique<Forms>(app); });
}

}  // namespace app
