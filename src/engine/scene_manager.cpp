#include "scene_manager.h"

namespace engine {

void SceneManager::registerScene(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }

void SceneManager::gotoScene(const std::string& name) { pending_ = name; }

bool SceneManager::applyPending() {
    if (pending_.empty()) return false;
    std::string name = std::move(pending_);
    pending_.clear();
    auto f = factories_.find(name);
    if (f == factories_.end()) return false;

    auto next = f->second();
    auto& view = layer_.add<Group>();
    view.name = "scene:" + name;
    previousName_ = currentName_;
    std::string oldName = currentName_;
    auto old = std::move(current_);
    Handle<Group> oldView = view_;

    current_ = std::move(next);
    currentName_ = name;
    view_ = Handle<Group>(&view);
    note("create", name);
    current_->create(view);
    note("show", name);
    current_->show();

    // The scene it came from goes once the new one is on screen.
    if (old) {
        note("hide", oldName);
        old->hide();
        note("destroy", oldName);
        old->destroy();
        if (Group* ov = oldView.get()) ov->removeSelf();
    }
    return true;
}

}  // namespace engine
