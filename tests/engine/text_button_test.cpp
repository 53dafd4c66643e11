// The lean text button of tappable words: one node each, press and release like a Button,
// and a drag that starts on a word scrolls instead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage_harness.h"
#include "widgets/scroll_view.h"
#include "widgets/text_button.h"

namespace {

using engine::TextButton;

const engine::Color kInk = engine::Color::grey(0.1), kPressed = engine::Color::grey(0.5);

// Counts the object itself and, for a group, its descendants. Other kinds count as one node,
// whatever they hold.
size_t countNodes(const engine::DisplayObject& o) {
    size_t n = 1;
    if (o.kind() == engine::DisplayObject::Kind::Group) {
        for (const auto& c : static_cast<const engine::Group&>(o).children()) n += countNodes(*c);
    }
    return n;
}

TEST(TextButton, ATapPressesAndReleasesAndThePressedColourShowsWhileHeld) {
    enginetest::StageHarness h;
    auto& word = h.stage.sceneLayer().add<TextButton>("word ", 10, 100, engine::TextStyle{engine::Font::System, 10},
                                                      kInk, kPressed);
    std::vector<std::string> events;
    word.onPress = [&](const engine::TouchEvent&) { events.push_back("press"); };
    word.onRelease = [&](const engine::TouchEvent&) { events.push_back("release"); };
    word.onCancel = [&](const engine::TouchEvent&) { events.push_back("cancel"); };
    EXPECT_DOUBLE_EQ(word.contentBounds().x, 10) << "anchored at its left edge";
    // A top edge of 94 for a line centred on 100 means the text box is 12 units high at size 10.
    EXPECT_DOUBLE_EQ(word.contentBounds().y, 94) << "centred on its line";

    // The word is 5 bytes at 5 units, so it spans x from 10 to 35: 20 is on it and 200 is off it.
    // Outside a scroll view the press shows at once.
    h.down({20, 100});
    EXPECT_TRUE(word.isPressed());
    EXPECT_EQ(word.color, kPressed);
    h.frame();
    h.up({20, 100});
    EXPECT_EQ(word.color, kInk);
    h.down({20, 100});
    // Leaving the word restores the ink colour while the finger is still down. This touch finishes
    // as a cancel, so a handler that acts on release does nothing.
    h.move({200, 100});
    EXPECT_EQ(word.color, kInk) << "the finger left the word";
    h.up({200, 100});
    EXPECT_EQ(events, (std::vector<std::string>{"press", "release", "press", "cancel"}));
}

TEST(TextButton, InAScrollViewADragThatStartsOnAWordScrollsAndTapsStillReach) {
    enginetest::StageHarness h;
    engine::ScrollView::Options o;
    o.width = 320, o.height = 300;
    auto& view = h.stage.sceneLayer().add<engine::ScrollView>(h.stage.clock(), o);
    // Gives the content a height of 2000 so that there is something to scroll. The anchor of 0
    // puts its top left corner at the origin, and its fill has zero alpha.
    auto& filler = view.content().add<engine::RectShape>(0, 0, 320, 2000);
    filler.anchorX = filler.anchorY = 0;
    filler.fill.a = 0;
    auto& word = view.content().add<TextButton>("word ", 10, 100, engine::TextStyle{engine::Font::System, 10}, kInk,
                                                kPressed);
    int releases = 0, presses = 0;
    word.onPress = [&](const engine::TouchEvent&) { ++presses; };
    word.onRelease = [&](const engine::TouchEvent&) { ++releases; };

    // Three moves of 20 units, a frame apart. Neither callback may run, because the view takes the
    // touch over before the word is told of a press.
    h.drag({20, 100}, {20, 40}, 3);
    EXPECT_EQ(presses + releases, 0) << "the list took the touch before the press delay";
    EXPECT_LT(view.contentPosition().y, -40);
    // Lets any remaining motion end before the content is put back, so the word is at y 100 again
    // for the tap.
    h.run(3000);
    view.setContentPosition({0, 0});
    h.tap({20, 100});
    EXPECT_EQ(releases, 1);
}

TEST(TextButton, ATapThatStopsACoastingPassageLooksNothingUp) {
    enginetest::StageHarness h;
    engine::ScrollView::Options o;
    o.width = 320, o.height = 300;
    auto& view = h.stage.sceneLayer().add<engine::ScrollView>(h.stage.clock(), o);
    auto& filler = view.content().add<engine::RectShape>(0, 0, 320, 4000);
    filler.anchorX = filler.anchorY = 0;
    filler.fill.a = 0;
    std::vector<TextButton*> words;
    for (int i = 0; i < 60; ++i) {
        // The words are 60 units apart, so wherever the passage stops, several are inside the
        // 300-unit view.
        words.push_back(&view.content().add<TextButton>("word ", 10, 50.0 + 60 * i, engine::TextStyle{engine::Font::System, 10},
                                                        kInk, kPressed));
    }
    int releases = 0;
    for (auto* w : words) w->onRelease = [&](const engine::TouchEvent&) { ++releases; };

    h.drag({20, 280}, {20, 80}, 4);  // a flick
    h.run(100);
    // The tap must meet a moving passage; on one at rest it would be an ordinary tap and the check
    // below would mean nothing.
    ASSERT_TRUE(view.isMoving());
    h.tap({20, 110});
    EXPECT_EQ(releases, 0) << "the tap that stopped the passage looked a word up";
    h.run(1000);
    ASSERT_FALSE(view.isMoving());
    double y = 0;
    // Where the flick ends is not fixed in advance, so a word is looked for by its current bounds.
    // The words are in order from top to bottom, and the first whose top is past 60 lies well
    // inside the view; 3 units below its top is on the word.
    for (auto* w : words) {
        if (w->contentBounds().y > 60) {
            y = w->contentBounds().y + 3;
            break;
        }
    }
    h.tap({20, y});
    EXPECT_EQ(releases, 1) << "a tap on the passage at rest looks the word up";
}

TEST(TextButton, SixHundredWordsAreSixHundredNodes) {
    enginetest::StageHarness h;
    auto& g = h.stage.sceneLayer().add<engine::Group>();
    for (int i = 0; i < 600; ++i) g.add<TextButton>("word ", 0, 0, engine::TextStyle{}, kInk, kPressed);
    // The extra node is the group itself. A button built from a box and a separate label would
    // raise the total.
    EXPECT_EQ(countNodes(g), 601u);
}

}  // namespace
