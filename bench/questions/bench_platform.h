/*
 * Runs engine code without a window, network or real clock. Resource reads go to disk under the
 * folder given at construction, each time anew. Document writes land in a map that later reads and
 * existence checks consult, so they last only as long as the object. Text is measured by a fixed
 * rule instead of a font, and the remaining calls return a constant or null, or do nothing.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <map>

#include "platform.h"

// Documents in memory, resources from a folder; nothing else.
class BenchPlatform : public engine::Platform {
public:
    explicit BenchPlatform(std::filesystem::path resources) : resources_(std::move(resources)) {}

    double nowMs() const override { return 0; }
    std::string name() const override { return "Linux"; }
    engine::ScreenMetrics screenMetrics() const override { return {}; }
    double aspectFactor() const override { return 1; }
    const engine::TextMeasurer& textMeasurer() const override { return measurer_; }
    std::optional<engine::Size> imageSize(const std::string&) const override { return std::nullopt; }
    std::optional<std::string> readResource(const std::string& path) const override {
        // One read of the known size, as the Qt platform's QFile::readAll does.
        std::ifstream in(resources_ / path, std::ios::binary | std::ios::ate);
        if (!in) return std::nullopt;
        // The stream was opened at its end, so tellg() gives the size in bytes. Without the seek
        // back to 0 the read would start at the end and fetch nothing.
        std::string text(static_cast<size_t>(in.tellg()), '\0');
        in.seekg(0);
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        return text;
    }
    bool resourceExists(const std::string& path) const override { return std::filesystem::exists(resources_ / path); }
    std::optional<std::string> readDocument(const std::string& n) const override {
        auto it = docs_.find(n);
        // A document stored as an empty string is still found; only a name that was not written
        // gives nullopt.
        return it == docs_.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    bool writeDocument(const std::string& n, const std::string& d) override {
        docs_[n] = d;
        return true;
    }
    bool documentExists(const std::string& n) const override { return docs_.count(n) > 0; }
    void log(const std::string&) override {}
    void download(const std::string&, const std::string&, engine::DownloadCallbacks) override {}
    std::unique_ptr<engine::NativeTextInput> createTextInput(const engine::Rect&, bool) override { return nullptr; }
    std::unique_ptr<engine::WebView> createWebView(const engine::Rect&) override { return nullptr; }
    // The callback is dropped uncalled, so code waiting for an answer to an alert does not go on.
    void showAlert(const std::string&, const std::string&, const std::vector<std::string>&,
                   std::function<void(int)>) override {}
    void showRatingPrompt(const std::string&, const std::string&) override {}
    void openUrl(const std::string&) override {}
    void quit() override {}

private:
    struct Measurer : engine::TextMeasurer {
        // One unit per byte, whatever the style: "age" is 3 wide, and so is one Chinese character
        // of three UTF-8 bytes.
        double width(const engine::TextStyle&, const std::string& s) const override { return static_cast<double>(s.size()); }
        double lineHeight(const engine::TextStyle& st) const override { return st.size; }
    };
    std::filesystem::path resources_;
    std::map<std::string, std::string> docs_;
    Measurer measurer_;
};
