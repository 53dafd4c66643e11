// The option rows to a screen reader: each row is one radio button (a single answer) or
// check box (several answers) named by its letter as shown and its text; once marked it
// says whether it was the reply and whether it is right.
#include "accessibility.h"
#include "lib/inputData/question_record.h"
#include "scenes/quiz/option_speech.h"
#include "scenes/quiz/question_text.h"
#include "scenes/quiz/quiz.h"

namespace app {

void Quiz::describeOptions(const quiz::Marking& m) {
    auto* content = content_.get();
    if (!content) return;
    const json::object& rec = record();
    quiz::QuestionKind kind = quiz::kindOf(rec);
    const auto& order = state_.orders[static_cast<size_t>(state_.position - 1)];
    std::vector<int> chosen;
    if (auto it = state_.replies.find(state_.position); it != state_.replies.end()) {
        chosen = it->second;
    } else {
        chosen.assign(selection_.begin(), selection_.end());
    }
    // The rows are the content's option rows in letter order.
    size_t option = 0;
    for (const auto& child : content->children()) {
        if (child->name != "optionRow") continue;
        ++option;
        int slot = 0;
        for (size_t s = 0; s < order.size(); ++s) {
            if (order[s] == static_cast<int>(option)) slot = static_cast<int>(s);
        }
        quiz::OptionSpeech speech;
        speech.slot = slot;
        speech.text = quiz::fieldText(rec, optionField(option - 1));
        speech.chosen = std::find(chosen.begin(), chosen.end(), static_cast<int>(option)) != chosen.end();
        speech.marked = answered() && kind != quiz::QuestionKind::SelfAssessed;
        for (const auto& r : m.rows) {
            if (r.option != static_cast<int>(option)) continue;
            speech.right = r.icon == quiz::Icon::Right || r.tint == quiz::Tint::Green;
            speech.wrong = r.icon == quiz::Icon::Wrong || r.tint == quiz::Tint::Red;
        }
        auto& a = child->accessibility();
        a.role = kind == quiz::QuestionKind::Multiple ? engine::Role::CheckBox
                 : kind == quiz::QuestionKind::Single  ? engine::Role::RadioButton
                                                       : engine::Role::Button;
        a.name = quiz::optionSpeech(speech);
        a.checked = speech.chosen && kind != quiz::QuestionKind::SelfAssessed;
        // Once replied, a tap looks the option's words up.
        a.description = answered() || kind == quiz::QuestionKind::SelfAssessed ? "點兩下查字典" : "";
    }
}

}  // namespace app
