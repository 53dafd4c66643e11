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
#include <sstream>

#include "dump.h"
#include "qt_canvas.h"
#include "visible_tree.h"

namespace vornicqt {

namespace {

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

bool parsePoint(const std::string& s, engine::Point& p) {
    auto comma = s.find(',');
    if (comma == std::string::npos) return false;
    try {
        size_t used = 0;
        p.x = std::stod(s.substr(0, comma), &used);
        p.y = std::stod(s.substr(comma + 1));
        return true;
    } catch (...) {
        return false;
    }
}

bool parseNumber(const std::string& s, double& v) {
    try {
        size_t used = 0;
        v = std::stod(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

}  // namespace

Driver::Driver(QtPlatformConfig config, double startEpochMs, Launcher launcher)
    : config_(std::move(config)), launcher_(std::move(launcher)), now_(startEpochMs) {
    platform_ = std::make_unique<HeadlessPlatform>(config_);
    platform_->setClock([this] { return now_; });
}

Driver::~Driver() { shutdown(); }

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

void Driver::shutdown() {
    // A download's callbacks use the app: they are let finish first.
    letIoFinish();
    app_.reset();
    stage_.reset();
    launched_ = false;
}

void Driver::frame() {
    now_ += engine::Clock::kFrameMs;
    stage_->tick(now_);
    QCoreApplication::processEvents();
}

void Driver::frames(double ms) {
    double end = now_ + ms;
    while (now_ + engine::Clock::kFrameMs <= end + 1e-6) frame();
    if (now_ < end) {
        now_ = end;
        stage_->tick(now_);
    }
}

void Driver::letIoFinish() {
    QElapsedTimer t;
    t.start();
    while (platform_->downloadsInFlight() > 0 && t.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    QCoreApplication::processEvents();
}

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
                auto alert = std::move(*rec.alert);
                rec.alert.reset();
                if (alert.onButton) alert.onButton(static_cast<int>(i));
                stage_->settle();
                return true;
            }
        }
    }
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
    img.fill(toQColor(stage_->background));
    {
        QPainter p(&img);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
        p.scale(kScale, kScale);
        ImageCache images(*platform_);
        QtCanvas canvas(p, images);
        stage_->paint(canvas);
    }
    QDir().mkpath(QFileInfo(file).absolutePath());
    img.save(file);
}

void Driver::dump(const QString& file) {
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    if (f.open(QIODevice::WriteOnly)) f.write(dumpJson(*stage_, platform_->recorder()));
}

bool Driver::run(const std::string& cmd, const std::string& rawArg, std::string& error) {
    std::string arg = unescape(rawArg);
    // Commands that prepare the documents folder or restart the app.
    if (cmd == "document") {
        auto sp = arg.find(' ');
        std::string name = arg.substr(0, sp), content = sp == std::string::npos ? "" : arg.substr(sp + 1);
        if (!platform_->writeDocument(name, content)) error = "cannot write document " + name;
        return error.empty();
    }
    if (cmd == "relaunch") {
        shutdown();
        launch();
        return true;
    }
    if (!launched_) launch();

    double ms = 0;
    engine::Point p1, p2;
    if (cmd == "wait") {
        if (!parseNumber(arg, ms)) return error = "wait needs milliseconds", false;
        frames(ms);
        letIoFinish();
        return true;
    }
    if (cmd == "tap") {
        if (parsePoint(arg, p1)) {
            touchAt(p1, engine::TouchPhase::Began);
            frame();
            touchAt(p1, engine::TouchPhase::Ended);
            frame();
            return true;
        }
        return tapText(trimmed(arg), error);
    }
    if (cmd == "drag") {
        std::istringstream in(arg);
        std::string a, b, t;
        in >> a >> b >> t;
        if (!parsePoint(a, p1) || !parsePoint(b, p2) || !parseNumber(t, ms)) {
            return error = "drag needs X1,Y1 X2,Y2 MS", false;
        }
        touchAt(p1, engine::TouchPhase::Began);
        int steps = std::max(1, static_cast<int>(std::round(ms / engine::Clock::kFrameMs)));
        for (int i = 1; i <= steps; ++i) {
            frame();
            double f = static_cast<double>(i) / steps;
            touchAt({p1.x + (p2.x - p1.x) * f, p1.y + (p2.y - p1.y) * f}, engine::TouchPhase::Moved);
        }
        touchAt(p2, engine::TouchPhase::Ended);
        frame();
        return true;
    }
    if (cmd == "key") {
        if (arg != "back") return error = "only the back key is known", false;
        stage_->key(engine::Key::Back, true);
        frame();
        stage_->key(engine::Key::Back, false);
        frame();
        return true;
    }
    if (cmd == "type") {
        for (auto& in : platform_->recorder().inputs) {
            if (in->alive && in->focused && in->owner) {
                in->text += arg;
                if (in->owner->onEdited) in->owner->onEdited(in->text);
                stage_->settle();
                return true;
            }
        }
        return error = "no focused text box", false;
    }
    auto texts = visibleTexts(stage_->root());
    if (cmd == "expect" || cmd == "expect-not" || cmd == "expect-has") {
        std::string want = trimmed(arg);
        bool any = false;
        for (const auto& t : texts) {
            if (cmd == "expect-has" ? t.find(want) != std::string::npos : t == want) any = true;
        }
        if (cmd == "expect-not" ? any : !any) {
            error = cmd + " \"" + want + "\" failed";
            return false;
        }
        return true;
    }
    if (cmd == "expect-scene") {
        if (stage_->scenes().currentName() != trimmed(arg)) {
            error = "expected scene " + trimmed(arg) + ", the scene is " + stage_->scenes().currentName();
            return false;
        }
        return true;
    }
    if (cmd == "expect-url") {
        if (platform_->recorder().lastUrl.find(trimmed(arg)) == std::string::npos) {
            error = "last address \"" + platform_->recorder().lastUrl + "\" does not contain \"" + trimmed(arg) + "\"";
            return false;
        }
        return true;
    }
    if (cmd == "expect-quit") {
        if (!platform_->recorder().quitRequested) return error = "the app did not quit", false;
        return true;
    }
    if (cmd == "expect-rating-prompt") {
        if (platform_->recorder().ratingPrompts.empty()) return error = "no rating prompt was opened", false;
        return true;
    }
    if (cmd == "expect-alert") {
        const auto& a = platform_->recorder().alert;
        if (!a || (a->title + " " + a->message).find(trimmed(arg)) == std::string::npos) {
            return error = "no native alert with \"" + trimmed(arg) + "\"", false;
        }
        return true;
    }
    if (cmd == "expect-log") {
        for (const auto& l : platform_->recorder().logLines) {
            if (l.find(trimmed(arg)) != std::string::npos) return true;
        }
        return error = "no log line with \"" + trimmed(arg) + "\"", false;
    }
    if (cmd == "expect-document") {
        auto sp = arg.find(' ');
        std::string name = arg.substr(0, sp), want = sp == std::string::npos ? "" : arg.substr(sp + 1);
        auto got = platform_->readDocument(name);
        if (!got || *got != want) {
            error = "document " + name + " holds \"" + (got ? *got : std::string("<missing>")) + "\", expected \"" +
                    want + "\"";
            return false;
        }
        return true;
    }
    if (cmd == "expect-no-document") {
        if (platform_->documentExists(trimmed(arg))) return error = "document " + trimmed(arg) + " exists", false;
        return true;
    }
    if (cmd == "shot") {
        shot(QString::fromStdString(trimmed(arg)));
        return true;
    }
    if (cmd == "dump") {
        dump(QString::fromStdString(trimmed(arg)));
        return true;
    }
    error = "unknown command \"" + cmd + "\"";
    return false;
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
    if (!launched_) launch();
    return 0;
}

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
