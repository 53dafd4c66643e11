/*
 * Builds what is read out for one option row: slot 1 gives "(B) ", then the text or a picture
 * notice, then the verdict, which only a marked row gets.
 */
#include "scenes/quiz/option_speech.h"

namespace app::quiz {

namespace {
bool blank(const std::string& s) { return s.find_first_not_of(" \n\t") == std::string::npos; }
}  // namespace

std::string optionSpeech(const OptionSpeech& o) {
    std::string s = "(";
    s += static_cast<char>('A' + o.slot);
    s += ") ";
    s += blank(o.text) ? "圖片選項" : o.text;
    if (!o.marked) return s;
    if (o.chosen) {
        s += "，你的答案";
        if (o.right) s += "，答對";
        if (o.wrong) s += "，答錯";
    } else if (o.right) {
        s += "，正確答案";
    }
    return s;
}

}  // namespace app::quiz
