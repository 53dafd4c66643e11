#pragma once

#include "accessible_bridge.h"
#include "stage.h"
#include "stage_widget.h"
#include "window_platform.h"

namespace vornicqt {

// What a process that opens the app's window sets before it makes its QApplication.
void prepareWindowApplication();

// The app's desktop window: its platform, the stage and the widget that paints it, wired as
// the app's window always is. Native controls follow the widget; a callback from outside a
// frame (a download, a native alert, a web page) settles the stage and wakes the frame timer;
// a resize lays the native controls out again; screen readers see the stage's accessible tree.
struct AppWindow {
    explicit AppWindow(QtPlatformConfig config);

    WindowPlatform platform;
    engine::Stage stage;
    StageWidget window;
    AccessibleBridge accessible{window, stage};
};

}  // namespace vornicqt
