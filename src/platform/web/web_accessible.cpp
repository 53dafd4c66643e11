/*
 * Turns the stage's accessible tree into JSON and lets a node be activated later by its number.
 * Writing the tree fills a shared list with one entry per node, and activation looks the number up
 * there. Each new tree clears the list, so numbers from an earlier tree must not be used again.
 */
#include "web_accessible.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "accessibility.h"

namespace vornicweb {

namespace {

// The raw pointer does not keep the object alive; life tells whether it may still be followed.
struct Kept {
    const engine::DisplayObject* object;
    std::weak_ptr<int> life;
};
std::vector<Kept>& kept() {
    static std::vector<Kept> k;
    return k;
}

void quoted(std::string& out, const std::string& s) {
    out += '"';
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
}

void write(std::string& out, const engine::AccessibleNode& n) {
    // The number is taken before the children are written, so a parent precedes them: root 0, its
    // first child 1, that child's child 2, the root's second child 3.
    int index = static_cast<int>(kept().size());
    kept().push_back({n.object, n.life});
    char buf[200];
    std::snprintf(buf, sizeof buf, "{\"i\":%d,\"b\":[%.1f,%.1f,%.1f,%.1f],\"r\":", index, n.bounds.x, n.bounds.y,
                  n.bounds.w, n.bounds.h);
    out += buf;
    quoted(out, engine::roleName(n.role));
    out += ",\"n\":";
    quoted(out, n.name);
    if (!n.description.empty()) {
        out += ",\"d\":";
        quoted(out, n.description);
    }
    const auto& s = n.states;
    // The states carry no names, so their order is part of the format.
    std::snprintf(buf, sizeof buf, ",\"s\":[%d,%d,%d,%d,%d],\"c\":[", s.checked, s.disabled, s.focused, s.selected,
                  s.offscreen);
    out += buf;
    for (size_t i = 0; i < n.children.size(); ++i) {
        if (i) out += ',';
        write(out, n.children[i]);
    }
    out += "]}";
}

}  // namespace

std::string accessibleTreeJson(engine::Stage& stage) {
    kept().clear();
    std::string out;
    write(out, engine::accessibleTree(stage));
    return out;
}

bool activateAccessibleNode(engine::Stage& stage, int index) {
    if (index < 0 || index >= static_cast<int>(kept().size())) return false;
    const Kept& k = kept()[static_cast<size_t>(index)];
    // Expiry is checked before the object is touched.
    if (!k.object || k.life.expired()) return false;
    return engine::activateAccessible(stage, const_cast<engine::DisplayObject&>(*k.object));
}

}  // namespace vornicweb
