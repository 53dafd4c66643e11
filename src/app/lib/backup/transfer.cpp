/*
 * Moves all progress out to one archive text, or replaces it with the content of one. An import
 * checks the archive, rescues broken tables, takes a snapshot and only then writes, so each
 * refusal comes before the replacement starts. The present files also stay in memory during the
 * replacement, to be written back if it fails.
 */
#include "transfer.h"

#include "archive.h"
#include "progress_files.h"
#include "snapshots.h"

namespace app {

std::string exportProgress(engine::Platform& platform, TransferResult& result) {
    auto files = collectProgress(platform);
    for (const auto& name : progressFileNames(platform)) {
        // A file that exists but was not collected is unsound. It is only logged: the export still
        // succeeds with the others, even if none are left.
        if (platform.documentExists(name) && !files.count(name)) {
            platform.log(name + " does not decode and is left out of the archive");
        }
    }
    result.ok = true;
    result.files = static_cast<int>(files.size());
    result.message = "Exported " + std::to_string(files.size()) + " progress files";
    return encodeArchive(files);
}

namespace {

// Makes the progress files exactly `files`; false at the first write that fails.
bool replaceProgress(engine::Platform& platform, const std::map<std::string, std::string>& files) {
    bool ok = true;
    // The write stands before "&& ok", so it runs even after an earlier failure; the other way
    // round, one failure would skip all later files.
    for (const auto& [name, text] : files) ok = platform.writeDocument(name, text) && ok;
    // Files the archive lacks are removed, so an import replaces progress and does not merge it.
    // The names are listed after the writes, and those just written are in files and stay.
    for (const auto& name : progressFileNames(platform)) {
        if (!files.count(name) && platform.documentExists(name)) ok = platform.removeDocument(name) && ok;
    }
    return ok;
}

}  // namespace

TransferResult importProgress(engine::Platform& platform, const std::string& archiveText, double nowMs) {
    TransferResult result;
    auto check = checkArchive(archiveText);
    if (!check.ok()) {
        result.message = "Refused: " + check.error + "; nothing was changed";
        return result;
    }
    // Broken tables are moved aside first, so that the snapshot and the replacement below
    // never lose them.
    recoverBrokenTables(platform, nowMs);
    // Read after the recovery, so it includes tables just restored from a snapshot.
    auto present = collectProgress(platform);
    // With no progress present there is nothing to keep, and the import goes on without a
    // snapshot.
    if (!present.empty() && !takeSnapshot(platform, present, nowMs)) {
        result.message = "Refused: the present progress could not be kept in a snapshot; nothing was changed";
        return result;
    }
    if (!replaceProgress(platform, check.files)) {
        // The way back uses the texts in memory, not the snapshot. It also removes files that only
        // the archive had brought in.
        replaceProgress(platform, present);
        result.message = "Could not write the progress files; the earlier ones were put back";
        return result;
    }
    result.ok = true;
    result.files = static_cast<int>(check.files.size());
    result.message = "Imported " + std::to_string(check.files.size()) + " progress files";
    return result;
}

}  // namespace app
