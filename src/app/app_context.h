#pragma once

#include <functional>
#include <random>
#include <vector>
#include <string>

#include "globals.h"
#include "lib/keys/focus_ring.h"
#include "lib/store/json_store.h"
#include "lib/store/key_store.h"
#include "lib/store/progress_store.h"
#include "platform.h"
#include "stage.h"
#include "timer_scope.h"

namespace app {

// Launch options that are not user settings.
struct LaunchOptions {
    std::string contentServer;  // base address of the question-update server; empty: none
    std::string banksDir;       // question banks directory; empty: the shipped resources
};

// What every scene and lib module is handed: the stage it draws on, the platform, the two
// stores and the shared globals. The app ends before its stage: it takes its scene, its
// overlays, its key handler and its timers with it.
struct App : engine::Application {
    App(engine::Stage& s, LaunchOptions opts)
        : stage(s),
          platform(s.platform()),
          unsaved(std::make_shared<UnsavedDocuments>()),
          keys(s.platform(), unsaved),
          tables(s.platform(), unsaved),
          progress(tables),
          options(std::move(opts)),
          timers(s.clock()) {}
    ~App() override;
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    engine::Stage& stage;
    engine::Platform& platform;
    // Shared by both stores: what this run could not write, read back from memory.
    std::shared_ptr<UnsavedDocuments> unsaved;
    KeyStore keys;
    JsonStore tables;
    // The per-question tables, parsed once per run and kept.
    ProgressStore progress;
    LaunchOptions options;
    // Timers of the app as a whole (start-up steps, the usage counter); a scene's own timers
    // belong to the scene.
    engine::TimerScope timers;
    Globals g;
    // The "NO"/"YES" alerts that are up, oldest first: the keys answer the newest. The kind
    // (title and message) keeps a second alert of the same kind from opening over the first.
    struct KeyAlert {
        engine::Handle<engine::Group> alert;
        std::function<void()> yes;
        std::string kind;
    };
    std::vector<KeyAlert> keyAlerts;
    // The control the keys are on, on whatever screen or panel is up (lib/keys).
    FocusRing focusRing;
    // The hint label of lib/alert: at most one is tracked.
    engine::Handle<engine::Group> currentHint;
    // What names this run's quizzes: the launch's wall-clock time and how many began.
    struct RunClock {
        double launchMs = 0;
        int quizzes = 0;
    } run;
    // Seeded at start-up with the launch time in seconds.
    std::mt19937 random;

    // The tables kept for the run are read again from the files.
    void documentsChangedOutside() override { progress.forget(); }

    bool isWindowsBuild() const { return platform.name() == "Win"; }
    bool isAndroid() const { return platform.name() == "Android"; }
    // In a browser, outside sites refuse to be framed: they open in a tab of their own.
    bool isWebBuild() const { return platform.name() == "Web"; }
    void gotoScene(const std::string& name) { stage.scenes().gotoScene(name); }
    double aspect() const { return platform.aspectFactor(); }
};

}  // namespace app
