/*
 * Stands in for the engine's platform so that app code can run in a test without a window, a
 * network or a real clock. Documents live in a map that a test can fill beforehand and read
 * afterwards, resources and absolute paths are read from the disk, and log lines pile up for
 * linesContaining(). Downloads fail at once, and the calls that would open native views return
 * null or do nothing.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform.h"

namespace testing_banks {

// A string is as wide as its number of bytes, whatever the style, so "abc" measures 3 and a single
// Chinese character in UTF-8 also measures 3.
struct ZeroMeasurer : engine::TextMeasurer {
    double width(const engine::TextStyle&, const std::string& s) const override { return static_cast<double>(s.size()); }
    double lineHeight(const engine::TextStyle& st) const override { return st.size; }
};

// A missing path or a folder gives nullopt, while an empty file gives an empty string, so callers
// can tell the two apart. The error_code overload keeps the check from throwing.
inline std::optional<std::string> readWholeFile(const std::filesystem::path& p) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(p, ec)) return std::nullopt;
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Documents in memory, resources and other files from the disk, every log line kept.
class FakePlatform : public engine::Platform {
public:
    explicit FakePlatform(std::filesystem::path resourceDir = {}) : resourceDir_(std::move(resourceDir)) {}

    std::map<std::string, std::string> documents;
    std::vector<std::string> lines;
    // Stands still until a test changes it.
    double now = 1.7e12;
    std::string platformName = "Linux";

    size_t linesContaining(const std::string& part) const {
        size_t n = 0;
        // Adds 1 for each line that contains the part, however often it occurs in that line.
        for (const auto& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }

    double nowMs() const override { return now; }
    std::string name() const override { return platformName; }
    engine::ScreenMetrics screenMetrics() const override { return {}; }
    double aspectFactor() const override { return 1; }
    const engine::TextMeasurer& textMeasurer() const override { return measurer_; }
    std::optional<engine::Size> imageSize(const std::string&) const override { return std::nullopt; }
    std::optional<std::string> readResource(const std::string& path) const override {
        // Without this an empty folder would turn the path into one relative to the working
        // directory and could find a file there.
        if (resourceDir_.empty()) return std::nullopt;
        return readWholeFile(resourceDir_ / path);
    }
    // Reads the whole file to answer, so it agrees with readResource() by construction.
    bool resourceExists(const std::string& path) const override { return readResource(path).has_value(); }
    std::optional<std::string> readFile(const std::string& absolutePath) const override {
        return readWholeFile(absolutePath);
    }
    std::optional<std::string> readDocument(const std::string& n) const override {
        auto it = documents.find(n);
        if (it == documents.end()) return std::nullopt;
        return it->second;
    }
    bool writeDocument(const std::string& n, const std::string& data) override {
        documents[n] = data;
        return true;
    }
    bool documentExists(const std::string& n) const override { return documents.count(n) > 0; }
    void log(const std::string& line) override { lines.push_back(line); }
    void download(const std::string&, const std::string&, engine::DownloadCallbacks cb) override {
        ++downloads;
        // The callback runs before download() returns, so the caller must be ready for its
        // completion at that point. An unset callback is skipped.
        if (cb.onComplete) cb.onComplete(false, "no network in this fake");
    }
    int downloads = 0;
    std::unique_ptr<engine::NativeTextInput> createTextInput(const engine::Rect&, bool) override { return nullptr; }
    std::unique_ptr<engine::WebView> createWebView(const engine::Rect&) override { return nullptr; }
    void showAlert(const std::string&, const std::string&, const std::vector<std::string>&,
                   std::function<void(int)>) override {}
    void showRatingPrompt(const std::string&, const std::string&) override {}
    void openUrl(const std::string&) override {}
    void quit() override {}

private:
    std::filesystem::path resourceDir_;
    ZeroMeasurer measurer_;
};

}  // namespace testing_banks
