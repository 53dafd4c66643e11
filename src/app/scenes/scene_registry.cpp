#include "scenes/scene_registry.h"

#include "scenes/UI_setting1/ui_setting1.h"
#include "scenes/achievement/achievement.h"
#include "scenes/covermenu.h"
#include "scenes/forms/forms.h"
#include "scenes/level0/level0.h"
#include "scenes/placeholder.h"
#include "scenes/setting/setting.h"

namespace app {

void registerScenes(App& app) {
    auto& scenes = app.stage.scenes();
    scenes.registerScene("covermenu", [&app] { return std::make_unique<Covermenu>(app); });
    scenes.registerScene("level0", [&app] { return std::make_unique<Level0>(app); });
    scenes.registerScene("setting", [&app] { return std::make_unique<Setting>(app); });
    scenes.registerScene("UI_setting1", [&app] { return std::make_unique<UISetting1>(app); });
    scenes.registerScene("achievement", [&app] { return std::make_unique<Achievement>(app); });
    scenes.registerScene("forms", [&app] { return std::make_unique<Forms>(app); });

    struct Pending {
        const char* name;
        const char* title;
        const char* previous;
    };
    // Screens still to come show their place: a title bar and the way back.
    static const Pending pending[] = {
        {"level1", "考古題", "level0"},        {"quiz", "測驗", "level1"},
        {"gameover", "測驗結果", "level1"},   {"statistics", "測驗紀錄", "level1"},
    };
    for (const auto& p : pending) {
        std::optional<std::string> previous = p.previous ? std::optional<std::string>(p.previous) : std::nullopt;
        std::string title = p.title;
        app.stage.scenes().registerScene(p.name, [&app, title, previous] {
            return std::make_unique<PlaceholderScene>(app, title, previous);
        });
    }
}

}  // namespace app
