#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "clock.h"
#include "display_object.h"
#include "timer_scope.h"

namespace engine {

// A screen. The manager calls create (build into view), then show; when another scene has
// appeared: hide, then destroy, then cancels the scene's timers and deletes the scene and its
// view.
class Scene {
public:
    virtual ~Scene() = default;
    virtual void create(Group& view) { (void)view; }
    virtual void show() {}
    virtual void hide() {}
    virtual void destroy() {}

    // The scene's own timers, from create() until the scene is destroyed.
    TimerScope& timers();

private:
    friend class SceneManager;
    std::unique_ptr<TimerScope> timers_;
};

class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    SceneManager(Group& sceneLayer, Clock& clock) : layer_(sceneLayer), clock_(clock) {}
    ~SceneManager();

    void registerScene(const std::string& name, Factory factory);
    // Queued: applied between a frame's events and its painting, never in the middle of a
    // handler, so a button may leave its own screen from its release handler.
    void gotoScene(const std::string& name);
    // Applies a queued change; returns true when the scene changed.
    bool applyPending();
    bool pending() const { return !pending_.empty(); }
    // Destroys the current scene (without hiding it) and forgets every registered scene: for
    // an app that goes away while the stage stays.
    void clear();

    const std::string& currentName() const { return currentName_; }
    const std::string& previousName() const { return previousName_; }
    Scene* current() const { return current_.get(); }
    Group* currentView() const { return view_.get(); }

    // Lifecycle events, for tests and logs: "create foo", "show foo", ...
    std::function<void(const std::string&)> onLifecycle;

private:
    void note(const std::string& what, const std::string& name) {
        if (onLifecycle) onLifecycle(what + " " + name);
    }
    void retire(std::unique_ptr<Scene> scene, const std::string& name, Handle<Group> view, bool hide);
    Group& layer_;
    Clock& clock_;
    std::map<std::string, Factory> factories_;
    std::string pending_;
    std::string currentName_;
    std::string previousName_;
    std::unique_ptr<Scene> current_;
    Handle<Group> view_;
};

}  // namespace engine
