/*
 * Moves progress between the documents folder and one archive file for the command line. Both
 * functions check a path before they build a QtPlatform, leave the packing and unpacking to the
 * backup library, and turn its result into a printed line and an exit code: 0 for success, 1 for
 * failure.
 */
#include "progress_transfer.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>

#include "lib/backup/archive.h"
#include "lib/backup/transfer.h"

namespace vornicqt {

int exportProgressTo(const QtPlatformConfig& config, const QString& file) {
    // The platform would make a missing folder; a mistyped one must not give an empty archive.
    if (!QFileInfo(config.documentsDir).isDir()) {
        std::fprintf(stderr, "Refused: the documents folder %s does not exist; nothing was written\n",
                     qPrintable(config.documentsDir));
        return 1;
    }
    QtPlatform platform(config);
    app::TransferResult result;
    auto archive = app::exportProgress(platform, result);
    if (!archive) {
        std::fprintf(stderr, "%s\n", result.message.c_str());
        return 1;
    }
    // QSaveFile writes to a temporary file and puts it in place at commit, so a failed or short
    // write leaves an existing archive as it was.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(archive->data(), static_cast<qint64>(archive->size())) != static_cast<qint64>(archive->size()) ||
        !out.commit()) {
        std::fprintf(stderr, "Could not write %s: %s\n", qPrintable(file), qPrintable(out.errorString()));
        return 1;
    }
    std::printf("%s to %s\n", result.message.c_str(), qPrintable(file));
    return 0;
}

int importProgressFrom(const QtPlatformConfig& config, const QString& file, std::optional<double> nowMs) {
    QFileInfo info(file);
    QFile in(file);
    // The isFile test also turns away a folder, before a platform is built on the documents
    // folder.
    if (!info.isFile() || !in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Refused: %s cannot be read as a file; nothing was changed\n", qPrintable(file));
        return 1;
    }
    // One byte past the cap is enough to know the archive is too long.
    QByteArray data = in.read(static_cast<qint64>(app::kMaxArchiveBytes) + 1);
    QtPlatform platform(config);
    // nowMs is in milliseconds: main turns --now 5 into 5000.
    auto result = app::importProgress(platform, std::string(data.constData(), static_cast<size_t>(data.size())),
                                      nowMs.value_or(platform.nowMs()));
    std::fprintf(result.ok ? stdout : stderr, "%s\n", result.message.c_str());
    return result.ok ? 0 : 1;
}

}  // namespace vornicqt
