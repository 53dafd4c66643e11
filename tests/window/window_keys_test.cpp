// A whole quiz in the real window with the keyboard alone: the window turns Qt's keys into the
// app's, from the exam-type chooser to the results.
#include <gtest/gtest.h>


#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>

#include "app_context.h"
#include "app_window.h"
#include "main/startup.h"
#include "stage.h"
#include "stage_widget.h"
#include "window_platform.h"

namespace {

TEST(WindowKeys, TheQtKeysStandForTheAppsKeys) {
    using engine::Key;
    struct Case {
        int qt;
        Qt::KeyboardModifiers mods;
        std::optional<Key> key;
        char ch;
        bool shift = false;
        bool ctrl = false;
    };
    const Case cases[] = {
        {Qt::Key_Escape, Qt::NoModifier, Key::Back, 0},
        {Qt::Key_Return, Qt::NoModifier, Key::Enter, 0},
        {Qt::Key_Enter, Qt::KeypadModifier, Key::Enter, 0},  // the keypad's Enter is no shortcut
        {Qt::Key_PageDown, Qt::NoModifier, Key::PageDown, 0},
        {Qt::Key_Home, Qt::NoModifier, Key::Home, 0},
        {Qt::Key_7, Qt::NoModifier, Key::Char, '7'},
        {Qt::Key_0, Qt::NoModifier, std::nullopt, 0},
        {Qt::Key_C, Qt::NoModifier, Key::Char, 'C'},
        {Qt::Key_C, Qt::ShiftModifier, Key::Char, 'C'},
        {Qt::Key_C, Qt::ControlModifier, std::nullopt, 0},  // a shortcut of the system's
        {Qt::Key_Plus, Qt::ControlModifier, Key::ZoomIn, 0},
        {Qt::Key_Equal, Qt::ControlModifier, Key::ZoomIn, 0},
        {Qt::Key_Minus, Qt::ControlModifier, Key::ZoomOut, 0},
        {Qt::Key_Minus, Qt::NoModifier, Key::ZoomOut, 0},  // the quiz's font keys need no Ctrl
        {Qt::Key_Plus, Qt::ShiftModifier, Key::ZoomIn, 0},
        {Qt::Key_F5, Qt::NoModifier, std::nullopt, 0},
        // The focus ring and the scroll keys.
        {Qt::Key_Tab, Qt::NoModifier, Key::Tab, 0},
        {Qt::Key_Backtab, Qt::ShiftModifier, Key::Tab, 0, true},
        {Qt::Key_Space, Qt::NoModifier, Key::Space, 0},
        {Qt::Key_Space, Qt::ShiftModifier, Key::Space, 0, true},
        {Qt::Key_Tab, Qt::ControlModifier, std::nullopt, 0},
        // The quiz's heart and notebook take Ctrl; the letters alone are option slots.
        {Qt::Key_D, Qt::ControlModifier, Key::Char, 'D', false, true},
        {Qt::Key_N, Qt::ControlModifier, Key::Char, 'N', false, true},
        {Qt::Key_D, Qt::NoModifier, Key::Char, 'D'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.qt);
        auto k = vornicqt::keyFromQt(c.qt, c.mods);
        ASSERT_EQ(k.has_value(), c.key.has_value());
        if (!k) continue;
        EXPECT_EQ(k->key, *c.key);
        EXPECT_EQ(k->ch, c.ch);
        EXPECT_EQ(k->shift, c.shift);
        EXPECT_EQ(k->ctrl, c.ctrl);
    }
}

std::string readDoc(const QTemporaryDir& docs, const char* name) {
    QFile f(QDir(docs.path()).filePath(name));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

TEST(WindowKeys, AQuizFromTheChooserToTheResultsByKeys) {
    QTemporaryDir docs;
    vornicqt::QtPlatformConfig config{docs.path(), VORNIC_RESOURCES, "Win", {}, 1000};
    vornicqt::AppWindow appWindow(config);
    vornicqt::WindowPlatform& platform = appWindow.platform;
    engine::Stage& stage = appWindow.stage;
    vornicqt::StageWidget& window = appWindow.window;
    window.resize(320, 480);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    stage.tick(platform.nowMs());
    auto running = app::startApp(stage, {});
    stage.settle();
    window.wake();

    auto waitFor = [&](const std::string& scene) {
        for (int i = 0; i < 100 && stage.scenes().currentName() != scene; ++i) QTest::qWait(20);
        return stage.scenes().currentName();
    };
    auto press = [&](Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(&window, k, mods);
        QTest::qWait(60);
    };
    ASSERT_EQ(waitFor("covermenu"), "covermenu");
    press(Qt::Key_Down);  // the first exam type
    press(Qt::Key_Return);
    ASSERT_EQ(waitFor("level0"), "level0");
    press(Qt::Key_Down);  // its first category
    press(Qt::Key_Return);
    ASSERT_EQ(waitFor("level1"), "level1");
    press(Qt::Key_Down);  // the random set, remembered as the last row
    press(Qt::Key_Down);  // the newest paper
    press(Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(waitFor("quiz"), "quiz");
    // The Windows build keeps the options in order: D is right, B wrong.
    press(Qt::Key_D);
    press(Qt::Key_Right);
    press(Qt::Key_2);
    // A held arrow repeats: the window hands on the repeats of moves.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&window, &held);
    QTest::qWait(60);
    press(Qt::Key_B);  // the third question: B is right
    EXPECT_EQ(readDoc(docs, "repliedOptions.json"), R"({"1":4,"2":2,"3":2})");
    EXPECT_EQ(readDoc(docs, "sumAllNum"), "3");
    EXPECT_EQ(readDoc(docs, "sumRightNum"), "2");
    press(Qt::Key_X);
    press(Qt::Key_Return);
    EXPECT_EQ(waitFor("gameover"), "gameover");
    // Tab reaches the app's focus ring, not Qt's focus chain: the results' first control is
    // "返 回"; on the paper list the back arrow, then the statistics icon, pressed by Space.
    QTest::qWait(200);
    press(Qt::Key_Tab);
    press(Qt::Key_Return);
    EXPECT_EQ(waitFor("level1"), "level1");
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    press(Qt::Key_Tab);
    press(Qt::Key_Space);
    EXPECT_EQ(waitFor("statistics"), "statistics");
    running.reset();
}

}  // namespace
