#include "app_window.h"

#include <unistd.h>

#include <QCoreApplication>

namespace vornicqt {

void prepareWindowApplication() {
    // The web view's sandbox cannot start for root; it stays on for everyone else.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The browser engine shares its GL context with the window's.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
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
