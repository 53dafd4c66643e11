#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform.h"

namespace app {

// Moving progress to another machine: every progress file in one archive (see archive.h).

struct TransferResult {
    bool ok = false;
    std::string message;  // for the user: what was done, or why nothing was (may be several lines)
    int files = 0;
    // An import: the progress files it wrote over, wrote new, and removed.
    std::vector<std::string> replaced, added, removed;
};

// The archive of every progress file now in the documents folder, each as the app would
// store it. A file there that is not (a table that does not decode, a value out of its range)
// goes in as its newest sound copy from a snapshot, and the message says so; with no such
// copy, or with no progress at all, there is no archive and the message says why.
std::optional<std::string> exportProgress(engine::Platform& platform, TransferResult& result);

// Checks the whole archive first, then keeps the present progress in a snapshot; only then
// makes the documents folder's progress files those of the archive (a progress file the
// archive lacks is removed; one there that does not decode is kept aside under a broken-keep
// name) and keeps the imported progress in a snapshot of its own. Bad input, or a snapshot
// that cannot be written, changes nothing; a write that fails part-way puts the earlier
// files back.
TransferResult importProgress(engine::Platform& platform, const std::string& archiveText, double nowMs);

}  // namespace app
