#include <gtest/gtest.h>

#include "lib/colours/contrast.h"
#include "lib/colours/dark_frame.h"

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

namespace {

using app::contrastRatio;
using app::fillForWhiteLabel;
using app::kGraphicContrast;
using app::kLargeTextContrast;
using app::kSmallTextContrast;
using app::readableOn;
using app::relativeLuminance;

const engine::Color kWhitePage{1, 1, 1, 1};
const engine::Color kDarkPage = app::kDarkPage;
const engine::Color kWhiteInk{1, 1, 1, 1};

TEST(Contrast, TheStandardRatio) {
    EXPECT_NEAR(relativeLuminance({0, 0, 0, 1}), 0, 1e-12);
    EXPECT_NEAR(relativeLuminance({1, 1, 1, 1}), 1, 1e-12);
    EXPECT_NEAR(contrastRatio({0, 0, 0, 1}, {1, 1, 1, 1}), 21, 1e-9);
    EXPECT_NEAR(contrastRatio({1, 1, 1, 1}, {0, 0, 0, 1}), 21, 1e-9) << "either order";
    EXPECT_NEAR(contrastRatio(engine::Color::rgb255(0x77, 0x77, 0x77), kWhitePage), 4.48, 0.01);
    EXPECT_NEAR(contrastRatio(engine::Color::rgb255(0x76, 0x76, 0x76), kWhitePage), 4.54, 0.01);
    EXPECT_NEAR(contrastRatio(kDarkPage, kDarkPage), 1, 1e-12);
    // A translucent colour counts as what it shows over its background.
    EXPECT_EQ(app::over({0, 0, 0, 0.5}, kWhitePage), (engine::Color{0.5, 0.5, 0.5, 1}));
}

// Every theme colour in its three roles, on the light page and on the dark one.
TEST(Contrast, EveryThemeColourReadsInEveryRoleOnBothPages) {
    const engine::Color darkCard = engine::Color::rgb255(33, 38, 54);
    for (const auto& theme : kPalette) {
        for (const engine::Color& page : {kWhitePage, kDarkPage}) {
            SCOPED_TRACE(testing::Message() << "colour " << theme.r << "," << theme.g << "," << theme.b
                                            << (page == kDarkPage ? " dark" : " light"));
            engine::Color fill = fillForWhiteLabel(theme, page);
            EXPECT_GE(contrastRatio(kWhiteInk, fill), kSmallTextContrast) << "a white label on the fill";
            EXPECT_GE(contrastRatio(fill, page), kGraphicContrast) << "the control's edge on the page";
            for (const engine::Color& behind : {page, darkCard, engine::Color::grey(0.9)}) {
                EXPECT_GE(contrastRatio(readableOn(theme, behind, kGraphicContrast), behind), kGraphicContrast);
                EXPECT_GE(contrastRatio(readableOn(theme, behind, kSmallTextContrast), behind), kSmallTextContrast);
            }
        }
    }
}

TEST(Contrast, AColourThatReadsKeepsItsValue) {
    const engine::Color red{0.6653, 0.2329, 0.1977, 1};
    EXPECT_EQ(readableOn(red, kWhitePage, kSmallTextContrast), red);
    EXPECT_EQ(fillForWhiteLabel(red, kWhitePage), red);
    // On the dark page the same red is lifted just clear of the page, and white still reads.
    engine::Color lifted = fillForWhiteLabel(red, kDarkPage);
    EXPECT_GT(relativeLuminance(lifted), relativeLuminance(red));
    EXPECT_LT(contrastRatio(fillForWhiteLabel(red, kDarkPage), kDarkPage), kGraphicContrast + 0.1);
    // Nothing reads at 21:1 but black on white: the nearest extreme comes back.
    EXPECT_EQ(readableOn(engine::Color::grey(0.5), kDarkPage, 21), (engine::Color{1, 1, 1, 1}));
}

// The fixed colours of the screens and of the art, each in the role it plays: small text
// 4.5:1, large text, icons and control edges 3:1 against what it lies on. `meets` says what
// the colour does today; the rows with false are where a fixed colour falls short, kept here
// so that the list is seen and a change to it is a deliberate one.
TEST(Contrast, FixedColoursOfTheScreensAndTheArt) {
    enum Role { SmallText, LargeText, Graphic };
    struct Row {
        const char* what;
        engine::Color colour;
        engine::Color on;
        Role role;
        bool meets;
    };
    const engine::Color rowLight{1, 1, 1, 1}, rowDark = engine::Color::rgb255(33, 38, 54);
    const Row rows[] = {
        // The frame.
        {"white title on the dark top bar", kWhiteInk, app::kDarkTopBar, LargeText, true},
        {"white on the dark alert button", kWhiteInk, app::kDarkTopBar.scaled(1.2), SmallText, true},
        // Question words and options (grey |0.88 - page|, options |0.9 - page| at 80 %).
        {"question words, light", engine::Color::grey(0.12), kWhitePage, SmallText, true},
        {"question words, dark", engine::Color::grey(0.83), kDarkPage, SmallText, true},
        {"option text, light", app::over(engine::Color::grey(0.1, 0.8), kWhitePage), kWhitePage, SmallText, true},
        {"option text, dark", app::over(engine::Color::grey(0.85, 0.8), kDarkPage), kDarkPage, SmallText, true},
        {"red marked word, light", {1, 0.15, 0.15, 1}, kWhitePage, SmallText, false},
        {"red marked word, dark", {1, 0.15, 0.15, 1}, kDarkPage, SmallText, false},
        // Results and statistics.
        {"right icon blue on a white row", engine::Color::rgb255(85, 182, 224), rowLight, Graphic, false},
        {"right icon blue on a dark row", engine::Color::rgb255(85, 182, 224), rowDark, Graphic, true},
        {"wrong icon pink-red on a white row", engine::Color::rgb255(236, 116, 126), rowLight, Graphic, false},
        {"wrong icon pink-red on a dark row", engine::Color::rgb255(236, 116, 126), rowDark, Graphic, true},
        {"gold star change on white", engine::Color::rgb255(245, 204, 99), kWhitePage, SmallText, false},
        {"gold star change on the dark block", engine::Color::rgb255(245, 204, 99), rowDark.scaled(1.6), SmallText, true},
        {"red star loss on white", engine::Color::rgb255(245, 99, 113), kWhitePage, SmallText, false},
        {"red star loss on the dark block", engine::Color::rgb255(245, 99, 113), rowDark.scaled(1.6), SmallText, false},
        {"faint tool buttons, light", app::over(engine::Color::grey(0.4, 0.8), kWhitePage), kWhitePage, SmallText, false},
        {"faint tool buttons, dark", app::over(engine::Color::grey(0.5425, 0.8), kDarkPage), kDarkPage, SmallText, false},
        {"settings text on the dark panel", engine::Color::grey(0.92), engine::Color::rgb255(63, 75, 91), SmallText, true},
        // The art's palette, on the pages it is drawn for.
        {"art ink on the light page", engine::Color::rgb255(0x2B, 0x34, 0x45), kWhitePage, SmallText, true},
        {"art slate icons on the light page", engine::Color::rgb255(0x4A, 0x55, 0x68), kWhitePage, Graphic, true},
        {"art mist outlines, light", engine::Color::rgb255(0x7A, 0x85, 0x98), kWhitePage, Graphic, true},
        {"art mist outlines, dark", engine::Color::rgb255(0x7A, 0x85, 0x98), kDarkPage, Graphic, true},
        {"art mist empty star on the dark panel", engine::Color::rgb255(0x7A, 0x85, 0x98).scaled(0.94), rowDark, Graphic, true},
        {"art gold star, light", engine::Color::rgb255(0xF5, 0xCC, 0x63), kWhitePage, Graphic, false},
        {"art gold star's edge, light", engine::Color::rgb255(0xC9, 0x8A, 0x14), kWhitePage, Graphic, false},
        {"art gold star, dark", engine::Color::rgb255(0xF5, 0xCC, 0x63), kDarkPage, Graphic, true},
        {"art right green, light", engine::Color::rgb255(0x2B, 0xA5, 0x60), kWhitePage, Graphic, true},
        {"art right green, dark", engine::Color::rgb255(0x2B, 0xA5, 0x60), kDarkPage, Graphic, true},
        {"art wrong red, light", engine::Color::rgb255(0xE0, 0x4B, 0x58), kWhitePage, Graphic, true},
        {"art wrong red, dark", engine::Color::rgb255(0xE0, 0x4B, 0x58), kDarkPage, Graphic, true},
        {"art figure blue, light", engine::Color::rgb255(0x55, 0xB6, 0xE0), kWhitePage, Graphic, false},
        {"art figure pink, light", engine::Color::rgb255(0xEE, 0x8B, 0x93), kWhitePage, Graphic, false},
        {"art theme blue, light", engine::Color::rgb255(0x59, 0x9D, 0xDE), kWhitePage, Graphic, false},
        {"art night, dark", engine::Color::rgb255(0x25, 0x35, 0x4E), kDarkPage, Graphic, false},
    };
    for (const Row& r : rows) {
        double need = r.role == SmallText ? kSmallTextContrast : r.role == LargeText ? kLargeTextContrast : kGraphicContrast;
        double got = contrastRatio(r.colour, r.on);
        EXPECT_EQ(got >= need, r.meets) << r.what << ": " << got << " against " << need;
    }
}

}  // namespace
