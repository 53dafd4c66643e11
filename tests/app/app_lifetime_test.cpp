/*
 * Destroys an App while its stage lives on and checks that the stage holds nothing that would
 * still call into it. The scene and the app each start a timer, and the documents written through
 * the app show afterwards which of the scene's steps ran.
 */
#include <gtest/gtest.h>

#include "fake_platform.h"
#include "lib/btn/btn.h"
#include "scenes/app_scene.h"

using namespace app;
using testsupport::FakePlatform;

namespace {

// A scene that uses the app from its timer and its destroy step.
class UsesApp : public AppScene {
public:
    using AppScene::AppScene;
    void create(engine::Group& view) override {
        view.add<engine::RectShape>(160, 240, 320, 480);
        // Due 100 ms after it is set; the app is gone by then, so the document must not appear.
        timers().timer(100, [this] { app_.keys.write("fromScene", "1"); });
    }
    void destroy() override { app_.keys.write("destroyed", "1"); }
};

TEST(AppLifetime, EndedAppLeavesNothingOnTheStageThatCallsIntoIt) {
    FakePlatform platform;
    engine::Stage stage(platform);
    double now = 0;
    stage.tick(now);
    auto app = std::make_unique<App>(stage, LaunchOptions{});
    installBackKeyHandler(*app);
    int appTimer = 0;
    app->timers.timer(200, [&appTimer] { ++appTimer; });
    app->stage.scenes().registerScene("uses", [a = app.get()] { return std::make_unique<UsesApp>(*a); });
    app->gotoScene("uses");
    stage.tick(now += 33);
    ASSERT_NE(stage.scenes().current(), nullptr);
    stage.overlayLayer().add<engine::Group>().name = "app overlay";

    app.reset();
    EXPECT_FALSE(stage.onKey);
    EXPECT_EQ(stage.scenes().current(), nullptr);
    EXPECT_EQ(stage.sceneLayer().numChildren(), 0u);
    EXPECT_EQ(stage.overlayLayer().numChildren(), 0u);
    EXPECT_EQ(platform.readDocument("destroyed").value_or(""), "1") << "the scene was destroyed as it went";

    // The stage runs on without the app: no timer, key or scene change reaches it.
    EXPECT_FALSE(stage.key(engine::Key::Back, false));
    // The registered factory holds a raw App pointer, so running it now would touch a destroyed
    // app.
    stage.scenes().gotoScene("uses");
    // 30 frames of 33 ms make 990 ms, well past both timers (100 and 200 ms).
    for (int i = 0; i < 30; ++i) stage.tick(now += 33);
    EXPECT_EQ(appTimer, 0);
    EXPECT_FALSE(platform.documentExists("fromScene"));
    EXPECT_FALSE(stage.clock().nextTimerDue());
}

}  // namespace
