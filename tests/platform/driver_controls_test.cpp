// Driver commands for native controls, run against a probe screen with a text box, a web
// page and an alert that covers them.
#include <gtest/gtest.h>

#include <QApplication>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "headless/driver.h"
#include "native_control.h"
#include "widgets/button.h"

namespace {

// Plain pointers to objects on the stage's overlay layer, kept so that callbacks can reach them
// after the launch function has returned.
struct Probe : engine::Application {
    engine::Text* status = nullptr;
    engine::WebPage* page = nullptr;
    engine::Group* alert = nullptr;
};

engine::Button& button(engine::Group& g, const std::string& label, double x, double y) {
    // No name is set, so a script finds the button by its label, as in "tap next".
    engine::Button::Options o;
    o.x = x, o.y = y, o.width = 70, o.height = 30;
    o.label = label;
    return g.add<engine::Button>(o);
}

std::unique_ptr<engine::Application> launchProbe(engine::Stage& stage) {
    auto probe = std::make_unique<Probe>();
    // The callbacks keep this plain pointer. It stays good when the unique_ptr is returned,
    // because only the ownership moves, not the Probe.
    Probe* p = probe.get();
    auto& layer = stage.overlayLayer();
    p->status = &layer.add<engine::Text>("-", 160, 20, engine::TextStyle{});
    // Each callback reports by overwriting the one status text, which the scripts then read with
    // "expect". The callbacks below copy this lambda, since the local one is gone once the launch
    // returns.
    auto say = [p](const std::string& s) { p->status->setText(s); };
    // The box covers x 20 to 300 and y 60 to 160, so "tap 100,100" hits it, while "tap 5,470"
    // lands outside it, on the web page.
    auto& box = layer.add<engine::TextBox>(stage.nativeControls(), engine::Rect{20, 60, 280, 100}, true);
    box.onEditingBegan = [say] { say("began"); };
    box.onEditingEnded = [say] { say("ended"); };
    box.onTextChanged = [say](const std::string& t) { say("changed " + t); };
    p->page = &layer.add<engine::WebPage>(stage.nativeControls(), engine::Rect{0, 250, 320, 230});
    p->page->onLoadFinished = [say](const std::string& u) { say("finished " + u); };
    p->page->onLoadFailed = [say](const std::string& u, const std::string& e) { say("failed " + u + " " + e); };
    // Loading starts at launch, so a script's first "web-load" has a load to end.
    p->page->load("https://dictionary.example/a");
    button(layer, "next", 50, 200).onRelease = [p](const engine::TouchEvent&) {
        p->page->load("https://dictionary.example/b");
    };
    button(layer, "back", 130, 200).onRelease = [p](const engine::TouchEvent&) { p->page->back(); };
    // The layer may be captured by reference because it belongs to the stage and not to this
    // function.
    button(layer, "alert", 210, 200).onRelease = [p, &layer](const engine::TouchEvent&) {
        p->alert = &layer.add<engine::Group>();
        auto& dim = p->alert->add<engine::RectShape>(0, 0, 320, 480);
        // With its anchor at 0 the shade spreads from the top left corner over 320 x 480, and so
        // over both the text box and the page.
        dim.anchorX = dim.anchorY = 0;
        dim.fill = engine::Color::grey(0, 0.4);
        button(*p->alert, "close", 160, 30).onRelease = [p](const engine::TouchEvent&) { p->alert->removeSelf(); };
    };
    return probe;
}

// Each call starts a new driver with a new probe, so focus, history and status never carry over
// between scripts. The result is the exit code: 0 when every line held, 1 when one failed.
int run(const std::vector<std::string>& lines) {
    vornicqt::QtPlatformConfig config{"/tmp/vornic-driver-controls", "/tmp", "Linux", {}, 1000};
    vornicqt::Driver driver(config, 1.7e12, launchProbe);
    return driver.runLines(lines, "probe");
}

TEST(DriverControls, TypingGoesToTheTappedTextBoxAndEditingEndsOnATapElsewhere) {
    EXPECT_EQ(run({"wait 100", "type nothing focused"}), 1) << "no text box has the focus yet";
    EXPECT_EQ(run({"wait 100", "tap 100,100", "expect began", "type hello there", "expect changed hello there",
                   "expect-input hello there", "tap 5,470", "expect ended", "expect-input hello there"}),
              0);
}

TEST(DriverControls, LoadsEndAsTheScriptSaysAndTheHistoryFollows) {
    // The history moves when a load starts: "can-go-back" holds while b is still loading. Going
    // back then starts a load of a, so the failure names a, but the address stays at b because a
    // never arrived.
    EXPECT_EQ(run({"wait 100", "expect-web shown", "expect-web cannot-go-back", "web-load ok",
                   "expect finished https://dictionary.example/a", "tap next", "expect-web can-go-back",
                   "tap back", "expect-web can-go-forward", "web-load fail offline",
                   "expect failed https://dictionary.example/a offline", "expect-url dictionary.example/b"}),
              0);
    EXPECT_EQ(run({"wait 100", "web-load ok", "web-load ok"}), 1) << "the second finds nothing loading";
}

TEST(DriverControls, AnAlertOverTheControlsHidesThemUntilItCloses) {
    EXPECT_EQ(run({"wait 100", "tap alert", "expect-web hidden", "tap 100,100", "type x"}), 1)
        << "a hidden text box takes no focus";
    // The same tap that found no text box under the alert gives it the focus once "close" has
    // removed the whole group.
    EXPECT_EQ(run({"wait 100", "tap alert", "expect-web hidden", "tap close", "expect-web shown", "tap 100,100",
                   "type x", "expect-input x"}),
              0);
}

TEST(DriverControls, BadArgumentsStopTheRunWithExitOne) {
    // Each line runs as a script of its own, so each has to fail by itself: a word or a comma in a
    // number, a drag without its duration, three coordinates for a point or for bounds.
    for (const char* line : {"wait soon", "wait 1,5", "drag 1,2 3,4", "tap 1,2,3 4", "expect-bounds x 1,2,3",
                             "expect-web sideways", "no-such-command"}) {
        EXPECT_EQ(run({line}), 1) << line;
    }
    // Fractions and a plus sign are valid numbers, and a star leaves that part of the bounds open.
    EXPECT_EQ(run({"wait 1.5", "wait +2", "drag 1,2 3,4 100", "expect-bounds - *,*,*,*"}), 0);
}

// A timer of 500 ms, and the time it fired at, counted from the launch.
std::unique_ptr<engine::Application> launchTimer(engine::Stage& stage) {
    auto probe = std::make_unique<Probe>();
    Probe* p = probe.get();
    p->status = &stage.overlayLayer().add<engine::Text>("-", 160, 20, engine::TextStyle{});
    // The platform's clock need not start at zero, so the launch time is taken off when the timer
    // fires.
    double launched = stage.platform().nowMs();
    stage.clock().timer(500, [p, &stage, launched] {
        // Milliseconds times 1000 give whole microseconds, 500 ms reading "500000", so a frame
        // that is off by a fraction of a millisecond shows in the text.
        p->status->setText("fired at " + std::to_string(static_cast<long long>(std::round(
                                             1000 * (stage.platform().nowMs() - launched)))) + " us");
    });
    return probe;
}

// Frames come every 1000/30 ms in whole milliseconds: the 15th lands on 500 ms, so a drag of
// 500 ms (15 frames) sees a 500 ms timer fire on its last frame.
TEST(DriverClock, TheFifteenthFrameIsAtFiveHundredMilliseconds) {
    vornicqt::QtPlatformConfig config{"/tmp/vornic-driver-clock", "/tmp", "Linux", {}, 1000};
    for (const char* move : {"drag 5,5 5,5 500", "wait 500"}) {
        vornicqt::Driver driver(config, 1.7e12, launchTimer);
        EXPECT_EQ(driver.runLines({move, "expect fired at 500000 us"}, "clock"), 0) << move;
    }
    vornicqt::Driver driver(config, 1.7e12, launchTimer);
    // One millisecond short of the timer the status still holds its first text.
    EXPECT_EQ(driver.runLines({"wait 499", "expect -", "wait 1", "expect fired at 500000 us"}, "clock"), 0);
}

}  // namespace

// The platform variable has to be set before QApplication is built, because Qt picks its platform
// plugin there; "offscreen" needs no display. The application object then lives until the last
// test has run.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
