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
};

struct KeyMeaning {
    KeyCommand command = KeyCommand::None;
    int slot = 0;  // Choose: 1 for the slot letter A, 2 for B, ...

    bool operator==(const KeyMeaning&) const = default;
};

// What a pressed key means on the screen; releases mean nothing.
KeyMeaning keyMeaning(KeyScreen screen, const engine::KeyEvent& ev);

// The option slot a key names: '1'..'9' are slots 1 to 9, 'A'..'S' slots 1 to 19; 0 for none.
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

}  // namespace app
