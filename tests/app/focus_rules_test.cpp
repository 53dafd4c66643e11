// The focus ring's rules on small display trees: which controls it stops on, in what order,
// which layer the keys reach, what pressing a control does; and the one-of-a-kind alert.
#include <gtest/gtest.h>

#include "fake_platform.h"
#include "lib/alert/alert.h"
#include "lib/keys/focus_ring.h"
#include "lib/keys/focus_stops.h"
#include "scenes/app_scene.h"
#include "widgets/button.h"
#include "widgets/table_view.h"

using namespace app;
using testsupport::FakePlatform;

namespace {

class FocusRules : public ::testing::Test {
protected:
    FocusRules() : stage(platform) {
        app = std::make_unique<App>(stage, LaunchOptions{});
        stage.tick(0);
    }
    engine::Button& button(engine::Group& parent, const std::string& name, double x, double y, double w, double h) {
        auto& b = parent.add<engine::Button>(engine::Button::Options{.x = x, .y = y, .width = w, .height = h});
        b.name = name;
        b.onRelease = [this, name](const engine::TouchEvent&) { pressed.push_back(name); };
        return b;
    }
    static std::vector<std::string> names(const std::vector<engine::Group*>& stops) {
        std::vector<std::string> out;
        for (auto* s : stops) out.push_back(s->name);
        return out;
    }
    FakePlatform platform;
    engine::Stage stage;
    std::unique_ptr<App> app;
    std::vector<std::string> pressed;
};

TEST_F(FocusRules, ReadingOrderPutsABarLeftToRightAndAListAsOneArea) {
    auto& screen = stage.sceneLayer().add<engine::Group>();
    // Added out of order on purpose: the tree's order is not the reading order.
    button(screen, "next", 270, 440, 100, 30);
    button(screen, "settings", 22, 20, 44, 33);
    auto& list = screen.add<engine::ScrollView>(stage.clock(), engine::ScrollView::Options{.x = 0, .y = 60, .width = 320, .height = 360});
    list.name = "list";
    for (int i = 0; i < 12; ++i) button(list.content(), "item" + std::to_string(i), 160, 25 + 50 * i, 300, 44);
    button(screen, "previous", 50, 440, 100, 30);
    button(screen, "change", 280, 20, 60, 22);
    std::vector<std::string> want{"settings", "change"};
    // Every row of the list, even those scrolled out of sight, before what lies below it.
    for (int i = 0; i < 12; ++i) want.push_back("item" + std::to_string(i));
    want.push_back("previous");
    want.push_back("next");
    EXPECT_EQ(names(focusStops(screen)), want);
}

TEST_F(FocusRules, SkipsWhatCannotBeTappedAndKeepsOneOfTwoAlikeTargets) {
    auto& screen = stage.sceneLayer().add<engine::Group>();
    auto& area = button(screen, "area", 280, 20, 80, 40);
    (void)area;
    button(screen, "pill", 280, 20, 60, 22);  // drawn inside its wider touch area
    button(screen, "hidden", 100, 100, 40, 40).visible = false;
    button(screen, "disabled", 100, 150, 40, 40).enabled = false;
    button(screen, "word", 100, 200, 40, 20);
    button(screen, "offStage", 400, 200, 40, 40);
    button(screen, "faded", 100, 250, 40, 40).alpha = 0;
    auto& dimmed = button(screen, "dimmed", 100, 300, 40, 40);
    dimmed.alpha = 0.4;  // a side button at an end still reacts
    EXPECT_EQ(names(focusStops(screen)), (std::vector<std::string>{"area", "dimmed"}));
}

TEST_F(FocusRules, ListRowsAreStopsWhenTheListTakesRowTouchesAndButtonsInARowFollowIt) {
    auto& screen = stage.sceneLayer().add<engine::Group>();
    auto& table = screen.add<engine::TableView>(stage.clock(), engine::ScrollView::Options{.x = 0, .y = 60, .width = 320, .height = 300});
    std::vector<int> opened;
    table.onRowRender = [&](const engine::RowRenderEvent& e) {
        if (e.index == 0) button(e.cell, "hearts", 250, e.height / 2, 60, e.height);
    };
    for (int i = 0; i < 3; ++i) table.insertRow({.height = 50});
    auto rows = tableRows(table);
    ASSERT_EQ(rows.size(), 3u);
    // A list that only shows rows has no stops.
    EXPECT_TRUE(names(focusStops(screen)) == std::vector<std::string>{"hearts"});
    table.onRowTouch = [&](const engine::RowTouchEvent& e) {
        if (e.phase == engine::RowPhase::Release) opened.push_back(e.index);
    };
    auto stops = focusStops(screen);
    ASSERT_EQ(stops.size(), 4u);
    EXPECT_EQ(stops[0], rows[0]);
    EXPECT_EQ(stops[1]->name, "hearts");
    EXPECT_EQ(stops[2], rows[1]);
    // Pressing a row is a tap on it, even while the list still moves.
    table.scrollToY(-40, 300);
    stage.tick(50);
    ASSERT_TRUE(table.isMoving());
    pressControl(*rows[2]);
    EXPECT_EQ(opened, std::vector<int>{2});
    pressControl(*stops[1]);
    EXPECT_EQ(pressed, std::vector<std::string>{"hearts"});
}

TEST_F(FocusRules, TheKeysReachTheTopMostLayerThatCoversTheStage) {
    auto& screen = stage.sceneLayer().add<engine::Group>();
    button(screen, "onScreen", 160, 100, 100, 40);
    EXPECT_EQ(focusScope(stage.overlayLayer(), &screen), &screen);
    // A toast over the screen takes no touches: the screen keeps the keys.
    auto& toast = stage.overlayLayer().add<engine::Group>();
    toast.add<engine::RectShape>(160, 240, 320, 480);
    EXPECT_EQ(focusScope(stage.overlayLayer(), &screen), &screen);
    // A panel of the screen's own, modal.
    auto& panel = screen.add<engine::Group>();
    panel.setModal(true);
    button(panel, "inPanel", 160, 240, 100, 40);
    EXPECT_EQ(focusScope(stage.overlayLayer(), &screen), &panel);
    EXPECT_EQ(names(focusStops(*focusScope(stage.overlayLayer(), &screen))), std::vector<std::string>{"inPanel"});
    // A page overlay with its catcher of touches, and within it a chooser that has not slid in.
    auto& page = stage.overlayLayer().add<engine::Group>();
    auto& shield = page.add<engine::RectShape>(160, 240, 1200, 1200);
    shield.hitTestable = true;
    button(page, "close", 160, 455, 320, 50);
    auto& chooser = page.add<engine::Group>();
    chooser.x = 320;
    auto& bg = chooser.add<engine::RectShape>(160, 240, 320, 480);
    bg.onTouch = [](const engine::TouchEvent&) { return true; };
    button(chooser, "row", 160, 100, 320, 50);
    EXPECT_EQ(focusScope(stage.overlayLayer(), &screen), &page);
    EXPECT_EQ(names(focusStops(page)), std::vector<std::string>{"close"});
    chooser.x = 0;
    EXPECT_EQ(focusScope(stage.overlayLayer(), &screen), &chooser);
}

TEST_F(FocusRules, TabGoesRoundAndTellsEveryChange) {
    auto& screen = stage.sceneLayer().add<engine::Group>();
    button(screen, "a", 60, 100, 80, 40);
    button(screen, "b", 160, 100, 80, 40);
    button(screen, "c", 260, 100, 80, 40);
    FocusRing& ring = app->focusRing;
    std::vector<std::string> told;
    ring.onFocusChanged = [&](engine::Group* g) { told.push_back(g ? g->name : "none"); };
    ring.step(screen, -1);  // from none, Shift+Tab lands on the last
    ring.step(screen, 1);   // and Tab goes round to the first
    ring.step(screen, 1);
    EXPECT_EQ(told, (std::vector<std::string>{"c", "a", "b"}));
    ASSERT_NE(ring.focused(), nullptr);
    EXPECT_EQ(ring.focused()->name, "b");
    // The outline lies inside the focused control and goes with it.
    engine::Group* b = ring.focused();
    bool outlined = false;
    for (const auto& child : b->children()) outlined = outlined || child->name == "focusRingGroup";
    EXPECT_TRUE(outlined);
    b->removeSelf();
    stage.tick(100);
    ring.dropIfOutside(screen);
    EXPECT_EQ(ring.focused(), nullptr);
    EXPECT_EQ(told.back(), "none");
    // The list keys go over the items given, the first Down on the start.
    std::vector<engine::Group*> items;
    for (auto* s : focusStops(screen)) items.push_back(s);
    EXPECT_TRUE(ring.moveInList(KeyCommand::FocusNext, items, 1));
    EXPECT_EQ(ring.focused()->name, "c");
    EXPECT_TRUE(ring.moveInList(KeyCommand::FocusFirst, items, 1));
    EXPECT_EQ(ring.focused()->name, "a");
    EXPECT_FALSE(ring.moveInList(KeyCommand::Activate, items, 1));
}

TEST_F(FocusRules, AnAlertOfAKindOpensOnceAndTheBackKeyIsItsNo) {
    int yes = 0;
    roundedAlert(*app, "提示", "是否要結束測驗?", nullptr, [&] { ++yes; });
    roundedAlert(*app, "提示", "是否要結束測驗?", nullptr, [&] { ++yes; });
    auto countAlerts = [&] {
        int n = 0;
        for (const auto& c : stage.overlayLayer().children()) n += c->name == "roundedAlert" && c->parent() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(countAlerts(), 1);
    EXPECT_TRUE(answerNewestAlert(*app, false));
    stage.tick(100);
    EXPECT_EQ(countAlerts(), 0);
    EXPECT_EQ(yes, 0);
    EXPECT_FALSE(answerNewestAlert(*app, false));
    // Closed, the same question may be asked again; another kind opens beside it.
    roundedAlert(*app, "提示", "是否要結束測驗?", nullptr, [&] { ++yes; });
    roundedAlert(*app, "提示", "是否要結束程式?", nullptr, [&] { ++yes; });
    EXPECT_EQ(countAlerts(), 2);
    EXPECT_TRUE(answerNewestAlert(*app, true));
    EXPECT_EQ(yes, 1);
}

TEST(FocusRulesPlain, AReadingPlaceComparesAreaFirst) {
    engine::Rect list{0, 60, 320, 360};
    ReadingPlace topBar = readingPlace(nullptr, {0, 5, 44, 33});
    ReadingPlace inList = readingPlace(&list, {10, 900, 300, 44});
    ReadingPlace below = readingPlace(nullptr, {0, 425, 100, 30});
    EXPECT_LT(topBar, inList);
    EXPECT_LT(inList, below);
    // On one bar, left before right, whatever their heights.
    EXPECT_LT(readingPlace(nullptr, {0, 5, 44, 30}), readingPlace(nullptr, {200, 9, 60, 22}));
}

}  // namespace
