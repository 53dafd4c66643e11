/*
 * Opens the folder itself as a read-only descriptor and flushes that, returning false when either
 * the open or the flush fails.
 */
#include "folder_sync.h"

#include <QFile>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vornicqt {

bool syncFolder(const QString& folder) {
#if defined(Q_OS_UNIX)
    QByteArray path = QFile::encodeName(folder);
    int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
#else
    (void)folder;
    return true;
#endif
}

}  // namespace vornicqt
