#pragma once

#include <string>
#include <vector>

#include "display_object.h"

namespace vornicqt {

// One object as a user could see it: on screen, shown, not faded out, inside every area
// that clips it.
struct VisibleObject {
    const engine::DisplayObject* object;
    engine::Rect bounds;   // content units, clipped to the stage and the clipping areas
    double alpha;          // effective
};

// Every visible object of the tree in painting order (the last is the top-most).
std::vector<VisibleObject> visibleObjects(const engine::Group& root);
// The visible texts, trimmed, in painting order.
std::vector<std::string> visibleTexts(const engine::Group& root);
std::string trimmed(const std::string& s);

}  // namespace vornicqt
