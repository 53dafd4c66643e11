/*
 * Fits a quiz title to a fixed width by measuring it again after each change through the caller's
 * callback.
 */
#include "scenes/quiz/quiz_title.h"

namespace app::quiz {

FittedTitle fitQuizTitle(const std::string& set, const std::string& category,
                         const std::function<double(const std::string&, double)>& widthOf) {
    constexpr double kMaxWidth = 230;
    FittedTitle t{set + (category.size() > 65 ? "\n" : " ") + category, 14};
    for (int pass = 1; pass <= 20; ++pass) {
        if (widthOf(t.text, t.size) > kMaxWidth) t.size -= 0.5;
        // Twelve shrinking passes take 14 down to 8; the thirteenth gives 7.5 and, if still too
        // wide, a break and 8.5.
        if (pass >= 13 && widthOf(t.text, t.size) > kMaxWidth) {
            size_t blank = t.text.find(' ');
            if (blank != std::string::npos) {
                t.text[blank] = '\n';
                t.size += 1;
            }
        }
    }
    return t;
}

}  // namespace app::quiz
