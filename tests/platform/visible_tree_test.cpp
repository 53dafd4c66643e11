#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "headless/visible_tree.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

// A position read from a broken stored number must not make an object count as on screen.
TEST(VisibleTree, AnObjectWithNaNBoundsIsNotVisible) {
    struct Case {
        double x, y, w, h;
        bool visible;
    } cases[] = {
        {100, 100, 10, 10, true}, {kNaN, 100, 10, 10, false}, {100, kNaN, 10, 10, false},
        {100, 100, kNaN, 10, false}, {100, 100, 10, kNaN, false}, {kNaN, kNaN, kNaN, kNaN, false},
    };
    for (const auto& c : cases) {
        engine::Group root;
        root.add<engine::RectShape>(c.x, c.y, c.w, c.h);
        EXPECT_EQ(vornicqt::visibleObjects(root).size(), c.visible ? 1u : 0u)
            << c.x << "," << c.y << " " << c.w << "x" << c.h;
    }
}
