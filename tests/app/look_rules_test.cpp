#include <gtest/gtest.h>

#include "lib/colours/contrast.h"

using app::contrastWithWhite;
using app::darkeningForWhite;

namespace {

// The 25 theme colours a user can choose, in the appearance screen's order.
const engine::Color kPalette[] = {
    engine::Color::rgb255(253, 149, 186), engine::Color::rgb255(89, 215, 222), engine::Color::rgb255(89, 157, 222),
    engine::Color::rgb255(254, 150, 149), engine::Color::rgb255(171, 131, 246), engine::Color::rgb255(253, 107, 107),
    engine::Color::rgb255(255, 184, 36),  engine::Color::rgb255(255, 156, 36),  engine::Color::rgb255(120, 136, 235),
    engine::Color::rgb255(57, 173, 109),  engine::Color::rgb255(228, 178, 184), engine::Color::rgb255(204, 144, 246),
    engine::Color::rgb255(100, 220, 166), engine::Color::rgb255(188, 98, 154),  {0.68, 0.425, 0.23},
    {0.7009, 0.8458, 0.2329},             {0.7511, 0.6938, 0.5487},             {0.5282, 0.8107, 0.9484},
    {0.407, 0.5796, 0.7607},              {1, 0.785, 0.1587},                   {1, 0.3147, 0.5783},
    {0.5832, 0.5348, 0.3707},             {0.6183, 0.3916, 0.5157},             {0.6653, 0.2329, 0.1977},
    {0.8332, 0.7084, 0.2094},
};

TEST(WhiteLabels, ContrastFollowsTheStandardFormula) {
    EXPECT_NEAR(contrastWithWhite({0, 0, 0, 1}), 21.0, 1e-9);
    EXPECT_NEAR(contrastWithWhite({1, 1, 1, 1}), 1.0, 1e-9);
    // The yellow theme colour: white on it is hard to read.
    EXPECT_NEAR(contrastWithWhite({1, 0.785, 0.1587, 1}), 1.55, 0.01);
}

TEST(WhiteLabels, ReadOnEveryThemeColour) {
    for (double target : {3.0, 4.5}) {
        for (const auto& c : kPalette) {
            double d = darkeningForWhite(c, target);
            SCOPED_TRACE(testing::Message() << "colour " << c.r << "," << c.g << "," << c.b << " target " << target);
            EXPECT_GE(d, 0);
            EXPECT_LT(d, 0.5);  // a shade of the colour, not black
            EXPECT_GE(contrastWithWhite(c.scaled(1 - d)), target);
            // No deeper than needed, to a hundredth.
            if (d > 0) {
                EXPECT_LT(contrastWithWhite(c.scaled(1 - (d - 0.02))), target);
            }
        }
    }
}

TEST(WhiteLabels, ColoursThatAlreadyReadKeepTheirColour) {
    EXPECT_EQ(darkeningForWhite(engine::Color::rgb255(37, 53, 78), 4.5), 0);  // the dark top bar
    EXPECT_EQ(darkeningForWhite({0.6653, 0.2329, 0.1977, 1}, 4.5), 0);
    EXPECT_GT(darkeningForWhite(engine::Color::rgb255(89, 157, 222), 4.5), 0);  // the default blue is too light
}

}  // namespace
