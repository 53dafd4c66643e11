#pragma once

#include <string>

#include "platform.h"

namespace app {

// Moving progress to another machine: every progress file in one archive (see archive.h).

struct TransferResult {
    bool ok = false;
    std::string message;  // for the user: what was done, or why nothing was
    int files = 0;
};

// The archive of every sound progress file now in the documents folder.
std::string exportProgress(engine::Platform& platform, TransferResult& result);

// Checks the whole archive first; only then takes a snapshot of the present progress and
// makes the documents folder's progress files those of the archive (a progress file the
// archive lacks is removed). Bad input, or a snapshot that cannot be written, changes
// nothing; a write that fails part-way puts the earlier files back.
TransferResult importProgress(engine::Platform& platform, const std::string& archiveText, double nowMs);

}  // namespace app
