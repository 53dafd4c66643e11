// The window's native text box: a real Qt widget over the canvas that follows its node,
// hides under what the engine draws over it, reports editing, and goes with the node.
#include <gtest/gtest.h>


#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>
#include <string>
#include <vector>

#include "app_window.h"
#include "native_control.h"
#include "stage.h"
#include "stage_widget.h"
#include "window_platform.h"

namespace {

struct WindowFixture : testing::Test {
    vornicqt::AppWindow appWindow{vornicqt::QtPlatformConfig{"/tmp/vornic-native-widgets", "/tmp", "Linux", {}, 1000}};
    vornicqt::WindowPlatform& platform = appWindow.platform;
    engine::Stage& stage = appWindow.stage;
    vornicqt::StageWidget& window = appWindow.window;
    engine::TextBox* box = nullptr;
    std::vector<std::string> events;

    void SetUp() override {
        window.resize(320, 480);  // one pixel a unit
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << "focus events need an active window";
        box = &stage.sceneLayer().add<engine::TextBox>(stage.nativeControls(), engine::Rect{20, 60, 200, 100}, true);
        box->onEditingBegan = [this] { events.push_back("began"); };
        box->onEditingEnded = [this] { events.push_back("ended"); };
        box->onTextChanged = [this](const std::string& t) { events.push_back("changed " + t); };
        stage.settle();
    }
    void TearDown() override {
        stage.root().clear();
        stage.settle();
        QApplication::processEvents();
    }
    QPlainTextEdit* edit() const { return window.findChild<QPlainTextEdit*>(); }
};

TEST_F(WindowFixture, TheWidgetFollowsItsNodeAndHidesUnderAnOverlay) {
    ASSERT_NE(edit(), nullptr);
    EXPECT_TRUE(edit()->isVisible());
    EXPECT_EQ(edit()->geometry(), QRect(20, 60, 200, 100));
    box->parent()->x = 30;
    stage.settle();
    EXPECT_EQ(edit()->geometry().x(), 50);

    auto& dim = stage.overlayLayer().add<engine::RectShape>(0, 0, 320, 480);
    dim.fill = engine::Color::grey(0, 0.4);
    stage.settle();
    EXPECT_FALSE(edit()->isVisible());
    dim.removeSelf();
    stage.settle();
    EXPECT_TRUE(edit()->isVisible());
}

TEST_F(WindowFixture, EditingIsReportedAndSettingTheTextIsNot) {
    box->setText("old");
    box->setFocus(true);
    QApplication::processEvents();
    QTest::keyClicks(edit(), "ab");
    EXPECT_EQ(box->text(), "oldab");
    box->setFocus(false);
    QApplication::processEvents();
    EXPECT_EQ(events, (std::vector<std::string>{"began", "changed olda", "changed oldab", "ended"}));
}

TEST_F(WindowFixture, RemovingTheNodeRemovesTheWidget) {
    ASSERT_NE(edit(), nullptr);
    box->removeSelf();
    stage.settle();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(edit(), nullptr);
}

// The window runs frames only while something moves; otherwise it sleeps until the next timer.
// Every frame reads the clock once, so the reads count the frames.
TEST(IdleWindow, SleepsWhileNothingMovesAndRunsFramesWhileSomethingDoes) {
    vornicqt::WindowPlatform platform{vornicqt::QtPlatformConfig{"/tmp/vornic-idle-window", "/tmp", "Linux", {}, 1000}};
    int reads = 0;
    QElapsedTimer wall;
    wall.start();
    platform.setClock([&] {
        ++reads;
        return 1.7e12 + static_cast<double>(wall.elapsed());
    });
    engine::Stage stage(platform);
    stage.tick(platform.nowMs());  // as a launch does: the clock knows the wall time from here
    vornicqt::StageWidget window(stage, platform);
    window.resize(320, 480);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(200);

    reads = 0;
    QTest::qWait(600);
    EXPECT_LE(reads, 2) << "an idle window reads the clock for no frame";

    bool fired = false;
    stage.clock().timer(300, [&] { fired = true; });
    window.wake();
    reads = 0;
    QTest::qWait(600);
    EXPECT_TRUE(fired);
    EXPECT_LE(reads, 8) << "a timer wakes the window once, not every frame";

    auto& r = stage.sceneLayer().add<engine::RectShape>(0, 0, 10, 10);
    engine::TransitionOptions fade;
    fade.alpha = 0;
    fade.timeMs = 400;
    stage.clock().transition(r, fade);
    window.wake();
    reads = 0;
    QTest::qWait(300);
    EXPECT_GE(reads, 4) << "a transition runs a frame about every 33 ms";
    QTest::qWait(400);
    reads = 0;
    QTest::qWait(600);
    EXPECT_LE(reads, 2) << "asleep again once it ended";
}

// The web page on a real browser engine: a page that loads, one that does not, and the
// history between them. Pages are data addresses and files of this machine.
TEST_F(WindowFixture, AWebPageReportsLoadsAndItsHistory) {
    auto& page = stage.overlayLayer().add<engine::WebPage>(stage.nativeControls(), engine::Rect{0, 200, 320, 280});
    stage.settle();
    std::vector<std::string> loads;
    bool done = false;
    page.onLoadFinished = [&](const std::string&) { loads.push_back("finished"), done = true; };
    page.onLoadFailed = [&](const std::string&, const std::string&) { loads.push_back("failed"), done = true; };
    auto await = [&] {
        done = false;
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 20000));
    };
    EXPECT_FALSE(page.canGoBack());
    page.load("data:text/html,<p>one</p>");
    await();
    page.load("file:///nonexistent/vornic-no-such-page.html");
    await();
    EXPECT_TRUE(page.canGoBack());
    page.back();
    await();
    EXPECT_TRUE(page.canGoForward());
    EXPECT_EQ(loads, (std::vector<std::string>{"finished", "failed", "finished"}));
    EXPECT_TRUE(page.native() != nullptr);
}

}  // namespace
