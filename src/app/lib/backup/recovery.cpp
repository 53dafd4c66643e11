/*
 * Moves progress tables that do not decode out of the way and puts back the newest usable copy
 * from the snapshots. The start-up sweep picks out the broken tables and hands each to the
 * single-table recovery, which renames first, then looks for a copy and writes it. The returned
 * records say where the broken bytes went and which snapshot served, and the messages to the user
 * are built from them.
 */
#include "recovery.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "archive.h"
#include "progress_files.h"
#include "snapshots.h"

namespace app {

std::optional<SnapshotCopy> newestSoundCopy(const engine::Platform& platform, const std::string& name) {
    for (const auto& snapshot : recoverySnapshots(platform)) {
        auto text = platform.readBackup(snapshot, kMaxArchiveBytes);
        if (!text) continue;
        auto check = checkArchive(*text, ArchiveCheckLevel::OwnSnapshot);
        // An archive that fails its check, or that lacks this file, is passed over and the search
        // goes on to the next older one.
        if (!check.ok()) continue;
        if (auto it = check.files.find(name); it != check.files.end()) return SnapshotCopy{it->second, snapshot};
    }
    return std::nullopt;
}

std::string brokenKeepName(const engine::Platform& platform, const std::string& name, double nowMs) {
    // The snapshot's stamp is the kept file's too: both say when it was found.
    std::string base = name + ".broken-" + snapshotName(nowMs).substr(0, 15);
    // Two tables found in the same second already differ by name; the counter is for the same
    // table being kept aside twice within one second.
    std::string candidate = base;
    for (int n = 2; platform.documentExists(candidate); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

std::optional<Recovery> recoverBrokenTable(engine::Platform& platform, const std::string& name, double nowMs) {
    std::string kept = brokenKeepName(platform, name, nowMs);
    // Moved aside first: whatever happens next, the broken bytes are never overwritten.
    if (!platform.renameDocument(name, kept)) {
        platform.log(name + " does not decode and could not be kept aside; left as it is");
        return std::nullopt;
    }
    platform.log(name + " does not decode: kept as " + kept);
    Recovery r{name, kept, std::nullopt};
    if (auto copy = newestSoundCopy(platform, name)) {
        // The snapshot is recorded only after the write succeeds, so a copy that could not be
        // written is reported as no recovery.
        if (platform.writeDocument(name, copy->text)) {
            platform.log(name + " restored from the snapshot " + copy->snapshot);
            r.snapshot = copy->snapshot;
        }
    }
    return r;
}

std::vector<Recovery> recoverBrokenTables(engine::Platform& platform, double nowMs,
                                          const std::function<bool(const std::string&)>& checkedOnRead) {
    std::vector<Recovery> out;
    for (const auto& name : progressFileNames(platform)) {
        if (!isProgressTable(name) || !platform.documentExists(name)) continue;
        // The function may be empty, and calling an empty std::function throws, so it is tested
        // before the call.
        if (checkedOnRead && checkedOnRead(name)) continue;
        auto text = platform.readDocument(name, progressReadCap(name));
        // A file that exists but yields no text is treated like one that does not decode.
        if (text && readableProgress(name, *text)) continue;
        if (auto r = recoverBrokenTable(platform, name, nowMs)) out.push_back(std::move(*r));
    }
    return out;
}

}  // namespace app
