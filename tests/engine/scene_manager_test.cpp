#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage_harness.h"
#include "widgets/button.h"

namespace {

using Log = std::vector<std::string>;

// A scene that logs its own calls and, when asked, puts a button on screen whose release
// handler runs `onRelease`.
class LoggingScene : public engine::Scene {
public:
    LoggingScene(std::string name, Log& log, std::function<void(engine::Group&)> onRelease)
        : name_(std::move(name)), log_(log), onRelease_(std::move(onRelease)) {}
    void create(engine::Group& view) override {
        log_.push_back("scene create " + name_);
        if (!onRelease_) return;
        engine::Button::Options o;
        o.x = 160, o.y = 240, o.width = 100, o.height = 40;
        o.label = "Go";
        auto& b = view.add<engine::Button>(o);
        b.onRelease = [this, &view](const engine::TouchEvent&) { onRelease_(view); };
    }
    void destroy() override { log_.push_back("scene destroy " + name_); }
    ~LoggingScene() override { log_.push_back("deleted " + name_); }

private:
    std::string name_;
    Log& log_;
    std::function<void(engine::Group&)> onRelease_;
};

struct Scenes : testing::Test {
    Log log;  // outlives the stage, whose scene logs its deletion
    enginetest::StageHarness h;
    engine::SceneManager& sm = h.stage.scenes();

    void SetUp() override {
        sm.onLifecycle = [this](const std::string& what) { log.push_back(what); };
    }
    void add(const std::string& name, std::function<void(engine::Group&)> onRelease = {}) {
        sm.registerScene(name, [this, name, onRelease] { return std::make_unique<LoggingScene>(name, log, onRelease); });
    }
};

TEST_F(Scenes, NewSceneAppearsBeforeTheOldOneIsHiddenAndDestroyed) {
    add("a");
    add("b");
    sm.gotoScene("a");
    EXPECT_TRUE(log.empty()) << "a scene change waits until the frame's events are done";
    h.frame();
    log.clear();
    sm.gotoScene("b");
    h.frame();
    EXPECT_EQ(log, (Log{"create b", "scene create b", "show b", "hide a", "destroy a", "scene destroy a", "deleted a"}));
    EXPECT_EQ(sm.currentName(), "b");
    EXPECT_EQ(sm.previousName(), "a");
    ASSERT_EQ(h.stage.sceneLayer().numChildren(), 1u);
    EXPECT_EQ(h.stage.sceneLayer().children()[0]->name, "scene:b");
}

TEST_F(Scenes, GoingToTheCurrentSceneBuildsItAfresh) {
    add("a");
    sm.gotoScene("a");
    h.frame();
    engine::Group* first = sm.currentView();
    log.clear();
    sm.gotoScene("a");
    h.frame();
    EXPECT_EQ(log, (Log{"create a", "scene create a", "show a", "hide a", "destroy a", "scene destroy a", "deleted a"}));
    EXPECT_NE(sm.currentView(), first);
    EXPECT_EQ(h.stage.sceneLayer().numChildren(), 1u);
}

// Both ways a release handler can leave its screen: asking for another scene, or removing
// its own view. Run under the address sanitizer these also show that nothing is used after
// it is freed.
TEST_F(Scenes, ButtonMayLeaveItsOwnSceneFromItsReleaseHandler) {
    add("a", [this](engine::Group&) { sm.gotoScene("b"); });
    add("b", [](engine::Group& view) { view.removeSelf(); });
    sm.gotoScene("a");
    h.frame();
    h.tap({160, 240});
    EXPECT_EQ(sm.currentName(), "b");
    EXPECT_EQ(h.stage.sceneLayer().numChildren(), 1u);

    h.tap({160, 240});
    EXPECT_EQ(h.stage.sceneLayer().numChildren(), 0u);
    h.tap({160, 240});  // nothing left to touch
    h.frame();
}

TEST_F(Scenes, UnknownSceneIsIgnored) {
    add("a");
    sm.gotoScene("a");
    h.frame();
    sm.gotoScene("nowhere");
    h.frame();
    EXPECT_EQ(sm.currentName(), "a");
    EXPECT_FALSE(sm.pending());
}

}  // namespace
