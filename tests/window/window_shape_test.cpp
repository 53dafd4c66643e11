// The desktop window keeps the stage's 2:3 shape when the user resizes it, so the stage is
// never stretched. Run under a virtual X server with no window manager, this test resizes
// the app's window from outside, as a window manager does for a drag, and looks at what the
// X server then shows. VORNIC_SHOT_DIR keeps the screenshots.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "stage_widget.h"

// Last: Xlib's macros (Status, Bool, None) clash with Qt and GoogleTest names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace {

using namespace std::chrono_literals;

struct Case {
    QSize size, before, room, expected;
};

TEST(WindowShape, FollowsTheSideTheUserDragged) {
    const Case cases[] = {
        {{900, 1080}, {720, 1080}, {1600, 1200}, {800, 1200}},  // wider: as tall as the screen allows
        {{720, 600}, {720, 1080}, {1600, 1200}, {400, 600}},    // shorter: narrower too
        {{500, 1200}, {800, 1200}, {1600, 1200}, {500, 750}},   // narrower: shorter too
        {{1000, 1010}, {1000, 1500}, {1600, 1200}, {673, 1010}},  // the side that changed most wins
        {{640, 960}, {640, 960}, {1600, 1200}, {640, 960}},     // already the shape
        {{641, 960}, {640, 960}, {1600, 1200}, {641, 962}},     // a pixel off is put right
        {{3000, 1200}, {800, 1200}, {1600, 1200}, {800, 1200}},  // never past the screen
        {{300, 300}, {300, 300}, {}, {200, 300}},                // no screen known: shape only
    };
    for (const auto& c : cases) {
        QSize got = vornicqt::StageWidget::keepShape(c.size, c.before, c.room);
        EXPECT_EQ(got, c.expected) << c.size.width() << "x" << c.size.height();
    }
}

class App {
public:
    explicit App(const QString& docs) {
        std::string binary = VORNIC_BINARY, docsArg = docs.toStdString();
        const char* argv[] = {binary.c_str(), "--documents", docsArg.c_str(), nullptr};
        // The app opens its window on the virtual X server, whatever window system the
        // environment names (a headless run sets the offscreen one).
        std::vector<std::string> env{"QT_QPA_PLATFORM=xcb"};
        for (char** e = environ; *e; ++e) {
            if (!std::string_view(*e).starts_with("QT_QPA_PLATFORM=")) env.emplace_back(*e);
        }
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        if (posix_spawn(&pid_, binary.c_str(), nullptr, nullptr, const_cast<char**>(argv), envp.data()) != 0) pid_ = 0;
    }
    ~App() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool running() const { return pid_ > 0; }

private:
    pid_t pid_ = 0;
};

Window findWindow(Display* d, const char* title) {
    Window root = DefaultRootWindow(d), parent = 0, *children = nullptr;
    unsigned n = 0;
    Window found = 0;
    if (!XQueryTree(d, root, &root, &parent, &children, &n)) return 0;
    for (unsigned i = 0; i < n && !found; ++i) {
        char* name = nullptr;
        XWindowAttributes a;
        if (XFetchName(d, children[i], &name) && name && std::string(name) == title &&
            XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable) {
            found = children[i];
        }
        if (name) XFree(name);
    }
    if (children) XFree(children);
    return found;
}

QSize sizeOf(Display* d, Window w) {
    XWindowAttributes a;
    XGetWindowAttributes(d, w, &a);
    return {a.width, a.height};
}

// What the X server shows of the window.
QImage screenshot(Display* d, Window w) {
    QSize s = sizeOf(d, w);
    XImage* xi = XGetImage(d, w, 0, 0, static_cast<unsigned>(s.width()), static_cast<unsigned>(s.height()), AllPlanes,
                           ZPixmap);
    if (!xi) return {};
    QImage img(s, QImage::Format_RGB32);
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < s.width(); ++x) img.setPixel(x, y, static_cast<QRgb>(XGetPixel(xi, x, y)) | 0xff000000u);
    }
    XDestroyImage(xi);
    return img;
}

// Rows from the top that are the colour of the top-left corner: the title bar's height.
int barHeight(const QImage& img) {
    QColor bar = img.pixelColor(3, 1);
    int x = img.width() / 20, y = 0;
    auto near = [&](QColor c) {
        return std::abs(c.red() - bar.red()) + std::abs(c.green() - bar.green()) + std::abs(c.blue() - bar.blue()) < 24;
    };
    while (y < img.height() && near(img.pixelColor(x, y))) ++y;
    return y;
}

void keep(const QImage& img, const char* name) {
    QByteArray dir = qgetenv("VORNIC_SHOT_DIR");
    if (!dir.isEmpty()) img.save(QDir(QString::fromLocal8Bit(dir)).filePath(name));
}

TEST(WindowShape, AResizedWindowKeepsTheStageShape) {
    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr) << "needs an X server (run under xvfb-run)";
    QTemporaryDir docs;
    App app(docs.path() + "/docs");
    ASSERT_TRUE(app.running());
    Window w = 0;
    for (int i = 0; i < 100 && !w; ++i) {
        std::this_thread::sleep_for(100ms);
        w = findWindow(d, "Vornic");
    }
    ASSERT_NE(w, 0u) << "the window did not appear";
    std::this_thread::sleep_for(1000ms);  // the first screen opens 400 ms after launch

    struct Drag {
        int width, height;
        const char* shot;
    };
    // A drag that widens the window, then one that makes it narrow.
    for (Drag drag : {Drag{sizeOf(d, w).width() + 300, sizeOf(d, w).height(), "wide.png"},
                      Drag{420, sizeOf(d, w).height(), "narrow.png"}}) {
        XResizeWindow(d, w, static_cast<unsigned>(drag.width), static_cast<unsigned>(drag.height));
        XSync(d, False);
        std::this_thread::sleep_for(800ms);
        QSize s = sizeOf(d, w);
        SCOPED_TRACE(drag.shot);
        EXPECT_NE(s, QSize(drag.width, drag.height)) << "the window kept the dragged shape";
        EXPECT_LE(std::abs(s.width() * 3 - s.height() * 2), 3) << s.width() << "x" << s.height();
        QImage img = screenshot(d, w);
        ASSERT_FALSE(img.isNull());
        keep(img, drag.shot);
        // Not stretched: the 33-unit title bar is 33 / 320 of the width tall.
        EXPECT_NEAR(barHeight(img), 33.0 * s.width() / 320.0, 2.0);
        // The stage reaches every edge: the page, not an unpainted window, in the corners.
        QColor corner = img.pixelColor(img.width() - 2, img.height() - 2);
        EXPECT_GT(corner.lightness(), 200);
    }
    XCloseDisplay(d);
}

}  // namespace
