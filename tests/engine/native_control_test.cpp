// Native controls follow their nodes: moved with a parent's slide, hidden with it, hidden
// while the engine draws something over them, and gone with the node.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fake_platform.h"
#include "native_control.h"
#include "stage.h"

namespace {

using engine::Rect;

// What a native control was last told. The control and the platform share it, so a test can still
// read alive after the control is destroyed. The applies count rises with each setRect, even when
// the rectangle is the same.
struct Seen {
    Rect rect;
    bool visible = true;
    bool alive = true;
    int applies = 0;
};

// Stands in for the system's text field. It raises no events by itself; a test calls the inherited
// callbacks to act as the user.
class FakeInput : public engine::NativeTextInput {
public:
    explicit FakeInput(std::shared_ptr<Seen> s) : seen(std::move(s)) {}
    ~FakeInput() override { seen->alive = false; }
    void setRect(const Rect& r) override { seen->rect = r, ++seen->applies; }
    void setVisible(bool v) override { seen->visible = v; }
    std::string text() const override { return text_; }
    void setText(const std::string& t) override { text_ = t; }
    void setFocus(bool f) override { focused = f; }
    void setFontSize(double) override {}
    std::shared_ptr<Seen> seen;
    std::string text_;
    bool focused = false;
};

// Loading only stores the address. A test decides how the load ends by calling onLoadFinished or
// onLoadFailed.
class FakeWeb : public engine::WebView {
public:
    explicit FakeWeb(std::shared_ptr<Seen> s) : seen(std::move(s)) {}
    ~FakeWeb() override { seen->alive = false; }
    void setRect(const Rect& r) override { seen->rect = r, ++seen->applies; }
    void setVisible(bool v) override { seen->visible = v; }
    void load(const std::string& u) override { url_ = u; }
    void back() override {}
    void forward() override {}
    void reload() override {}
    std::string url() const override { return url_; }
    bool canGoBack() const override { return false; }
    bool canGoForward() const override { return false; }
    std::shared_ptr<Seen> seen;
    std::string url_;
};

struct ControlPlatform : testsupport::FakePlatform {
    // These pointers do not own the controls, so they are valid only while the control lives;
    // after that, read the matching entry in seen. That list holds both kinds in creation order,
    // so the first web page, webs[0], is seen[1] when a text box came before it.
    std::vector<FakeInput*> inputs;
    std::vector<FakeWeb*> webs;
    std::vector<std::shared_ptr<Seen>> seen;
    std::unique_ptr<engine::NativeTextInput> createTextInput(const Rect&, bool) override {
        seen.push_back(std::make_shared<Seen>());
        auto in = std::make_unique<FakeInput>(seen.back());
        inputs.push_back(in.get());
        return in;
    }
    std::unique_ptr<engine::WebView> createWebView(const Rect&) override {
        seen.push_back(std::make_shared<Seen>());
        auto w = std::make_unique<FakeWeb>(seen.back());
        webs.push_back(w.get());
        return w;
    }
};

struct NativeFixture : testing::Test {
    ControlPlatform platform;
    // Declared after the platform it is built on, so it is also destroyed before it.
    engine::Stage stage{platform};
    engine::Group* panel = nullptr;
    engine::TextBox* box = nullptr;

    void SetUp() override {
        // Gives the clock its starting time, so that frames() counts from here.
        stage.tick(platform.wallMs);
        panel = &stage.sceneLayer().add<engine::Group>();
        box = &panel->add<engine::TextBox>(stage.nativeControls(), Rect{10, 20, 100, 50}, true);
        // Changes to nodes reach the native controls on settle() or on a tick, so a test that
        // changes a node directly has to settle before it checks.
        stage.settle();
    }
    // Removes the nodes while the stage and its native control list still exist, then settles so
    // the controls end too.
    void TearDown() override {
        stage.root().clear();
        stage.settle();
    }
    // The control of the box made in SetUp, the first one created. It stays readable after the box
    // is removed.
    const Seen& native() const { return *platform.seen.at(0); }
    void frames(double ms) {
        for (double t = 0; t < ms; t += engine::Clock::kFrameMs) {
            platform.wallMs += engine::Clock::kFrameMs;
            stage.tick(platform.wallMs);
        }
    }
    // Adds a half-transparent shape placed by its top left corner, to cover a known area. The fill
    // matters: a fully transparent one does not hide a control.
    engine::RectShape& over(engine::Group& layer, Rect r) {
        auto& s = layer.add<engine::RectShape>(r.x, r.y, r.w, r.h);
        s.anchorX = s.anchorY = 0;
        s.fill = engine::Color::grey(0, 0.5);
        return s;
    }
};

TEST_F(NativeFixture, ShownAtItsContentRectangleAndFollowsASlide) {
    EXPECT_TRUE(native().visible);
    EXPECT_DOUBLE_EQ(native().rect.x, 10);
    EXPECT_DOUBLE_EQ(native().rect.y, 20);
    EXPECT_DOUBLE_EQ(native().rect.w, 100);

    engine::TransitionOptions up;
    // The panel moves and the box keeps its own y of 20, so the native rectangle should end at 20
    // - 82 = -62. Its bottom edge is then at -12, above the stage, yet the position is still
    // passed on.
    up.y = -82;
    up.timeMs = 85;
    stage.clock().transition(*panel, up);
    frames(40);
    EXPECT_LT(native().rect.y, 20);
    EXPECT_GT(native().rect.y, -62) << "moved part of the way in the middle of the slide";
    frames(100);
    EXPECT_DOUBLE_EQ(native().rect.y, -62);
    // Counts the calls rather than comparing rectangles, since a repeated setRect with equal
    // values would otherwise go unnoticed.
    int applies = native().applies;
    frames(200);
    EXPECT_EQ(native().applies, applies) << "nothing changed: the native control is left alone";
}

// A plain function pointer is enough because the lambdas below capture nothing.
struct HideCase {
    const char* what;
    void (*change)(engine::Group& panel, engine::TextBox& box);
};

class HiddenWhen : public NativeFixture, public testing::WithParamInterface<HideCase> {};

TEST_P(HiddenWhen, TheNodeCannotBeSeenAndShownAgainAfter) {
    double x = panel->x, alpha = panel->alpha;
    GetParam().change(*panel, *box);
    stage.settle();
    EXPECT_FALSE(native().visible);
    // Undoes what each of the cases may have changed, so one test body serves them all. A new case
    // that changes something else needs its reset here.
    panel->visible = true, box->visible = true;
    panel->x = x, panel->alpha = alpha, box->x = 10;
    panel->clips = false;
    stage.settle();
    EXPECT_TRUE(native().visible);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HiddenWhen,
    testing::Values(HideCase{"parent_hidden", [](engine::Group& p, engine::TextBox&) { p.visible = false; }},
                    HideCase{"node_hidden", [](engine::Group&, engine::TextBox& b) { b.visible = false; }},
                    HideCase{"faded_out", [](engine::Group& p, engine::TextBox&) { p.alpha = 0.02; }},
                    HideCase{"slid_off_the_stage", [](engine::Group& p, engine::TextBox&) { p.x = 320; }},
                    HideCase{"outside_a_clip",
                             [](engine::Group& p, engine::TextBox& b) {
                                 p.clips = true;
                                 // The clip ends at x 100 and the box starts at 150, so no part of
                                 // it is left to see.
                                 p.clipRect = {0, 0, 100, 100};
                                 b.x = 150;
                             }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(NativeFixture, AnAlertDrawnOverItHidesItWhileItIsThere) {
    // The overlay layer is drawn after the scene layer, and a native control cannot be dimmed by
    // engine drawing, so it is hidden for as long as it is covered.
    auto& dim = over(stage.overlayLayer(), {0, 0, 320, 480});
    stage.settle();
    EXPECT_FALSE(native().visible);
    dim.removeSelf();
    stage.settle();
    EXPECT_TRUE(native().visible);
}

TEST_F(NativeFixture, WhatLiesBesideBelowOrIsInvisibleDoesNotHideIt) {
    // The box ends at y 70, so a shape starting at 80 does not touch it.
    over(*panel, {10, 80, 100, 20});  // a button under the box
    auto& behind = panel->add<engine::RectShape>(0, 0, 320, 480);
    behind.anchorX = behind.anchorY = 0;
    // Index 0 puts the shape before the box in drawing order; left where it was added, it would
    // cover the box.
    panel->adopt(behind, 0);  // drawn first: the panel behind the box
    auto& touchArea = over(stage.overlayLayer(), {0, 0, 320, 480});
    touchArea.fill = engine::Color{0, 0, 0, 0};
    // Taking touches is not the same as being drawn, so this area must not hide the box.
    touchArea.hitTestable = true;
    auto& faded = over(stage.overlayLayer(), {0, 0, 320, 480});
    faded.alpha = 0;
    stage.settle();
    EXPECT_TRUE(native().visible);
}

TEST_F(NativeFixture, RemovingTheNodeEndsTheNativeControl) {
    box->removeSelf();
    stage.settle();
    EXPECT_FALSE(native().alive);
    EXPECT_EQ(stage.nativeControls().size(), 0u);
}

TEST_F(NativeFixture, EventsReachTheNodeAndAHandlerMayRemoveIt) {
    std::vector<std::string> events;
    box->onEditingBegan = [&] { events.push_back("began"); };
    box->onTextChanged = [&](const std::string& t) { events.push_back("changed " + t); };
    box->onEditingEnded = [&] {
        events.push_back("ended");
        // The node goes away while its own handler is running, called from its own native control,
        // so neither may be torn down in a way that breaks the call in progress.
        box->removeSelf();
    };
    FakeInput* in = platform.inputs.at(0);
    in->onEditingBegan();
    // A real field already holds the new text when it reports the change, so the fake is set
    // first.
    in->text_ = "note";
    in->onTextChanged("note");
    EXPECT_EQ(box->text(), "note");
    in->onEditingEnded();
    stage.settle();
    EXPECT_EQ(events, (std::vector<std::string>{"began", "changed note", "ended"}));
    EXPECT_FALSE(native().alive);
}

TEST_F(NativeFixture, AWebPageReportsItsLoads) {
    // The page starts at y 60 and the box ends at 70, so an overlap of 10 units is enough to hide
    // the box.
    auto& page = stage.overlayLayer().add<engine::WebPage>(stage.nativeControls(), Rect{0, 60, 320, 420});
    stage.settle();
    std::vector<std::string> events;
    page.onLoadFinished = [&](const std::string& u) { events.push_back("finished " + u); };
    page.onLoadFailed = [&](const std::string& u, const std::string& e) { events.push_back("failed " + u + " " + e); };
    page.load("https://dictionary.example/word");
    FakeWeb* w = platform.webs.at(0);
    w->onLoadFinished(w->url());
    w->onLoadFailed(w->url(), "offline");
    EXPECT_EQ(events, (std::vector<std::string>{"finished https://dictionary.example/word",
                                                "failed https://dictionary.example/word offline"}));
    EXPECT_TRUE(platform.seen.at(1)->visible);
    EXPECT_FALSE(native().visible) << "the page drawn over the text box hides it";
}

TEST_F(NativeFixture, FocusAskedForWhileFadingInIsGivenWhenTheBoxAppears) {
    auto& editor = stage.overlayLayer().add<engine::Group>();
    editor.alpha = 0;
    auto& note = editor.add<engine::TextBox>(stage.nativeControls(), Rect{20, 200, 200, 100}, true);
    // Asked for while the parent's alpha is 0. The request has to be remembered and passed on once
    // the control is shown, or the user would have to tap the box after the fade.
    note.setFocus(true);
    stage.settle();
    FakeInput* in = platform.inputs.at(1);
    EXPECT_FALSE(platform.seen.at(1)->visible);
    EXPECT_FALSE(in->focused) << "not on screen yet";
    engine::TransitionOptions fadeIn;
    fadeIn.alpha = 1;
    fadeIn.timeMs = 10;
    stage.clock().transition(editor, fadeIn);
    frames(50);
    EXPECT_TRUE(platform.seen.at(1)->visible);
    EXPECT_TRUE(in->focused);
}

TEST(NativeControls, WithoutNativeControlsATextBoxKeepsItsText) {
    testsupport::FakePlatform platform;
    engine::Stage stage(platform);
    auto& box = stage.sceneLayer().add<engine::TextBox>(stage.nativeControls(), Rect{0, 0, 10, 10}, false);
    box.setText("kept");
    // Settling must leave the text alone even when there is no native control to hold it.
    stage.settle();
    EXPECT_EQ(box.text(), "kept");
}

}  // namespace
