/*
 * Swaps one scene for another at a moment the caller chooses. A request only stores a name;
 * applyPending later builds the scene with its timers and view, creates and shows it, and then
 * retires the old one, so both are alive together for a short while.
 */
#include "scene_manager.h"

#include <stdexcept>

namespace engine {

TimerScope& Scene::timers() {
    if (!timers_) throw std::logic_error("Scene::timers: the scene is not on a stage");
    return *timers_;
}

SceneManager::~SceneManager() {
    // The scene's timers go before the scene, so that none runs into a half-deleted one.
    if (current_ && current_->timers_) current_->timers_->cancelAll();
}

void SceneManager::registerScene(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }

void SceneManager::gotoScene(const std::string& name) { pending_ = name; }

bool SceneManager::applyPending() {
    if (pending_.empty()) return false;
    // Emptied before any scene code runs, so a gotoScene called from create or show is kept for
    // the next applyPending.
    std::string name = std::move(pending_);
    pending_.clear();
    auto f = factories_.find(name);
    if (f == factories_.end()) return false;

    auto next = f->second();
    next->timers_ = std::make_unique<TimerScope>(clock_);
    auto& view = layer_.add<Group>();
    view.name = "scene:" + name;
    previousName_ = currentName_;
    std::string oldName = currentName_;
    auto old = std::move(current_);
    Handle<Group> oldView = view_;

    // The current scene, name and view are set before create and show run, so scene code that asks
    // the manager finds the new scene.
    current_ = std::move(next);
    currentName_ = name;
    view_ = Handle<Group>(&view);
    note("create", name);
    current_->create(view);
    note("show", name);
    current_->show();

    // The scene it came from goes once the new one is on screen.
    if (old) retire(std::move(old), oldName, oldView, true);
    return true;
}

void SceneManager::retire(std::unique_ptr<Scene> scene, const std::string& name, Handle<Group> view, bool hide) {
    if (hide) {
        note("hide", name);
        scene->hide();
    }
    note("destroy", name);
    scene->destroy();
    if (scene->timers_) scene->timers_->cancelAll();
    // The view may have gone before its scene, in which case the handle gives null.
    if (Group* v = view.get()) v->removeSelf();
}

void SceneManager::clear() {
    pending_.clear();
    factories_.clear();
    if (current_) retire(std::move(current_), currentName_, view_, false);
    view_.reset();
    currentName_.clear();
}

}  // namespace engine
