// The theme colour on the screens, in light and dark mode and on light, middle and deep theme
// colours, on the in-memory platform: what follows the theme does so in both modes, and what
// carries a label or stands for a figure stays legible (the contrast of what is drawn, read
// from the display tree).
#include <gtest/gtest.h>

#include "lib/colours/contrast.h"
#include "lib/colours/dark_frame.h"
#include "lib/inputData/catalogue.h"
#include "scene_rig.h"
#include "store_names.h"

namespace {

using namespace app;

const std::filesystem::path kResources = VORNIC_SHIPPED_RESOURCES;
const engine::Color kWhite{1, 1, 1, 1};

struct Theme {
    const char* name;
    engine::Color colour;
};
const Theme kThemes[] = {{"yellow", {1, 0.785, 0.1587, 1}}, {"blue", engine::Color::rgb255(89, 157, 222)},
                         {"deep red", {0.6653, 0.2329, 0.1977, 1}}};

class ThemeLook : public ::testing::Test, protected testsupport::SceneRig {
protected:
    ThemeLook() : testsupport::SceneRig(kResources, testsupport::Catalogue::Loaded) {}
    void use(const Theme& t, bool dark) {
        Globals& g = app->g;
        g.rgb1 = t.colour.r, g.rgb2 = t.colour.g, g.rgb3 = t.colour.b;
        g.mainBgColor = dark ? 0.05 : 1;
        page = dark ? kDarkPage : engine::Color{1, 1, 1, 1};
        platform.documents["select0"] = "學測";
        platform.documents["107040_1201_starCount.json"] = R"({"starCount":40,"allStarCount":400})";
        platform.documents["continueQuiz.json"] = R"({"select0":"學測","select1":"詞彙題","nowNum":1})";
        platform.documents["saveProgress.json"] = R"({"e1_110_1":3})";
        platform.documents[keys::kSumRightNum] = "150";
        g.select0 = "學測";
        g.select1 = "詞彙題";
        g.bookList = categoriesOf(g.input_level0ccc, "學測");
        g.select11 = 1;
    }
    // The fill of a button (its shape, drawn first) or of a shape.
    static engine::Color fillOf(const engine::DisplayObject* o) {
        EXPECT_NE(o, nullptr);
        if (!o) return {};
        if (o->kind() == engine::DisplayObject::Kind::Group) {
            for (const auto& c : static_cast<const engine::Group*>(o)->children()) {
                if (c->kind() == engine::DisplayObject::Kind::Rect || c->kind() == engine::DisplayObject::Kind::RoundedRect) {
                    return static_cast<const engine::RectShape&>(*c).fill;
                }
            }
            return {};
        }
        return static_cast<const engine::RectShape*>(o)->fill;
    }
    // A filled control under a white label: the label reads, and the control stands off the page.
    void expectLabelledFill(const std::string& name) {
        engine::Color fill = fillOf(find(name));
        EXPECT_GE(contrastRatio(kWhite, fill), kSmallTextContrast) << name << ": the white label";
        EXPECT_GE(contrastRatio(fill, page), kGraphicContrast) << name << ": the edge on the page";
        EXPECT_GT(relativeLuminance(fill), 0.0) << name;
    }
    engine::Color page;
};

TEST_F(ThemeLook, FillsWithLabelsFollowTheThemeAndRead) {
    for (bool dark : {false, true}) {
        std::vector<engine::Color> continueFills;
        for (const Theme& t : kThemes) {
            SCOPED_TRACE(std::string(t.name) + (dark ? " dark" : " light"));
            use(t, dark);
            go("level0", 100);
            engine::Color track = fillOf(find("completionTrack"));
            engine::Color done = fillOf(find("completionFill"));
            EXPECT_GE(contrastRatio(done, track), kGraphicContrast) << "the completion fill on its track";

            go("level1", 100);
            expectLabelledFill("continueBar");
            continueFills.push_back(fillOf(find("continueBar")));

            app->g.quizArray = json::array{json::object{{"N", "t_1"}, {"Q", "q"}, {"A", "a"}, {"B", "b"}, {"R", "A"}},
                                           json::object{{"N", "t_2"}, {"Q", "q"}, {"A", "a"}, {"B", "b"}, {"R", "B"}}};
            app->g.continueQuizMode = false;
            app->g.select2Title = "110年 ";
            go("quiz", 300);
            expectLabelledFill("nextQuestion");
            expectLabelledFill("previousQuestion");
        }
        // Three theme colours, three colours of the bar: it follows the theme in dark mode too.
        EXPECT_NE(continueFills[0], continueFills[1]);
        EXPECT_NE(continueFills[1], continueFills[2]);
    }
}

TEST_F(ThemeLook, EmptyStarsOfTheStarPanelDoNotReadAsFilled) {
    // The empty star's art is a pale fill (#EEF1F5); the filled star is gold (#F5CC63).
    const engine::Color emptyArt = engine::Color::rgb255(0xEE, 0xF1, 0xF5), gold = engine::Color::rgb255(0xF5, 0xCC, 0x63);
    for (bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        use(kThemes[1], dark);
        go("level1", 100);
        ASSERT_TRUE(tapNamed("starArea"));
        advance(300);
        auto empties = named("emptyStar");
        ASSERT_FALSE(empties.empty());
        const engine::Color surface = dark ? engine::Color::rgb255(33, 38, 54) : kWhite;
        for (auto* o : empties) {
            const auto& star = static_cast<const engine::Image&>(*o);
            engine::Color shown{emptyArt.r * star.tint.r, emptyArt.g * star.tint.g, emptyArt.b * star.tint.b, 1};
            if (dark) {
                // Far darker than a lit star, yet a shape that shows on the panel.
                EXPECT_GT(relativeLuminance(gold), 2 * relativeLuminance(shown) + 0.05);
                EXPECT_GE(contrastRatio(shown, surface), kGraphicContrast);
            } else {
                // Pale on the white panel, only its edge drawn: an empty star.
                EXPECT_LT(contrastRatio(shown, surface), 1.2);
            }
        }
        go("level0", 100);
    }
}

TEST_F(ThemeLook, MilestonesAheadStayLegible) {
    for (bool dark : {false, true}) {
        for (const Theme& t : kThemes) {
            SCOPED_TRACE(std::string(t.name) + (dark ? " dark" : " light"));
            use(t, dark);
            go("achievement", 100);
            auto numbers = named("milestoneNumber");
            auto discs = named("milestone:ahead");
            ASSERT_FALSE(discs.empty());
            engine::Color aheadDisc = static_cast<const engine::Image*>(discs[0])->tint;
            for (auto* d : named("milestone:reached")) {
                engine::Color reached = static_cast<const engine::Image*>(d)->tint;
                EXPECT_GE(contrastRatio(kWhite, reached), kSmallTextContrast) << "a reached disc's white number";
            }
            int aheadNumbers = 0;
            for (auto* n : numbers) {
                const auto& text = static_cast<const engine::Text&>(*n);
                if (text.color == kWhite) continue;
                ++aheadNumbers;
                EXPECT_GE(contrastRatio(text.color, aheadDisc), kSmallTextContrast) << text.text();
            }
            EXPECT_GT(aheadNumbers, 0);
            auto badges = named("milestoneBadge");
            auto rewards = named("milestoneReward");
            ASSERT_EQ(badges.size(), rewards.size());
            for (size_t i = 0; i < badges.size(); ++i) {
                const auto& badge = static_cast<const engine::Image&>(*badges[i]);
                if (!badge.greyscale) continue;  // reached: the cream pill with its gold figure
                // The cream pill in grey (0.956), faded over the page.
                engine::Color behind = over(engine::Color::grey(0.956, badge.alpha), page);
                const auto& reward = static_cast<const engine::Text&>(*rewards[i]);
                EXPECT_GE(contrastRatio(reward.color, behind), kSmallTextContrast) << reward.text();
            }
            auto* value = static_cast<const engine::Text*>(find("measureValue"));
            ASSERT_NE(value, nullptr);
            EXPECT_GE(contrastRatio(value->color, page), kLargeTextContrast) << "the value in the theme colour";
        }
    }
}

}  // namespace
