#include "startup.h"

#include <cmath>

#include "lib/btn/btn.h"
#include "lib/inputData/catalogue.h"
#include "main/screen_frame.h"
#include "main/theme_colour.h"
#include "main/top_bar.h"
#include "scenes/scene_registry.h"

namespace app {

namespace {
constexpr double kUsageTimerMs = 10000;
}

std::shared_ptr<App> startApp(engine::Stage& stage, LaunchOptions options) {
    auto app = std::make_shared<App>(stage, std::move(options));
    App& a = *app;
    Globals& g = a.g;
    engine::Platform& platform = a.platform;
    double launchMs = platform.nowMs();
    g.launchTimeMs = launchMs;

    a.random.seed(static_cast<unsigned>(static_cast<long long>(launchMs / 1000)));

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

    engine::Clock& clock = stage.clock();
    if (!a.isAndroid()) {
        clock.timer(300, [&a] { a.platform.requestTrackingAuthorization(); });
    }
    clock.timer(400, [&a] {
        computeBottomBand(a.g, a.platform);
        a.gotoScene(a.keys.read("select0") == "0" ? "covermenu" : "level0");
    });
    clock.timer(1800, [&a] { computeTopFrame(a.g, a.platform); });
    double usedBase = parseNumber(g.sumUsedTime).value_or(0);
    clock.timer(
        kUsageTimerMs,
        [&a, usedBase, launchMs] { a.keys.write("sumUsedTime", usedBase + std::round(a.platform.nowMs() - launchMs)); },
        0);

    // Android delivers its back key here; the desktop build sends Escape the same way.
    installBackKeyHandler(a);
    return app;
}

}  // namespace app
