// The window's accessibility bridge: the stage's interface mirrors the accessible tree, and
// after a painted frame only what changed is sent, only while an assistive technology listens.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "accessibility.h"
#include "app_window.h"
#include "widgets/button.h"

namespace {

// Global because the update handler is a plain function that cannot carry the fixture with it. The
// tests compare the whole list, so order and extra entries count.
std::vector<std::string> gEvents;

void record(QAccessibleEvent* e) {
    QAccessibleInterface* iface = e->accessibleInterface();
    // The name is read when the event arrives, so a rename is recorded under the new name. An
    // event without an interface is recorded as "?".
    std::string name = iface ? iface->text(QAccessible::Name).toStdString() : "?";
    switch (e->type()) {
        case QAccessible::ObjectCreated: gEvents.push_back("created " + name); break;
        case QAccessible::ObjectDestroyed: gEvents.push_back("removed " + name); break;
        case QAccessible::NameChanged: gEvents.push_back("name " + name); break;
        case QAccessible::StateChanged: gEvents.push_back("state " + name); break;
        case QAccessible::Focus: gEvents.push_back("focus " + name); break;
        case QAccessible::ObjectReorder: gEvents.push_back("reorder " + name); break;
        default: break;  // the window's own events
    }
}

// Turned on or off, then let the bus answer: the platform reports it asynchronously.
bool listening(bool on) {
    QAccessible::setActive(on);
    // Polls up to 100 times at 20 ms, about two seconds, and the final comparison tells the caller
    // whether the switch took effect.
    for (int i = 0; i < 100 && QAccessible::isActive() != on; ++i) QTest::qWait(20);
    return QAccessible::isActive() == on;
}

struct Bridge : testing::Test {
    // Declared before the window, whose configuration uses its path: members are built in this
    // order and destroyed in reverse, so the directory outlives the window.
    QTemporaryDir docs;
    vornicqt::AppWindow w{vornicqt::QtPlatformConfig{docs.path(), VORNIC_RESOURCES, "Win", {}, 1000}};

    void SetUp() override {
        gEvents.clear();
        QAccessible::installUpdateHandler(record);
        w.window.resize(320, 480);
        w.window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
    }
    // Runs before the fixture's members are destroyed, so events from the window's own destruction
    // are not recorded.
    void TearDown() override { QAccessible::installUpdateHandler(nullptr); }
    // A frame that paints, and the moment after it when the bridge looks again.
    void frame() {
        // Marked dirty so that the frame paints even when the test changed nothing; the wait then
        // lets the event loop run.
        w.stage.markDirty();
        w.window.wake();
        w.window.update();
        QTest::qWait(60);
    }
    QAccessibleInterface* stageInterface() { return QAccessible::queryAccessibleInterface(&w.window); }
    engine::Button& button(const std::string& label, double y) {
        // The scene layer keeps the button and the caller gets a reference. Tests pass different y
        // values so that the buttons do not overlap.
        return w.stage.sceneLayer().add<engine::Button>(
            engine::Button::Options{.x = 160, .y = y, .width = 100, .height = 30, .label = label});
    }
};

TEST_F(Bridge, TheWindowsInterfaceHoldsTheTreeWithRolesNamesAndStates) {
    ASSERT_TRUE(listening(true));
    auto& ok = button("好", 100);
    auto& box = button("記得", 200);
    // Still a Button object, but given another role: the interface must report the role from the
    // accessibility data, not from the widget's class.
    engine::label(box, engine::Role::CheckBox);
    box.accessibility().checked = true;
    frame();
    QAccessibleInterface* s = stageInterface();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->childCount(), 2);
    QAccessibleInterface* first = s->child(0);
    QAccessibleInterface* second = s->child(1);
    EXPECT_EQ(first->text(QAccessible::Name), "好");
    EXPECT_EQ(first->role(), QAccessible::Button);
    EXPECT_EQ(second->role(), QAccessible::CheckBox);
    EXPECT_TRUE(second->state().checked);
    EXPECT_EQ(first->parent(), s);
    EXPECT_EQ(s->indexOfChild(second), 1);
    // A press is a tap on the control.
    int pressed = 0;
    ok.onRelease = [&](const engine::TouchEvent&) { ++pressed; };
    auto* actions = first->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Checked without a wait, so the press must reach onRelease before doAction returns.
    EXPECT_EQ(pressed, 1);
}

TEST_F(Bridge, OnlyWhatChangedIsSentAndNeverAReorder) {
    ASSERT_TRUE(listening(true));
    auto& ok = button("好", 100);
    frame();
    stageInterface()->childCount();  // a reader looks
    // Lets the bridge take in the new button and the reader's look. What this sends is cleared, so
    // the next frame starts from a known state and must stay silent.
    frame();
    gEvents.clear();
    frame();
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(gEvents.empty()) << gEvents.front();

    ok.setLabel("確定");
    frame();
    // Comparing the full list also proves that no reorder was sent along with the name.
    EXPECT_EQ(gEvents, std::vector<std::string>{"name 確定"});

    gEvents.clear();
    engine::label(ok, engine::Role::CheckBox);
    // Role and checked mark change together within one frame, and a single state event is expected
    // for both.
    ok.accessibility().checked = true;
    frame();
    EXPECT_EQ(gEvents, std::vector<std::string>{"state 確定"});

    gEvents.clear();
    button("新的", 300);
    frame();
    EXPECT_EQ(gEvents, std::vector<std::string>{"created 新的"});

    gEvents.clear();
    engine::setAccessibleFocus(w.stage, &ok);
    frame();
    // Gaining focus changes the state as well, and the state event must come before the focus
    // event.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"state 確定", "focus 確定"}));

    gEvents.clear();
    ok.removeSelf();
    // Settles the stage after the removal and before the frame in which the bridge compares the
    // trees. The expected entry shows that the removed control's name can still be read when the
    // event is sent.
    w.stage.settle();
    frame();
    EXPECT_EQ(gEvents, std::vector<std::string>{"removed 確定"});
}

TEST_F(Bridge, NothingIsSentWhileNoAssistiveTechnologyListens) {
    // Run without an accessibility bus: nothing listens.
    ASSERT_FALSE(QAccessible::isActive());
    // Repeats changes that do send events in the test above, a rename and a new control, so an
    // empty list here comes from the missing listener and not from a lack of changes.
    auto& ok = button("好", 100);
    frame();
    ok.setLabel("確定");
    button("新的", 300);
    frame();
    EXPECT_TRUE(gEvents.empty()) << gEvents.front();
}

}  // namespace
