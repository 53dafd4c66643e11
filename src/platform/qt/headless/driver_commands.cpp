/*
 * Holds the driver's vocabulary: for each command a name, a usage line, a parser and an action.
 * The driver looks a command up by name, lets the parser turn its argument into Args or refuse it,
 * launches the app if the entry asks for it, and then calls the action. Actions either work the
 * app through touches, keys and native controls, or compare the stage and the platform's recorder
 * with what the script expects. An action that changes something outside a frame settles the
 * stage, so the next command reads a finished state.
 */
#include "driver_commands.h"

#include <QString>
#include <algorithm>
#include <cctype>
#include <cmath>

#include "accessible_commands.h"
#include "driver.h"
#include "driver_args.h"
#include "visible_tree.h"

namespace vornicqt {

namespace args = driverargs;
using Args = DriverCommand::Args;

namespace {

std::optional<Args> none(const std::string&) { return Args{}; }

// Keeps the blanks around the text, which count when it is typed into a text box or compared with
// one.
std::optional<Args> raw(const std::string& arg) {
    Args a;
    a.text = arg;
    return a;
}

std::optional<Args> text(const std::string& arg) {
    Args a;
    a.text = args::trimmed(arg);
    return a;
}

// Refuses a negative time, so the virtual clock is not asked to run backwards.
std::optional<Args> milliseconds(const std::string& arg) {
    auto ms = args::number(arg);
    if (!ms || *ms < 0) return std::nullopt;
    Args a;
    a.number = *ms;
    return a;
}

// Keeps both readings: "10,20" fills at and is tapped as a point, while "Play" leaves at empty and
// is looked up as a label. A label that itself reads as a point is therefore taken as a point.
std::optional<Args> pointOrText(const std::string& arg) {
    Args a;
    a.text = args::trimmed(arg);
    a.at = args::point(a.text);
    if (a.text.empty()) return std::nullopt;
    return a;
}

// Exactly three words: two points and a time that is not negative. The action reads at without
// testing it, relying on the check here.
std::optional<Args> drag(const std::string& arg) {
    auto w = args::words(arg);
    if (w.size() != 3) return std::nullopt;
    auto from = args::point(w[0]), to = args::point(w[1]);
    auto ms = args::number(w[2]);
    if (!from || !to || !ms || *ms < 0) return std::nullopt;
    Args a;
    a.at = from;
    a.to = *to;
    a.number = *ms;
    return a;
}

// "NAME TEXT": the text is everything after the first blank, as written.
std::optional<Args> nameAndText(const std::string& arg) {
    Args a;
    auto sp = arg.find(' ');
    a.text = args::trimmed(arg.substr(0, sp));
    if (sp != std::string::npos) a.second = arg.substr(sp + 1);
    if (a.text.empty()) return std::nullopt;
    return a;
}

// The box is split off the end, so the text may hold blanks: "New game 10,*,80,24" gives the text
// "New game" and a box whose second value is not checked.
std::optional<Args> textAndBox(const std::string& arg) {
    auto [what, box] = args::splitLast(arg);
    auto pattern = args::boxPattern(box);
    if (what.empty() || !pattern) return std::nullopt;
    Args a;
    a.text = what;
    a.box = *pattern;
    return a;
}

// The keys a script can press, by the names the usage line gives.
std::optional<engine::KeyEvent> keyNamed(const std::string& name) {
    using engine::Key;
    static const std::vector<std::pair<std::string_view, Key>> named{
        {"back", Key::Back},       {"escape", Key::Back},     {"up", Key::Up},         {"down", Key::Down},
        {"left", Key::Left},       {"right", Key::Right},     {"home", Key::Home},     {"end", Key::End},
        {"pageup", Key::PageUp},   {"pagedown", Key::PageDown}, {"enter", Key::Enter}, {"ctrl+plus", Key::ZoomIn},
        {"ctrl+minus", Key::ZoomOut}, {"plus", Key::ZoomIn},         {"minus", Key::ZoomOut}, {"tab", Key::Tab},
        {"space", Key::Space}};
    // Full names are tried first, so "ctrl+plus" is found here and the rules below see only what
    // is left.
    for (const auto& [n, k] : named) {
        if (name == n) return engine::KeyEvent{k};
    }
    if (name == "shift+tab") return engine::KeyEvent{.key = Key::Tab, .shift = true};
    if (name == "shift+space") return engine::KeyEvent{.key = Key::Space, .shift = true};
    // Five characters of "ctrl+" and one letter make six. The letter is stored in upper case, so
    // "ctrl+a" carries 'A'. The casts to unsigned char are needed because isalpha and toupper are
    // undefined for negative values.
    if (name.size() == 6 && name.starts_with("ctrl+") && std::isalpha(static_cast<unsigned char>(name[5]))) {
        return engine::KeyEvent{.key = Key::Char, .ch = static_cast<char>(std::toupper(static_cast<unsigned char>(name[5]))), .ctrl = true};
    }
    if (name.size() == 1) {
        unsigned char c = static_cast<unsigned char>(name[0]);
        // "0" is not among the keys and ends as an unknown key.
        if ((c >= '1' && c <= '9') || std::isalpha(c)) {
            return engine::KeyEvent{Key::Char, true, static_cast<char>(std::toupper(c))};
        }
    }
    return std::nullopt;
}

// Two decimals, for the bounds shown in error messages.
std::string fmt(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

}  // namespace

// The actions reach into the driver; they are its own, kept apart from the running of a script.
struct DriverCommandActions {
    // Runs without a launched app, so a script can lay down documents before the first start; app_
    // is empty then and there is nobody to tell. The error string arrives empty, which is why its
    // being empty serves as the result.
    static bool document(Driver& d, const Args& a, std::string& error) {
        if (!d.platform_->writeDocument(a.text, a.second)) error = "cannot write document " + a.text;
        if (d.app_) d.app_->documentsChangedOutside();
        return error.empty();
    }
    // Only the app and the stage are made anew. The platform object and the virtual clock carry
    // on, so the second start sees the same platform and a later time, as after a real restart.
    static bool relaunch(Driver& d, const Args&, std::string&) {
        d.shutdown();
        d.launch();
        return true;
    }
    // Virtual time passes first, then downloads still running get real time to finish, so a
    // following check sees their results.
    static bool wait(Driver& d, const Args& a, std::string&) {
        d.frames(a.number);
        d.letIoFinish();
        return true;
    }
    static bool tap(Driver& d, const Args& a, std::string& error) {
        // Without a point the text is looked for among the alert's buttons and the visible texts.
        if (!a.at) return d.tapText(a.text, error);
        // Native controls lie above the canvas: a finger on one never reaches the stage.
        if (d.platform_->recorder().tapControl(*a.at)) {
            // The control's callback ran outside a frame, so its effects are settled before the
            // frame that follows.
            d.stage_->settle();
            d.frame();
            return true;
        }
        d.touchAt(*a.at, engine::TouchPhase::Began);
        d.frame();
        d.touchAt(*a.at, engine::TouchPhase::Ended);
        d.frame();
        return true;
    }
    // The time becomes a number of moves, one a frame: 500 ms gives 15, so a drag from 0,0 to
    // 150,0 moves 10 a frame. The last move has f at 1 and lands on the end point, where the
    // finger is lifted in the same frame. At 0 ms the lower limit of 1 still makes one move and
    // keeps the division from being by zero.
    static bool drag(Driver& d, const Args& a, std::string&) {
        engine::Point p1 = *a.at, p2 = a.to;
        d.touchAt(p1, engine::TouchPhase::Began);
        int steps = std::max(1, static_cast<int>(std::round(a.number / engine::Clock::kFrameMs)));
        for (int i = 1; i <= steps; ++i) {
            d.frame();
            double f = static_cast<double>(i) / steps;
            d.touchAt({p1.x + (p2.x - p1.x) * f, p1.y + (p2.y - p1.y) * f}, engine::TouchPhase::Moved);
        }
        d.touchAt(p2, engine::TouchPhase::Ended);
        d.frame();
        return true;
    }
    // Whoever is in front gets the key: an open alert, then a focused text box, then the stage. A
    // key taken by a native control counts as success even when it changes nothing; only an
    // unknown name is an error.
    static bool key(Driver& d, const Args& a, std::string& error) {
        auto k = keyNamed(a.text);
        if (!k) return error = "unknown key \"" + a.text + "\"", false;
        auto& rec = d.platform_->recorder();
        bool textFocused = std::any_of(rec.inputs.begin(), rec.inputs.end(), [](const auto& in) { return in->focused; });
        // As in the window: a native alert takes every key, the back key as its "NO" (or its
        // only button); a focused text box takes every key but the back key.
        if (rec.alert) {
            // Stays at -1 for a key other than back, and then the alert remains open.
            int button = k->key == engine::Key::Back ? engine::alertBackButton(rec.alert->buttons) : -1;
            if (button >= 0) {
                // Cleared before the callback, as in tapText, so that a following alert opened by
                // it survives.
                auto alert = std::move(*rec.alert);
                rec.alert.reset();
                if (alert.onButton) alert.onButton(button);
                d.stage_->settle();
                d.frame();
            }
            return true;
        }
        if (k->key == engine::Key::Tab && textFocused) {
            // Tab leaves the text box for the app's focus ring, as in the window.
            for (auto& in : rec.inputs) {
                if (in->focused && in->owner) in->owner->setFocus(false);
            }
            // Focus has to be gone before the Tab goes on to the stage below.
            d.stage_->settle();
        } else if (k->key != engine::Key::Back && textFocused) {
            return true;
        }
        // A press and a release with a frame after each, so the app can react to the held key
        // before it is let go.
        k->down = true;
        d.stage_->key(*k);
        d.frame();
        k->down = false;
        d.stage_->key(*k);
        d.frame();
        return true;
    }
    // Adds to the end of the first live, focused box that has an owner, and tells the owner as
    // typing would. The whole text goes to the callback at once, not letter by letter.
    static bool type(Driver& d, const Args& a, std::string& error) {
        for (auto& in : d.platform_->recorder().inputs) {
            if (in->alive && in->focused && in->owner) {
                in->text += a.text;
                if (in->owner->onTextChanged) in->owner->onTextChanged(in->text);
                d.stage_->settle();
                return true;
            }
        }
        return error = "no focused text box", false;
    }
    // With part the text may lie anywhere inside a visible one; otherwise the two must be equal.
    // The same search serves expect-not, where wanted is false and a match is the failure.
    static bool expectText(Driver& d, const Args& a, std::string& error, bool wanted, bool part) {
        bool any = false;
        for (const auto& t : visibleTexts(d.stage_->root())) {
            if (part ? t.find(a.text) != std::string::npos : t == a.text) any = true;
        }
        if (any == wanted) return true;
        error = std::string(wanted ? (part ? "expect-has" : "expect") : "expect-not") + " \"" + a.text + "\" failed";
        return false;
    }
    // An object counts by its own name or by its trimmed text. Several may qualify, and one at the
    // right place is enough; the bounds of the others are gathered for the message.
    static bool expectBounds(Driver& d, const Args& a, std::string& error) {
        constexpr double kTolerance = 0.5;
        std::string seen;
        for (const auto& v : visibleObjects(d.stage_->root())) {
            bool named = v.object->name == a.text;
            bool texted = v.object->kind() == engine::DisplayObject::Kind::Text &&
                          trimmed(static_cast<const engine::Text*>(v.object)->text()) == a.text;
            if (!named && !texted) continue;
            const double got[4] = {v.bounds.x, v.bounds.y, v.bounds.w, v.bounds.h};
            bool match = true;
            for (size_t i = 0; i < 4; ++i) {
                // Each given value may be off by half a unit: for an expected 10, 10.4 passes and
                // 10.6 does not. An empty entry, written "*", is skipped.
                if (a.box[i] && std::abs(got[i] - *a.box[i]) > kTolerance) match = false;
            }
            if (match) return true;
            seen += " [" + fmt(got[0]) + "," + fmt(got[1]) + "," + fmt(got[2]) + "," + fmt(got[3]) + "]";
        }
        error = "no visible \"" + a.text + "\" at the expected bounds" + (seen.empty() ? ": none visible" : "; seen" + seen);
        return false;
    }
    static bool expectScene(Driver& d, const Args& a, std::string& error) {
        if (d.stage_->scenes().currentName() == a.text) return true;
        error = "expected scene " + a.text + ", the scene is " + d.stage_->scenes().currentName();
        return false;
    }
    // Part of the address is enough; only the latest one recorded is compared.
    static bool expectUrl(Driver& d, const Args& a, std::string& error) {
        const auto& last = d.platform_->recorder().lastUrl;
        if (last.find(a.text) != std::string::npos) return true;
        error = "last address \"" + last + "\" does not contain \"" + a.text + "\"";
        return false;
    }
    static bool expectQuit(Driver& d, const Args&, std::string& error) {
        if (!d.platform_->recorder().quitRequested) return error = "the app did not quit", false;
        return true;
    }
    static bool expectRatingPrompt(Driver& d, const Args&, std::string& error) {
        if (d.platform_->recorder().ratingPrompts.empty()) return error = "no rating prompt was opened", false;
        return true;
    }
    // Title and message are joined by a blank, so one text may span both: the title "Delete" and
    // the message "Are you sure?" hold "Delete Are". The alert stays open for a later tap or key.
    static bool expectAlert(Driver& d, const Args& a, std::string& error) {
        const auto& alert = d.platform_->recorder().alert;
        if (!alert || (alert->title + " " + alert->message).find(a.text) == std::string::npos) {
            return error = "no native alert with \"" + a.text + "\"", false;
        }
        return true;
    }
    // Looks through every line the recorder holds, not just those since the last command.
    static bool expectLog(Driver& d, const Args& a, std::string& error) {
        for (const auto& l : d.platform_->recorder().logLines) {
            if (l.find(a.text) != std::string::npos) return true;
        }
        return error = "no log line with \"" + a.text + "\"", false;
    }
    // The whole content must be equal. With no text given the document has to exist and be empty;
    // a missing one fails and is shown as <missing>.
    static bool expectDocument(Driver& d, const Args& a, std::string& error) {
        auto got = d.platform_->readDocument(a.text);
        if (got && *got == a.second) return true;
        error = "document " + a.text + " holds \"" + (got ? *got : std::string("<missing>")) + "\", expected \"" +
                a.second + "\"";
        return false;
    }
    static bool expectNoDocument(Driver& d, const Args& a, std::string& error) {
        if (d.platform_->documentExists(a.text)) return error = "document " + a.text + " exists", false;
        return true;
    }
    static bool webLoad(Driver& d, const Args& a, std::string& error) {
        bool ok = a.text == "ok";
        if (!ok && a.text.rfind("fail", 0) != 0) return error = "usage: web-load ok | web-load fail [ERROR]", false;
        // The first four letters are known to be "fail" here, so the cut is in range: "fail timed
        // out" leaves "timed out", and a bare "fail" leaves nothing and falls back to "failed".
        std::string why = ok ? "" : args::trimmed(a.text.substr(4));
        if (!d.platform_->recorder().finishLoad(ok, why.empty() ? "failed" : why)) {
            return error = "no shown web view is loading", false;
        }
        d.stage_->settle();
        return true;
    }
    // Only live, visible boxes count, and the text must be equal, blanks included. What the others
    // hold goes into the message.
    static bool expectInput(Driver& d, const Args& a, std::string& error) {
        std::string seen;
        for (const auto& in : d.platform_->recorder().inputs) {
            if (!in->alive || !in->visible) continue;
            if (in->text == a.text) return true;
            seen += " \"" + in->text + "\"";
        }
        error = "no shown text box holds \"" + a.text + "\"" + (seen.empty() ? "" : "; they hold" + seen);
        return false;
    }
    // Asks the last live web view in the recorder's list, even when it is hidden. Each pair of
    // words shares one test: for "cannot-go-back" the right side is false, so the state holds when
    // canGoBack() is false too.
    static bool expectWeb(Driver& d, const Args& a, std::string& error) {
        const Recorder::WebView* top = nullptr;
        for (const auto& w : d.platform_->recorder().webViews) {
            if (w->alive) top = w.get();
        }
        if (!top) return error = "no web view", false;
        bool holds;
        if (a.text == "shown" || a.text == "hidden") {
            holds = top->visible == (a.text == "shown");
        } else if (a.text == "can-go-back" || a.text == "cannot-go-back") {
            holds = top->canGoBack() == (a.text == "can-go-back");
        } else if (a.text == "can-go-forward" || a.text == "cannot-go-forward") {
            holds = top->canGoForward() == (a.text == "can-go-forward");
        } else {
            return error = "expect-web shown|hidden|can-go-back|cannot-go-back|can-go-forward|cannot-go-forward", false;
        }
        if (!holds) error = "the web view is not " + a.text;
        return holds;
    }
    static bool chooseFile(Driver& d, const Args& a, std::string&) {
        // Sets the recorder's answer ahead of time, so this has to come before the step that opens
        // the file chooser.
        d.platform_->recorder().fileToChoose = a.text;
        return true;
    }
    static bool expectSavedFile(Driver& d, const Args& a, std::string& error) {
        const auto& saved = d.platform_->recorder().savedFiles;
        // Goes from the end of the list, and the first name that contains the text decides. After
        // "a-report" and "b-report", asking for "report" checks the content of "b-report" alone,
        // and a mismatch there fails without looking at the older file. With no content given the
        // name is enough.
        for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
            if (it->first.find(a.text) == std::string::npos) continue;
            if (a.second.empty() || it->second.find(a.second) != std::string::npos) return true;
            return error = "the file " + it->first + " does not hold \"" + a.second + "\"", false;
        }
        return error = "no file named like \"" + a.text + "\" was saved", false;
    }
    static bool shot(Driver& d, const Args& a, std::string&) {
        d.shot(QString::fromStdString(a.text));
        return true;
    }
    static bool dump(Driver& d, const Args& a, std::string&) {
        d.dump(QString::fromStdString(a.text));
        return true;
    }
};

const std::vector<DriverCommand>& driverCommands() {
    using A = DriverCommandActions;
    // The flag after the usage line says whether the app must be running. Every action that reads
    // stage_ without a test needs it true. It is false for document and choose-file, which can
    // prepare the platform before the start, and for relaunch, which launches by itself and would
    // otherwise start a fresh app twice.
    static const std::vector<DriverCommand> table = {
        {"wait", "wait MS", true, milliseconds, A::wait},
        {"tap", "tap TEXT | tap X,Y", true, pointOrText, A::tap},
        {"drag", "drag X1,Y1 X2,Y2 MS", true, drag, A::drag},
        {"key", "key NAME (back, up, down, left, right, home, end, pageup, pagedown, enter, ctrl+plus, ctrl+minus, 1-9, a-z)", true, text, A::key},
        {"type", "type TEXT", true, raw, A::type},
        {"expect", "expect TEXT", true, text,
         [](Driver& d, const Args& a, std::string& e) { return A::expectText(d, a, e, true, false); }},
        {"expect-not", "expect-not TEXT", true, text,
         [](Driver& d, const Args& a, std::string& e) { return A::expectText(d, a, e, false, false); }},
        {"expect-has", "expect-has TEXT", true, text,
         [](Driver& d, const Args& a, std::string& e) { return A::expectText(d, a, e, true, true); }},
        {"expect-bounds", "expect-bounds TEXT|NAME X,Y,W,H (any of them * )", true, textAndBox, A::expectBounds},
        {"expect-scene", "expect-scene NAME", true, text, A::expectScene},
        {"expect-url", "expect-url TEXT", true, text, A::expectUrl},
        {"expect-quit", "expect-quit", true, none, A::expectQuit},
        {"expect-rating-prompt", "expect-rating-prompt", true, none, A::expectRatingPrompt},
        {"expect-alert", "expect-alert TEXT", true, text, A::expectAlert},
        {"expect-log", "expect-log TEXT", true, text, A::expectLog},
        {"expect-document", "expect-document NAME TEXT", true, nameAndText, A::expectDocument},
        {"expect-no-document", "expect-no-document NAME", true, text, A::expectNoDocument},
        {"expect-input", "expect-input TEXT", true, raw, A::expectInput},
        {"expect-web", "expect-web STATE", true, text, A::expectWeb},
        {"web-load", "web-load ok | web-load fail [ERROR]", true, text, A::webLoad},
        {"document", "document NAME TEXT", false, nameAndText, A::document},
        {"relaunch", "relaunch", false, none, A::relaunch},
        {"choose-file", "choose-file TEXT", false, raw, A::chooseFile},
        {"expect-saved-file", "expect-saved-file NAME [TEXT]", true, nameAndText, A::expectSavedFile},
        {"shot", "shot FILE.png", true, text, A::shot},
        {"dump", "dump FILE.json", true, text, A::dump},
    };
    return table;
}

// The driver's own commands are searched first, so they would win over an accessible command of
// the same name. Both tables are static, so the pointer stays good for the rest of the run; null
// means an unknown name.
const DriverCommand* findDriverCommand(std::string_view name) {
    for (const auto& c : driverCommands()) {
        if (c.name == name) return &c;
    }
    for (const auto& c : accessibleCommands()) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

}  // namespace vornicqt
