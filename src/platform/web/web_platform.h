#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform.h"

namespace vornicweb {

// Measures with the page's canvas at a fixed reference size; widths are kept, since
// wrapping asks for the same words again and again.
class WebTextMeasurer : public engine::TextMeasurer {
public:
    double width(const engine::TextStyle& style, const std::string& utf8) const override;
    double lineHeight(const engine::TextStyle& style) const override;

private:
    mutable std::map<std::string, double, std::less<>> widths_;
    mutable std::map<long, double> heights_;
};

// A resource name is a relative path inside the resource tree: nothing that climbs out.
bool isPlainResourceName(const std::string& path);
bool isPlainDocumentName(const std::string& name);

// The engine's Platform in the browser. Resources are the files packed with the module (the
// banks) and the build's image list; documents and backups live in the page's store (kept in
// IndexedDB), which answers reads from memory, so the app's reads stay synchronous.
class WebPlatform : public engine::Platform {
public:
    WebPlatform();

    double nowMs() const override;
    std::string name() const override { return "Web"; }
    engine::ScreenMetrics screenMetrics() const override;
    double aspectFactor() const override;

    const engine::TextMeasurer& textMeasurer() const override { return measurer_; }
    std::optional<engine::Size> imageSize(const std::string& resourcePath) const override;
    std::optional<std::string> readResource(const std::string& path) const override;
    bool resourceExists(const std::string& path) const override;

    std::optional<std::string> readDocument(const std::string& name,
                                            std::size_t maxBytes = engine::kMaxDocumentBytes) const override;
    bool writeDocument(const std::string& name, const std::string& data) override;
    bool documentExists(const std::string& name) const override;
    bool removeDocument(const std::string& name) override;
    std::vector<std::string> listDocuments() const override;
    bool renameDocument(const std::string& from, const std::string& to) override;
    std::vector<std::string> listBackups() const override;
    std::optional<std::string> readBackup(const std::string& name,
                                          std::size_t maxBytes = engine::kMaxDocumentBytes) const override;
    bool writeBackup(const std::string& name, const std::string& data) override;
    bool removeBackup(const std::string& name) override;
    void log(const std::string& line) override;

    void download(const std::string& url, const std::string& documentName, const engine::DownloadOptions& options,
                  engine::DownloadCallbacks cb) override;

    std::unique_ptr<engine::NativeTextInput> createTextInput(const engine::Rect& r, bool multiline) override;
    std::unique_ptr<engine::WebView> createWebView(const engine::Rect& r) override;
    void showAlert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                   std::function<void(int)> onButton) override;
    void showRatingPrompt(const std::string& iosAppId, const std::string& androidPackage) override;
    void openUrl(const std::string& url) override;
    void quit() override;
    void saveFile(const std::string& suggestedName, const std::string& data,
                  std::function<void(bool)> onDone) override;
    void openFile(std::function<void(std::optional<std::string>)> onChosen) override;

    // Events from the page, by the id given when they were asked for.
    void downloadProgress(int id, double received, double total);
    void downloadDone(int id, bool ok, const std::string& error);
    void alertButton(int id, int index);
    void fileChosen(int id, std::optional<std::string> content);
    // Run after an event from the page: settles the stage and wakes the frame clock.
    std::function<void()> afterCallback;

private:
    void loadImageList();
    WebTextMeasurer measurer_;
    std::map<std::string, engine::Size, std::less<>> images_;
    int nextId_ = 1;
    std::map<int, engine::DownloadCallbacks> downloads_;
    std::map<int, std::function<void(int)>> alerts_;
    std::map<int, std::function<void(std::optional<std::string>)>> fileRequests_;
};

}  // namespace vornicweb
