// The notebook editor in the real window: its note box is a native multi-line text box that
// takes text from an input method (Chinese is composed, then committed) and from the
// clipboard, and "儲存" stores exactly what it holds.
#include <gtest/gtest.h>


#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

#include "app_context.h"
#include "app_window.h"
#include "lib/notebook/notebook.h"
#include "stage.h"
#include "stage_widget.h"
#include "store_names.h"
#include "widgets/button.h"
#include "qt_text_measurer.h"
#include "window_platform.h"

namespace {

// With VORNIC_SHOT_DIR set, the window as it is drawn, for the eye.
void shot(QWidget& w, const char* name) {
    if (const char* dir = std::getenv("VORNIC_SHOT_DIR")) w.grab().save(QString(dir) + "/" + name + ".png");
}

engine::DisplayObject* findNamed(engine::Group& g, const std::string& name) {
    for (const auto& c : g.children()) {
        if (c->name == name) return c.get();
        if (auto* sub = dynamic_cast<engine::Group*>(c.get())) {
            if (auto* hit = findNamed(*sub, name)) return hit;
        }
    }
    return nullptr;
}

struct NotebookWindow : testing::Test {
    QTemporaryDir docs;
    vornicqt::AppWindow appWindow{vornicqt::QtPlatformConfig{docs.path(), "/tmp", "Linux", {}, 1000}};
    vornicqt::WindowPlatform& platform = appWindow.platform;
    engine::Stage& stage = appWindow.stage;
    vornicqt::StageWidget& window = appWindow.window;
    app::App app{stage, app::LaunchOptions{}};

    void SetUp() override {
        window.resize(320, 480);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << "focus events need an active window";
    }
    void TearDown() override {
        stage.overlayLayer().clear();
        stage.settle();
        QApplication::processEvents();
    }
    void frames(int ms) {
        window.wake();
        QTest::qWait(ms);
    }
    void tapNamed(const std::string& name) {
        auto* o = findNamed(stage.overlayLayer(), name);
        ASSERT_NE(o, nullptr) << name;
        engine::Rect b = o->contentBounds();
        engine::Point p{b.x + b.w / 2, b.y + b.h / 2};
        stage.touch({engine::TouchPhase::Began, p, p, 1, stage.clock().now()});
        stage.touch({engine::TouchPhase::Ended, p, p, 1, stage.clock().now()});
        stage.settle();
    }
    bool shown(const std::string& name) {
        auto* o = findNamed(stage.overlayLayer(), name);
        return o && o->effectivelyVisible(0.02);
    }
};

TEST_F(NotebookWindow, ChineseFromAnInputMethodAndPastedTextAreSavedExactly) {
    app::NoteMarks marks;
    app::addNotebook(app, "e5_110_11", marks);
    frames(300);
    auto* edit = window.findChild<QPlainTextEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }, 2000)) << "an empty note opens with the keyboard";
    EXPECT_FALSE(shown("noteSave"));

    // Composing shows the reading in the box; only the committed text is the note's.
    QInputMethodEvent compose("ㄓㄨㄥ", {});
    QCoreApplication::sendEvent(edit, &compose);
    QInputMethodEvent commit;
    commit.setCommitString("中文筆記：");
    QCoreApplication::sendEvent(edit, &commit);
    QApplication::clipboard()->setText("look up（查）");
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(edit->toPlainText().toStdString(), "中文筆記：look up（查）");
    EXPECT_TRUE(shown("noteSave"));
    shot(window, "notebook-window");

    // Undo takes the paste back; a second paste puts it in again.
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit->toPlainText().toStdString(), "中文筆記：");
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);

    tapNamed("noteSave");
    frames(200);
    auto stored = app.tables.load(app::tables::kNotebook);
    ASSERT_TRUE(stored && stored->is_object());
    EXPECT_EQ(boost::json::serialize(*stored), R"({"e5_110_11":"中文筆記：look up（查）"})");
    EXPECT_FALSE(shown("noteSave"));
    EXPECT_FALSE(edit->hasFocus()) << "saving puts the keyboard away";
}

// The note box writes at 16 units in the canvas's own face, at the window's scale: 16 pixels
// in a window of the stage's size, 24 in one half as large again.
TEST_F(NotebookWindow, TheNoteBoxWritesAtSixteenUnitsInTheAppsFace) {
    app::NoteMarks marks;
    app::addNotebook(app, "e5_110_11", marks);
    frames(300);
    auto* edit = window.findChild<QPlainTextEdit*>();
    ASSERT_NE(edit, nullptr);
    QFont expected = vornicqt::fontFor(engine::TextStyle{engine::Font::System, 16}, 16);
    EXPECT_EQ(edit->font().pixelSize(), 16);
    EXPECT_EQ(edit->font().families().join(",").toStdString(), expected.families().join(",").toStdString());
    EXPECT_FALSE(edit->font().bold());

    window.resize(480, 720);
    platform.relayoutControls();
    frames(200);
    EXPECT_EQ(edit->font().pixelSize(), 24);
}

}  // namespace
