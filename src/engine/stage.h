#pragma once

#include <functional>

#include "canvas.h"
#include "clock.h"
#include "display_object.h"
#include "native_control.h"
#include "platform.h"
#include "scene_manager.h"
#include "touch_dispatch.h"

namespace engine {

// The content area and everything that runs it: the display tree (a layer for scenes and a
// layer above every scene for alerts, toasts and overlays), the frame clock, touch dispatch
// and the scene manager.
class Stage {
public:
    static constexpr double kWidth = 320;
    static constexpr double kHeight = 480;

    explicit Stage(Platform& platform);

    Platform& platform() { return platform_; }
    Group& root() { return root_; }
    Group& sceneLayer() { return *sceneLayer_; }
    Group& overlayLayer() { return *overlayLayer_; }
    Clock& clock() { return clock_; }
    SceneManager& scenes() { return scenes_; }
    TouchDispatcher& touches() { return touches_; }
    // Where native controls (text boxes, web pages) are made; they are synced in settle().
    NativeControls& nativeControls() { return nativeControls_; }

    // Input from the platform; each runs pending scene changes and deletions afterwards.
    void touch(const TouchEvent& ev);
    void wheel(Point p, double dx, double dy);
    // Returns true when the key was handled.
    bool key(Key k, bool down);
    std::function<bool(Key, bool down)> onKey;

    // One frame at the given wall time: timers, then transitions, then scene changes.
    void tick(double wallMs);
    // Runs work queued by a callback that came from outside a frame (a download), then
    // brings the native controls to where their nodes are.
    void settle();

    // Painting is needed only after something may have changed.
    bool needsPaint() const { return dirty_; }
    void paint(Canvas& canvas);
    // True while the clock must run every frame; otherwise the next timer says when to wake.
    bool needsFrames() const { return clock_.animating() || scenes_.pending(); }
    std::optional<double> msUntilNextTimer(double wallMs) const;
    void markDirty() { dirty_ = true; }
    // The colour behind every scene.
    Color background{1, 1, 1, 1};

private:
    Platform& platform_;
    // Declared first so that it outlives the display tree: objects may cancel timers as they go.
    Clock clock_;
    // Before the tree, which holds the controls it keeps a list of.
    NativeControls nativeControls_{platform_, root_, {0, 0, kWidth, kHeight}};
    Group root_;
    Group* sceneLayer_;
    Group* overlayLayer_;
    TouchDispatcher touches_;
    SceneManager scenes_;
    bool dirty_ = true;
};

}  // namespace engine
