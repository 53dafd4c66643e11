// The notebook editor on the in-memory platform: what the driver's texts cannot tell (which
// part of "隱藏本題" fades).
#include <gtest/gtest.h>

#include "lib/notebook/notebook.h"
#include "scene_rig.h"
#include "store_names.h"
#include "widgets/button.h"

namespace {

class NotebookEditor : public ::testing::Test, protected testsupport::SceneRig {
protected:
    // Looks the button up anew on each call, so what the tests read after a tap is the button on
    // the screen at that moment.
    engine::Button& hideButton() {
        auto* b = const_cast<engine::DisplayObject*>(find("noteHide"));
        EXPECT_NE(b, nullptr);
        return *static_cast<engine::Button*>(b);
    }
};

TEST_F(NotebookEditor, HideDimsOnlyItsLabelWhileTheQuestionIsShown) {
    app::NoteMarks marks;
    app::addNotebook(*app, "e5_110_11", marks);
    advance(300);  // an empty note raises the panel
    engine::Button& hide = hideButton();
    EXPECT_EQ(hide.alpha, 1) << "the button itself stays solid";
    // An alpha of 0.5 on the label means the question is still shown, 1 means it is hidden.
    EXPECT_EQ(hide.label().alpha, 0.5);

    ASSERT_TRUE(tapNamed("noteHide"));
    // Hiding a question with an empty note stores the mark alone as its text.
    EXPECT_EQ(platform.documents[app::tables::kNotebook], R"({"e5_110_11":"（此題已隱藏）"})");
    EXPECT_EQ(hideButton().alpha, 1);
    EXPECT_EQ(hideButton().label().alpha, 1);

    ASSERT_TRUE(tapNamed("noteHide"));
    EXPECT_EQ(hideButton().alpha, 1);
    EXPECT_EQ(hideButton().label().alpha, 0.5);
}

TEST_F(NotebookEditor, AHiddenQuestionOpensWithItsLabelFull) {
    // The mark stands behind the note's own words, and NoteMarks is empty, so the stored text
    // alone has to tell the editor that the question is hidden.
    platform.documents[app::tables::kNotebook] = R"({"e5_110_11":"note（此題已隱藏）"})";
    app::NoteMarks marks;
    app::addNotebook(*app, "e5_110_11", marks);
    advance(100);
    EXPECT_EQ(hideButton().alpha, 1);
    EXPECT_EQ(hideButton().label().alpha, 1);
}

}  // namespace
