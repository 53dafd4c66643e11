#pragma once

#include <functional>
#include <map>
#include <vector>

#include "display_object.h"
#include "touch_event.h"

namespace engine {

// Sends touches to the display tree: "began" goes to the top-most object under the finger
// that has a touch handler, falling through to the next one below when a handler declines;
// the object that takes "began" receives the rest of that touch (focus capture), and its tap
// if it was one. Groups with an intercept handler (scroll areas) see the phases of touches
// that began on their descendants and may take such a touch over: the descendant then gets
// "cancelled". Nothing outside a shown modal group is hit, by touches or by the wheel.
class TouchDispatcher {
public:
    explicit TouchDispatcher(Group& root) : root_(root) {}

    void dispatch(const TouchEvent& ev);
    // Gives the rest of a touch to another object (or to nobody with nullptr).
    void setFocus(int touchId, DisplayObject* obj);
    DisplayObject* focus(int touchId) const;
    // Cancels every touch in progress, e.g. when a modal layer appears.
    void cancelAll();
    bool wheel(Point p, double dx, double dy);

    // Every object under the point that has the given handler, top-most first.
    std::vector<DisplayObject*> hitTest(Point p, bool (*wants)(const DisplayObject&)) const;

private:
    struct Active {
        Handle<DisplayObject> target;
        std::vector<Handle<Group>> interceptors;
        Point start;
        bool cancelled = false;
        bool intercepted = false;
        double maxDistance = 0;
    };
    void deliverBegan(const TouchEvent& ev);
    Group& root_;
    std::map<int, Active> active_;
};

}  // namespace engine
