#include "scenes/scene_registry.h"

#include "scenes/covermenu.h"
#include "scenes/level0/level0.h"
#include "scenes/level1/level1.h"
#include "scenes/placeholder.h"
#include "scenes/quiz/quiz.h"

namespace app {

void registerScenes(App& app) {
    auto& scenes = app.stage.scenes();
    scenes.registerScene("covermenu", [&app] { return std::make_unique<Covermenu>(app); });
    scenes.registerScene("level0", [&app] { return std::make_unique<Level0>(app); });
    scenes.registerScene("level1", [&app] { return std::make_unique<Level1>(app); });
    scenes.registerScene("quiz", [&app] { return std::make_unique<Quiz>(app); });

    struct Pending {
        const char* name;
        const char* title;
        const char* previous;
    };
    // Screens still to come show their place: a title bar and the way back.
    static const Pending pending[] = {
        {"gameover", "測驗結果", "level1"},   {"statistics", "測驗紀錄", "level1"},
        {"setting", "設定", "level0"},         {"UI_setting1", "外觀", "setting"},
        {"achievement", "成就", "setting"},    {"forms", "意見回饋", "setting"},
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
