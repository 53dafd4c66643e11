/*
 * Decides which display object a touch, a tap or a wheel turn belongs to and calls its handlers.
 * Began hit-tests the tree and stores an Active record under the touch id; later phases find that
 * record, pass through the intercepting ancestors and then reach the target. The ending phase
 * removes the record before a tap is delivered. Handlers may change the tree or themselves, so
 * targets are kept as handles and handlers are copied before the call.
 */
#include "touch_dispatch.h"


namespace engine {

namespace {

bool isModal(const DisplayObject& o) {
    return o.kind() == DisplayObject::Kind::Group && static_cast<const Group&>(o).modal();
}

// Adds the objects under the point that have the handler, top-most first. Returns true when
// it met a shown modal group: then nothing outside that group may be hit.
bool collect(DisplayObject& o, Point p, bool (*wants)(const DisplayObject&), std::vector<DisplayObject*>& out) {
    // An object that is hidden or fully transparent can still be hit when hitTestable is set.
    bool shown = o.visible && o.alpha > 0;
    if (!shown && !o.hitTestable) return false;
    if (o.kind() != DisplayObject::Kind::Group) {
        if (wants(o) && o.contentBounds().contains(p)) out.push_back(&o);
        return false;
    }
    auto& g = static_cast<Group&>(o);
    // Outside a clipping group its children cannot be hit, but a modal one still blocks whatever
    // lies behind it.
    if (g.clips && !g.contentBounds().contains(p)) return g.modal();
    const auto& kids = g.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        // A modal child ends the search: the siblings below it and this group itself are left out,
        // and the result carries the stop up to the root.
        if (collect(**it, p, wants, out)) return true;
    }
    // The group follows its children because they lie above it. A clipping group has already
    // passed the bounds test.
    if (wants(o) && (g.clips || g.contentBounds().contains(p))) out.push_back(&o);
    return g.modal();
}

bool wantsTouch(const DisplayObject& o) { return o.onTouch || o.onTap; }
bool wantsWheel(const DisplayObject& o) {
    return o.kind() == DisplayObject::Kind::Group && static_cast<bool>(static_cast<const Group&>(o).onWheel);
}

// The tap goes to the object that took the touch, then up its ancestors until one takes it,
// and never out of a modal group.
void deliverTap(DisplayObject* target, Point p) {
    for (DisplayObject* o = target; o; o = o->parent()) {
        if (o->onTap) {
            auto h = o->onTap;  // copied: the handler may replace itself
            if (h(p)) return;
        }
        // Checked after the object's own tap handler, so the modal group itself can still take the
        // tap.
        if (isModal(*o)) return;
    }
}

}  // namespace

std::vector<DisplayObject*> TouchDispatcher::hitTest(Point p, bool (*wants)(const DisplayObject&)) const {
    std::vector<DisplayObject*> out;
    collect(root_, p, wants, out);
    return out;
}

void TouchDispatcher::deliverBegan(const TouchEvent& ev) {
    Active a;
    a.start = ev.pos;
    for (DisplayObject* cand : hitTest(ev.pos, wantsTouch)) {
        // Made before the handler runs and tested after it: if the handler takes the touch but its
        // object goes away, the target stays empty.
        Handle<DisplayObject> h(cand);
        bool takes = true;  // an object with only a tap handler takes the touch for its tap
        if (cand->onTouch) {
            auto handler = cand->onTouch;
            takes = handler(ev);
        }
        if (takes) {
            if (h) a.target = h;
            break;
        }
    }
    if (DisplayObject* t = a.target.get()) {
        if (!isModal(*t)) {
            for (Group* g = t->parent(); g; g = g->parent()) {
                if (g->onInterceptTouch) {
                    a.interceptors.emplace_back(g);
                    auto icpt = g->onInterceptTouch;
                    // The answer is ignored here; a takeover is possible only on a move.
                    icpt(ev);
                }
                if (g->modal()) break;
            }
        }
    }
    // Stored even without a taker, so that setFocus can assign the touch later. Handlers of Began
    // run before this, so a setFocus from inside them does not reach this record.
    active_[ev.id] = a;
}

void TouchDispatcher::dispatch(const TouchEvent& in) {
    TouchEvent ev = in;
    if (ev.phase == TouchPhase::Began) {
        ev.start = ev.pos;
        deliverBegan(ev);
        return;
    }
    auto it = active_.find(ev.id);
    if (it == active_.end()) return;
    Active& a = it->second;
    ev.start = a.start;
    // Keeps the farthest distance, not the latest: a finger that strays 15 units and returns to
    // its start is no longer a tap, as the slop is 10.
    a.maxDistance = std::max(a.maxDistance, distance(a.start, ev.pos));
    bool ending = ev.phase == TouchPhase::Ended || ev.phase == TouchPhase::Cancelled;

    if (!a.intercepted && !a.cancelled) {
        for (auto& ih : a.interceptors) {
            Group* g = ih.get();
            if (!g || !g->onInterceptTouch) continue;
            auto icpt = g->onInterceptTouch;
            if (icpt(ev) && ev.phase == TouchPhase::Moved) {
                // The scrolling area takes the touch: the control lets go of it first.
                if (DisplayObject* t = a.target.get(); t && t->onTouch) {
                    TouchEvent cancel = ev;
                    cancel.phase = TouchPhase::Cancelled;
                    auto h = t->onTouch;
                    h(cancel);
                }
                a.intercepted = true;
                a.target = Handle<DisplayObject>(g);
                if (g->onTouch) {
                    TouchEvent began = ev;
                    began.phase = TouchPhase::Began;
                    // The group starts from where the finger went down, and the current move
                    // follows below. With a start at y 100 and the finger now at 112, it gets
                    // Began at 100, then Moved at 112.
                    began.pos = a.start;
                    auto h = g->onTouch;
                    h(began);
                }
                break;
            }
        }
    }

    if (DisplayObject* t = a.target.get(); t && t->onTouch && !a.cancelled) {
        auto h = t->onTouch;
        h(ev);
    }

    if (ending) {
        bool tap = ev.phase == TouchPhase::Ended && !a.intercepted && !a.cancelled && a.maxDistance <= kTouchSlop;
        DisplayObject* target = a.target.get();
        // The target is read first because the record dies here; the tap handler then runs with
        // the touch already forgotten.
        active_.erase(ev.id);
        if (tap) deliverTap(target, ev.pos);
    }
}

void TouchDispatcher::setFocus(int touchId, DisplayObject* obj) {
    auto it = active_.find(touchId);
    if (it == active_.end()) return;
    it->second.target = Handle<DisplayObject>(obj);
    // Without interceptors no scrolling area can take the touch from its new owner. Neither the
    // old nor the new target is sent an event.
    it->second.interceptors.clear();
}

DisplayObject* TouchDispatcher::focus(int touchId) const {
    auto it = active_.find(touchId);
    return it == active_.end() ? nullptr : it->second.target.get();
}

void TouchDispatcher::cancelAll() {
    for (auto& [id, a] : active_) {
        if (DisplayObject* t = a.target.get(); t && t->onTouch && !a.cancelled) {
            TouchEvent ev;
            ev.phase = TouchPhase::Cancelled;
            ev.id = id;
            ev.start = a.start;
            ev.pos = a.start;
            auto h = t->onTouch;
            h(ev);
        }
        // The record stays until the finger lifts, so its remaining moves and its end are
        // swallowed and no tap follows.
        a.cancelled = true;
    }
}

bool TouchDispatcher::wheel(Point p, double dx, double dy) {
    for (DisplayObject* cand : hitTest(p, wantsWheel)) {
        auto h = static_cast<Group*>(cand)->onWheel;
        if (h(dx, dy)) return true;
    }
    return false;
}

}  // namespace engine
