#include "qt_platform.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>
#include <algorithm>
#include <cstdio>

#include "folder_sync.h"

namespace vornicqt {

namespace {
QString q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The name QSaveFile gives the temporary file of a write: the file's name, a dot and six
// letters or digits. No name the app stores ends that way.
bool isInterruptedWriteName(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^.+\\.[A-Za-z0-9]{6}$"));
    return pattern.match(name).hasMatch();
}
}  // namespace

bool isPlainDocumentName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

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
    // Resource names come from data (question ids make image names), so a name that would
    // leave the resource folder is refused rather than cleaned into some other file.
    QString p = q(path);
    if (p.isEmpty() || p.contains(QChar(0)) || p.contains('\\') || QDir::isAbsolutePath(p)) return {};
    QString clean = QDir::cleanPath(p);
    if (clean == ".." || clean.startsWith("../") || clean == ".") return {};
    return QDir(config_.resourceDir).filePath(clean);
}

QString QtPlatform::documentPath(const std::string& name) const { return QDir(config_.documentsDir).filePath(q(name)); }

std::optional<std::string> QtPlatform::readRegular(const QString& path, std::size_t maxBytes, bool followLinks) const {
    if (path.isEmpty()) return std::nullopt;
    QFileInfo info(path);
    auto broken = [&](const std::string& why) -> std::optional<std::string> {
        // Reading never changes the platform; the log line is its only trace.
        const_cast<QtPlatform*>(this)->log(info.fileName().toStdString() + " " + why + ": read as broken");
        return std::nullopt;
    };
    if (info.isSymLink()) {
        if (!followLinks) return broken("is a link");
    } else if (!info.exists()) {
        return std::nullopt;
    }
    // A FIFO would block the read, a device would never end: only regular files are read.
    if (!info.isFile()) return broken("is not a regular file");
    if (static_cast<unsigned long long>(info.size()) > maxBytes) {
        return broken("is larger than " + std::to_string(maxBytes) + " bytes");
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    // The file may grow after the size check; never more than the cap is read.
    QByteArray data = f.read(static_cast<qint64>(maxBytes) + 1);
    if (static_cast<std::size_t>(data.size()) > maxBytes) {
        return broken("is larger than " + std::to_string(maxBytes) + " bytes");
    }
    return std::string(data.constData(), static_cast<size_t>(data.size()));
}

std::optional<engine::Size> QtPlatform::imageSize(const std::string& resourcePath_) const {
    QString path = resourcePath(resourcePath_);
    if (path.isEmpty()) return std::nullopt;
    QImageReader reader(path);
    QSize s = reader.size();
    if (!s.isValid()) return std::nullopt;
    return engine::Size{static_cast<double>(s.width()), static_cast<double>(s.height())};
}

std::optional<std::string> QtPlatform::readResource(const std::string& path) const {
    // The resource folder is the build's own: links in it are followed.
    return readRegular(resourcePath(path), kMaxResourceBytes, true);
}

std::optional<std::string> QtPlatform::readFile(const std::string& absolutePath) const {
    return readRegular(q(absolutePath), kMaxResourceBytes, true);
}

bool QtPlatform::resourceExists(const std::string& path) const {
    QString p = resourcePath(path);
    return !p.isEmpty() && QFileInfo(p).isFile();
}

std::optional<std::string> QtPlatform::readDocument(const std::string& name, std::size_t maxBytes) const {
    if (!isPlainDocumentName(name)) return std::nullopt;
    return readRegular(documentPath(name), maxBytes, false);
}

bool QtPlatform::documentExists(const std::string& name) const {
    if (!isPlainDocumentName(name)) return false;
    QFileInfo info(documentPath(name));
    return !info.isSymLink() && info.isFile();
}

bool QtPlatform::removeDocument(const std::string& name) {
    if (!isPlainDocumentName(name)) return false;
    QString path = documentPath(name);
    QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return true;
    if (info.isDir() && !info.isSymLink()) return false;
    // A link is removed itself, never its target.
    if (!QFile::remove(path)) return false;
    syncFolder(config_.documentsDir);
    return true;
}

int QtPlatform::removeInterruptedWrites() {
    int removed = 0;
    // Snapshots are written the same way, so their folder is swept too.
    for (const QString& folder : {config_.documentsDir, usableBackupDir(false)}) {
        if (folder.isEmpty()) continue;
        const auto entries =
            QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo& info : entries) {
            if (info.isSymLink() || !info.isFile() || !isInterruptedWriteName(info.fileName())) continue;
            if (QFile::remove(info.filePath())) ++removed;
        }
    }
    return removed;
}

namespace {
std::vector<std::string> plainFilesIn(const QString& folder) {
    std::vector<std::string> names;
    if (folder.isEmpty()) return names;
    const auto entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& info : entries) {
        if (!info.isSymLink() && info.isFile()) names.push_back(info.fileName().toStdString());
    }
    return names;
}
}  // namespace

std::vector<std::string> QtPlatform::listDocuments() const { return plainFilesIn(config_.documentsDir); }

bool QtPlatform::renameDocument(const std::string& from, const std::string& to) {
    if (!isPlainDocumentName(from) || !isPlainDocumentName(to)) return false;
    QFileInfo target(documentPath(to));
    if (target.exists() || target.isSymLink()) return false;
    QFileInfo source(documentPath(from));
    if (source.isDir() && !source.isSymLink()) return false;
    if (!QFile::rename(source.filePath(), target.filePath())) return false;
    syncFolder(config_.documentsDir);
    return true;
}

QString QtPlatform::backupDir() const { return QDir(config_.documentsDir).filePath(QStringLiteral("backups")); }

QString QtPlatform::usableBackupDir(bool create) const {
    QString path = backupDir();
    QFileInfo info(path);
    // A link would lead the snapshots out of the documents folder.
    if (info.isSymLink()) return {};
    if (!info.exists()) {
        if (!create || !QDir().mkpath(path)) return {};
        return path;
    }
    return info.isDir() ? path : QString();
}

std::vector<std::string> QtPlatform::listBackups() const { return plainFilesIn(usableBackupDir(false)); }

std::optional<std::string> QtPlatform::readBackup(const std::string& name, std::size_t maxBytes) const {
    QString dir = usableBackupDir(false);
    if (dir.isEmpty() || !isPlainDocumentName(name)) return std::nullopt;
    return readRegular(QDir(dir).filePath(q(name)), maxBytes, false);
}

bool QtPlatform::writeBackup(const std::string& name, const std::string& data) {
    QString dir = usableBackupDir(true);
    if (dir.isEmpty() || !isPlainDocumentName(name)) return false;
    return writeWhole(QDir(dir).filePath(q(name)), data);
}

bool QtPlatform::removeBackup(const std::string& name) {
    QString dir = usableBackupDir(false);
    if (!isPlainDocumentName(name)) return false;
    if (dir.isEmpty()) return true;
    QFileInfo info(QDir(dir).filePath(q(name)));
    if (!info.exists() && !info.isSymLink()) return true;
    if (info.isDir() && !info.isSymLink()) return false;
    if (!QFile::remove(info.filePath())) return false;
    syncFolder(dir);
    return true;
}

bool QtPlatform::writeDocument(const std::string& name, const std::string& data) {
    if (!isPlainDocumentName(name)) return false;
    return writeWhole(documentPath(name), data);
}

bool QtPlatform::writeWhole(const QString& path, const std::string& data) {
    QFileInfo info(path);
    if (info.isSymLink()) {
        // Writing through a link would change a file outside the folder; the link goes and a
        // regular file takes its place.
        if (!QFile::remove(path)) return false;
    } else if (info.isDir()) {
        return false;  // a folder in the file's place
    }
    // QSaveFile writes a temporary file and renames it over the old one on commit, so the old
    // content stays whole until the new content is complete. Unbuffered, every write reaches
    // the file at once, so a full disk shows as a short write here: a buffered QSaveFile
    // would only meet it in commit(), which then still renamed the short file into place.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    const qint64 size = static_cast<qint64>(data.size());
    // The fault-injecting writer stops short, as a full disk does.
    const qint64 allowed = failWritesAfter_ >= 0 ? std::min(size, failWritesAfter_) : size;
    qint64 written = 0;
    while (written < allowed) {
        qint64 n = f.write(data.data() + written, allowed - written);
        if (n <= 0) break;
        written += n;
    }
    if (written != size || !f.flush() || f.error() != QFileDevice::NoError) {
        f.cancelWriting();
        f.commit();
        return false;
    }
    if (!f.commit()) return false;
    // The new name is what the write is: a sync of the file's data alone may lose it.
    syncFolder(info.absolutePath());
    return true;
}

void QtPlatform::log(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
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
