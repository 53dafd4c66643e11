#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "display_object.h"
#include "geometry.h"

namespace engine {

// One drawing operation of a frame: what it draws (a digest of the operation, its
// arguments, the transform, opacity and clip it is drawn with) and the stage area it can
// touch, antialiasing included.
struct DrawOp {
    std::uint64_t digest = 0;
    Rect bounds;
    bool operator==(const DrawOp& o) const {
        return digest == o.digest && bounds.x == o.bounds.x && bounds.y == o.bounds.y && bounds.w == o.bounds.w &&
               bounds.h == o.bounds.h;
    }
};
using DrawList = std::vector<DrawOp>;

// What drawing the tree would do, in drawing order, without drawing anything.
DrawList recordDraws(const DisplayObject& root, const Rect& visibleArea);

// The stage area whose drawing differs between two frames' lists: the operations that are not
// the same in both (after their common start and end), old places and new. Nothing when
// the frames draw the same.
std::optional<Rect> changedArea(const DrawList& before, const DrawList& after);

}  // namespace engine
