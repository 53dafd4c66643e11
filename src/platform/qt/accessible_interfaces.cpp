/*
 * Answers Qt's accessibility queries from the bridge's snapshot. A node's interface looks its
 * entry up by key for each answer, so it follows a rebuilt snapshot and gives empty results once
 * the entry is gone. Relatives are fetched through the bridge, which creates their interfaces as
 * the reader walks the tree, and actions go back to it by key. The window's interface joins the
 * top nodes and the native controls into one index range, so its child, childCount and
 * indexOfChild have to agree on that order.
 */
#include "accessible_interfaces.h"

#include <QWidget>
#include <QWindow>

#include "stage_widget.h"

namespace vornicqt {

namespace {
QString q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Decides both which nodes report themselves focusable and which offer the press action.
bool isControl(engine::Role r) {
    return r == engine::Role::Button || r == engine::Role::CheckBox || r == engine::Role::RadioButton ||
           r == engine::Role::ListItem;
}
}  // namespace

QRect globalRect(StageWidget& widget, const engine::Rect& r) {
    QRect local = widget.toWidget(r);
    // Only the corner is mapped to the screen; the size carries over from widget coordinates.
    return {widget.mapToGlobal(local.topLeft()), local.size()};
}

QAccessible::Role qtRole(engine::Role r) {
    using engine::Role;
    switch (r) {
        case Role::StaticText: return QAccessible::StaticText;
        case Role::Button: return QAccessible::Button;
        case Role::CheckBox: return QAccessible::CheckBox;
        case Role::RadioButton: return QAccessible::RadioButton;
        case Role::List: return QAccessible::List;
        case Role::ListItem: return QAccessible::ListItem;
        case Role::Heading: return QAccessible::Heading;
        case Role::Image: return QAccessible::Graphic;
        case Role::ScrollArea: return QAccessible::Pane;
        case Role::Dialog: return QAccessible::Dialog;
        case Role::TextInput: return QAccessible::EditableText;
        case Role::WebPage: return QAccessible::WebDocument;
        case Role::Window: return QAccessible::Client;
        // A role without a case is shown as a group; NoRole is left to nodes that have no entry.
        default: return QAccessible::Grouping;
    }
}

// What a node can do follows from its role, what it is now from its states: a disabled check box
// is still checkable and focusable. The bridge also runs this on the old and new node to find
// which states changed.
QAccessible::State qtState(const engine::AccessibleNode& n) {
    QAccessible::State s;
    s.disabled = n.states.disabled;
    s.selected = n.states.selected;
    s.focused = n.states.focused;
    s.checked = n.states.checked;
    s.offscreen = n.states.offscreen;
    s.checkable = n.role == engine::Role::CheckBox || n.role == engine::Role::RadioButton;
    s.focusable = isControl(n.role);
    s.selectable = n.role == engine::Role::ListItem;
    return s;
}

bool NodeInterface::isValid() const {
    const auto* e = entry();
    // An entry can outlast its display object until the next build, so finding the entry is not
    // enough.
    return e && e->node.alive();
}

QWindow* NodeInterface::window() const { return bridge_.widget().window()->windowHandle(); }

// Climbs from the focused node until an ancestor's parent is this node, then returns the focused
// node itself, not the direct child. With focus on a button in a list's row, the list answers with
// the button. A node that has the focus itself, or no focus at all, gives null.
QAccessibleInterface* NodeInterface::focusChild() const {
    const auto* f = bridge_.focused();
    for (const auto* e = bridge_.entry(f); e; e = bridge_.entry(e->parent)) {
        if (e->parent == key_) return bridge_.interfaceFor(f);
    }
    return nullptr;
}

QAccessibleInterface* NodeInterface::childAt(int x, int y) const {
    const auto* e = entry();
    if (!e) return nullptr;
    // Goes from last to first, so the later of two overlapping children wins. Only direct children
    // are tested.
    for (auto it = e->children.rbegin(); it != e->children.rend(); ++it) {
        if (const auto* c = bridge_.entry(*it); c && globalRect(bridge_.widget(), c->node.bounds).contains(x, y)) {
            return bridge_.interfaceFor(*it);
        }
    }
    return nullptr;
}

QAccessibleInterface* NodeInterface::parent() const {
    const auto* e = entry();
    if (!e) return nullptr;
    // A top node's parent is the window; asking Qt for the widget's interface leads through the
    // factory to the StageInterface.
    if (!e->parent) return QAccessible::queryAccessibleInterface(&bridge_.widget());
    return bridge_.interfaceFor(e->parent);
}

QAccessibleInterface* NodeInterface::child(int index) const {
    const auto* e = entry();
    if (!e || index < 0 || index >= static_cast<int>(e->children.size())) return nullptr;
    return bridge_.interfaceFor(e->children[static_cast<size_t>(index)]);
}

int NodeInterface::childCount() const {
    const auto* e = entry();
    return e ? static_cast<int>(e->children.size()) : 0;
}

int NodeInterface::indexOfChild(const QAccessibleInterface* child) const {
    auto* node = dynamic_cast<const NodeInterface*>(child);
    const auto* e = entry();
    // A null child or one of another class fails the cast and gives -1, as does a node under
    // another parent.
    if (!node || !e) return -1;
    for (size_t i = 0; i < e->children.size(); ++i) {
        if (e->children[i] == node->key()) return static_cast<int>(i);
    }
    return -1;
}

QString NodeInterface::text(QAccessible::Text t) const {
    const auto* e = entry();
    if (!e) return {};
    if (t == QAccessible::Name) return q(e->node.name);
    if (t == QAccessible::Description) return q(e->node.description);
    return {};
}

QRect NodeInterface::rect() const {
    const auto* e = entry();
    return e ? globalRect(bridge_.widget(), e->node.bounds) : QRect();
}

QAccessible::Role NodeInterface::role() const {
    const auto* e = entry();
    return e ? qtRole(e->node.role) : QAccessible::NoRole;
}

QAccessible::State NodeInterface::state() const {
    const auto* e = entry();
    if (!e) {
        QAccessible::State s;
        // Tells the reader that the interface no longer stands for anything, instead of showing a
        // plain state.
        s.invalid = true;
        return s;
    }
    return qtState(e->node);
}

void* NodeInterface::interface_cast(QAccessible::InterfaceType t) {
    // The cast has to come before the conversion to void*: the action base lies at another address
    // than the object's start, and the caller turns the pointer straight back into that base.
    if (t == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

// An enabled check box offers press, toggle and set focus; a disabled one only set focus. Nodes
// that are no controls offer set focus too, which scrolls them into view.
QStringList NodeInterface::actionNames() const {
    const auto* e = entry();
    if (!e) return {};
    QStringList names;
    if (isControl(e->node.role) && !e->node.states.disabled) {
        names << pressAction();
        if (e->node.role == engine::Role::CheckBox || e->node.role == engine::Role::RadioButton) names << toggleAction();
    }
    names << setFocusAction();
    return names;
}

void NodeInterface::doAction(const QString& name) {
    // Both names lead to the same activation; a name not handled here is ignored.
    if (name == pressAction() || name == toggleAction()) {
        bridge_.activate(key_);
    } else if (name == setFocusAction()) {
        bridge_.focus(key_);
    }
}

StageInterface::StageInterface(QWidget* w, AccessibleBridge& bridge)
    : QAccessibleWidget(w, w->isWindow() ? QAccessible::Window : QAccessible::Client), bridge_(bridge) {}

// Takes direct child widgets that are visible and are not windows of their own. The list is made
// again on each call, so an index holds only until a control is shown or hidden.
QList<QWidget*> StageInterface::nativeChildren() const {
    QList<QWidget*> out;
    for (QObject* o : widget()->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && w->isVisible() && !w->isWindow()) out << w;
    }
    return out;
}

QAccessibleInterface* StageInterface::focusChild() const {
    // A focused node of the tree goes before whatever native control Qt would name.
    if (const auto* f = bridge_.focused()) return bridge_.interfaceFor(f);
    return QAccessibleWidget::focusChild();
}

QAccessibleInterface* StageInterface::childAt(int x, int y) const {
    // Counting down tests the native controls first, as they lie over the stage, and then the top
    // nodes from the last to the first.
    for (int i = childCount() - 1; i >= 0; --i) {
        QAccessibleInterface* c = child(i);
        if (c && c->rect().contains(x, y)) return c;
    }
    return nullptr;
}

QAccessibleInterface* StageInterface::child(int index) const {
    const auto& top = bridge_.topLevel();
    if (index < 0) return nullptr;
    if (index < static_cast<int>(top.size())) return bridge_.interfaceFor(top[static_cast<size_t>(index)]);
    auto natives = nativeChildren();
    // With 3 top nodes, index 4 becomes 1, the second native control.
    index -= static_cast<int>(top.size());
    if (index < natives.size()) return QAccessible::queryAccessibleInterface(natives[index]);
    return nullptr;
}

int StageInterface::childCount() const {
    return static_cast<int>(bridge_.topLevel().size()) + static_cast<int>(nativeChildren().size());
}

int StageInterface::indexOfChild(const QAccessibleInterface* c) const {
    const auto& top = bridge_.topLevel();
    if (auto* node = dynamic_cast<const NodeInterface*>(c)) {
        for (size_t i = 0; i < top.size(); ++i) {
            if (top[i] == node->key()) return static_cast<int>(i);
        }
        return -1;
    }
    auto natives = nativeChildren();
    for (int i = 0; i < natives.size(); ++i) {
        // Native controls are matched by their widget, since their interfaces come from Qt and
        // have no key. The second one after 3 top nodes gives 4, the reverse of child.
        if (c && c->object() == natives[i]) return static_cast<int>(top.size()) + i;
    }
    return -1;
}

QString StageInterface::text(QAccessible::Text t) const {
    // The bridge keeps the window title in step with the screen, so the reader hears the screen's
    // name here.
    if (t == QAccessible::Name) return widget()->window()->windowTitle();
    return QAccessibleWidget::text(t);
}

}  // namespace vornicqt
