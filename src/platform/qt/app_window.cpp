#include "app_window.h"

#include <unistd.h>

#include <QtGlobal>

namespace vornicqt {

void prepareWindowApplication() {
    // The web view's sandbox cannot start for root; it stays on for everyone else. The GL
    // context the browser engine shares is made when the first page opens, not here: made
    // before QApplication it costs every launch about 30 ms.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

AppWindow::AppWindow(QtPlatformConfig config) : platform(std::move(config)), stage(platform), window(stage, platform) {
    platform.attach(&window);
    platform.afterCallback = [this] {
        stage.settle();
        window.wake();
    };
    window.onResized = [this] { platform.relayoutControls(); };
}

}  // namespace vornicqt
