// The headless driver's stand-ins for native controls: a web view with a history and loads
// the script ends, text inputs a tap focuses.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <string>
#include <vector>

#include "headless/headless_platform.h"

namespace {

// Used by both tests, each of which builds its own platform from it and so gets a separate
// recorder.
vornicqt::QtPlatformConfig config() { return {"/tmp/vornic-recording-controls", "/tmp", "Linux", {}, 1000}; }

TEST(RecordingWebView, KeepsAHistoryAndReportsTheLoadsTheScriptEnds) {
    vornicqt::HeadlessPlatform platform(config());
    auto& rec = platform.recorder();
    auto web = platform.createWebView({0, 60, 320, 420});
    std::vector<std::string> events;
    // Records both directions at the moment of the request. The expected "request b back" shows
    // that the history has already moved when the callback runs.
    web->onRequest = [&](const std::string& u) {
        events.push_back("request " + u + (web->canGoBack() ? " back" : "") + (web->canGoForward() ? " forward" : ""));
    };
    web->onLoadFinished = [&](const std::string& u) { events.push_back("finished " + u); };
    web->onLoadFailed = [&](const std::string& u, const std::string& e) { events.push_back("failed " + u + " " + e); };

    web->load("a");
    EXPECT_TRUE(rec.finishLoad(true, ""));
    EXPECT_FALSE(rec.finishLoad(true, "")) << "nothing is loading any more";
    web->load("b");
    // The load of b is still pending here. Going back replaces it, so the failure that follows is
    // reported for a and b never finishes.
    web->back();
    EXPECT_TRUE(rec.finishLoad(false, "offline"));
    // Moves to b again, and the load of c then follows it, which is why both requests say back but
    // not forward.
    web->forward();
    web->load("c");
    EXPECT_EQ(events, (std::vector<std::string>{"request a", "finished a", "request b back", "request a forward",
                                                "failed a offline", "request b back", "request c back"}));
    EXPECT_FALSE(web->canGoForward()) << "a new load drops the entries ahead";
    EXPECT_EQ(rec.lastUrl, "c");

    // The load of c has not been ended, so the refusal below comes from the view being hidden and
    // not from having nothing to load.
    web->setVisible(false);
    EXPECT_FALSE(rec.finishLoad(true, "")) << "a hidden view is not the one on screen";
}

TEST(RecordingTextInput, ATapFocusesTheShownInputUnderTheFinger) {
    vornicqt::HeadlessPlatform platform(config());
    auto& rec = platform.recorder();
    auto a = platform.createTextInput({0, 0, 100, 40}, false);
    auto b = platform.createTextInput({0, 100, 100, 40}, true);
    std::vector<std::string> events;
    a->onEditingBegan = [&] { events.push_back("a began"); };
    a->onEditingEnded = [&] { events.push_back("a ended"); };
    b->onEditingBegan = [&] { events.push_back("b began"); };
    b->onEditingEnded = [&] { events.push_back("b ended"); };

    // The first point lies in a, which covers 0 to 40 down, and the second in b, which covers 100
    // to 140. Moving between them ends editing in a before it begins in b.
    EXPECT_TRUE(rec.tapControl({50, 20}));
    EXPECT_TRUE(rec.tapControl({50, 120}));
    // A tap outside both inputs is not taken by a control, but it still ends editing in b.
    EXPECT_FALSE(rec.tapControl({50, 300})) << "the canvas gets the finger, and the focus";
    EXPECT_TRUE(rec.tapControl({50, 120}));
    // Hidden while it has the focus. The list below expects exactly one more "b ended" from this
    // and the tap that follows.
    b->setVisible(false);
    EXPECT_FALSE(rec.tapControl({50, 120})) << "a hidden input takes no finger";
    EXPECT_EQ(events, (std::vector<std::string>{"a began", "a ended", "b began", "b ended", "b began", "b ended"}));
}

}  // namespace

int main(int argc, char** argv) {
    // Set before the application object exists, because Qt chooses its platform plugin while
    // creating it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
