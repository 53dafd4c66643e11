#pragma once

#include <functional>

#include "canvas.h"
#include "clock.h"
#include "damage.h"
#include "display_object.h"
#include "native_control.h"
#include "platform.h"
#include "scene_manager.h"
#include "touch_dispatch.h"

namespace engine {

// What runs on a stage: the app. Whoever holds both ends the app before the stage, and an app
// that ends detaches all it hooked into the stage, so that nothing calls into it afterwards.
class Application {
public:
    virtual ~Application() = default;
    // Files in its documents folder were changed by someone else (the driver's `document`):
    // what the application keeps of them is stale.
    virtual void documentsChangedOutside() {}
};

// The content area and everything that runs it: the display tree (a layer for scenes and a
// layer above every scene for alerts, toasts and overlays), the frame clock, touch dispatch
// and the scene manager.
class Stage {
public:
    static constexpr double kWidth = 320;
    static constexpr double kHeight = 480;

    // Texts built while the stage lives measure with its platform's measurer.
    explicit Stage(Platform& platform);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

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
    bool key(const KeyEvent& ev);
    bool key(Key k, bool down) { return key(KeyEvent{k, down}); }
    std::function<bool(const KeyEvent&)> onKey;

    // One frame at the given wall time: timers, then transitions, then scene changes.
    void tick(double wallMs);
    // Runs work queued by a callback that came from outside a frame (a download): scene
    // changes, then the deletion of removed objects; then brings the native controls to
    // where their nodes are.
    void settle();

    // Painting is needed only after something may have changed.
    bool needsPaint() const { return dirty_; }
    // The stage area that looks different from what was drawn when this was last asked, or
    // nothing when it looks the same (a timer whose callback changed nothing): a painter that
    // paints only what changed repaints that area. The first call covers the whole stage.
    std::optional<Rect> takeDamage();
    void paint(Canvas& canvas);
    // True while the clock must run every frame; otherwise the next timer says when to wake.
    bool needsFrames() const { return clock_.animating() || scenes_.pending(); }
    std::optional<double> msUntilNextTimer(double wallMs) const;
    // Everything is to be painted again (the window changed size).
    void markDirty() {
        dirty_ = true;
        drawn_.reset();
    }
    // The colour behind every scene.
    Color background{1, 1, 1, 1};

private:
    Platform& platform_;
    // Declared first so that it outlives the display tree: objects may cancel timers as they go.
    Clock clock_;
    // Before the tree, which holds the controls it keeps a list of.
    NativeControls nativeControls_{platform_, root_, {0, 0, kWidth, kHeight}};
    // Outlives the tree too: objects may remove others as they go. Its dead may hold native
    // controls, hence after those.
    Graveyard graveyard_;
    Group root_;
    Group* sceneLayer_;
    Group* overlayLayer_;
    TouchDispatcher touches_;
    SceneManager scenes_;
    bool dirty_ = true;
    // What the stage drew when damage was last taken; nothing before the first time.
    std::optional<DrawList> drawn_;
    Color drawnBackground_;
};

}  // namespace engine
