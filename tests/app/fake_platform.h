/*
 * Lets engine code run in tests without a window, disk or network. Tests fill in the public fields
 * to choose what the platform answers, and read `documents`, `logs` and `quitCalled` afterwards to
 * see what was asked of it. Native controls, alerts and links do nothing here.
 */
#pragma once

#include <map>
#include <string>

#include "platform.h"

// An in-memory platform for rules that touch the stores: documents live in a map.
class FakePlatform : public engine::Platform {
public:
    // Counts bytes, not characters: at size 10 a three-byte UTF-8 character is 0.5 x 10 x 3 = 15
    // wide, as much as "abc". A line is then 12 high.
    struct Measurer : engine::TextMeasurer {
        double width(const engine::TextStyle& s, const std::string& t) const override {
            return 0.5 * s.size * static_cast<double>(t.size());
        }
        double lineHeight(const engine::TextStyle& s) const override { return 1.2 * s.size; }
    };

    std::map<std::string, std::string> documents;
    std::map<std::string, std::string> resources;
    std::string platformName = "Linux";
    engine::ScreenMetrics metrics;
    double aspect = 1;
    // Stands still until a test changes it.
    double now = 1.7e12;
    bool failWrites = false;
    std::vector<std::string> logs;
    bool quitCalled = false;
    Measurer measurer;

    double nowMs() const override { return now; }
    std::string name() const override { return platformName; }
    engine::ScreenMetrics screenMetrics() const override { return metrics; }
    double aspectFactor() const override { return aspect; }
    const engine::TextMeasurer& textMeasurer() const override { return measurer; }
    // Any name gets 10 by 10, whether or not `resources` has it.
    std::optional<engine::Size> imageSize(const std::string&) const override { return engine::Size{10, 10}; }
    std::optional<std::string> readResource(const std::string& p) const override {
        auto it = resources.find(p);
        // Missing is nullopt; an empty resource comes back as an empty string.
        if (it == resources.end()) return std::nullopt;
        return it->second;
    }
    bool resourceExists(const std::string& p) const override { return resources.count(p) != 0; }
    std::optional<std::string> readDocument(const std::string& n) const override {
        auto it = documents.find(n);
        if (it == documents.end()) return std::nullopt;
        return it->second;
    }
    bool writeDocument(const std::string& n, const std::string& d) override {
        // A refused write leaves the earlier content in place.
        if (failWrites) return false;
        documents[n] = d;
        return true;
    }
    bool documentExists(const std::string& n) const override { return documents.count(n) != 0; }
    void log(const std::string& l) override { logs.push_back(l); }
    void download(const std::string&, const std::string&, engine::DownloadCallbacks cb) override {
        // Fails before download() returns, so the caller must be ready for its callback inside the
        // call.
        if (cb.onComplete) cb.onComplete(false, "no network here");
    }
    std::unique_ptr<engine::NativeTextInput> createTextInput(const engine::Rect&, bool) override { return nullptr; }
    std::unique_ptr<engine::WebView> createWebView(const engine::Rect&) override { return nullptr; }
    // The button callback is dropped, so a step that waits for an answer does not go on.
    void showAlert(const std::string&, const std::string&, const std::vector<std::string>&,
                   std::function<void(int)>) override {}
    void showRatingPrompt(const std::string&, const std::string&) override {}
    void openUrl(const std::string&) override {}
    void quit() override { quitCalled = true; }
};
