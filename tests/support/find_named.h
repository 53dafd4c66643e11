#pragma once

#include <string>
#include <vector>

#include "display_object.h"

namespace testsupport {

// The first shown object of that name in the tree, depth first, as a user would find it.
inline const engine::DisplayObject* findVisibleNamed(const engine::Group& g, const std::string& name) {
    for (const auto& c : g.children()) {
        if (c->name == name && c->effectivelyVisible(0.02)) return c.get();
        if (c->kind() == engine::DisplayObject::Kind::Group) {
            if (auto* hit = findVisibleNamed(static_cast<const engine::Group&>(*c), name)) return hit;
        }
    }
    return nullptr;
}

// Every shown object of that name, in drawing order.
inline void collectVisibleNamed(const engine::Group& g, const std::string& name,
                                std::vector<const engine::DisplayObject*>& out) {
    for (const auto& c : g.children()) {
        if (c->name == name && c->effectivelyVisible(0.02)) out.push_back(c.get());
        if (c->kind() == engine::DisplayObject::Kind::Group) {
            collectVisibleNamed(static_cast<const engine::Group&>(*c), name, out);
        }
    }
}
inline std::vector<const engine::DisplayObject*> allVisibleNamed(const engine::Group& g, const std::string& name) {
    std::vector<const engine::DisplayObject*> out;
    collectVisibleNamed(g, name, out);
    return out;
}

}  // namespace testsupport
