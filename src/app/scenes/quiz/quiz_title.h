#pragma once

#include <functional>
#include <string>

namespace app::quiz {

struct FittedTitle {
    std::string text;
    double size;
};

// The quiz title "<set> <category>" (the category on a line of its own when it is longer
// than 65 bytes) fitted to 230 units: twenty passes, each lowering the size by 0.5 while it
// is too wide; from the thirteenth on, a title still too wide breaks at its first blank and
// grows by 1. `widthOf` measures a text (its widest line) at a size.
FittedTitle fitQuizTitle(const std::string& set, const std::string& category,
                         const std::function<double(const std::string&, double)>& widthOf);

}  // namespace app::quiz
