#include "startup.h"

#include <algorithm>
#include <cmath>

#include "lib/backup/progress_guard.h"
#include "lib/btn/btn.h"
#include "lib/inputData/catalogue.h"
#include "lib/inputData/question_update.h"
#include "main/accessible_focus.h"
#include "main/preload.h"
#include "main/screen_frame.h"
#include "main/theme_colour.h"
#include "main/top_bar.h"
#include "scenes/quiz/answer_recovery.h"
#include "scenes/scene_registry.h"

namespace app {

namespace {
constexpr double kUsageTimerMs = 10000;
// After the window's first (empty) frame, well before the first scene.
constexpr double kPreloadMs = 50;
}

void tidyDocuments(App& app) {
    int removed = app.platform.removeInterruptedWrites();
    if (removed > 0) app.platform.log("Removed " + std::to_string(removed) + " files left by interrupted writes");
    // A download checked before it was killed may leave its temporary file; a new one
    // starts from nothing anyway.
    app.platform.removeDocument(kDownloadingQuestionsFile);
}

void reportUnwritableDocuments(App& app) {
    app.unsaved->onFirstFailure = [&app] {
        app.platform.showAlert("無法儲存資料",
                               "App 的資料夾無法寫入（可能是儲存空間已滿或沒有權限），"
                               "這次使用的設定與進度只會暫時保留，關閉 App 後就會消失。",
                               {"確定"}, {});
    };
}

std::string firstSceneName(App& app) {
    // The stored exam type is checked before any screen is laid out: a damaged "select0"
    // (any bytes at all) must not reach the title bar's text fitting.
    std::string stored = app.keys.read("select0");
    const auto& known = app.g.input_titleText;
    if (stored == "0" || std::find(known.begin(), known.end(), stored) == known.end()) {
        // As on a first launch: the chooser's back key then offers to quit.
        app.g.select0.reset();
        return "covermenu";
    }
    return "level0";
}

std::unique_ptr<App> startApp(engine::Stage& stage, LaunchOptions options) {
    auto app = std::make_unique<App>(stage, std::move(options));
    App& a = *app;
    Globals& g = a.g;
    engine::Platform& platform = a.platform;
    double launchMs = platform.nowMs();
    g.launchTimeMs = launchMs;
    a.run.launchMs = launchMs;

    a.random.seed(static_cast<unsigned>(static_cast<long long>(launchMs / 1000)));

    reportUnwritableDocuments(a);
    tidyDocuments(a);
    protectProgress(a);
    // Before the counters are read: an answer the last run left half stored counts once.
    completeInterruptedQuiz(a);

    g.sumUsedTime = a.keys.read("sumUsedTime");
    g.sumRightNum = a.keys.read("sumRightNum");
    g.sumAllNum = a.keys.read("sumAllNum");

    platform.setStatusBarLightTransparent();
    platform.setSystemBarMode(platform.androidApiLevel() < 19 ? "lowProfile" : "immersiveSticky");

    startCatalogue(a);
    mainInfo(a);

    if (a.isWindowsBuild()) {
        // The desktop build keeps options in their stored order and questions unshuffled.
        a.keys.write("setting_random_answer", "1");
        a.keys.write("setting_random", "1");
    }

    computeTopFrame(g, platform);
    computeBottomBand(g, platform);

    g.mainBgColor = pageGreyFor(a.keys.readNumberOr0("page07_mode11"));
    g.ipadScale = 1;
    stage.background = pageColour(g);

    applyThemeColour(g, restoreThemeColour(a));

    registerScenes(a);

    engine::TimerScope& timers = a.timers;
    if (!a.isAndroid()) {
        timers.timer(300, [&a] { a.platform.requestTrackingAuthorization(); });
    }
    // The timer's wait is used to read what the first screens need.
    timers.timer(kPreloadMs, [&a] { preloadFirstScreens(a); });
    // The progress tables are read (and checked) while the first screen is still to come.
    timers.timer(100, [&a] { checkKeptTables(a); });
    timers.timer(400, [&a] {
        computeBottomBand(a.g, a.platform);
        a.gotoScene(firstSceneName(a));
    });
    timers.timer(1800, [&a] { computeTopFrame(a.g, a.platform); });
    // A stored total that is not a finite count in range starts again from 0 rather than
    // turning every later write into inf.
    double usedBase = storedCount(parseNumber(g.sumUsedTime)).value_or(0);
    timers.timer(
        kUsageTimerMs,
        [&a, usedBase, launchMs] { a.keys.write("sumUsedTime", usedBase + std::round(a.platform.nowMs() - launchMs)); },
        0);

    // Android delivers its back key here; the desktop build sends Escape the same way.
    installBackKeyHandler(a);
    followFocusRing(a);
    return app;
}

}  // namespace app
