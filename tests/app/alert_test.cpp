/*
 * Exercises the app's alerts, toasts and hints on a running stage with a fake platform underneath.
 * The fixture builds an App and lets the tests play the user: they tap, scroll and let frames
 * pass, then search the display tree for a text to see whether a message is up. `now` moves only
 * in advance(), so taps take no time.
 */
#include <gtest/gtest.h>

#include "fake_platform.h"
#include "lib/alert/alert.h"
#include "scenes/app_scene.h"
#include "widgets/scroll_view.h"

using namespace app;
using testsupport::FakePlatform;

namespace {

class Alerts : public ::testing::Test {
protected:
    Alerts() : stage(platform) {
        app = std::make_unique<App>(stage, LaunchOptions{});
        stage.tick(0);
    }
    // Runs whole frames, so the time passed is rounded up to the next multiple of kFrameMs.
    void advance(double ms) {
        for (double t = 0; t < ms; t += engine::Clock::kFrameMs) stage.tick(now += engine::Clock::kFrameMs);
    }
    void tap(engine::Point p) {
        stage.touch({engine::TouchPhase::Began, p, p, 1, now});
        stage.touch({engine::TouchPhase::Ended, p, p, 1, now});
    }
    // Depth first, the first exact match. Alpha is not looked at, so a fully faded text still
    // counts as found.
    engine::Text* findText(const engine::Group& g, const std::string& s) {
        for (const auto& c : g.children()) {
            if (c->kind() == engine::DisplayObject::Kind::Text && static_cast<engine::Text&>(*c).text() == s)
                return static_cast<engine::Text*>(c.get());
            if (c->kind() == engine::DisplayObject::Kind::Group) {
                if (auto* t = findText(static_cast<engine::Group&>(*c), s)) return t;
            }
        }
        return nullptr;
    }
    void tapText(const std::string& s) {
        auto* t = findText(stage.root(), s);
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_NE(t, nullptr) << s;
        auto b = t->contentBounds();
        tap({b.x + b.w / 2, b.y + b.h / 2});
    }
    // Order matters: members are destroyed from the last up, so the app goes before the stage it
    // uses, and the stage before the platform.
    FakePlatform platform;
    engine::Stage stage;
    std::unique_ptr<App> app;
    double now = 0;
};

}  // namespace

TEST_F(Alerts, DimmedAreaSwallowsTapsAndOnlyButtonsClose) {
    int below = 0, yes = 0;
    auto& under = stage.sceneLayer().add<engine::RectShape>(160, 240, 320, 480);
    under.onTap = [&](engine::Point) { return ++below, true; };
    roundedAlert(*app, "提示", "是否要結束程式?", nullptr, [&] { ++yes; });
    tap({5, 5});
    EXPECT_EQ(below, 0);
    EXPECT_NE(findText(stage.root(), "是否要結束程式?"), nullptr);
    tapText("NO");
    EXPECT_EQ(findText(stage.root(), "是否要結束程式?"), nullptr);
    EXPECT_EQ(yes, 0);
}

TEST_F(Alerts, ListBelowAnOpenAlertIgnoresTheWheel) {
    engine::ScrollView::Options o;
    auto& list = stage.sceneLayer().add<engine::ScrollView>(stage.clock(), o);
    list.setScrollHeight(2000);
    roundedAlert(*app, "提示", "是否要結束程式?", nullptr, [] {});
    stage.wheel({160, 240}, 0, -100);
    EXPECT_EQ(list.contentPosition().y, 0);
    tapText("NO");
    // The same wheel step now moves the list, so the 0 above was the alert's doing and not a list
    // that cannot scroll.
    stage.wheel({160, 240}, 0, -100);
    EXPECT_EQ(list.contentPosition().y, -100);
}

TEST_F(Alerts, YesClosesTheAlertBeforeItsAction) {
    // Starts as true so that the test also fails when the action never runs.
    bool openDuringAction = true;
    roundedAlert(*app, "提示", "是否要結束測驗?", nullptr,
                 [&] { openDuringAction = findText(stage.root(), "是否要結束測驗?") != nullptr; });
    tapText("YES");
    EXPECT_FALSE(openDuringAction);
}

TEST_F(Alerts, AlertWithoutGroupOutlivesASceneChange) {
    struct Empty : engine::Scene {};
    stage.scenes().registerScene("a", [] { return std::make_unique<Empty>(); });
    stage.scenes().registerScene("b", [] { return std::make_unique<Empty>(); });
    stage.scenes().gotoScene("a");
    stage.settle();
    roundedAlert(*app, "提示", "留下來", nullptr, nullptr);
    // Given the view of scene "a", this one goes with that scene; the one above has no group and
    // stays.
    roundedAlert(*app, "提示", "跟著畫面", stage.scenes().currentView(), nullptr);
    stage.scenes().gotoScene("b");
    stage.settle();
    EXPECT_NE(findText(stage.root(), "留下來"), nullptr);
    EXPECT_EQ(findText(stage.root(), "跟著畫面"), nullptr);
}

TEST_F(Alerts, LongMessageShrinksInHalfSteps) {
    roundedAlert(*app, "提示", "一\n二\n三", nullptr, nullptr);  // 3 lines x 1.2 x 15 = 54 tall
    auto* m = findText(stage.root(), "一\n二\n三");
    ASSERT_NE(m, nullptr);
    // 40 / 3.6 = 11.1, so the first size at or below it in steps of 0.5 is 11.
    EXPECT_DOUBLE_EQ(m->style().size, 11);
    // At size 5 thirty lines would still be 180 tall, far above 40, so 5 is the smallest size
    // allowed and not a fit.
    roundedAlert(*app, "提示", std::string(30, '\n'), nullptr, nullptr);
    EXPECT_DOUBLE_EQ(findText(stage.root(), std::string(30, '\n'))->style().size, 5);
}

TEST_F(Alerts, ToastFadesOnItsOwnAndIsGoneAfterItsTime) {
    alert2(*app, "目前沒有紀錄");
    advance(500);
    alert2(*app, "已經是最後一題了");
    auto* first = findText(stage.root(), "目前沒有紀錄");
    ASSERT_NE(first, nullptr);
    EXPECT_LT(first->parent()->alpha, 1);
    EXPECT_EQ(findText(stage.root(), "已經是最後一題了")->parent()->alpha, 1);
    // After this the first toast is about 1300 ms old and the second 800, so a toast lasts longer
    // than 800 ms and at most about 1300.
    advance(800);
    EXPECT_EQ(findText(stage.root(), "目前沒有紀錄"), nullptr);
    EXPECT_NE(findText(stage.root(), "已經是最後一題了"), nullptr);
    advance(500);
    EXPECT_EQ(findText(stage.root(), "已經是最後一題了"), nullptr);
}

TEST_F(Alerts, HintFadesInAndOnlyOneIsTracked) {
    auto& row = stage.sceneLayer().add<engine::Group>();
    alert3(*app, std::nullopt);  // nothing tracked: nothing happens
    alert3(*app, "測驗加入愛心的題目", &row);
    auto* hint = findText(row, "測驗加入愛心的題目");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->parent()->alpha, 0);
    EXPECT_EQ(hint->x, 160);
    advance(450);
    EXPECT_EQ(findText(row, "測驗加入愛心的題目")->parent()->alpha, 1);
    // Called without a text, alert3() takes away the hint shown before; at the top of the test
    // there was none to take.
    alert3(*app, std::nullopt);
    stage.settle();
    EXPECT_EQ(findText(row, "測驗加入愛心的題目"), nullptr);
}
