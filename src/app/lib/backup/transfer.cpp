/*
 * Packs the progress files into one archive text for another machine, and replaces the files here
 * with those of such an archive. An export takes a file as stored or, if it has a fault, from a
 * snapshot, and refuses when neither serves. An import checks the archive and plans its changes,
 * then writes a snapshot of the present files, moves the broken ones aside, writes the new ones
 * and removes the rest. What has been done is recorded on the way, so that a failure part-way can
 * be rolled back from the texts held in memory.
 */
#include "transfer.h"

#include <algorithm>
#include <map>

#include "archive.h"
#include "progress_files.h"
#include "recovery.h"
#include "snapshots.h"

namespace app {

namespace {

std::string listed(const std::vector<std::string>& names) {
    if (names.empty()) return "none";
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

// The progress files there now: those that read, and those that do not (kept aside before an
// import writes their place).
struct Present {
    std::map<std::string, std::string> readable;
    std::vector<std::string> broken;
    // Broken files count as present too, so an import lists them as replaced or removed, not as
    // added.
    bool has(const std::string& name) const {
        return readable.count(name) || std::find(broken.begin(), broken.end(), name) != broken.end();
    }
};

Present presentProgress(const engine::Platform& platform) {
    Present p;
    for (const auto& name : progressFileNames(platform)) {
        if (!platform.documentExists(name)) continue;
        auto text = platform.readDocument(name, progressReadCap(name));
        // This is the lenient test: a table that decodes but holds odd values still counts as
        // readable, and is kept and put back as it is.
        if (text && readableProgress(name, *text)) {
            p.readable[name] = std::move(*text);
        } else {
            p.broken.push_back(name);
        }
    }
    return p;
}

}  // namespace

std::optional<std::string> exportProgress(engine::Platform& platform, TransferResult& result) {
    std::map<std::string, std::string> files;
    std::string notes;
    for (const auto& name : progressFileNames(platform)) {
        if (!platform.documentExists(name)) continue;
        auto text = platform.readDocument(name, progressReadCap(name));
        // Export uses the strict check, since the archive will be held to it as one from outside
        // when it is imported.
        std::string fault = text ? progressFault(name, *text) : name + " cannot be read";
        if (fault.empty()) {
            files[name] = std::move(*text);
            continue;
        }
        // Left out, the other machine's import would remove the file there.
        auto copy = newestSoundCopy(platform, name);
        // The snapshot's copy must pass the same strict check, because a snapshot may hold a table
        // that decodes and still has a fault.
        if (!copy || !progressFault(name, copy->text).empty()) {
            result.ok = false;
            result.message = "Refused: " + fault + ", and no snapshot holds a sound copy of it; nothing was written";
            return std::nullopt;
        }
        files[name] = std::move(copy->text);
        notes += "\n" + fault + ": its copy from the snapshot of " + snapshotDay(copy->snapshot) + " was exported";
    }
    // Empty only when no progress file exists at all, as a faulty one without a usable copy has
    // already returned above.
    if (files.empty()) {
        result.ok = false;
        result.message = "Refused: the documents folder holds no progress; nothing was written";
        return std::nullopt;
    }
    result.ok = true;
    result.files = static_cast<int>(files.size());
    result.message = "Exported " + std::to_string(files.size()) + " progress files" + notes;
    return encodeArchive(files);
}

namespace {

// Undoes what an import changed, in reverse: the files it wrote, those it removed, the broken
// ones it moved aside, and its first snapshot, which now only repeats the folder.
struct ImportRollback {
    engine::Platform& platform;
    // Held by reference, so the Present must outlive this object; its texts are what the rollback
    // writes back.
    const Present& present;
    std::vector<std::string> written;
    std::vector<std::pair<std::string, std::string>> keptAside;  // name, kept name
    std::string beforeSnapshot;

    // True when the folder is as it was; otherwise the first snapshot stays, as the only
    // whole copy of the earlier progress.
    bool run() {
        bool ok = true;
        for (const auto& name : written) {
            auto it = present.readable.find(name);
            // The file operation stands before "&& ok" so that it runs even after an earlier
            // failure, and as much as possible is put back. A name without a readable earlier text
            // is removed, which also frees the place of a broken file for the rename below.
            ok = (it != present.readable.end() ? platform.writeDocument(name, it->second)
                                               : platform.removeDocument(name)) &&
                 ok;
        }
        for (const auto& [name, text] : present.readable) {
            // The written files have been dealt with by now, so a readable one that is missing
            // here is one the import removed.
            if (!platform.documentExists(name)) ok = platform.writeDocument(name, text) && ok;
        }
        for (const auto& [name, kept] : keptAside) ok = platform.renameDocument(kept, name) && ok;
        // The snapshot goes only when every step before it succeeded.
        if (ok && !beforeSnapshot.empty()) ok = platform.removeBackup(beforeSnapshot);
        return ok;
    }
    // The end of the message after a failure part-way.
    std::string undone() {
        if (run()) return "the earlier ones were put back";
        std::string out = "not all of the earlier ones could be put back";
        if (!beforeSnapshot.empty()) out += "; they are kept in the snapshot backups/" + beforeSnapshot;
        for (const auto& [name, kept] : keptAside) {
            // Some renames may have worked, so only files still under their kept name are
            // mentioned.
            if (platform.documentExists(kept)) out += "; " + name + " is kept as " + kept;
        }
        return out;
    }
};

}  // namespace

TransferResult importProgress(engine::Platform& platform, const std::string& archiveText, double nowMs) {
    TransferResult result;
    auto check = checkArchive(archiveText, ArchiveCheckLevel::FromOutside);
    if (!check.ok()) {
        result.message = "Refused: " + check.error + "; nothing was changed";
        return result;
    }
    // Everything is read and planned before anything is written.
    const Present present = presentProgress(platform);
    // The conditional picks the list and the name is appended to it: a file that is here already
    // goes to replaced, any other to added.
    for (const auto& [name, text] : check.files) (present.has(name) ? result.replaced : result.added).push_back(name);
    for (const auto& name : progressFileNames(platform)) {
        if (present.has(name) && !check.files.count(name)) result.removed.push_back(name);
    }

    ImportRollback undo{platform, present, {}, {}, {}};
    // With only broken files there is no readable text to keep, so no snapshot is written and the
    // rollback relies on the files moved aside.
    if (!present.readable.empty()) {
        if (!writeSnapshot(platform, present.readable, nowMs, SnapshotKind::BeforeImport)) {
            result.message = "Refused: the present progress could not be kept in a snapshot; nothing was changed";
            return result;
        }
        // The name is set only after the write succeeded, so the rollback never points to a
        // snapshot that is not there. The same time and kind give the same name again.
        undo.beforeSnapshot = snapshotName(nowMs, SnapshotKind::BeforeImport);
    }
    for (const auto& name : present.broken) {
        std::string kept = brokenKeepName(platform, name, nowMs);
        if (!platform.renameDocument(name, kept)) {
            result.message = "Could not keep " + name + ", which does not decode, aside; " + undo.undone();
            if (result.message.ends_with("put back")) {
                result.message = "Refused: " + name + " does not decode and could not be kept aside; nothing was changed";
            }
            return result;
        }
        // Recorded only after the rename, so the rollback moves back just the files that were
        // really moved.
        undo.keptAside.emplace_back(name, kept);
    }
    bool ok = true;
    for (const auto& [name, text] : check.files) {
        // Recorded before the write, so that a file whose write fails is put back as well.
        undo.written.push_back(name);
        if (!(ok = platform.writeDocument(name, text))) break;
    }
    // Removal waits until all the new files are written, so a failed write leaves these files
    // untouched.
    for (std::size_t i = 0; ok && i < result.removed.size(); ++i) {
        const auto& name = result.removed[i];
        // The broken ones in this list were already moved aside and have nothing left to remove
        // under their name.
        if (present.readable.count(name)) ok = platform.removeDocument(name);
    }
    if (!ok) {
        // The lists were filled as a plan; after a failure they would name changes that do not
        // stand.
        result.replaced.clear(), result.added.clear(), result.removed.clear();
        result.message = "Could not write the progress files; " + undo.undone();
        return result;
    }

    result.ok = true;
    result.files = static_cast<int>(check.files.size());
    result.message = "Imported " + std::to_string(check.files.size()) + " progress files\nReplaced: " +
                     listed(result.replaced) + "\nAdded: " + listed(result.added) + "\nRemoved: " +
                     listed(result.removed);
    for (const auto& [name, kept] : undo.keptAside) {
        result.message += "\n" + name + " did not decode; it is kept as " + kept;
    }
    // The imported tables may only ever come back from this copy or a later one.
    if (!writeSnapshot(platform, check.files, nowMs, SnapshotKind::Imported)) {
        // The import still counts as done without this snapshot; the message just gains a line.
        result.message += "\nNo snapshot of the imported progress could be written";
    }
    // Comes last, once this import's own snapshots are in place, so they count among the newest: a
    // fourth import removes those of the first.
    rotateImportSnapshots(platform);
    return result;
}

}  // namespace app
