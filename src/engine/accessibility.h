#pragma once

#include <functional>
#include <string>
#include <vector>

#include "display_object.h"

namespace engine {

class Stage;

// What an object means to a screen reader. Auto takes the default of the object's kind: a
// text is static text, a TextButton or a Button is a button named by its texts, a table's
// row is a list item, a table is a list, a scroll view is a scrolling area, a modal group
// is a dialog, an image is hidden unless it has a name, and any other object that takes
// touches (onTouch or onTap) is a button. Groups without a role of their own are not in
// the tree: their children join the parent's.
enum class Role {
    Auto,
    StaticText,
    Button,
    CheckBox,
    RadioButton,
    List,
    ListItem,
    Heading,
    Image,  // an image with a label
    Hidden,  // left out with everything inside it (shadows, widened touch areas)
    Group,   // a plain container of its own (a panel), named or not
    ScrollArea,
    Dialog,
    TextInput,
    WebPage,
    Window,  // the tree's root: the screen
};

const char* roleName(Role role);

struct AccessibleStates {
    bool checked = false;
    bool disabled = false;
    bool focused = false;
    bool selected = false;
    bool offscreen = false;  // in the tree, but scrolled or moved out of view
    bool operator==(const AccessibleStates&) const = default;
};

// Set on an object by the screen that builds it; every field is optional.
struct Accessibility {
    Role role = Role::Auto;
    // Empty: the texts inside the object, in reading order.
    std::string name;
    std::string description;
    bool checked = false;
    bool disabled = false;
    bool selected = false;
    // What "activate" does; empty: a tap at the middle of the part of the object in view,
    // as a finger would.
    std::function<void()> activate;
    // On the stage's root only: the object the keyboard's focus ring is on.
    Handle<DisplayObject> focus;
};

// Shorthands for where screens are built.
inline DisplayObject& label(DisplayObject& obj, Role role, std::string name = {}) {
    auto& a = obj.accessibility();
    a.role = role;
    if (!name.empty()) a.name = std::move(name);
    return obj;
}
inline DisplayObject& hideFromReaders(DisplayObject& obj) { return label(obj, Role::Hidden); }

// One node of the accessible tree. Every node stands for a display object, which may go
// at any time: `life` tells whether it still exists.
struct AccessibleNode {
    const DisplayObject* object = nullptr;
    std::weak_ptr<int> life;
    Role role = Role::Group;
    std::string name;
    std::string description;
    AccessibleStates states;
    Rect bounds;  // content units, unclipped
    std::vector<AccessibleNode> children;

    bool alive() const { return object && !life.expired(); }
    // Controls a user acts on: these need a name.
    bool isControl() const;
};

// The stage as a screen reader sees it: the root (role Window) is named by the current
// scene's view (its accessibility name, else the scene's name) and holds the screen in
// reading order, then the overlay layer. While a modal group (or one with the role Dialog) is shown only it, and what is
// drawn above it, is in the tree. Objects that are not shown, or fully transparent, are
// not in it; objects outside the stage or scrolled out of their area are, flagged offscreen.
AccessibleNode accessibleTree(Stage& stage);
// The root's name alone, for a window title.
std::string accessibleScreenName(Stage& stage);

// Every control in the tree without a name, as "role@x,y" lines with its nearest named
// ancestor; empty when all have names.
std::vector<std::string> unnamedControls(const AccessibleNode& root);

// Every control in view smaller than side x side units, as "role \"name\" WxH" lines. A
// control passes as well when it is a word inside a text (its height is the line's), or when
// a side x side square on its middle touches no other control (it is spaced apart; a control
// that holds it whole, a backdrop, does not count).
std::vector<std::string> smallControls(const AccessibleNode& root, double side = 24);

// Brings the object into view in every scroll area around it, at once.
void scrollIntoView(DisplayObject& obj);
// Scrolls the object into view and runs its activate action (a tap by default). False when
// the object is gone or not shown.
bool activateAccessible(Stage& stage, DisplayObject& obj);

// The focus ring reports the object it is on (nullptr: none); a screen reader follows it.
void setAccessibleFocus(Stage& stage, DisplayObject* obj);
DisplayObject* accessibleFocus(Stage& stage);

// A node's states, role and name as one line ("radio button \"(A) ...\" checked"), for
// dumps and test messages.
std::string describeNode(const AccessibleNode& node);

}  // namespace engine
