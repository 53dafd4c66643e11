// The web view overlay's touch guard on the in-memory platform: a dictionary row touched in
// the moments after a toolbar action chooses nothing; once the guard has cleared it does.
#include <gtest/gtest.h>

#include "app_context.h"
#include "fake_platform.h"
#include "lib/libWebView/web_dictionary.h"
#include "lib/libWebView/web_view_overlay.h"
#include "store_names.h"

namespace {

using namespace app;

// Members are built in this order because the stage refers to the platform and the app to the
// stage; they are destroyed in reverse.
struct Overlay : testing::Test {
    testsupport::FakePlatform platform;
    engine::Stage stage{platform};
    App app{stage, LaunchOptions{}};
    // Milliseconds shared by ticks and touches. It runs on across calls to advance, so time never
    // goes backwards within a test.
    double now = 1000;

    // Steps in whole frames until at least ms has passed, so it can overshoot by less than one
    // frame.
    void advance(double ms) {
        for (double t = 0; t < ms; t += engine::Clock::kFrameMs) stage.tick(now += engine::Clock::kFrameMs);
    }
    // Both phases carry the same time and no tick runs between them, so two taps in a row leave
    // the guard no time to clear.
    void tapAt(engine::Point p) {
        stage.touch({engine::TouchPhase::Began, p, p, 1, now});
        stage.touch({engine::TouchPhase::Ended, p, p, 1, now});
    }
    // Searches depth first and returns the first match, testing a group's own name before its
    // children. Null means the name is nowhere below g.
    engine::DisplayObject* named(engine::Group& g, const std::string& name) {
        for (const auto& c : g.children()) {
            if (c->name == name) return c.get();
            if (auto* sub = dynamic_cast<engine::Group*>(c.get())) {
                if (auto* hit = named(*sub, name)) return hit;
            }
        }
        return nullptr;
    }
    engine::Point centreOf(const std::string& name) {
        auto* o = named(stage.overlayLayer(), name);
        // This check does not stop the test, so the null case below still has to return a point.
        EXPECT_NE(o, nullptr) << name;
        if (!o) return {};
        engine::Rect b = o->contentBounds();
        return {b.x + b.w / 2, b.y + b.h / 2};
    }
};

TEST_F(Overlay, ARowTouchedJustAfterAToolbarActionChoosesNothing) {
    app.keys.write(keys::kSelectDic, 1.0);
    libWebView::show(app, "http://d1/x", "x");
    advance(100);
    tapAt(centreOf("webDicBtn"));
    EXPECT_TRUE(app.g.isHeartPress);
    advance(300);
    EXPECT_FALSE(app.g.isHeartPress);

    // The chooser is in view; the back arrow is a toolbar action too.
    tapAt(centreOf("backBtn"));
    // No time passes after the back arrow, so this touch falls within the guard and the stored
    // choice stays 1.
    tapAt(centreOf("dictionaryRow3"));
    EXPECT_EQ(app.keys.readNumberOr0(keys::kSelectDic), 1);
    advance(300);

    // Opening the chooser raises the guard again, so it needs its own wait before the row is
    // touched.
    tapAt(centreOf("webDicBtn"));
    advance(300);
    tapAt(centreOf("dictionaryRow3"));
    EXPECT_EQ(app.keys.readNumberOr0(keys::kSelectDic), 3);
    // A choice that is accepted raises the guard as well.
    EXPECT_TRUE(app.g.isHeartPress);
    advance(300);
    EXPECT_FALSE(app.g.isHeartPress);
}

TEST_F(Overlay, ASecondLookUpReplacesTheFirstAndCloseClearsTheGuardLater) {
    libWebView::show(app, "http://d1/a", "a");
    // Kept only for comparing addresses; it is not dereferenced after the second look-up.
    auto* first = app.g.webViewOverlay.get();
    libWebView::show(app, "http://d1/b", "b");
    advance(50);
    EXPECT_NE(app.g.webViewOverlay.get(), first);
    size_t overlays = 0;
    // Each comparison adds 0 or 1, which counts the overlays directly on the layer.
    for (const auto& c : stage.overlayLayer().children()) overlays += c->name == "webViewOverlay";
    EXPECT_EQ(overlays, 1u);
    tapAt(centreOf("webCloseBtn"));
    EXPECT_FALSE(app.g.webViewOverlay);
    EXPECT_TRUE(app.g.isHeartPress);
    advance(100);
    EXPECT_FALSE(app.g.isHeartPress);
}

TEST_F(Overlay, TheStoredChoiceOnLookUp) {
    struct Case {
        // An empty optional stands for no stored document, which is different from a stored "0".
        std::optional<std::string> stored;
        std::string text;
        bool opens;
        std::string storedAfter;
    };
    const Case cases[] = {
        {std::nullopt, "word", true, "1"},  // the first look-up makes the first dictionary the choice
        {"0", "word", true, "1"},
        {"4", "look up", true, "4"},        // a phrase goes to the translator and keeps the choice
        {"7", "word", false, "7"},
        {"2.5", "word", false, "2.5"},
        {"1e300", "word", false, "1e300"},
        {"abc", "word", true, "1"},         // unreadable reads as 0
    };
    for (const auto& c : cases) {
        // Each case starts with no overlay. It has to leave the layer before the handle used to
        // reach it is reset.
        if (auto* o = app.g.webViewOverlay.get()) o->removeSelf();
        app.g.webViewOverlay.reset();
        if (c.stored) {
            // Written straight into the platform's documents, so text that is not a number, such
            // as "abc", reaches the look-up unchanged.
            platform.documents[keys::kSelectDic] = *c.stored;
        } else {
            platform.documents.erase(keys::kSelectDic);
        }
        webDictionary(app, c.text);
        EXPECT_EQ(static_cast<bool>(app.g.webViewOverlay), c.opens) << c.text << " " << c.stored.value_or("-");
        EXPECT_EQ(platform.documents[keys::kSelectDic], c.storedAfter) << c.stored.value_or("-");
    }
}

}  // namespace
