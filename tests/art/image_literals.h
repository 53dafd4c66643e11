#pragma once

#include <regex>
#include <set>
#include <string>

// The interface image names written as whole string literals in a source text, such as
// "images/heart1.png" or "lib/webView/ww.png". Names put together at run time ("images/star"
// + n + ".png") are not literals; those go through the helpers of image_names.h.
inline std::set<std::string> imageLiterals(const std::string& text) {
    static const std::regex literal(R"re("((?:images|image|lib/alert|lib/notebook|lib/webView|icon)/[^"\\/]+\.png)")re");
    std::set<std::string> names;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator(); ++it)
        names.insert((*it)[1].str());
    return names;
}
