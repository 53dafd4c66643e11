// The dictionary chooser's top bar on the in-memory platform: its title is set as every other
// bar title is.
#include <gtest/gtest.h>

#include "lib/libWebView/web_view_overlay.h"
#include "main/top_bar.h"
#include "scene_rig.h"

namespace {

using namespace app;

class DictionaryChooserBar : public ::testing::Test, protected testsupport::SceneRig {};

TEST_F(DictionaryChooserBar, TheTitleHasTheWeightAndSizeOfEveryBarTitle) {
    for (double page : {1.0, 0.05}) {
        app->g.mainBgColor = page;
        engine::Group bars;
        addTopBar(*app, "選擇字典", 160, bars);
        const engine::Text* screenTitle = nullptr;
        for (const auto& c : bars.children()) {
            if (c->name == "title") screenTitle = static_cast<const engine::Text*>(c.get());
        }
        ASSERT_NE(screenTitle, nullptr);

        libWebView::show(*app, "http://d1/x", "x");  // replaces the overlay of the last round
        advance(100);
        ASSERT_TRUE(tapNamed("webDicBtn"));
        advance(400);
        auto* title = static_cast<const engine::Text*>(find("chooserTitle"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), "選擇字典");
        EXPECT_EQ(title->style().font, screenTitle->style().font) << "regular, not bold";
        EXPECT_EQ(title->style().size, screenTitle->style().size);
        EXPECT_EQ(title->color, screenTitle->color);
    }
}

}  // namespace
