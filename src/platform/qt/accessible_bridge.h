#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <string>
#include <unordered_map>
#include <vector>

#include "accessibility.h"
#include "stage.h"

namespace vornicqt {

class StageWidget;
class NodeInterface;

// Shows the stage's accessible tree to the system's screen readers through Qt's
// accessibility: the window's interface holds the tree's nodes (each its own interface) and
// then the native controls. The tree is taken again after a painted frame, and only while
// an assistive technology listens; what changed since the last one is sent as events
// (created, removed, name, description, state, focus). Children-changed reorder events are
// never sent: Qt 6.4 sends them malformed. The window title follows the screen either way.
class AccessibleBridge : public QObject {
public:
    AccessibleBridge(StageWidget& widget, engine::Stage& stage);
    ~AccessibleBridge() override;

    // What the interfaces read: one node of the last snapshot, without its children.
    struct Entry {
        engine::AccessibleNode node;
        const engine::DisplayObject* parent = nullptr;  // nullptr: the window's own child
        std::vector<const engine::DisplayObject*> children;
        NodeInterface* iface = nullptr;
    };
    const Entry* entry(const engine::DisplayObject* key);
    const std::vector<const engine::DisplayObject*>& topLevel();
    QAccessibleInterface* interfaceFor(const engine::DisplayObject* key);
    StageWidget& widget() { return widget_; }
    const std::string& screenName() const { return screenName_; }
    const engine::DisplayObject* focused() const { return focused_; }

    // The accessibility actions: activate (a tap) and focus (brought into view), then a frame.
    bool activate(const engine::DisplayObject* key);
    bool focus(const engine::DisplayObject* key);

    // The bridge of a stage widget, if it has one.
    static AccessibleBridge* of(QObject* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void refresh();
    void build(bool sendEvents);
    void clear();
    void updateTitle(const std::string& name);
    engine::DisplayObject* live(const engine::DisplayObject* key);

    StageWidget& widget_;
    engine::Stage& stage_;
    std::unordered_map<const engine::DisplayObject*, Entry> entries_;
    std::vector<const engine::DisplayObject*> top_;
    const engine::DisplayObject* focused_ = nullptr;
    std::string screenName_;
    std::string title_;
    bool built_ = false;
    bool pending_ = false;
};

}  // namespace vornicqt
