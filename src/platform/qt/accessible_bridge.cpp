/*
 * Flattens the stage's accessible tree into a map keyed by display object and compares each new
 * map with the last, so that an interface the reader already holds is kept while its node stays.
 * The event filter queues a refresh, which builds a new snapshot or, when nobody listens, drops
 * the old one. A query that finds no snapshot builds one itself, without events. Node interfaces
 * are made on first request and handed to Qt's registry, so they are also removed through that
 * registry.
 */
#include "accessible_bridge.h"

#include <QEvent>
#include <QTimer>
#include <map>

#include "accessible_interfaces.h"
#include "stage_widget.h"

namespace vornicqt {

namespace {

// Qt's factory receives just a QObject, so this map leads from the widget to its bridge. An entry
// lives from the bridge's constructor to its destructor.
std::map<QObject*, AccessibleBridge*>& bridges() {
    static std::map<QObject*, AccessibleBridge*> all;
    return all;
}

// For an object without a bridge the null result lets Qt go on to its other factories.
QAccessibleInterface* stageFactory(const QString&, QObject* object) {
    auto* bridge = AccessibleBridge::of(object);
    return bridge ? new StageInterface(&bridge->widget(), *bridge) : nullptr;
}

// Neither owner sorting before the other means one shared control block, a test that still works
// after both have expired. Comparing addresses would not be enough: a new display object can be
// allocated where a deleted one was.
bool sameObject(const std::weak_ptr<int>& a, const std::weak_ptr<int>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

void send(QAccessibleInterface* iface, QAccessible::Event type) {
    QAccessibleEvent ev(iface, type);
    QAccessible::updateAccessibility(&ev);
}

}  // namespace

AccessibleBridge::AccessibleBridge(StageWidget& widget, engine::Stage& stage) : widget_(widget), stage_(stage) {
    // The factory serves the whole process and finds the bridge by widget, so one installation is
    // enough for several bridges.
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(stageFactory);
        installed = true;
    }
    bridges()[&widget_] = this;
    widget_.installEventFilter(this);
}

AccessibleBridge::~AccessibleBridge() {
    widget_.removeEventFilter(this);
    // Node interfaces hold a reference to this bridge, so they have to go before it does.
    clear();
    bridges().erase(&widget_);
}

AccessibleBridge* AccessibleBridge::of(QObject* widget) {
    auto it = bridges().find(widget);
    return it == bridges().end() ? nullptr : it->second;
}

bool AccessibleBridge::eventFilter(QObject* watched, QEvent* e) {
    // Once the frame is painted, not in the middle of it; and after input, which may change a
    // state that looks no different (the window paints only what looks different).
    auto t = e->type();
    bool after = t == QEvent::Paint || t == QEvent::MouseButtonRelease || t == QEvent::KeyPress ||
                 t == QEvent::KeyRelease || t == QEvent::Wheel;
    // pending_ folds a burst of events into one refresh. Passing this as the timer's context drops
    // the call if the bridge is destroyed first.
    if (watched == &widget_ && after && !pending_) {
        pending_ = true;
        QTimer::singleShot(0, this, [this] {
            pending_ = false;
            refresh();
        });
    }
    return QObject::eventFilter(watched, e);
}

void AccessibleBridge::updateTitle(const std::string& name) {
    std::string title = name.empty() || name == "Vornic" ? "Vornic" : name + " - Vornic";
    // title_ holds the last title set, so the window is touched only when the title changes.
    if (title == title_) return;
    title_ = title;
    widget_.window()->setWindowTitle(QString::fromStdString(title));
}

void AccessibleBridge::refresh() {
    if (!QAccessible::isActive()) {
        updateTitle(engine::accessibleScreenName(stage_));
        // Nobody listens: nothing is kept, so nothing goes stale.
        if (built_) clear();
        return;
    }
    // The first build after a pause has no earlier snapshot to compare with, so built_ is false
    // and it sends no events; otherwise every top node would be announced as created.
    build(built_);
}

// The pointer leads into entries_ and lasts only until the next build or clear. A null key gives
// null, which ends the walk up through parents in the interfaces' focusChild.
const AccessibleBridge::Entry* AccessibleBridge::entry(const engine::DisplayObject* key) {
    if (!key) return nullptr;
    if (!built_) build(false);
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

const std::vector<const engine::DisplayObject*>& AccessibleBridge::topLevel() {
    if (!built_) build(false);
    return top_;
}

QAccessibleInterface* AccessibleBridge::interfaceFor(const engine::DisplayObject* key) {
    if (!built_) build(false);
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    Entry& e = it->second;
    if (!e.iface) {
        e.iface = new NodeInterface(*this, key);
        // Registering gives Qt the ownership and must happen once per interface, hence here, where
        // it is created.
        QAccessible::registerAccessibleInterface(e.iface);
    }
    return e.iface;
}

// Drops the snapshot without reporting the nodes as destroyed. The next query or refresh starts
// from nothing.
void AccessibleBridge::clear() {
    for (auto& [key, e] : entries_) {
        if (e.iface) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(e.iface));
    }
    entries_.clear();
    top_.clear();
    focused_ = nullptr;
    built_ = false;
}

// Takes a new snapshot, moves the surviving interfaces over to it, deletes the rest and swaps it
// in. Created, changed and focus events go out after the swap, because a reader may query the
// bridge while it handles them and has to find the new state.
void AccessibleBridge::build(bool sendEvents) {
    engine::AccessibleNode root = engine::accessibleTree(stage_);
    std::unordered_map<const engine::DisplayObject*, Entry> fresh;
    std::vector<const engine::DisplayObject*> top;
    const engine::DisplayObject* focused = nullptr;
    std::vector<const engine::DisplayObject*> order;  // parents before children

    // Parents before children, each keyed by its display object.
    struct Flatten {
        std::unordered_map<const engine::DisplayObject*, Entry>& out;
        std::vector<const engine::DisplayObject*>& order;
        const engine::DisplayObject*& focused;
        void operator()(engine::AccessibleNode& n, const engine::DisplayObject* parent) {
            Entry e;
            e.parent = parent;
            for (auto& c : n.children) e.children.push_back(c.object);
            if (n.states.focused) focused = n.object;
            order.push_back(n.object);
            // The subtree is taken out before the node is moved, so the stored node carries no
            // children; the entry keeps their keys instead.
            auto children = std::move(n.children);
            n.children.clear();
            const engine::DisplayObject* key = n.object;
            e.node = std::move(n);
            out[key] = std::move(e);
            for (auto& c : children) (*this)(c, key);
        }
    } flatten{fresh, order, focused};
    // The root gets no entry: it stands for the window, which has its own interface, and only its
    // name is used.
    for (auto& c : root.children) {
        top.push_back(c.object);
        flatten(c, nullptr);
    }
    updateTitle(root.name);
    screenName_ = root.name;

    // Interfaces of nodes that stay are kept; nodes that went are reported, then deleted.
    std::vector<NodeInterface*> created;
    std::vector<std::pair<NodeInterface*, QAccessible::Event>> changed;
    std::vector<std::pair<NodeInterface*, QAccessible::State>> stateChanged;
    for (auto& [key, old] : entries_) {
        auto it = fresh.find(key);
        // A node that moved to another parent counts as gone and new, and gets a fresh interface.
        bool same = it != fresh.end() && sameObject(it->second.node.life, old.node.life) && it->second.parent == old.parent;
        if (same) {
            Entry& now = it->second;
            now.iface = old.iface;
            // The interface now belongs to the new entry; left here, it would be deleted by the
            // loop below.
            old.iface = nullptr;
            // Without an interface the reader never saw this node, so there is no change to tell.
            if (!now.iface || !sendEvents) continue;
            if (now.node.name != old.node.name) changed.push_back({now.iface, QAccessible::NameChanged});
            if (now.node.description != old.node.description) changed.push_back({now.iface, QAccessible::DescriptionChanged});
            if (!(now.node.states == old.node.states) || now.node.role != old.node.role) {
                QAccessible::State before = qtState(old.node), after = qtState(now.node);
                QAccessible::State diff;
                // Each flag says that the state changed, not what it is now: a box going from
                // checked to unchecked sets diff.checked to true.
                diff.checked = before.checked != after.checked;
                diff.disabled = before.disabled != after.disabled;
                diff.selected = before.selected != after.selected;
                diff.focused = before.focused != after.focused;
                diff.offscreen = before.offscreen != after.offscreen;
                stateChanged.push_back({now.iface, diff});
            }
        } else if (old.iface && sendEvents) {
            // Sent while the old entry is still in entries_, so the interface can still be looked
            // up.
            send(old.iface, QAccessible::ObjectDestroyed);
        }
    }
    for (auto& [key, old] : entries_) {
        if (old.iface) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old.iface));
    }
    entries_ = std::move(fresh);
    top_ = std::move(top);
    bool focusMoved = focused != focused_;
    focused_ = focused;
    built_ = true;
    if (!sendEvents) return;

    // A node is reported created once its parent is known to the reader: only nodes whose
    // parent already has an interface (or the window's own children) are announced.
    for (const auto* key : order) {
        Entry& e = entries_[key];
        if (e.iface) continue;
        bool parentKnown = !e.parent || entries_[e.parent].iface;
        if (!parentKnown) continue;
        send(interfaceFor(key), QAccessible::ObjectCreated);
    }
    for (auto& [iface, type] : changed) send(iface, type);
    for (auto& [iface, diff] : stateChanged) {
        QAccessibleStateChangeEvent ev(iface, diff);
        QAccessible::updateAccessibility(&ev);
    }
    // Losing focus altogether sends nothing; a newly focused node gets an interface here if it had
    // none.
    if (focusMoved && focused_) send(interfaceFor(focused_), QAccessible::Focus);
}

// The snapshot can be older than the stage, so the object's life is checked before its key is used
// as a pointer again.
engine::DisplayObject* AccessibleBridge::live(const engine::DisplayObject* key) {
    auto it = entries_.find(key);
    if (it == entries_.end() || !it->second.node.alive()) return nullptr;
    return const_cast<engine::DisplayObject*>(key);
}

// Returns false without touching the stage when the object is gone, otherwise what the activation
// reported.
bool AccessibleBridge::activate(const engine::DisplayObject* key) {
    auto* obj = live(key);
    if (!obj) return false;
    bool done = engine::activateAccessible(stage_, *obj);
    widget_.wake();
    return done;
}

bool AccessibleBridge::focus(const engine::DisplayObject* key) {
    auto* obj = live(key);
    if (!obj) return false;
    engine::scrollIntoView(*obj);
    engine::setAccessibleFocus(stage_, obj);
    stage_.markDirty();
    widget_.wake();
    return true;
}

}  // namespace vornicqt
