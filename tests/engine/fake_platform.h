#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform.h"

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

}  // namespace enginetest
