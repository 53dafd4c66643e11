/*
 * Lets a driver script dump, check and activate what a screen reader would find on the stage. A
 * parser packs the script's argument into Args, queryOf unpacks it into a Query, and a depth-first
 * search tests that against a tree read afresh from the stage. No tree is kept between commands,
 * so each sees the stage as the one before left it. An expectation that does not hold prints the
 * whole tree to stderr along with its error.
 */
#include "accessible_commands.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

#include "accessibility.h"
#include "driver.h"
#include "driver_args.h"

namespace vornicqt {

using Args = DriverCommand::Args;
using engine::AccessibleNode;

namespace {

// Role names as scripts write them: "radio-button" for "radio button".
std::string scriptRole(engine::Role r) {
    std::string s = engine::roleName(r);
    for (char& c : s)
        if (c == ' ') c = '-';
    return s;
}

// The length is passed along, so a zero byte inside the string does not cut it short.
QString q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Empty descriptions, states and children are left out, so a missing key means there are none.
// Roles take the hyphenated form, so a role read in a dump can be typed into a query as it stands.
QJsonObject toJson(const AccessibleNode& n) {
    QJsonObject o;
    o["role"] = q(scriptRole(n.role));
    o["name"] = q(n.name);
    if (!n.description.empty()) o["description"] = q(n.description);
    QJsonArray states;
    if (n.states.checked) states.append("checked");
    if (n.states.disabled) states.append("disabled");
    if (n.states.focused) states.append("focused");
    if (n.states.selected) states.append("selected");
    if (n.states.offscreen) states.append("offscreen");
    if (!states.isEmpty()) o["states"] = states;
    o["bounds"] = QJsonArray{n.bounds.x, n.bounds.y, n.bounds.w, n.bounds.h};
    if (!n.children.empty()) {
        QJsonArray kids;
        for (const auto& c : n.children) kids.append(toJson(c));
        o["children"] = kids;
    }
    return o;
}

// "ROLE NAME [| STATE ...]": a state may be written "not-STATE".
struct Query {
    // "*" stands for any role; otherwise the hyphenated form, compared in full.
    std::string role;
    std::string name;
    std::vector<std::string> states;
    bool contains = false;  // the name contains NAME
};

// Only the last " | " splits off the states, so a name may hold a bar when states follow it:
// "button A | B | focused" gives the role "button", the name "A | B" and the states "focused". An
// argument without a blank has no name and is refused, which makes the driver show the usage line.
std::optional<Args> roleAndName(const std::string& arg) {
    auto sp = arg.find(' ');
    if (sp == std::string::npos) return std::nullopt;
    Args a;
    a.text = driverargs::trimmed(arg.substr(0, sp));
    std::string rest = arg.substr(sp + 1);
    auto bar = rest.rfind(" | ");
    if (bar != std::string::npos) {
        a.second = driverargs::trimmed(rest.substr(bar + 3));
        rest = rest.substr(0, bar);
    }
    // The name goes in `to` no further: kept in text after a tab.
    a.text += '\t' + driverargs::trimmed(rest);
    return a;
}

// Undoes the packing done by roleAndName: the role runs up to the first tab, the name is all that
// follows it.
Query queryOf(const Args& a, bool contains) {
    Query qy;
    auto tab = a.text.find('\t');
    qy.role = a.text.substr(0, tab);
    qy.name = tab == std::string::npos ? "" : a.text.substr(tab + 1);
    qy.states = driverargs::words(a.second);
    qy.contains = contains;
    return qy;
}

// An unknown word is simply false here; knownState is what tells a typo from a state that is not
// set.
bool hasState(const AccessibleNode& n, const std::string& s) {
    if (s == "checked") return n.states.checked;
    if (s == "disabled") return n.states.disabled;
    if (s == "focused") return n.states.focused;
    if (s == "selected") return n.states.selected;
    if (s == "offscreen") return n.states.offscreen;
    return false;
}

bool knownState(const std::string& s) {
    std::string base = s.rfind("not-", 0) == 0 ? s.substr(4) : s;
    return base == "checked" || base == "disabled" || base == "focused" || base == "selected" || base == "offscreen";
}

// All listed states must hold. A state fails when its value equals the negation flag:
// "not-disabled" on a disabled node compares true with true and is refused, while on an enabled
// node it compares false with true and passes.
bool matches(const AccessibleNode& n, const Query& qy) {
    if (qy.role != "*" && scriptRole(n.role) != qy.role) return false;
    if (qy.contains ? n.name.find(qy.name) == std::string::npos : n.name != qy.name) return false;
    for (const auto& s : qy.states) {
        bool negated = s.rfind("not-", 0) == 0;
        if (hasState(n, negated ? s.substr(4) : s) == negated) return false;
    }
    return true;
}

// A parent is tried before its children and the first match wins. The result points into the tree
// passed in, so that tree must outlive it.
const AccessibleNode* find(const AccessibleNode& n, const Query& qy) {
    if (matches(n, qy)) return &n;
    for (const auto& c : n.children)
        if (auto* f = find(c, qy)) return f;
    return nullptr;
}

void print(const AccessibleNode& n, int depth) {
    std::fprintf(stderr, "%*s%s\n", 2 * depth + 2, "", engine::describeNode(n).c_str());
    for (const auto& c : n.children) print(c, depth + 1);
}

}  // namespace

struct AccessibleCommandActions {
    // Needs a launched app. The table below asks for one in every entry, so stage_ is set by the
    // time an action runs.
    static engine::Stage& stage(Driver& d) { return *d.stage_; }

    // Reads the tree again for the printout, and returns false so that a caller can return this
    // call directly.
    static bool fail(Driver& d, std::string& error, std::string what) {
        std::fprintf(stderr, "accessible tree:\n");
        print(engine::accessibleTree(stage(d)), 0);
        error = std::move(what);
        return false;
    }

    static bool dump(Driver& d, const Args& a, std::string& error) {
        QFile f(q(a.text));
        if (!f.open(QIODevice::WriteOnly)) {
            error = "cannot write " + a.text;
            return false;
        }
        f.write(QJsonDocument(toJson(engine::accessibleTree(stage(d)))).toJson());
        return true;
    }

    static bool expect(Driver& d, const Args& a, std::string& error, bool present, bool contains) {
        Query qy = queryOf(a, contains);
        // Checked before the search: a misspelt "focussed" would match no node, and
        // expect-a11y-not would then pass for the wrong reason.
        for (const auto& s : qy.states) {
            if (!knownState(s)) {
                error = "unknown state " + s;
                return false;
            }
        }
        // The temporary tree dies at the end of this statement, so only the comparison with null
        // may be kept, not the pointer.
        bool found = find(engine::accessibleTree(stage(d)), qy) != nullptr;
        if (found == present) return true;
        std::string what = qy.role + " \"" + qy.name + "\"" + (qy.states.empty() ? "" : " | " + a.second);
        return fail(d, error, present ? "no accessible " + what : "an accessible " + what + " is there");
    }

    static bool activate(Driver& d, const Args& a, std::string& error) {
        Query qy = queryOf(a, false);
        // Held in a local because n points into it until the activation is done.
        auto tree = engine::accessibleTree(stage(d));
        const AccessibleNode* n = find(tree, qy);
        if (!n || !n->alive()) return fail(d, error, "no accessible " + qy.role + " \"" + qy.name + "\" to activate");
        if (!engine::activateAccessible(stage(d), const_cast<engine::DisplayObject&>(*n->object))) {
            return fail(d, error, "the accessible " + qy.role + " \"" + qy.name + "\" could not be activated");
        }
        // One frame runs, so that the next command sees the stage after a tick.
        d.frame();
        return true;
    }

    static bool targets(Driver& d, const Args&, std::string& error) {
        // Sizes are taken from the tree's nodes; the list holds a line for each control that
        // fails, and an empty list is a pass.
        auto small = engine::smallControls(engine::accessibleTree(stage(d)), 24);
        if (small.empty()) return true;
        std::string list;
        for (const auto& m : small) list += "\n  " + m;
        return fail(d, error, "controls smaller than 24 x 24:" + list);
    }

    static bool named(Driver& d, const Args&, std::string& error) {
        auto missing = engine::unnamedControls(engine::accessibleTree(stage(d)));
        if (missing.empty()) return true;
        std::string list;
        for (const auto& m : missing) list += "\n  " + m;
        return fail(d, error, "controls without a name:" + list);
    }
};

const std::vector<DriverCommand>& accessibleCommands() {
    using A = AccessibleCommandActions;
    // The two flags given to expect are present and contains: expect-a11y-not passes false, false,
    // so it fails only on a node whose whole name matches.
    static const std::vector<DriverCommand> table = {
        {"a11y-dump", "a11y-dump FILE.json", true,
         [](const std::string& arg) -> std::optional<Args> {
             Args a;
             a.text = driverargs::trimmed(arg);
             if (a.text.empty()) return std::nullopt;
             return a;
         },
         A::dump},
        {"expect-a11y", "expect-a11y ROLE NAME [| STATE not-STATE ...]", true, roleAndName,
         [](Driver& d, const Args& a, std::string& e) { return A::expect(d, a, e, true, false); }},
        {"expect-a11y-has", "expect-a11y-has ROLE TEXT [| STATE not-STATE ...]", true, roleAndName,
         [](Driver& d, const Args& a, std::string& e) { return A::expect(d, a, e, true, true); }},
        {"expect-a11y-not", "expect-a11y-not ROLE NAME [| STATE not-STATE ...]", true, roleAndName,
         [](Driver& d, const Args& a, std::string& e) { return A::expect(d, a, e, false, false); }},
        {"expect-a11y-named", "expect-a11y-named", true, [](const std::string&) -> std::optional<Args> { return Args{}; },
         A::named},
        {"expect-a11y-targets", "expect-a11y-targets", true, [](const std::string&) -> std::optional<Args> { return Args{}; },
         A::targets},
        {"a11y-activate", "a11y-activate ROLE NAME [| STATE ...]", true, roleAndName, A::activate},
    };
    return table;
}

}  // namespace vornicqt
