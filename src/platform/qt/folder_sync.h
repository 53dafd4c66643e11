#pragma once

#include <QString>

namespace vornicqt {

// Makes a folder's entries durable: after a file is renamed into place (or removed), syncing
// the file's data is not enough, as a power cut may still lose the new name. Where the
// system offers no such call (Windows keeps its folder changes in the file system's own
// journal) this does nothing and reports success.
bool syncFolder(const QString& folder);

}  // namespace vornicqt
