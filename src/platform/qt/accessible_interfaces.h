/*
 * Declares the two kinds of interface that Qt reads the stage through, one for a node of the tree
 * and one for the widget that holds it, with the conversions from engine to Qt values that they
 * share with the bridge.
 */
#pragma once

#include <QAccessibleInterface>
#include <QAccessibleWidget>

#include "accessible_bridge.h"

namespace vornicqt {

// One node of the stage's accessible tree. It reads the bridge's last snapshot; once its
// node is gone it is invalid until the bridge deletes it.
class NodeInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // Creating one does not register it; AccessibleBridge::interfaceFor does both, and the bridge
    // has to outlive it.
    NodeInterface(AccessibleBridge& bridge, const engine::DisplayObject* key) : bridge_(bridge), key_(key) {}

    bool isValid() const override;
    // A node has no QObject behind it, so the window has to be found through the bridge's widget.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    const engine::DisplayObject* key() const { return key_; }

private:
    // Looked up for each query and not to be stored, as a build replaces the entries. It may
    // itself build the first snapshot.
    const AccessibleBridge::Entry* entry() const { return bridge_.entry(key_); }
    AccessibleBridge& bridge_;
    // Serves here only for lookup and comparison, as the object may already be gone.
    const engine::DisplayObject* key_;
};

// The stage widget: the tree's top nodes, then the native controls shown over it.
class StageInterface : public QAccessibleWidget {
public:
    StageInterface(QWidget* w, AccessibleBridge& bridge);

    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;

private:
    QList<QWidget*> nativeChildren() const;
    AccessibleBridge& bridge_;
};

// Takes a rectangle in content coordinates and returns it in screen coordinates.
QRect globalRect(StageWidget& widget, const engine::Rect& contentRect);
QAccessible::Role qtRole(engine::Role r);
QAccessible::State qtState(const engine::AccessibleNode& n);

}  // namespace vornicqt
