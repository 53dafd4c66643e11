// The desktop keys of the quiz: each runs what the matching tap runs, so that dimming,
// toasts and the files written are the same.
#include "lib/keys/focus_stops.h"
#include "lib/keys/key_table.h"
#include "scenes/quiz/quiz.h"

namespace app {

// Turns a key event into a command for the current kind of screen and runs the same methods that
// the buttons and rows call. It returns false when there is no current question or the key has no
// command here, and true for a known command even if nothing could be done.
bool Quiz::key(const engine::KeyEvent& ev) {
    if (state_.position < 1 || state_.position > static_cast<int>(state_.orders.size())) return false;
    const auto& order = state_.orders[static_cast<size_t>(state_.position - 1)];
    KeyScreen screen = order.empty() ? KeyScreen::SelfAssessed : KeyScreen::Quiz;
    KeyMeaning m = keyMeaning(screen, ev);
    switch (m.command) {
        case KeyCommand::Choose:
            // slot counts shown rows from 1: with order {3, 1, 2}, slot 1 taps option 3. A slot
            // past the last row does nothing.
            if (m.slot <= static_cast<int>(order.size())) tapOption(order[static_cast<size_t>(m.slot - 1)]);
            return true;
        case KeyCommand::Confirm:
            // The submit button exists only while something is ticked, so its presence decides
            // what confirming means.
            if (submitBtn_) {
                submitSelection();
            } else if (referenceBtn_) {
                revealReference();
            }
            return true;
        case KeyCommand::Remembered:
        case KeyCommand::Forgotten:
            // The buttons are null until the reference is revealed and disabled once assessed, so
            // a second key press cannot assess again.
            if (rememberBtn_ && rememberBtn_->enabled) selfAssess(m.command == KeyCommand::Remembered);
            return true;
        case KeyCommand::Previous: previous(); return true;
        case KeyCommand::Next: next(); return true;
        case KeyCommand::FirstQuestion:
            if (state_.position != 1) moveTo(1, 1);
            return true;
        case KeyCommand::LastQuestion:
            if (state_.position != count()) moveTo(count(), count());
            return true;
        case KeyCommand::EndQuiz: askEnd(); return true;
        case KeyCommand::Heart:
        case KeyCommand::Notebook:
            // The strip's own buttons, pressed as a tap presses them.
            if (auto* b = namedControl(*strip_, m.command == KeyCommand::Heart ? "heartArea" : "notebookButton")) {
                pressControl(*b);
            }
            return true;
        case KeyCommand::FontLarger:
        case KeyCommand::FontSmaller: changeLabelSize(m.command == KeyCommand::FontLarger); return true;
        default: return false;
    }
}

}  // namespace app
