/*
 * Checks the tree that screen readers get from a stage: which objects become nodes, their names,
 * roles, order and states, and what activating a node does. Most tests build widgets on the
 * harness stage and compare treeOf(), which flattens the tree into indented lines, with the
 * expected lines. A tree describes the stage at the moment it is built, so tests build a new one
 * after a change. The others pass a tree to the checks for unnamed and small controls, or activate
 * an object and count the callbacks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accessibility.h"
#include "stage_harness.h"
#include "widgets/button.h"
#include "widgets/scroll_view.h"
#include "widgets/table_view.h"
#include "widgets/text_button.h"

namespace {

using engine::AccessibleNode;
using engine::Role;

// The tree as lines "role:name", depth by two spaces, for comparing whole trees.
void lines(const AccessibleNode& n, int depth, std::vector<std::string>& out) {
    // States are added in a fixed order (checked, disabled, focused, offscreen), which expected
    // lines with several states have to follow.
    std::string s(static_cast<size_t>(2 * depth), ' ');
    s += engine::roleName(n.role);
    s += ":" + n.name;
    if (n.states.checked) s += " [checked]";
    if (n.states.disabled) s += " [disabled]";
    if (n.states.focused) s += " [focused]";
    if (n.states.offscreen) s += " [offscreen]";
    out.push_back(s);
    for (const auto& c : n.children) lines(c, depth + 1, out);
}

std::vector<std::string> treeOf(engine::Stage& stage) {
    std::vector<std::string> out;
    auto root = engine::accessibleTree(stage);
    // The root itself gets no line, so the stage's top nodes stand at depth 0.
    for (const auto& c : root.children) lines(c, 0, out);
    return out;
}

engine::Button& button(engine::Group& g, const std::string& label, double x, double y) {
    return g.add<engine::Button>(engine::Button::Options{.x = x, .y = y, .width = 80, .height = 30, .label = label});
}

struct AccessibleTree : testing::Test {
    enginetest::StageHarness h;
    engine::Group& layer() { return h.stage.sceneLayer(); }
};

// The first three share y = 20 and are read by x: 40, 160, 250. The image without a label is left
// out, while the shape becomes a button through its tap handler alone, with an empty name because
// nothing gives it one.
TEST_F(AccessibleTree, DefaultsByKindAndReadingOrder) {
    // Built out of order: read top to bottom, each line left to right.
    button(layer(), "右", 250, 20);
    layer().add<engine::Text>("標題", 160, 20, engine::TextStyle{});
    button(layer(), "左", 40, 20);
    auto& picture = layer().add<engine::Image>("a.png", 160, 100, 40, 40);
    (void)picture;
    auto& named = layer().add<engine::Image>("b.png", 160, 160, 40, 40);
    engine::label(named, Role::Image, "地圖");
    auto& shape = layer().add<engine::RectShape>(160, 220, 100, 20);
    shape.onTap = [](engine::Point) { return true; };
    auto& word = layer().add<engine::TextButton>("word", 20, 300, engine::TextStyle{}, engine::Color{}, engine::Color{});
    word.enabled = false;
    EXPECT_EQ(treeOf(h.stage), (std::vector<std::string>{"button:左", "static text:標題", "button:右", "image:地圖",
                                                         "button:", "button:word [disabled]"}));
}

// The texts are joined with spaces in reading order: the one at y = -8 first, then the two at y =
// 8 from left to right. They get no nodes of their own, or a reader would say them twice.
TEST_F(AccessibleTree, ButtonsAreNamedByTheTextsInsideThemAndHideThem) {
    auto& card = button(layer(), "", 160, 100);
    card.add<engine::Text>("詞彙題", 0, -8, engine::TextStyle{});
    card.add<engine::Text>("完成度", -20, 8, engine::TextStyle{});
    card.add<engine::Text>("0%", 20, 8, engine::TextStyle{});
    EXPECT_EQ(treeOf(h.stage), (std::vector<std::string>{"button:詞彙題 完成度 0%"}));
}

TEST_F(AccessibleTree, HiddenInvisibleAndTransparentObjectsAreLeftOut) {
    auto& shadow = layer().add<engine::Text>("影子", 100, 100, engine::TextStyle{});
    engine::hideFromReaders(shadow);
    layer().add<engine::Text>("不見", 100, 140, engine::TextStyle{}).visible = false;
    // Not quite zero: an object too faint to see counts as hidden too.
    layer().add<engine::Text>("透明", 100, 180, engine::TextStyle{}).alpha = 0.01;
    auto& g = layer().add<engine::Group>();
    // The text inside keeps its own full alpha, so it is left out only because its group is
    // transparent.
    g.alpha = 0;
    g.add<engine::Text>("群組裡", 100, 220, engine::TextStyle{});
    layer().add<engine::Text>("看得見", 100, 260, engine::TextStyle{});
    EXPECT_EQ(treeOf(h.stage), (std::vector<std::string>{"static text:看得見"}));
}

// Rows of 60 in a view of 100: row 1 spans 60 to 120 and is partly in view, so it is not flagged;
// row 2 starts at 120 and is. Its button carries the flag too, and both stay in the tree so that a
// reader can still reach them.
TEST_F(AccessibleTree, ListsHoldTheirRowsAndRowsTheirControlsWithRowsOutOfViewFlagged) {
    engine::TableView::Options o;
    o.width = 320, o.height = 100;
    auto& table = layer().add<engine::TableView>(h.stage.clock(), o);
    table.onRowRender = [](const engine::RowRenderEvent& e) {
        e.cell.add<engine::Text>("第 " + std::to_string(e.index) + " 列", 60, e.height / 2, engine::TextStyle{});
        auto& heart = e.cell.add<engine::Button>(engine::Button::Options{.x = 280, .y = e.height / 2, .width = 30, .height = 30});
        engine::label(heart, Role::Button, "愛心");
    };
    for (int i = 0; i < 3; ++i) table.insertRow({.height = 60});
    EXPECT_EQ(treeOf(h.stage), (std::vector<std::string>{"list:", "  list item:第 0 列", "    button:愛心",
                                                         "  list item:第 1 列", "    button:愛心",
                                                         "  list item:第 2 列 [offscreen]", "    button:愛心 [offscreen]"}));
}

// The button on the scene layer disappears while the modal group is shown. The message added to
// the overlay after the group is drawn above it and stays, outside the dialog.
TEST_F(AccessibleTree, AModalGroupHidesWhatLiesBelowItButNotWhatIsDrawnAbove) {
    button(layer(), "下面", 160, 100);
    auto& alert = h.stage.overlayLayer().add<engine::Group>();
    alert.setModal(true);
    // A backdrop that closes the alert is read last, after what lies on it.
    auto& backdrop = alert.add<engine::RectShape>(160, 240, 320, 480);
    engine::label(backdrop, Role::Button, "關閉");
    alert.add<engine::Text>("是否要結束測驗?", 160, 200, engine::TextStyle{});
    button(alert, "YES", 200, 240);
    h.stage.overlayLayer().add<engine::Text>("提示訊息", 160, 400, engine::TextStyle{});
    EXPECT_EQ(treeOf(h.stage), (std::vector<std::string>{"dialog:", "  static text:是否要結束測驗?", "  button:YES",
                                                         "  button:關閉", "static text:提示訊息"}));
    // Hiding the group ends its hold, and the button below is read again.
    alert.visible = false;
    EXPECT_EQ(treeOf(h.stage).front(), "button:下面");
}

TEST_F(AccessibleTree, ControlsWithoutANameAreListed) {
    button(layer(), "好", 160, 100);
    auto& area = layer().add<engine::RectShape>(160, 200, 50, 50);
    // This is the object's own name, not a label for readers, so the control still counts as
    // unnamed; the report quotes it in brackets to help find the object.
    area.name = "area";
    area.onTouch = [](const engine::TouchEvent&) { return true; };
    auto missing = engine::unnamedControls(engine::accessibleTree(h.stage));
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_NE(missing[0].find("(area)"), std::string::npos) << missing[0];
}

// The two listed buttons are 20 wide and 21 apart, which leaves a gap of 1. A 24 wide square
// around either reaches 2 past its edge and so into the other. The button of 30 is large enough,
// and the small word button is part of a text.
TEST_F(AccessibleTree, ControlsUnder24By24AreListedUnlessInlineOrSpacedApart) {
    auto small = [&](const std::string& label, double x, double y, double w, double h) -> engine::Button& {
        return layer().add<engine::Button>(engine::Button::Options{.x = x, .y = y, .width = w, .height = h, .label = label});
    };
    small("大", 60, 40, 30, 30);
    small("擠", 100, 100, 20, 20);
    small("鄰", 121, 100, 20, 20);
    small("孤", 250, 300, 20, 20);  // nothing within its 24 x 24 square
    // A backdrop holding a small control is no neighbour of it.
    auto& backdrop = layer().add<engine::RectShape>(250, 400, 200, 100);
    engine::label(backdrop, Role::Button, "關閉");
    small("幕上", 250, 400, 20, 20);
    auto& text = layer().add<engine::Group>();
    engine::label(text, Role::StaticText, "a word");
    text.add<engine::TextButton>("a", 20, 200, engine::TextStyle{}, engine::Color{}, engine::Color{});
    auto listed = engine::smallControls(engine::accessibleTree(h.stage), 24);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].rfind("button \"擠\"", 0), 0u) << listed[0];
    EXPECT_EQ(listed[1].rfind("button \"鄰\"", 0), 0u) << listed[1];
}

// The button lies at y = 600 in a view 200 high, so a tap at its first position could not reach
// it. Activation has to scroll first, and the press then arrives through the usual onRelease,
// exactly once.
TEST_F(AccessibleTree, ActivatingAControlScrolledOutOfViewScrollsItInAndTapsIt) {
    engine::ScrollView::Options o;
    o.width = 320, o.height = 200;
    auto& view = layer().add<engine::ScrollView>(h.stage.clock(), o);
    int pressed = 0;
    auto& far = button(view.content(), "遠處", 160, 600);
    far.onRelease = [&](const engine::TouchEvent&) { ++pressed; };
    view.content().add<engine::RectShape>(160, 700, 10, 10);
    auto before = engine::accessibleTree(h.stage);
    // The first child of the root is the scroll view, and its first child is the button.
    ASSERT_EQ(before.children.at(0).children.at(0).states.offscreen, true);
    ASSERT_TRUE(engine::activateAccessible(h.stage, far));
    EXPECT_EQ(pressed, 1);
    auto after = engine::accessibleTree(h.stage);
    EXPECT_FALSE(after.children.at(0).children.at(0).states.offscreen);
}

// The inner button lies over the middle of the row, so a tap at the centre would press it.
// Activation has to find a free spot: the row gets its tap and the heart none.
TEST_F(AccessibleTree, ARowIsActivatedWhereNoInnerControlCoversIt) {
    engine::TableView::Options o;
    o.width = 320, o.height = 200;
    auto& table = layer().add<engine::TableView>(h.stage.clock(), o);
    int hearts = 0;
    table.onRowRender = [&](const engine::RowRenderEvent& e) {
        e.cell.add<engine::Text>("列", 20, e.height / 2, engine::TextStyle{});
        // A control across the middle of the row.
        auto& heart = e.cell.add<engine::Button>(engine::Button::Options{.x = 160, .y = e.height / 2, .width = 60, .height = 40});
        engine::label(heart, Role::Button, "愛心");
        heart.onRelease = [&](const engine::TouchEvent&) { ++hearts; };
    };
    std::vector<int> taps;
    table.onRowTouch = [&](const engine::RowTouchEvent& e) {
        // Other phases of the touch are reported here as well, so only the tap is counted.
        if (e.phase == engine::RowPhase::Tap) taps.push_back(e.index);
    };
    table.insertRow({.height = 50});
    auto tree = engine::accessibleTree(h.stage);
    // The node holds a const pointer, while activating needs an object it may change. The row
    // belongs to the table, which is still alive here.
    auto* row = const_cast<engine::DisplayObject*>(tree.children.at(0).children.at(0).object);
    ASSERT_TRUE(engine::activateAccessible(h.stage, *row));
    EXPECT_EQ(taps, std::vector<int>{0});
    EXPECT_EQ(hearts, 0);
}

// The focused text has no node because the button around it takes it into its name, so the button
// shows the focus. Once the card is removed and the stage has settled, the text is gone with it
// and the focus has to read null.
TEST_F(AccessibleTree, TheFocusRingsObjectIsFocusedOrElseItsNearestNode) {
    auto& card = button(layer(), "卡片", 160, 100);
    auto& inner = card.add<engine::Text>("內文", 0, 0, engine::TextStyle{});
    engine::setAccessibleFocus(h.stage, &inner);
    EXPECT_EQ(treeOf(h.stage), (std::vector<std::string>{"button:卡片 內文 [focused]"}));
    card.removeSelf();
    h.stage.settle();
    EXPECT_EQ(engine::accessibleFocus(h.stage), nullptr);
}

}  // namespace
