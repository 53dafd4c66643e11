#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app_context.h"
#include "clock.h"
#include "display_object.h"
#include "fake_platform.h"
#include "find_named.h"
#include "lib/inputData/catalogue.h"
#include "scenes/scene_registry.h"
#include "stage.h"

namespace testsupport {

// Whether the rig reads the catalogue (the category table and the banks under the resources)
// before the first scene, as start-up does.
enum class Catalogue { None, Loaded };

// One app with every scene registered, on the in-memory platform (or a platform derived from
// it), driven frame by frame on a virtual clock whose wall clock moves with it. A scene test
// sets the globals and documents a screen reads, goes to the scene, then touches and looks as
// a user would: by the names the screens give their objects, or by the texts they show.
template <class PlatformT = FakePlatform>
class SceneRigOf {
public:
    explicit SceneRigOf(std::filesystem::path resources = {}, Catalogue catalogue = Catalogue::None)
        : platform(std::move(resources)), stage(platform) {
        app = std::make_unique<app::App>(stage, app::LaunchOptions{});
        if (catalogue == Catalogue::Loaded) app::mainInfo(*app);
        app::registerScenes(*app);
    }
    SceneRigOf(const SceneRigOf&) = delete;
    SceneRigOf& operator=(const SceneRigOf&) = delete;

    // Goes to the scene and runs the frames that show it.
    void go(const std::string& scene, double ms = engine::Clock::kFrameMs) {
        app->gotoScene(scene);
        advance(ms);
    }
    // Whole frames until `ms` has passed (a frame that would end past it is not run).
    void advance(double ms) {
        for (double t = 0; t < ms - 1e-9; t += engine::Clock::kFrameMs) {
            now += engine::Clock::kFrameMs;
            platform.wallMs += engine::Clock::kFrameMs;
            stage.tick(now);
        }
    }
    void touch(engine::TouchPhase phase, engine::Point p) { stage.touch({phase, p, p, 1, now}); }
    // Down, held `holdMs`, up, then as long again for what the release starts.
    void tapAt(engine::Point p, double holdMs = engine::Clock::kFrameMs) {
        touch(engine::TouchPhase::Began, p);
        advance(holdMs);
        touch(engine::TouchPhase::Ended, p);
        advance(holdMs);
    }
    // A tap on the centre of the first shown object of that name; false when none shows.
    bool tapNamed(const std::string& name, double holdMs = engine::Clock::kFrameMs) {
        const engine::DisplayObject* o = find(name);
        if (!o) return false;
        engine::Rect b = o->contentBounds();
        tapAt({b.x + b.w / 2, b.y + b.h / 2}, holdMs);
        return true;
    }

    const engine::DisplayObject* find(const std::string& name) { return findVisibleNamed(stage.root(), name); }
    std::vector<const engine::DisplayObject*> named(const std::string& name) {
        return allVisibleNamed(stage.root(), name);
    }
    // The text of the first shown text object of that name, "<none>" when none shows.
    std::string textOf(const std::string& name) {
        const engine::DisplayObject* o = find(name);
        if (!o || o->kind() != engine::DisplayObject::Kind::Text) return "<none>";
        return static_cast<const engine::Text*>(o)->text();
    }
    std::vector<std::string> textsOf(const std::string& name) {
        std::vector<std::string> out;
        for (auto* o : named(name)) {
            if (o->kind() == engine::DisplayObject::Kind::Text) out.push_back(static_cast<const engine::Text*>(o)->text());
        }
        return out;
    }
    // Whether some shown text reads exactly `text`, as the driver's `expect` sees it.
    bool showsText(const std::string& text) { return showsTextIn(stage.root(), text); }
    std::string sceneName() { return stage.scenes().currentName(); }

    PlatformT platform;
    engine::Stage stage;
    // Ends before the stage, taking its scenes, overlays and timers with it.
    std::unique_ptr<app::App> app;
    double now = 0;

private:
    static bool showsTextIn(const engine::Group& g, const std::string& text) {
        for (const auto& c : g.children()) {
            if (!c->effectivelyVisible(0.02)) continue;
            if (c->kind() == engine::DisplayObject::Kind::Text && static_cast<const engine::Text&>(*c).text() == text) return true;
            if (c->kind() == engine::DisplayObject::Kind::Group && showsTextIn(static_cast<const engine::Group&>(*c), text)) return true;
        }
        return false;
    }
};

using SceneRig = SceneRigOf<>;

}  // namespace testsupport
