/*
 * Gives tests an engine platform with predictable text widths, storage in memory and a record of
 * what was asked of it. Documents and backups live in two separate maps that a test can fill or
 * inspect directly, while resources and absolute paths are read from the real disk through one
 * shared reader. The failure flags are looked at on each write, so a test can flip them midway.
 * Log lines, alerts, downloads and a quit request are kept for the test to check afterwards.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform.h"

namespace testsupport {

// Every byte is half the font size wide and a line is 1.2 sizes high, so widths are easy to
// work out by hand: a 10-unit font gives 5 units a byte (3 bytes, 15 units, a CJK character).
class FakeMeasurer : public engine::TextMeasurer {
public:
    double width(const engine::TextStyle& s, const std::string& utf8) const override {
        // The width depends on the byte count alone, so the widths of two pieces add up to that of
        // the joined text. "aaaa " at size 10 is 5 bytes: 0.5 * 10 * 5 = 25.
        return 0.5 * s.size * static_cast<double>(utf8.size());
    }
    double lineHeight(const engine::TextStyle& s) const override { return 1.2 * s.size; }
};

// One read of the file's known size, as the Qt platform reads a whole file.
inline std::optional<std::string> readWholeFile(const std::filesystem::path& p) {
    std::error_code ec;
    // The error code form reports a missing path as false instead of throwing; a folder is turned
    // away here too.
    if (!std::filesystem::is_regular_file(p, ec)) return std::nullopt;
    // Opening at the end makes tellg() the file's size, and binary mode keeps the bytes as they
    // are on disk. An empty file gives an empty string, not nullopt.
    std::ifstream in(p, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    std::string text(static_cast<size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    return text;
}

// Documents in memory, resources from a folder (none without one), every log line kept, and
// no network or native controls.
class FakePlatform : public engine::Platform {
public:
    explicit FakePlatform(std::filesystem::path resourceDir = {}) : resourceDir_(std::move(resourceDir)) {}

    std::map<std::string, std::string> documents;
    std::vector<std::string> logLines;
    // Time stands still until a test changes this value, since nowMs() hands it out unchanged.
    double wallMs = 1.7e12;
    std::string platformName = "Linux";
    engine::ScreenMetrics metrics;
    double aspect = 1;
    // Makes document writes, renames and backup writes fail; removals still succeed.
    bool failWrites = false;
    bool quitCalled = false;
    int downloads = 0;
    engine::DownloadOptions lastDownloadOptions;
    int interruptedWriteSweeps = 0;
    struct Alert {
        std::string title, message;
        std::vector<std::string> buttons;
    };
    std::vector<Alert> alerts;
    FakeMeasurer measurer;

    // Counts lines, not hits: a line holding the part twice adds one. An empty part matches every
    // line.
    size_t linesContaining(const std::string& part) const {
        size_t n = 0;
        for (const auto& l : logLines) n += l.find(part) != std::string::npos;
        return n;
    }

    double nowMs() const override { return wallMs; }
    std::string name() const override { return platformName; }
    engine::ScreenMetrics screenMetrics() const override { return metrics; }
    double aspectFactor() const override { return aspect; }
    const engine::TextMeasurer& textMeasurer() const override { return measurer; }
    // Every path has the same size, whether or not such an image exists.
    std::optional<engine::Size> imageSize(const std::string&) const override { return engine::Size{10, 10}; }
    std::optional<std::string> readResource(const std::string& path) const override {
        // Without this check an empty folder would make the path relative to the working
        // directory, and a test could pick up stray files.
        if (resourceDir_.empty()) return std::nullopt;
        return readWholeFile(resourceDir_ / path);
    }
    // Goes through the real read, so it cannot disagree with readResource().
    bool resourceExists(const std::string& path) const override { return readResource(path).has_value(); }
    std::optional<std::string> readFile(const std::string& absolutePath) const override {
        return readWholeFile(absolutePath);
    }
    // A document longer than the reader's cap reads as nothing, as on the real platform.
    std::optional<std::string> readDocument(const std::string& n,
                                            std::size_t maxBytes = engine::kMaxDocumentBytes) const override {
        auto it = documents.find(n);
        // A document of exactly maxBytes is still returned. One over the cap looks missing here,
        // yet documentExists() says true for it.
        if (it == documents.end() || it->second.size() > maxBytes) return std::nullopt;
        return it->second;
    }
    bool writeDocument(const std::string& n, const std::string& data) override {
        // Returns before the map is touched, so a failed write leaves the earlier contents in
        // place.
        if (failWrites) return false;
        documents[n] = data;
        return true;
    }
    bool documentExists(const std::string& n) const override { return documents.count(n) != 0; }
    bool removeDocument(const std::string& n) override {
        // Erasing an absent name does nothing and still counts as success.
        documents.erase(n);
        return true;
    }
    // Counts the call, then the comma operator returns 0: nothing is ever left half written in
    // memory.
    int removeInterruptedWrites() override { return ++interruptedWriteSweeps, 0; }
    std::vector<std::string> listDocuments() const override {
        std::vector<std::string> names;
        // The map is ordered, so names come out sorted by their bytes.
        for (const auto& [n, data] : documents) names.push_back(n);
        return names;
    }
    bool renameDocument(const std::string& from, const std::string& to) override {
        auto it = documents.find(from);
        // An existing target is never overwritten, which also makes renaming a document to its own
        // name fail.
        if (failWrites || it == documents.end() || documents.count(to)) return false;
        // Inserting into a std::map leaves its iterators valid, so the old entry can still be
        // erased through it afterwards.
        documents[to] = std::move(it->second);
        documents.erase(it);
        return true;
    }
    // The backup place, in memory like the documents.
    std::map<std::string, std::string> backups;
    // Fails backup writes alone, for a test where documents can still be saved.
    bool failBackupWrites = false;
    std::vector<std::string> listBackups() const override {
        std::vector<std::string> names;
        for (const auto& [n, data] : backups) names.push_back(n);
        return names;
    }
    std::optional<std::string> readBackup(const std::string& n,
                                          std::size_t maxBytes = engine::kMaxDocumentBytes) const override {
        auto it = backups.find(n);
        if (it == backups.end() || it->second.size() > maxBytes) return std::nullopt;
        return it->second;
    }
    bool writeBackup(const std::string& n, const std::string& data) override {
        if (failWrites || failBackupWrites) return false;
        backups[n] = data;
        return true;
    }
    bool removeBackup(const std::string& n) override {
        backups.erase(n);
        return true;
    }
    void log(const std::string& line) override { logLines.push_back(line); }
    void download(const std::string&, const std::string&, const engine::DownloadOptions& options,
                  engine::DownloadCallbacks cb) override {
        // Counted and stored before the callback runs, so the callback already sees this download.
        ++downloads;
        lastDownloadOptions = options;
        // Reports failure before download() returns, so the caller's completion code runs inside
        // its own call.
        if (cb.onComplete) cb.onComplete(false, "no network in this fake");
    }
    std::unique_ptr<engine::NativeTextInput> createTextInput(const engine::Rect&, bool) override { return nullptr; }
    std::unique_ptr<engine::WebView> createWebView(const engine::Rect&) override { return nullptr; }
    void showAlert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                   std::function<void(int)>) override {
        // The callback is dropped, so an alert stays unanswered and no button is ever chosen.
        alerts.push_back({title, message, buttons});
    }
    void showRatingPrompt(const std::string&, const std::string&) override {}
    void openUrl(const std::string&) override {}
    // Only sets the flag; the test process runs on.
    void quit() override { quitCalled = true; }

private:
    std::filesystem::path resourceDir_;
};

}  // namespace testsupport
