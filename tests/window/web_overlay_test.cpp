// The dictionary's web view overlay on the real browser engine, with pages from a server on
// this machine: the toolbar's history buttons follow the page's history, reload asks for the
// same page again, and close takes the overlay away so that the screen beneath works again.
#include <gtest/gtest.h>


#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "app_context.h"
#include "app_window.h"
#include "lib/libWebView/web_view_overlay.h"
#include "loopback_server.h"
#include "native_control.h"
#include "stage.h"
#include "stage_widget.h"
#include "widgets/button.h"
#include "window_platform.h"

namespace {

// With VORNIC_SHOT_DIR set, the window as it is drawn, for the eye.
void shot(QWidget& w, const char* name) {
    if (const char* dir = std::getenv("VORNIC_SHOT_DIR")) w.grab().save(QString(dir) + "/" + name + ".png");
}

using testing_banks::LoopbackServer;

template <typename T>
T* findNamed(engine::Group& g, const std::string& name) {
    for (const auto& c : g.children()) {
        if (c->name == name) return dynamic_cast<T*>(c.get());
        if (auto* sub = dynamic_cast<engine::Group*>(c.get())) {
            if (auto* hit = findNamed<T>(*sub, name)) return hit;
        }
    }
    return nullptr;
}

// The browser engine's view, found by its class: the test, like the window, loads the engine
// only with the first page.
QWidget* engineView(QWidget& window) {
    for (auto* w : window.findChildren<QWidget*>()) {
        if (std::string_view(w->metaObject()->className()) == "QWebEngineView") return w;
    }
    return nullptr;
}

struct OverlayFixture : testing::Test {
    vornicqt::AppWindow appWindow{vornicqt::QtPlatformConfig{"/tmp/vornic-web-overlay", VORNIC_RESOURCES, "Linux", {}, 1000}};
    vornicqt::WindowPlatform& platform = appWindow.platform;
    engine::Stage& stage = appWindow.stage;
    vornicqt::StageWidget& window = appWindow.window;
    app::App app{stage, app::LaunchOptions{}};
    LoopbackServer server;
    std::unique_ptr<QSignalSpy> loads;

    void SetUp() override {
        window.resize(320, 480);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        for (std::string page : {"one", "two"}) {
            server.respondTo("/" + page, LoopbackServer::reply("200 OK", "<p>" + page + "</p>", "text/html"));
        }
    }
    void TearDown() override {
        stage.overlayLayer().clear();
        stage.sceneLayer().clear();
        stage.settle();
        QApplication::processEvents();
    }
    void watchLoads() {
        QWidget* view = engineView(window);
        ASSERT_NE(view, nullptr);
        loads = std::make_unique<QSignalSpy>(view, SIGNAL(loadFinished(bool)));
    }
    void awaitLoads(int n) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return loads->count() >= n; }, 20000)) << loads->count();
    }
    void tap(double x, double y) {
        engine::Point p{x, y};
        double t = stage.clock().now();
        stage.touch({engine::TouchPhase::Began, p, p, 1, t});
        stage.touch({engine::TouchPhase::Ended, p, p, 1, t});
        stage.settle();
    }
    // The touch guard clears on the clock; the window's frames run it.
    void letGuardClear() {
        window.wake();
        QTest::qWait(150);
    }
    double alphaOf(const std::string& name) {
        auto* o = findNamed<engine::Image>(stage.overlayLayer(), name);
        return o ? o->alpha : -1;
    }
};

TEST_F(OverlayFixture, HistoryButtonsReloadAndClose) {
    bool beneath = false;
    auto& under = stage.sceneLayer().add<engine::Button>(engine::Button::Options{.x = 160, .y = 300, .width = 200, .height = 60});
    under.onRelease = [&](const engine::TouchEvent&) { beneath = true; };
    stage.settle();

    app::libWebView::show(app, server.base() + "one", "one");
    stage.settle();
    watchLoads();
    awaitLoads(1);
    EXPECT_DOUBLE_EQ(alphaOf("webBackBtnIcon"), 0.3);
    EXPECT_DOUBLE_EQ(alphaOf("webForwardBtnIcon"), 0.3);
    shot(window, "web-page");
    // A tap that lands on the overlay never reaches the screen beneath.
    tap(160, 300);
    EXPECT_FALSE(beneath);

    auto* page = findNamed<engine::WebPage>(stage.overlayLayer(), "dictionaryPage");
    ASSERT_NE(page, nullptr);
    page->load(server.base() + "two");
    awaitLoads(2);
    EXPECT_DOUBLE_EQ(alphaOf("webBackBtnIcon"), 1);
    EXPECT_DOUBLE_EQ(alphaOf("webForwardBtnIcon"), 0.3);

    tap(32, 17);  // back
    awaitLoads(3);
    EXPECT_DOUBLE_EQ(alphaOf("webBackBtnIcon"), 0.3);
    EXPECT_DOUBLE_EQ(alphaOf("webForwardBtnIcon"), 1);
    letGuardClear();

    int before = server.requests();
    tap(224, 17);  // reload
    awaitLoads(4);
    EXPECT_EQ(server.requests(), before + 1);
    EXPECT_EQ(server.lastRequestLine(), "GET /one HTTP/1.1");
    letGuardClear();

    tap(160, 17);  // the dictionaries
    window.wake();
    QTest::qWait(400);
    EXPECT_TRUE(findNamed<engine::Group>(stage.overlayLayer(), "dictionaryChooser") != nullptr);
    shot(window, "web-chooser");
    tap(20, 20);  // back to the page
    window.wake();
    QTest::qWait(400);

    tap(288, 17);  // close
    EXPECT_FALSE(app.g.webViewOverlay);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(engineView(window), nullptr);
    letGuardClear();
    tap(160, 300);
    EXPECT_TRUE(beneath);
}

TEST_F(OverlayFixture, APageThatFailsStaysInTheOverlayAndCloseStillWorks) {
    // A port nobody listens on: the engine shows its own error page.
    app::libWebView::show(app, "http://127.0.0.1:9/none", "none");
    stage.settle();
    watchLoads();
    awaitLoads(1);
    QWidget* view = engineView(window);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    tap(288, 17);
    EXPECT_FALSE(app.g.webViewOverlay);
}

}  // namespace
