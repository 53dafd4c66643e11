#pragma once

#include <string>

namespace app::quiz {

// What a screen reader says for one option row.
struct OptionSpeech {
    int slot = 0;      // where it is shown: 0 is "(A)"
    std::string text;  // the option's text; blank for an option that is only a picture
    bool chosen = false;
    bool marked = false;  // the reply has been marked
    bool right = false;   // marked as a right option
    bool wrong = false;   // marked as a wrong reply
};

// "(B) accessible", and once marked "(B) accessible，你的答案，答對" / "，你的答案，答錯" /
// "，正確答案" for the right option that was not chosen.
std::string optionSpeech(const OptionSpeech& o);

}  // namespace app::quiz
