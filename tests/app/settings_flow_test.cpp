// The settings screens in a running app, on the in-memory platform: what the driver's text
// expectations cannot see (colours, check boxes, rebuilds).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "fake_platform.h"
#include "lib/rewards/appearance_unlocks.h"
#include "lib/store/key_store.h"
#include "main/startup.h"

using namespace app;
using testsupport::FakePlatform;

namespace {

// One launch of the app on the platform's documents; a second Launch on the same platform
// is a relaunch.
class Launch {
public:
    // The clock is set to the platform's time before the app starts, and the listener is in place
    // before startApp so that the creation of the very first scene is recorded too.
    explicit Launch(FakePlatform& p) : platform(p), stage(p), launchWall(p.wallMs) {
        stage.tick(p.wallMs);
        stage.scenes().onLifecycle = [this](const std::string& e) { events.push_back(e); };
        app = startApp(stage, LaunchOptions{});
        run(500);
    }
    // The app ends before its stage and takes its scenes, timers and overlays with it.
    ~Launch() { app.reset(); }
    void run(double ms) {
        // The time is kept on the platform and not in this object, so a relaunch carries on from
        // where the last launch ended.
        for (double t = 0; t < ms; t += engine::Clock::kFrameMs) {
            platform.wallMs += engine::Clock::kFrameMs;
            stage.tick(platform.wallMs);
        }
    }
    void tap(engine::Point p) {
        stage.touch({engine::TouchPhase::Began, p, p, 1, platform.wallMs});
        run(40);
        stage.touch({engine::TouchPhase::Ended, p, p, 1, platform.wallMs});
        run(100);
    }
    // Searches the scene layer depth first and returns the first match, a group before its
    // children. Hidden objects are found as well, so a test that cares has to check visible
    // itself.
    engine::DisplayObject* find(const std::function<bool(const engine::DisplayObject&)>& match) {
        std::function<engine::DisplayObject*(engine::Group&)> walk = [&](engine::Group& g) -> engine::DisplayObject* {
            for (const auto& c : g.children()) {
                if (match(*c)) return c.get();
                if (c->kind() == engine::DisplayObject::Kind::Group) {
                    if (auto* hit = walk(static_cast<engine::Group&>(*c))) return hit;
                }
            }
            return nullptr;
        };
        return walk(stage.sceneLayer());
    }
    engine::DisplayObject* named(const std::string& name) {
        return find([&](const engine::DisplayObject& o) { return o.name == name; });
    }
    // The predicate collects names and always answers false, so the search never stops early and
    // visits the whole tree. The names come out in tree order, which the check box tests read as
    // top to bottom.
    std::vector<std::string> namesStartingWith(const std::string& prefix) {
        std::vector<std::string> out;
        find([&](const engine::DisplayObject& o) {
            if (o.name.rfind(prefix, 0) == 0) out.push_back(o.name);
            return false;
        });
        return out;
    }
    // A failed ASSERT returns from this helper only. The test is marked as failed but carries on
    // with its next line.
    void tapNamed(const std::string& name) {
        auto* o = named(name);
        ASSERT_NE(o, nullptr) << name;
        auto b = o->contentBounds();
        tap({b.x + b.w / 2, b.y + b.h / 2});
    }
    std::string scene() { return stage.scenes().currentName(); }
    // Counts how often a scene was built, which tells a rebuild apart from a change made on the
    // existing screen.
    int builds(const std::string& sceneName) const {
        return static_cast<int>(std::count(events.begin(), events.end(), "create " + sceneName));
    }

    FakePlatform& platform;
    engine::Stage stage;
    double launchWall;
    std::unique_ptr<App> app;
    std::vector<std::string> events;
};

engine::Color rgbColour(const Rgb& c) { return {c[0], c[1], c[2], 1}; }

class SettingsFlow : public ::testing::Test {
protected:
    SettingsFlow() { platform.documents["select0"] = "學測"; }
    FakePlatform platform;
};

}  // namespace

TEST_F(SettingsFlow, FreshInstallBoxes) {
    Launch l(platform);
    l.tapNamed("settings");
    ASSERT_EQ(l.scene(), "setting");
    // Dark mode, random order, year filter, the two quiz options, top to bottom.
    EXPECT_EQ(l.namesStartingWith("checkBox"),
              (std::vector<std::string>{"checkBox:off", "checkBox:on", "checkBox:off", "checkBox:off", "checkBox:off"}));
    // Row 7 belongs to the fourth box, index 3. The tap must change both the box on screen and the
    // stored number.
    l.tapNamed("row7");
    EXPECT_EQ(l.namesStartingWith("checkBox")[3], "checkBox:on");
    EXPECT_EQ(platform.documents["autoSaveWrong"], "1");
}

TEST_F(SettingsFlow, DarkModeRebuildsTheScreenAndNoOtherBoxDoes) {
    Launch l(platform);
    l.tapNamed("settings");
    // Each of the three rows is tapped twice, so its box is switched on and off again, and neither
    // change may rebuild the screen.
    for (const char* row : {"row4", "row7", "row8", "row4", "row7", "row8"}) l.tapNamed(row);
    // This tap goes to a fixed x instead of the middle of the row and switches the year filter on,
    // as the stored 1 below shows.
    l.tap({276, l.named("row5")->contentBounds().y + l.named("row5")->contentBounds().h / 2});
    EXPECT_EQ(platform.documents["setting_selectRange"], "1");
    EXPECT_EQ(l.builds("setting"), 1);

    l.tapNamed("row3");
    // The count goes from 1 to 2 while the scene name stays the same: the settings screen was
    // replaced by a new copy of itself.
    EXPECT_EQ(l.builds("setting"), 2);
    EXPECT_EQ(l.scene(), "setting");
    EXPECT_EQ(platform.documents["page07_mode11"], "0.95");
    EXPECT_FALSE(l.app->g.isLightMode());
    EXPECT_EQ(l.stage.background, engine::Color::rgb255(25, 28, 40));
    EXPECT_EQ(l.namesStartingWith("checkBox")[0], "checkBox:on");

    // Back leads home, which is built in the new mode.
    l.tapNamed("backBtn");
    ASSERT_EQ(l.scene(), "level0");
    // Casting a null pointer gives null again, so the check on the next line still catches a
    // missing bar.
    auto* bar = static_cast<engine::RectShape*>(l.named("topBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->fill, engine::Color::rgb255(37, 53, 78));
}

TEST_F(SettingsFlow, ColourChosenShowsOnTheHomeScreenAfterARelaunch) {
    {
        // The inner block ends this launch before the second one starts, so the colour can reach
        // it only through the platform's documents.
        Launch l(platform);
        l.tapNamed("settings");
        l.tapNamed("row1");
        ASSERT_EQ(l.scene(), "UI_setting1");
        // Right after installation the ring stands on colour 3, the default theme colour.
        auto* ring = l.named("currentRing");
        ASSERT_NE(ring, nullptr);
        // The centres are compared because the ring and the disc need not have the same size.
        EXPECT_EQ(ring->contentBounds().x + ring->contentBounds().w / 2,
                  l.named("colour3")->contentBounds().x + l.named("colour3")->contentBounds().w / 2);
        l.tapNamed("choose1");
        ASSERT_EQ(l.scene(), "setting");
        auto* disc = static_cast<engine::Circle*>(l.named("themeDisc"));
        EXPECT_EQ(disc->fill, rgbColour(themePalette()[0]));
    }
    Launch l(platform);
    ASSERT_EQ(l.scene(), "level0");
    EXPECT_EQ(static_cast<engine::RectShape*>(l.named("topBar"))->fill, rgbColour(themePalette()[0]));
    l.tapNamed("settings");
    l.tapNamed("row1");
    // The ring is looked up again in the second launch, since the objects of the first are gone.
    // It must now stand on colour 1.
    auto* ring = l.named("currentRing");
    ASSERT_NE(ring, nullptr) << "the colour read back must equal the palette colour exactly";
    EXPECT_EQ(ring->contentBounds().x + ring->contentBounds().w / 2,
              l.named("colour1")->contentBounds().x + l.named("colour1")->contentBounds().w / 2);
}

TEST_F(SettingsFlow, LockedItemsCannotBeChosenAndUnlockedOnesApplyAtOnce) {
    // 400 is exactly the price of icon set 2 and one step short of set 3. It has to be stored
    // before the launch.
    platform.documents["rewardStarNum"] = "400";
    Launch l(platform);
    l.tapNamed("settings");
    l.tapNamed("row2");
    ASSERT_EQ(l.scene(), "UI_setting1");
    // Sets 1 and 2 are open, 3 to 16 locked in the second frame.
    EXPECT_EQ(l.namesStartingWith("frame:open").size(), 3u);
    EXPECT_EQ(l.namesStartingWith("frame:locked").size(), 3u);
    auto* locked = l.named("choose3");
    ASSERT_NE(locked, nullptr);
    // The button of a locked set exists but is hidden. The tap below goes to the place where it
    // would be and must change nothing.
    EXPECT_FALSE(locked->visible);
    l.tap({locked->contentBounds().x + 20, locked->contentBounds().y + 20});
    EXPECT_EQ(l.scene(), "UI_setting1");
    l.tapNamed("choose2");
    EXPECT_EQ(l.scene(), "setting");
    // The stored number counts from 0, so choosing set 2 stores 1.
    EXPECT_EQ(platform.documents["starType"], "1");
    EXPECT_EQ(static_cast<engine::Image*>(l.named("starIcon"))->path, "images/star3.png");
}

TEST_F(SettingsFlow, WholePaletteOpenHasOneFrame) {
    // 8000 is the price of colour 25, the last one, so nothing is left for a locked block or its
    // caption.
    platform.documents["rewardStarNum"] = "8000";
    Launch l(platform);
    l.tapNamed("settings");
    l.tapNamed("row1");
    EXPECT_EQ(l.namesStartingWith("frame:open").size(), 3u);
    EXPECT_TRUE(l.namesStartingWith("frame:locked").empty());
    EXPECT_EQ(l.named("lockedCaption"), nullptr);
}

TEST_F(SettingsFlow, AchievementBarsFillTowardTheNextMilestone) {
    // 300 answers lie between the milestones 200 and 500, so the bar has to be (300 - 200) / (500
    // - 200) = 1/3 full.
    platform.documents["sumAllNum"] = "300";
    Launch l(platform);
    l.tapNamed("settings");
    l.tapNamed("row6");
    ASSERT_EQ(l.scene(), "achievement");
    auto bars = l.namesStartingWith("milestoneBar");
    ASSERT_EQ(bars.size(), 1u);  // only between 200 and 500 answered
    // One third of the bar that shows between the discs, plus the part under the left disc.
    auto* bar = static_cast<engine::RectShape*>(l.named("milestoneBar"));
    // Only one milestone is reached, so the first match is the disc at the left end of the bar.
    auto* left = l.named("milestone:reached");
    double leftEdge = left->contentBounds().x + left->contentBounds().w;
    // What shows between two neighbouring discs is the distance of 60 less the width of one disc.
    double gap = 60 - left->contentBounds().w;
    // The bar begins beneath the left disc, so its visible part is measured from the right edge of
    // that disc to the bar's own right end.
    EXPECT_NEAR(bar->contentBounds().x + bar->contentBounds().w - leftEdge, gap / 3, 1e-9);
    EXPECT_EQ(l.namesStartingWith("milestone:reached").size(), 1u);
    // Opening the screen also stores the reward: one milestone reached pays 10 stars.
    EXPECT_EQ(platform.documents["rewardStarNum"], "10");
}

TEST_F(SettingsFlow, AchievementsStoreTheTimeOfUse) {
    platform.documents["sumUsedTime"] = "1000";
    Launch l(platform);
    l.tapNamed("settings");
    // The screen is built at some frame during the tap, and the exact one is not known here. The
    // time before the tap and the time after it give the lower and upper bounds for the stored
    // sum.
    double before = platform.wallMs - l.launchWall;
    l.tapNamed("row6");
    ASSERT_EQ(l.scene(), "achievement");
    // The stored time of use plus this run, up to the moment the screen was built.
    auto stored = parseNumber(platform.documents["sumUsedTime"]);
    ASSERT_TRUE(stored);
    EXPECT_GE(*stored, 1000 + before);
    EXPECT_LE(*stored, 1000 + (platform.wallMs - l.launchWall));
}

TEST_F(SettingsFlow, FormPageCoversTheTopBarDownToTheBackButton) {
    // The metrics are set before the launch so that the first layout already uses them: 44 are
    // kept free at the top and 34 at the bottom of a height of 480.
    platform.metrics.safeTop = 44;
    platform.metrics.safeHeight = 480 - 44 - 34;
    Launch l(platform);
    l.run(2000);
    l.tapNamed("settings");
    l.tapNamed("意見回饋");
    ASSERT_EQ(l.scene(), "forms");
    auto page = l.named("formPage")->contentBounds();
    auto back = l.named("返 回")->contentBounds();
    EXPECT_EQ(page.y, 44);
    // The page ends where the button begins. The button's lower edge is at 480 - 34 = 446 and it
    // is 30 high, so the page runs from 44 to 416.
    EXPECT_EQ(page.bottom(), back.y);
    EXPECT_EQ(back.h, 30);
    EXPECT_EQ(back.bottom(), 480 - 34);
    EXPECT_EQ(page.w, 320);
    l.tapNamed("返 回");
    EXPECT_EQ(l.scene(), "setting");
    // The page has to go together with its scene, or it would stay on top of the settings screen.
    EXPECT_EQ(l.named("formPage"), nullptr);
}
