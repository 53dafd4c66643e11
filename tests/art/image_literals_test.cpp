/*
 * Feeds small pieces of C++ source text to imageLiterals and compares the returned set of paths
 * with the expected one. An empty set marks text that must yield nothing, such as an include or a
 * name joined together at run time.
 */
#include "image_literals.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* source;
    std::set<std::string> found;
};

TEST(ImageLiterals, FindsWholeImageLiteralsOnly) {
    const Case cases[] = {
        {R"(add<Image>("images/heart1.png", 3, 4);)", {"images/heart1.png"}},
        {R"(a("lib/webView/ww.png"); b("lib/webView/ww1.png");)", {"lib/webView/ww.png", "lib/webView/ww1.png"}},
        {R"(frame("images/框2.png"))", {"images/框2.png"}},
        {R"(#include "lib/alert/alert.h")", {}},
        {R"("images/star" + std::to_string(n) + ".png")", {}},
        {R"("dataImage/12_Q.png")", {}},
        {R"("images/sub/deep.png")", {}},
        {R"(icon("icon/vornic.png"))", {"icon/vornic.png"}},
    };
    // The source text is printed on a mismatch because the cases carry no names.
    for (const Case& c : cases) EXPECT_EQ(imageLiterals(c.source), c.found) << c.source;
}

}  // namespace
