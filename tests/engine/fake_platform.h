#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform.h"
#include "stage.h"

namespace enginetest {

// Every byte is half the font size wide and a line is 1.2 sizes high, so widths are easy to
// work out by hand: a 10-unit font gives 5 units a byte (3 bytes, 15 units, a CJK character).
class FakeMeasurer : public engine::TextMeasurer {
public:
    double width(const engine::TextStyle& s, const std::string& utf8) const override {
        return 0.5 * s.size * static_cast<double>(utf8.size());
    }
    double lineHeight(const engine::TextStyle& s) const override { return 1.2 * s.size; }
};

// A platform that keeps documents in memory and has no native controls.
class FakePlatform : public engine::Platform {
public:
    double nowMs() const override { return wallMs; }
    std::string name() const override { return "Test"; }
    engine::ScreenMetrics screenMetrics() const override { return {}; }
    double aspectFactor() const override { return 1; }
    const engine::TextMeasurer& textMeasurer() const override { return measurer; }
    std::optional<engine::Size> imageSize(const std::string&) const override { return engine::Size{10, 10}; }
    std::optional<std::string> readResource(const std::string&) const override { return std::nullopt; }
    bool resourceExists(const std::string&) const override { return false; }
    std::optional<std::string> readDocument(const std::string& name) const override {
        auto it = documents.find(name);
        if (it == documents.end()) return std::nullopt;
        return it->second;
    }
    bool writeDocument(const std::string& name, const std::string& data) override {
        documents[name] = data;
        return true;
    }
    bool documentExists(const std::string& name) const override { return documents.count(name) != 0; }
    void log(const std::string& line) override { logLines.push_back(line); }
    void download(const std::string&, const std::string&, engine::DownloadCallbacks cb) override {
        if (cb.onComplete) cb.onComplete(false, "offline");
    }
    std::unique_ptr<engine::NativeTextInput> createTextInput(const engine::Rect&, bool) override { return nullptr; }
    std::unique_ptr<engine::WebView> createWebView(const engine::Rect&) override { return nullptr; }
    void showAlert(const std::string&, const std::string&, const std::vector<std::string>&,
                   std::function<void(int)>) override {}
    void showRatingPrompt(const std::string&, const std::string&) override {}
    void openUrl(const std::string&) override {}
    void quit() override {}

    double wallMs = 1'000'000;
    FakeMeasurer measurer;
    std::map<std::string, std::string> documents;
    std::vector<std::string> logLines;
};

// A stage on a virtual clock, with a finger that moves one step a frame, as a platform
// delivers it: time moves to the moment of each touch first.
class StageHarness {
public:
    StageHarness() : stage(platform) {
        engine::Text::setMeasurer(&platform.measurer);
        stage.tick(platform.wallMs);
    }
    ~StageHarness() {
        engine::flushDeferredDeletes();
        engine::Text::setMeasurer(nullptr);
    }

    void frame() {
        platform.wallMs += engine::Clock::kFrameMs;
        stage.tick(platform.wallMs);
    }
    void run(double ms) {
        for (double t = 0; t < ms; t += engine::Clock::kFrameMs) frame();
    }
    void touch(engine::TouchPhase phase, engine::Point p) {
        engine::TouchEvent ev;
        ev.phase = phase;
        ev.pos = p;
        ev.id = 1;
        ev.timeMs = platform.wallMs;
        stage.tick(platform.wallMs);
        stage.touch(ev);
    }
    void down(engine::Point p) { touch(engine::TouchPhase::Began, p); }
    void move(engine::Point p) { touch(engine::TouchPhase::Moved, p); }
    void up(engine::Point p) { touch(engine::TouchPhase::Ended, p); }
    void tap(engine::Point p) {
        down(p);
        frame();
        up(p);
    }
    // Down at `from`, `steps` moves a frame apart ending at `to`, and up there unless told
    // to keep holding.
    void drag(engine::Point from, engine::Point to, int steps, bool lift = true) {
        down(from);
        for (int i = 1; i <= steps; ++i) {
            frame();
            double f = static_cast<double>(i) / steps;
            move({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
        }
        if (lift) up(to);
    }

    FakePlatform platform;
    engine::Stage stage;
};

}  // namespace enginetest
