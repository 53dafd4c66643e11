/*
 * Turns a key event and a kind of screen into a command, without touching any screen or keeping
 * state. The same key means different things per kind, so the caller's order of asking decides:
 * dispatchKey tries Ring first, then Alert while one is open, then the screen's own keys, then
 * Scroll. movedFocus and scrollDistance turn commands into an index or a distance. The readable
 * table at the end is separate text that no lookup here consults.
 */
#include "lib/keys/key_table.h"

#include <algorithm>

namespace app {

using engine::Key;

// '7' gives 7 and 'C' gives 'C' - 'A' + 1 = 3, so '1' and 'A' name the same slot. Lower-case
// letters give 0. Ctrl is refused so that Ctrl+D can reach the heart instead of choosing slot 4.
int optionSlot(const engine::KeyEvent& ev) {
    if (ev.key != Key::Char || ev.ctrl) return 0;
    if (ev.ch >= '1' && ev.ch <= '9') return ev.ch - '0';
    if (ev.ch >= 'A' && ev.ch <= 'S') return ev.ch - 'A' + 1;
    return 0;
}

namespace {

KeyMeaning listMeaning(const engine::KeyEvent& ev) {
    switch (ev.key) {
        case Key::Up: return {KeyCommand::FocusPrevious};
        case Key::Down: return {KeyCommand::FocusNext};
        case Key::Home: return {KeyCommand::FocusFirst};
        case Key::End: return {KeyCommand::FocusLast};
        // dispatchKey presses the control in the ring on Enter before it asks the screen, so by
        // that path Enter arrives here only when the ring is on nothing.
        case Key::Enter: return {KeyCommand::Open};
        default: return {};
    }
}

// Keys every question shares: moving, ending, the font.
KeyMeaning questionMeaning(const engine::KeyEvent& ev) {
    switch (ev.key) {
        case Key::Left:
        case Key::PageUp: return {KeyCommand::Previous};
        case Key::Right:
        case Key::PageDown: return {KeyCommand::Next};
        case Key::Home: return {KeyCommand::FirstQuestion};
        case Key::End: return {KeyCommand::LastQuestion};
        case Key::Enter: return {KeyCommand::Confirm};
        case Key::ZoomIn: return {KeyCommand::FontLarger};
        case Key::ZoomOut: return {KeyCommand::FontSmaller};
        case Key::Char:
            // The heart and the notebook take Ctrl, as the letters name option slots.
            if (ev.ctrl && ev.ch == 'D') return {KeyCommand::Heart};
            if (ev.ctrl && ev.ch == 'N') return {KeyCommand::Notebook};
            // Stops other Ctrl combinations before the plain letters, so Ctrl+X does not end the
            // quiz.
            if (ev.ctrl) return {};
            // X is past the option letters: the end of the quiz is never one slip away.
            if (ev.ch == 'X') return {KeyCommand::EndQuiz};
            return {};
        default: return {};
    }
}

KeyMeaning ringMeaning(const engine::KeyEvent& ev) {
    switch (ev.key) {
        case Key::Tab: return {ev.shift ? KeyCommand::RingPrevious : KeyCommand::RingNext};
        case Key::Enter: return {KeyCommand::Activate};
        // Shift+Space is left free here, so that it can still scroll up while the ring is on a
        // control.
        case Key::Space: return ev.shift ? KeyMeaning{} : KeyMeaning{KeyCommand::Activate};
        default: return {};
    }
}

KeyMeaning scrollMeaning(const engine::KeyEvent& ev) {
    switch (ev.key) {
        case Key::Up: return {KeyCommand::ScrollLineUp};
        case Key::Down: return {KeyCommand::ScrollLineDown};
        case Key::Space: return {ev.shift ? KeyCommand::ScrollPageUp : KeyCommand::ScrollPageDown};
        default: return {};
    }
}

}  // namespace

KeyMeaning keyMeaning(KeyScreen screen, const engine::KeyEvent& ev) {
    if (!ev.down) return {};
    switch (screen) {
        case KeyScreen::List: return listMeaning(ev);
        case KeyScreen::Quiz:
            // Slots are tried first, and 0 means the key names none. A plain 'N' is therefore slot
            // 14 in a quiz, while Ctrl+N gets past to the notebook.
            if (int slot = optionSlot(ev)) return {KeyCommand::Choose, slot};
            return questionMeaning(ev);
        case KeyScreen::SelfAssessed:
            // Option slots are not consulted on this screen, which frees 'Y', 'N', '1' and '2' for
            // the answers. With Ctrl held, both tests fail and Ctrl+N still opens the notebook.
            if (ev.key == Key::Char && !ev.ctrl && (ev.ch == '1' || ev.ch == 'Y')) return {KeyCommand::Remembered};
            if (ev.key == Key::Char && !ev.ctrl && (ev.ch == '2' || ev.ch == 'N')) return {KeyCommand::Forgotten};
            return questionMeaning(ev);
        case KeyScreen::Alert:
            // Keeps Ctrl+Y and Ctrl+N from answering. Enter is not a Char key, so it means yes
            // with or without Ctrl.
            if (ev.key == Key::Char && ev.ctrl) return {};
            if (ev.key == Key::Enter || (ev.key == Key::Char && ev.ch == 'Y')) return {KeyCommand::Yes};
            if (ev.key == Key::Char && ev.ch == 'N') return {KeyCommand::No};
            return {};
        case KeyScreen::Ring: return ringMeaning(ev);
        case KeyScreen::Scroll: return scrollMeaning(ev);
    }
    // Every named screen returns above; only a value outside the enumeration gets here.
    return {};
}

int movedFocus(int current, int delta, int count, int start) {
    if (count <= 0) return -1;
    // An index past the end, as after a list has shrunk, counts as no focus. With 5 items and
    // start 2, a current of 7 lands on 2 in either direction.
    if (current < 0 || current >= count) return start >= 0 && start < count ? start : 0;
    int next = current + delta;
    // Stops at the ends, where FocusRing::step goes round: from 4 of 5 items, +1 stays on 4.
    if (next < 0) return 0;
    if (next >= count) return count - 1;
    return next;
}

double scrollDistance(KeyCommand command, double viewHeight) {
    // A view of 300 pages by 260. One of 60 would leave only 20, so the page is raised to a full
    // line of 40.
    double page = std::max(kScrollLine, viewHeight - kScrollLine);
    switch (command) {
        // Up is positive because the result is added to an offset that is 0 at the top and
        // negative further down.
        case KeyCommand::ScrollLineUp: return kScrollLine;
        case KeyCommand::ScrollLineDown: return -kScrollLine;
        case KeyCommand::ScrollPageUp: return page;
        case KeyCommand::ScrollPageDown: return -page;
        default: return 0;
    }
}

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// A key changed in the functions above has to be changed in this text by hand.
const std::vector<KeyTableRow>& keyTable() {
    static const std::vector<KeyTableRow> rows{
        {"Escape", "every screen", "the back key: answers \"NO\" to an open question, closes an open page, the notebook, a review panel or the year wheel first"},
        {"Tab / Shift + Tab", "every screen and panel", "move the focus ring to the next / the previous control, in reading order"},
        {"Enter or Space", "every screen and panel", "press the control in the focus ring, as a tap does"},
        {"Up / Down", "chooser, home screen, paper list", "move the focus ring over the rows or cards"},
        {"Home / End", "chooser, home screen, paper list", "the ring to the first or the last row, scrolled there"},
        {"Up / Down", "quiz, statistics, settings, appearance, achievements, dictionary chooser", "scroll a line up / down; turn the year wheel a row"},
        {"Space / Shift + Space", "every scrolling screen, when the ring is on no control", "scroll a screen down / up"},
        {"mouse wheel", "every scrolling list", "scroll"},
        {"1-9, A-S", "quiz", "choose the option with that slot letter (1 = A), as a tap does"},
        {"Enter", "quiz, when the ring is on no control", "\"送出\" on a multiple-answer question; \"顯示答案\" where it shows"},
        {"Left / Right, Page Up / Page Down", "quiz", "\"上一題\" / \"下一題\""},
        {"Home / End", "quiz", "the first / the last question"},
        {"X", "quiz", "\"結束測驗\""},
        {"plus / minus, Ctrl + plus / Ctrl + minus", "quiz", "the text a step larger / smaller, as the font buttons do"},
        {"Ctrl + D", "quiz", "the heart on or off, as a tap on it does"},
        {"Ctrl + N", "quiz", "open the notebook, as its button does"},
        {"1 or Y / 2 or N", "quiz, self-assessed question", "\"記得\" / \"不記得\" once the answer shows"},
        {"Enter or Y / N", "a \"NO\"/\"YES\" question", "\"YES\" (or the button in the ring) / \"NO\""},
    };
    return rows;
}

}  // namespace app
