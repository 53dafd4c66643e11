#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "platform.h"
#include "qt_text_measurer.h"

class QNetworkAccessManager;
class QUrl;

namespace vornicqt {

struct QtPlatformConfig {
    QString documentsDir;
    QString resourceDir;
    QString platformName = "Linux";  // what name() reports; "Win" selects the Windows build's ways
    engine::ScreenMetrics metrics;   // safe area and status bar in content units
    int downloadTimeoutMs = 30000;    // a download silent this long fails
    int downloadDeadlineMs = 60000;   // a download still running this long fails
};

// Resources and outside files are the build's own; the cap only keeps a wrong path (a huge
// file) from being read whole.
inline constexpr std::size_t kMaxResourceBytes = 256u << 20;

// A documents name is one file name: no folders, nothing that climbs out of the folder.
bool isPlainDocumentName(const std::string& name);

// A download follows a redirect only to the same scheme (https never to http), host and port,
// and at most this many times.
bool redirectStaysAtOrigin(const QUrl& from, const QUrl& to);
inline constexpr int kMaxDownloadRedirects = 5;

// The engine's Platform on Qt: files (every documents write atomic), fonts and text metrics,
// image sizes, HTTP download, logging. Windowed and headless front ends add the native
// controls by overriding the control hooks (createTextInput, createWebView, showAlert, ...).
class QtPlatform : public engine::Platform {
public:
    explicit QtPlatform(QtPlatformConfig config);
    ~QtPlatform() override;

    double nowMs() const override;
    std::string name() const override;
    engine::ScreenMetrics screenMetrics() const override { return config_.metrics; }
    double aspectFactor() const override { return aspect_; }
    void setAspectFactor(double a) { aspect_ = a; }

    const engine::TextMeasurer& textMeasurer() const override { return measurer_; }
    std::optional<engine::Size> imageSize(const std::string& resourcePath) const override;

    std::optional<std::string> readResource(const std::string& path) const override;
    bool resourceExists(const std::string& path) const override;
    std::optional<std::string> readFile(const std::string& absolutePath) const override;
    std::optional<std::string> readDocument(const std::string& name,
                                            std::size_t maxBytes = engine::kMaxDocumentBytes) const override;
    bool writeDocument(const std::string& name, const std::string& data) override;
    bool documentExists(const std::string& name) const override;
    bool removeDocument(const std::string& name) override;
    int removeInterruptedWrites() override;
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

    // A wall clock other than the system's (the driver's virtual clock).
    void setClock(std::function<double()> nowMs) { clock_ = std::move(nowMs); }
    // Tests: every documents write stops short after this many bytes, as on a full disk
    // (negative: never).
    void failWritesAfter(long long bytes) { failWritesAfter_ = bytes; }
    // Downloads still running (the driver waits for them).
    int downloadsInFlight() const { return inFlight_; }
    const QtPlatformConfig& config() const { return config_; }
    // The file of a resource name, or empty when the name would leave the resource folder.
    QString resourcePath(const std::string& path) const;
    QString documentPath(const std::string& name) const;
    // The backup place inside the documents folder.
    QString backupDir() const;
    // Run after a callback that arrived from outside a frame (a finished download).
    std::function<void()> afterCallback;

private:
    // A regular file of at most maxBytes (links followed only when asked); anything else is
    // logged and reads as nothing.
    std::optional<std::string> readRegular(const QString& path, std::size_t maxBytes, bool followLinks) const;
    // The whole file or nothing, never through a link (see writeDocument).
    bool writeWhole(const QString& path, const std::string& data);
    // The backup place as a real folder inside the documents folder (made when asked); empty
    // when a file or a link stands in its place.
    QString usableBackupDir(bool create) const;

    QtPlatformConfig config_;
    QtTextMeasurer measurer_;
    double aspect_ = 1;
    std::function<double()> clock_;
    long long failWritesAfter_ = -1;
    int inFlight_ = 0;
    std::unique_ptr<QNetworkAccessManager> network_;
};

}  // namespace vornicqt
