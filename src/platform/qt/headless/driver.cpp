/*
 * Runs a script line by line against an app on an offscreen stage. Each line is split into a
 * command and its argument, parsed, and acted out through the frame, touch and clock methods here;
 * the first failure ends the run. Time is virtual: now_ moves only in frame and setClock, and the
 * platform reads it as its clock. The platform lives as long as the driver, while the app and the
 * stage come and go with launch and shutdown.
 */
#include "driver.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdio>

#include "driver_commands.h"
#include "dump.h"
#include "qt_canvas.h"
#include "visible_tree.h"

namespace vornicqt {

namespace {

// Only a backslash directly before an n is turned, into a line break; any other backslash stays as
// written.
std::string unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

}  // namespace

// The clock callback keeps a pointer to this driver, so the driver must stay where it is while the
// platform lives.
Driver::Driver(QtPlatformConfig config, double startEpochMs, Launcher launcher)
    : config_(std::move(config)), launcher_(std::move(launcher)), now_(startEpochMs), frameOrigin_(startEpochMs) {
    platform_ = std::make_unique<HeadlessPlatform>(config_);
    platform_->setClock([this] { return now_; });
}

Driver::~Driver() { shutdown(); }

// The stage is ticked to the current time before the launcher builds the app on it. The callback
// tests stage_ because the platform outlives the stage and may call back once shutdown has dropped
// it.
void Driver::launch() {
    stage_ = std::make_unique<engine::Stage>(*platform_);
    platform_->afterCallback = [this] {
        if (stage_) stage_->settle();
    };
    stage_->tick(now_);
    app_ = launcher_(*stage_);
    stage_->settle();
    launched_ = true;
}

// The app goes before the stage it was built on. A second call finds both empty, so the destructor
// may follow an earlier shutdown.
void Driver::shutdown() {
    // A download's callbacks use the app: they are let finish first.
    letIoFinish();
    app_.reset();
    stage_.reset();
    launched_ = false;
}

void Driver::frame() {
    // Frames land on whole milliseconds counted from the last time the clock was set, so the
    // 15th frame is at 500 ms, not at a sum of thirds just short of it.
    ++framesSinceOrigin_;
    now_ = frameOrigin_ + std::round(static_cast<double>(framesSinceOrigin_) * engine::Clock::kFrameMs);
    stage_->tick(now_);
    QCoreApplication::processEvents();
}

void Driver::setClock(double ms) {
    now_ = ms;
    frameOrigin_ = ms;
    framesSinceOrigin_ = 0;
}

// Runs the frames that fit, then brings the clock to the exact end. From a fresh origin, 50 ms
// runs one frame at 33, as the next would land at 67; the clock is then set to 50, which restarts
// the frame count there, and the stage ticks once more. 100 ms ends on the third frame and needs
// no extra tick.
void Driver::frames(double ms) {
    double end = now_ + ms;
    auto nextFrame = [this] {
        return frameOrigin_ + std::round(static_cast<double>(framesSinceOrigin_ + 1) * engine::Clock::kFrameMs);
    };
    while (nextFrame() <= end) frame();
    if (now_ < end) {
        setClock(end);
        stage_->tick(now_);
    }
}

// The limit of 10 seconds is real time, since a download does not follow the virtual clock. The
// last call handles events still queued after the final download.
void Driver::letIoFinish() {
    QElapsedTimer t;
    t.start();
    while (platform_->downloadsInFlight() > 0 && t.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    QCoreApplication::processEvents();
}

// The id is the same for every touch, so a script has a single finger.
void Driver::touchAt(engine::Point p, engine::TouchPhase phase) {
    engine::TouchEvent ev;
    ev.phase = phase;
    ev.pos = p;
    ev.id = 1;
    ev.timeMs = now_;
    stage_->touch(ev);
}

bool Driver::tapText(const std::string& text, std::string& error) {
    // A native alert's buttons are tapped by their label.
    auto& rec = platform_->recorder();
    if (rec.alert) {
        for (size_t i = 0; i < rec.alert->buttons.size(); ++i) {
            if (trimmed(rec.alert->buttons[i]) == text) {
                // Moved out and cleared before the callback runs, so that an alert opened by the
                // callback is not wiped afterwards.
                auto alert = std::move(*rec.alert);
                rec.alert.reset();
                if (alert.onButton) alert.onButton(static_cast<int>(i));
                stage_->settle();
                return true;
            }
        }
    }
    // The loop does not stop at a match, so the last of several equal texts is tapped. The pointer
    // leads into the local list, which must stay in place.
    const VisibleObject* found = nullptr;
    auto all = visibleObjects(stage_->root());
    for (const auto& v : all) {
        if (v.object->kind() == engine::DisplayObject::Kind::Text &&
            trimmed(static_cast<const engine::Text*>(v.object)->text()) == text) {
            found = &v;
        }
    }
    if (!found) {
        error = "no visible text \"" + text + "\" to tap";
        return false;
    }
    engine::Point c{found->bounds.x + found->bounds.w / 2, found->bounds.y + found->bounds.h / 2};
    touchAt(c, engine::TouchPhase::Began);
    frame();
    touchAt(c, engine::TouchPhase::Ended);
    frame();
    return true;
}

void Driver::printScreen() const {
    std::fprintf(stderr, "scene: %s\nvisible texts:\n", stage_ ? stage_->scenes().currentName().c_str() : "-");
    if (stage_) {
        for (const auto& t : visibleTexts(stage_->root())) std::fprintf(stderr, "  \"%s\"\n", t.c_str());
    }
    const auto& rec = platform_->recorder();
    if (rec.alert) std::fprintf(stderr, "native alert: %s / %s\n", rec.alert->title.c_str(), rec.alert->message.c_str());
}

void Driver::shot(const QString& file) {
    constexpr int kScale = 2;
    QImage img(static_cast<int>(engine::Stage::kWidth) * kScale, static_cast<int>(engine::Stage::kHeight) * kScale,
               QImage::Format_ARGB32_Premultiplied);
    ImageCache images(*platform_);
    paintStage(*stage_, images, img);
    QDir().mkpath(QFileInfo(file).absolutePath());
    img.save(file);
}

void Driver::dump(const QString& file) {
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    if (f.open(QIODevice::WriteOnly)) f.write(dumpJson(*stage_, platform_->recorder()));
}

// Parsing comes before the launch, so a wrong argument does not start the app. The comma in the
// error returns sets the message and yields false.
bool Driver::run(const std::string& cmd, const std::string& rawArg, std::string& error) {
    const DriverCommand* command = findDriverCommand(cmd);
    if (!command) return error = "unknown command \"" + cmd + "\"", false;
    auto args = command->parse(unescape(rawArg));
    if (!args) return error = "usage: " + std::string(command->usage), false;
    if (command->needsApp && !launched_) launch();
    return command->action(*this, *args, error);
}

int Driver::runLines(const std::vector<std::string>& lines, const std::string& source) {
    int lineNo = 0;
    for (const auto& raw : lines) {
        ++lineNo;
        std::string line = trimmed(raw);
        if (line.empty() || line[0] == '#') continue;
        auto sp = line.find(' ');
        std::string cmd = line.substr(0, sp);
        std::string arg = sp == std::string::npos ? "" : line.substr(sp + 1);
        std::string error;
        if (!run(cmd, arg, error)) {
            std::fprintf(stderr, "%s:%d: %s\n", source.c_str(), lineNo, error.c_str());
            if (stage_) printScreen();
            return 1;
        }
    }
    // A script in which no command needed the app, even an empty one, still starts it once.
    if (!launched_) launch();
    return 0;
}

// Returns 2 for an unreadable script, apart from the 1 of a failed line. Blank lines stay in the
// list so that reported line numbers match the file.
int Driver::runFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read script %s\n", path.toUtf8().constData());
        return 2;
    }
    std::vector<std::string> lines;
    for (const QByteArray& l : f.readAll().split('\n')) lines.push_back(l.toStdString());
    return runLines(lines, path.toStdString());
}

}  // namespace vornicqt
