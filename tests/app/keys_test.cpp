#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "lib/keys/focus_ring.h"
#include "lib/keys/key_table.h"

namespace app {
namespace {

using engine::Key;
using engine::KeyEvent;

KeyEvent ch(char c) { return KeyEvent{Key::Char, true, c}; }
KeyEvent ctrl(char c) { return KeyEvent{.key = Key::Char, .ch = c, .ctrl = true}; }
KeyEvent shifted(Key k) { return KeyEvent{.key = k, .shift = true}; }

TEST(KeyTable, MeaningsPerScreen) {
    struct Case {
        KeyScreen screen;
        KeyEvent ev;
        KeyMeaning want;
    };
    const Case cases[] = {
        // Lists: the ring and Enter; option keys mean nothing there.
        {KeyScreen::List, {Key::Up}, {KeyCommand::FocusPrevious}},
        {KeyScreen::List, {Key::Down}, {KeyCommand::FocusNext}},
        {KeyScreen::List, {Key::Home}, {KeyCommand::FocusFirst}},
        {KeyScreen::List, {Key::End}, {KeyCommand::FocusLast}},
        {KeyScreen::List, {Key::Enter}, {KeyCommand::Open}},
        {KeyScreen::List, ch('1'), {}},
        {KeyScreen::List, {Key::Left}, {}},
        // A question with options: digits and letters name slots, not the options' letters.
        {KeyScreen::Quiz, ch('1'), {KeyCommand::Choose, 1}},
        {KeyScreen::Quiz, ch('9'), {KeyCommand::Choose, 9}},
        {KeyScreen::Quiz, ch('A'), {KeyCommand::Choose, 1}},
        {KeyScreen::Quiz, ch('D'), {KeyCommand::Choose, 4}},
        {KeyScreen::Quiz, ch('S'), {KeyCommand::Choose, 19}},
        {KeyScreen::Quiz, ch('T'), {}},
        {KeyScreen::Quiz, ch('Y'), {}},
        {KeyScreen::Quiz, ch('N'), {KeyCommand::Choose, 14}},
        {KeyScreen::Quiz, ch('X'), {KeyCommand::EndQuiz}},
        {KeyScreen::Quiz, {Key::Enter}, {KeyCommand::Confirm}},
        {KeyScreen::Quiz, {Key::Left}, {KeyCommand::Previous}},
        {KeyScreen::Quiz, {Key::PageUp}, {KeyCommand::Previous}},
        {KeyScreen::Quiz, {Key::Right}, {KeyCommand::Next}},
        {KeyScreen::Quiz, {Key::PageDown}, {KeyCommand::Next}},
        {KeyScreen::Quiz, {Key::Home}, {KeyCommand::FirstQuestion}},
        {KeyScreen::Quiz, {Key::End}, {KeyCommand::LastQuestion}},
        {KeyScreen::Quiz, {Key::ZoomIn}, {KeyCommand::FontLarger}},
        {KeyScreen::Quiz, {Key::ZoomOut}, {KeyCommand::FontSmaller}},
        {KeyScreen::Quiz, {Key::Up}, {}},
        // A self-assessed question has no slots: 1/Y and 2/N are the self-assessment.
        {KeyScreen::SelfAssessed, ch('1'), {KeyCommand::Remembered}},
        {KeyScreen::SelfAssessed, ch('Y'), {KeyCommand::Remembered}},
        {KeyScreen::SelfAssessed, ch('2'), {KeyCommand::Forgotten}},
        {KeyScreen::SelfAssessed, ch('N'), {KeyCommand::Forgotten}},
        {KeyScreen::SelfAssessed, ch('A'), {}},
        {KeyScreen::SelfAssessed, ch('3'), {}},
        {KeyScreen::SelfAssessed, {Key::Enter}, {KeyCommand::Confirm}},
        {KeyScreen::SelfAssessed, {Key::Right}, {KeyCommand::Next}},
        // A "NO"/"YES" question: nothing else gets through.
        {KeyScreen::Alert, {Key::Enter}, {KeyCommand::Yes}},
        {KeyScreen::Alert, ch('Y'), {KeyCommand::Yes}},
        {KeyScreen::Alert, ch('N'), {KeyCommand::No}},
        {KeyScreen::Alert, ch('1'), {}},
        {KeyScreen::Alert, {Key::Right}, {}},
        {KeyScreen::Alert, ctrl('N'), {}},
        // The quiz's heart and notebook take Ctrl; the letters alone stay option slots.
        {KeyScreen::Quiz, ctrl('D'), {KeyCommand::Heart}},
        {KeyScreen::Quiz, ctrl('N'), {KeyCommand::Notebook}},
        {KeyScreen::Quiz, ctrl('A'), {}},
        {KeyScreen::Quiz, ch('D'), {KeyCommand::Choose, 4}},
        {KeyScreen::SelfAssessed, ctrl('D'), {KeyCommand::Heart}},
        {KeyScreen::SelfAssessed, ctrl('N'), {KeyCommand::Notebook}},
        // The ring: Tab, Shift+Tab, and Enter or Space to press; Shift+Space presses nothing.
        {KeyScreen::Ring, {Key::Tab}, {KeyCommand::RingNext}},
        {KeyScreen::Ring, shifted(Key::Tab), {KeyCommand::RingPrevious}},
        {KeyScreen::Ring, {Key::Enter}, {KeyCommand::Activate}},
        {KeyScreen::Ring, {Key::Space}, {KeyCommand::Activate}},
        {KeyScreen::Ring, shifted(Key::Space), {}},
        {KeyScreen::Ring, {Key::Down}, {}},
        // The scroll keys.
        {KeyScreen::Scroll, {Key::Up}, {KeyCommand::ScrollLineUp}},
        {KeyScreen::Scroll, {Key::Down}, {KeyCommand::ScrollLineDown}},
        {KeyScreen::Scroll, {Key::Space}, {KeyCommand::ScrollPageDown}},
        {KeyScreen::Scroll, shifted(Key::Space), {KeyCommand::ScrollPageUp}},
        {KeyScreen::Scroll, {Key::Tab}, {}},
        {KeyScreen::Scroll, {Key::PageDown}, {}},
        // Lists keep Up and Down for the ring.
        {KeyScreen::List, {Key::Tab}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "screen " << static_cast<int>(c.screen) << " key "
                                        << static_cast<int>(c.ev.key) << " '" << c.ev.ch << "'");
        EXPECT_EQ(keyMeaning(c.screen, c.ev), c.want);
        // A release never acts: the press did.
        KeyEvent up = c.ev;
        up.down = false;
        EXPECT_EQ(keyMeaning(c.screen, up), KeyMeaning{});
    }
}

TEST(ScrollKeys, ALineOrAScreenLessALine) {
    EXPECT_DOUBLE_EQ(scrollDistance(KeyCommand::ScrollLineDown, 330), -40);
    EXPECT_DOUBLE_EQ(scrollDistance(KeyCommand::ScrollLineUp, 330), 40);
    EXPECT_DOUBLE_EQ(scrollDistance(KeyCommand::ScrollPageDown, 330), -290);
    EXPECT_DOUBLE_EQ(scrollDistance(KeyCommand::ScrollPageUp, 330), 290);
    // A view shorter than two lines still moves a line a screen.
    EXPECT_DOUBLE_EQ(scrollDistance(KeyCommand::ScrollPageDown, 50), -40);
    EXPECT_DOUBLE_EQ(scrollDistance(KeyCommand::Next, 330), 0);
}

TEST(AlertBackButton, NoOrTheOnlyButton) {
    EXPECT_EQ(engine::alertBackButton({"NO", "YES"}), 0);
    EXPECT_EQ(engine::alertBackButton({"YES", "NO"}), 1);
    EXPECT_EQ(engine::alertBackButton({"OK"}), 0);
    EXPECT_EQ(engine::alertBackButton({"A", "B"}), -1);
    EXPECT_EQ(engine::alertBackButton({}), -1);
}

TEST(FocusMoves, StayInsideTheListAndStartWhereAsked) {
    struct Case {
        int current, delta, count, start, want;
    };
    const Case cases[] = {
        {-1, 1, 5, 0, 0},   // the first Down lands on the start
        {-1, -1, 5, 3, 3},  // so does the first Up
        {-1, 1, 5, 7, 0},   // a start beyond the list: the first item
        {-1, 1, 0, 0, -1},  // nothing to focus
        {2, 1, 5, 0, 3},
        {2, -1, 5, 0, 1},
        {4, 1, 5, 0, 4},    // the last stays last
        {0, -1, 5, 0, 0},   // the first stays first
        {9, 1, 5, 2, 2},    // a focus left over from a longer list starts again
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " " << c.delta << " " << c.count << " " << c.start);
        EXPECT_EQ(movedFocus(c.current, c.delta, c.count, c.start), c.want);
    }
}

TEST(FocusScroll, BringsTheItemInWithTheLeastScroll) {
    // A list 200 high over content 1000 high: offsets run from -800 to 0.
    struct Case {
        double top, height, offset, want;
    };
    const Case cases[] = {
        {50, 40, 0, 0},         // already shown
        {180, 40, 0, -20},      // sticks out below: its bottom at the list's bottom
        {100, 40, -300, -100},  // above the shown part: its top at the list's top
        {960, 40, 0, -800},     // the last item
        {0, 40, -500, 0},
        {190, 300, 0, -190},    // taller than the list: from its top
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.top << " " << c.offset);
        EXPECT_DOUBLE_EQ(offsetShowing({0, c.top, 320, c.height}, c.offset, 200, -800), c.want);
    }
    // A list shorter than its view never scrolls.
    EXPECT_DOUBLE_EQ(offsetShowing({0, 150, 320, 40}, 0, 200, 0), 0);
}

}  // namespace
}  // namespace app

namespace app {
namespace {

// The README shows the key table; a row changed in one place only fails here.
TEST(KeyTable, TheReadmeShowsEveryRow) {
    std::ifstream in(VORNIC_README);
    ASSERT_TRUE(in) << VORNIC_README;
    std::stringstream text;
    text << in.rdbuf();
    for (const auto& row : keyTable()) {
        std::string line = "| " + row.keys + " | " + row.screens + " | " + row.action + " |";
        EXPECT_NE(text.str().find(line), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace app
