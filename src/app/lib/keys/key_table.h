#pragma once

#include <string>
#include <vector>

#include "platform.h"

namespace app {

// Which key does what, per kind of screen: the one place the desktop keys are decided.
// Escape is the back key everywhere and is handled before this table (lib/btn).

// The kind of screen a key reaches.
enum class KeyScreen {
    List,          // the exam-type chooser, the home screen, the paper list
    Quiz,          // a question with options
    SelfAssessed,  // a question without options
    Alert,         // a "NO"/"YES" confirmation is up
    Ring,          // every screen and panel: the focus ring over its controls
    Scroll,        // every screen with a scrolling area, after the screen's own keys
};

enum class KeyCommand {
    None,
    FocusPrevious,  // move the focus ring up
    FocusNext,      // move the focus ring down
    FocusFirst,
    FocusLast,
    Open,           // open what the ring is on
    Choose,         // choose the option in the slot
    Confirm,        // "送出" or "顯示答案", whichever stands
    Previous,       // "上一題"
    Next,           // "下一題"
    FirstQuestion,  // the info strip's jump to the first question
    LastQuestion,   // the info strip's jump to the last question
    EndQuiz,        // "結束測驗"
    Remembered,     // "記得"
    Forgotten,      // "不記得"
    FontLarger,
    FontSmaller,
    Yes,
    No,
    Heart,            // the quiz's heart
    Notebook,         // the quiz's notebook button
    RingNext,         // Tab: the focus ring to the next control in reading order
    RingPrevious,     // Shift+Tab
    Activate,         // press the control in the ring, as a tap does
    ScrollLineUp,
    ScrollLineDown,
    ScrollPageUp,
    ScrollPageDown,
};

struct KeyMeaning {
    KeyCommand command = KeyCommand::None;
    int slot = 0;  // Choose: 1 for the slot letter A, 2 for B, ...

    bool operator==(const KeyMeaning&) const = default;
};

// What a pressed key means on the screen; releases mean nothing.
KeyMeaning keyMeaning(KeyScreen screen, const engine::KeyEvent& ev);

// The option slot a key names: '1'..'9' are slots 1 to 9, 'A'..'S' slots 1 to 19 (not with
// Ctrl); 0 for none.
int optionSlot(const engine::KeyEvent& ev);

// The focus after a move by delta (-1 up, +1 down) over count items; from no focus (-1) a
// move lands on start (or the first item when start is out of range). -1 when there is
// nothing to focus.
int movedFocus(int current, int delta, int count, int start = 0);

// The table as people read it (the README shows the same): keys, screens, what they do.
struct KeyTableRow {
    std::string keys;
    std::string screens;
    std::string action;
};
const std::vector<KeyTableRow>& keyTable();

// How far the scroll keys move a scrolling area view units high: a line (as a wheel notch)
// or a screen less a line, so that the last line read stays in sight.
inline constexpr double kScrollLine = 40;
double scrollDistance(KeyCommand command, double viewHeight);

}  // namespace app
