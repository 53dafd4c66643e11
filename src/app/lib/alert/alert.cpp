/*
 * Builds the confirmation, toast and hint boxes, each as a group of its own that is later removed
 * through a handle, because the group may already be gone when a callback or key answer arrives. A
 * confirmation is also recorded in app.keyAlerts, so that a key can run the same action as its
 * "YES" button. Closing by button leaves that record behind; the next opening and the next key
 * answer both drop records whose group is gone before they read the list. A toast removes itself
 * when its fade ends, while a hint waits for a call without text.
 */
#include "alert.h"

#include "accessibility.h"
#include "lib/colours/contrast.h"
#include "lib/colours/dark_frame.h"
#include "widgets/button.h"

namespace app {

namespace {

constexpr double kPanelW = 270;
constexpr double kPanelH = 176;
const engine::Color kDarkPanel = engine::Color::rgb255(29, 39, 52);
const engine::Color kClear{0, 0, 0, 0};
// The labels are short, bold and 16 units tall.
constexpr double kButtonContrast = 3.0;

// A pill button that runs its action on release.
void pillButton(engine::Group& parent, const std::string& label, double x, double y, engine::Color fill,
                std::function<void()> onRelease) {
    engine::Color white{1, 1, 1, 1};
    auto& b = parent.add<engine::Button>(engine::Button::Options{.x = x,
                                                                 .y = y,
                                                                 .width = 108,
                                                                 .height = 36,
                                                                 .label = label,
                                                                 .labelStyle = {engine::Font::SystemBold, 16},
                                                                 .shape = engine::Button::Shape::RoundedRect,
                                                                 .cornerRadius = 18,
                                                                 .normal = {fill, kClear, white, ""},
                                                                 .pressed = {fill.scaled(0.8), kClear, white, ""}});
    b.name = "button:" + label;
    b.onRelease = [onRelease](const engine::TouchEvent&) { onRelease(); };
}

}  // namespace

// The cap on steps ends the loop even for a message that never fits: from size 15, twenty steps of
// 0.5 stop at 5, and the text may then still be taller than 40.
void fitMessage(engine::Text& message) {
    for (int i = 0; i < 20 && message.contentHeight() > 40; ++i) message.setFontSize(message.style().size - 0.5);
}

void roundedAlert(App& app, const std::string& title, const std::string& message, engine::Group* group,
                  std::function<void()> onYes) {
    // The line break keeps title and message apart, so "AB" with "C" and "A" with "BC" give
    // different kinds.
    std::string kind = title + "\n" + message;
    // Without this, the record of an alert closed by its button would still match below and the
    // same question could not open again.
    std::erase_if(app.keyAlerts, [](const App::KeyAlert& a) { return !a.alert; });
    // A second back key or end control while the question is up asks nothing new.
    for (const auto& open : app.keyAlerts) {
        if (open.kind == kind) return;
    }
    const Globals& g = app.g;
    bool light = g.isLightMode();
    engine::Group& parent = group ? *group : app.stage.overlayLayer();
    auto& alert = parent.add<engine::Group>();
    alert.name = "roundedAlert";
    // Nothing below the alert takes touches or the wheel until it closes.
    alert.setModal(true);
    engine::label(alert, engine::Role::Dialog, title);

    // The dimmed layer takes every touch and does nothing with it.
    auto& dim = alert.add<engine::RectShape>(160, 240, engine::Stage::kWidth, engine::Stage::kHeight);
    dim.fill = {0, 0, 0, 0.6};
    dim.onTouch = [](const engine::TouchEvent&) { return true; };
    engine::hideFromReaders(dim);

    auto& panel = alert.add<engine::Image>("lib/alert/alertRect.png", 160, 240, kPanelW, kPanelH);
    if (!light) panel.tint = kDarkPanel;
    panel.onTouch = [](const engine::TouchEvent&) { return true; };
    engine::hideFromReaders(panel);

    // Ink is the opposite grey of the background: a mainBgColor of 1 gives 0, black, and 0 gives
    // 1, white.
    engine::Color ink = engine::Color::grey(1 - g.mainBgColor);
    // The panel is centred on 240, so its top is 240 - 88 = 152; the title then sits at 182, the
    // message at 232 and the buttons at 294.
    double top = 240 - kPanelH / 2;
    auto& t = alert.add<engine::Text>(title, 160, top + 30, engine::TextStyle{engine::Font::SystemBold, 18});
    t.color = ink;
    auto& m = alert.add<engine::Text>(message, 160, top + 80, engine::TextStyle{engine::Font::System, 15});
    m.color = ink;
    m.align = engine::Align::Center;
    fitMessage(m);

    // The white labels keep their colour; a light theme colour gets a deeper shade of itself
    // under them, as much as they need to read.
    engine::Color buttonFill = light ? g.theme() : kDarkTopBar.scaled(1.2);
    buttonFill = buttonFill.scaled(1 - darkeningForWhite(buttonFill, kButtonContrast));
    engine::Handle<engine::Group> self(&alert);
    double by = top + kPanelH - 34;
    pillButton(alert, "NO", 160 - 64, by, buttonFill, [self] {
        if (auto* a = self.get()) a->removeSelf();
    });
    auto yes = [self, onYes] {
        // Closed first, so that an action that changes scene never leaves the alert behind.
        if (auto* a = self.get()) a->removeSelf();
        // A caller may pass no action; calling an empty std::function would throw.
        if (onYes) onYes();
    };
    pillButton(alert, "YES", 160 + 64, by, buttonFill, yes);
    // The keys give the same answer as the button (lib/keys).
    app.keyAlerts.push_back({self, yes, std::move(kind)});
}

bool answerNewestAlert(App& app, bool yes) {
    auto& alerts = app.keyAlerts;
    std::erase_if(alerts, [](const App::KeyAlert& a) { return !a.alert; });
    if (alerts.empty()) return false;
    // Copied out and popped before the action runs: the action may open another alert, which
    // changes this same vector and would leave a reference into it dangling.
    App::KeyAlert top = alerts.back();
    alerts.pop_back();
    if (yes) {
        // The stored action closes the alert itself, so only the "NO" branch has to remove the
        // group here.
        if (top.yes) top.yes();
    } else if (auto* a = top.alert.get()) {
        a->removeSelf();
    }
    return true;
}

void alert2(App& app, const std::string& message) {
    auto& toast = app.stage.overlayLayer().add<engine::Group>();
    toast.name = "toast";
    auto& text = toast.add<engine::Text>(message, 160, 240, engine::TextStyle{engine::Font::SerifBold, 17});
    text.color = {1, 1, 1, 1};
    // The box is sized from the measured text, so the text is created first and has to be raised
    // above the box afterwards.
    auto& box = toast.add<engine::RoundedRect>(160, 240, text.contentWidth() + 28, text.contentHeight() + 16, 8);
    box.fill = {0.1, 0.1, 0.12, 0.82};
    toast.toFront(text);
    engine::Handle<engine::Group> self(&toast);
    // The toast holds for 200 ms and fades over the next 1000, so it is removed about 1.2 seconds
    // after it appears.
    app.stage.clock().transition(toast, {.alpha = 0.0,
                                         .timeMs = 1000,
                                         .delayMs = 200,
                                         .easing = engine::easing::inQuad,
                                         .onComplete = [self] {
                                             if (auto* t = self.get()) t->removeSelf();
                                         }});
}

void alert3(App& app, const std::optional<std::string>& text, engine::Group* group, double x) {
    if (!text) {
        if (auto* hint = app.currentHint.get()) hint->removeSelf();
        app.currentHint.reset();
        return;
    }
    // With text but no group nothing is drawn, and a hint already showing stays tracked.
    if (!group) return;
    auto& hint = group->add<engine::Group>();
    hint.name = "hint";
    auto& label = hint.add<engine::Text>(*text, x, 14, engine::TextStyle{engine::Font::System, 13});
    label.color = engine::Color::grey(0.25);
    auto& box = hint.add<engine::RoundedRect>(x, 14, label.contentWidth() + 18, label.contentHeight() + 8, 6);
    box.fill = {1, 1, 1, 1};
    box.stroke = engine::Color::grey(0.8);
    box.strokeWidth = 0.5;
    hint.toFront(label);
    // Starts invisible and begins to appear only after 200 ms, so a hint cleared before then is
    // never seen.
    hint.alpha = 0;
    app.currentHint = engine::Handle<engine::Group>(&hint);
    app.stage.clock().transition(hint, {.alpha = 1.0, .timeMs = 200, .delayMs = 200, .easing = engine::easing::inQuad});
}

}  // namespace app
