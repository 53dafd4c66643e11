#include "qt_platform.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QUrl>
#include <cstdio>

namespace vornicqt {

namespace {
QString q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

std::optional<std::string> readWhole(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray data = f.readAll();
    return std::string(data.constData(), static_cast<size_t>(data.size()));
}

// A documents name is one file name: no folders, nothing that climbs out of the folder.
bool isPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}
}  // namespace

QtPlatform::QtPlatform(QtPlatformConfig config) : config_(std::move(config)) {
    QDir().mkpath(config_.documentsDir);
}

QtPlatform::~QtPlatform() = default;

double QtPlatform::nowMs() const {
    if (clock_) return clock_();
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch());
}

std::string QtPlatform::name() const { return config_.platformName.toStdString(); }

QString QtPlatform::resourcePath(const std::string& path) const {
    return QDir(config_.resourceDir).filePath(QDir::cleanPath(q(path)));
}

QString QtPlatform::documentPath(const std::string& name) const { return QDir(config_.documentsDir).filePath(q(name)); }

std::optional<engine::Size> QtPlatform::imageSize(const std::string& resourcePath_) const {
    QImageReader reader(resourcePath(resourcePath_));
    QSize s = reader.size();
    if (!s.isValid()) return std::nullopt;
    return engine::Size{static_cast<double>(s.width()), static_cast<double>(s.height())};
}

std::optional<std::string> QtPlatform::readResource(const std::string& path) const {
    return readWhole(resourcePath(path));
}

std::optional<std::string> QtPlatform::readFile(const std::string& absolutePath) const {
    return readWhole(q(absolutePath));
}

bool QtPlatform::resourceExists(const std::string& path) const { return QFileInfo(resourcePath(path)).isFile(); }

std::optional<std::string> QtPlatform::readDocument(const std::string& name) const {
    if (!isPlainName(name)) return std::nullopt;
    return readWhole(documentPath(name));
}

bool QtPlatform::documentExists(const std::string& name) const {
    return isPlainName(name) && QFileInfo(documentPath(name)).isFile();
}

bool QtPlatform::writeDocument(const std::string& name, const std::string& data) {
    if (!isPlainName(name)) return false;
    // QSaveFile writes a temporary file and renames it over the old one on commit, so the old
    // content stays whole until the new content is complete.
    QSaveFile f(documentPath(name));
    if (!f.open(QIODevice::WriteOnly)) return false;
    const char* p = data.data();
    qint64 left = static_cast<qint64>(data.size());
    if (failWritesAfter_ >= 0 && left > failWritesAfter_) {
        f.write(p, failWritesAfter_);
        f.cancelWriting();
        f.commit();
        return false;
    }
    if (f.write(p, left) != left) {
        f.cancelWriting();
        f.commit();
        return false;
    }
    return f.commit();
}

void QtPlatform::log(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

void QtPlatform::download(const std::string& url, const std::string& documentName, engine::DownloadCallbacks cb) {
    auto fail = [cb](const std::string& why) {
        if (cb.onComplete) cb.onComplete(false, why);
    };
    QUrl u(q(url));
    if (!u.isValid() || (u.scheme() != "http" && u.scheme() != "https") || !isPlainName(documentName)) {
        fail("invalid address or target");
        return;
    }
    if (!network_) network_ = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest req(u);
    req.setTransferTimeout(config_.downloadTimeoutMs);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = network_->get(req);
    ++inFlight_;
    // The body goes to a temporary file that replaces the target only after a complete
    // transfer with a success status.
    auto file = std::make_shared<QSaveFile>(documentPath(documentName));
    if (!file->open(QIODevice::WriteOnly)) {
        reply->abort();
    }
    if (cb.onBegan) cb.onBegan();
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, file] {
        if (file->isOpen()) file->write(reply->readAll());
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [cb](qint64 got, qint64 total) {
        if (cb.onProgress) cb.onProgress(got, total);
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, file, cb] {
        --inFlight_;
        int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        bool ok = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300 && file->isOpen();
        std::string why;
        if (ok) {
            file->write(reply->readAll());
            ok = file->commit();
            if (!ok) why = "could not write the downloaded file";
        } else {
            why = reply->error() != QNetworkReply::NoError ? reply->errorString().toStdString()
                                                          : "HTTP status " + std::to_string(status);
            file->cancelWriting();
            file->commit();
        }
        reply->deleteLater();
        if (cb.onComplete) cb.onComplete(ok, why);
        if (afterCallback) afterCallback();
    });
}

std::unique_ptr<engine::NativeTextInput> QtPlatform::createTextInput(const engine::Rect&, bool) { return nullptr; }
std::unique_ptr<engine::WebView> QtPlatform::createWebView(const engine::Rect&) { return nullptr; }
void QtPlatform::showAlert(const std::string&, const std::string&, const std::vector<std::string>&,
                           std::function<void(int)>) {}

void QtPlatform::showRatingPrompt(const std::string&, const std::string& androidPackage) {
    // The desktop build has no rating dialog: it opens the app's store page instead.
    openUrl(VORNIC_STORE_PAGE + androidPackage);
}

void QtPlatform::openUrl(const std::string& url) { QDesktopServices::openUrl(QUrl(q(url))); }

void QtPlatform::quit() { QCoreApplication::quit(); }

}  // namespace vornicqt
