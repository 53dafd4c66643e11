/*
 * Keeps dated archives of the progress files and brings broken tables back from them. The time
 * stamp in a name does the work of an index: it gives the order, the day and the age for removal,
 * with no file times read. Recovery moves a broken table aside, then searches the archives from
 * the newest down. It should run before a new snapshot is taken, since collectProgress leaves out
 * tables that are still broken.
 */
#include "snapshots.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "archive.h"
#include "lib/store/json_store.h"
#include "progress_files.h"

namespace app {

namespace {

// localtime_r fills the caller's own struct instead of a shared one. Milliseconds are rounded
// down, so 1999 counts as second 1.
std::tm localTime(double nowMs) {
    auto seconds = static_cast<std::time_t>(std::floor(nowMs / 1000));
    std::tm t{};
    localtime_r(&seconds, &t);
    return t;
}

std::string stamp(double nowMs) {
    std::tm t = localTime(nowMs);
    char buf[32];
    // Zero padding gives every field a fixed width, which makes text order equal time order: 5
    // January 2027, 03:04:05 becomes "20270105-030405". tm counts years from 1900 and months from
    // 0.
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                  t.tm_min, t.tm_sec);
    return buf;
}

}  // namespace

std::string snapshotName(double nowMs) { return stamp(nowMs) + ".json"; }

// The length is 8 + 1 + 6 + 5 = 20. Only the shape is checked, not whether the date exists. Files
// of another shape are ignored, and so rotation never removes them.
bool isSnapshotName(const std::string& name) {
    // "YYYYMMDD-HHMMSS.json"
    if (name.size() != 20 || !name.ends_with(".json") || name[8] != '-') return false;
    for (std::size_t i = 0; i < 15; ++i) {
        if (i != 8 && (name[i] < '0' || name[i] > '9')) return false;
    }
    return true;
}

std::vector<std::string> snapshotsNewestFirst(const engine::Platform& platform) {
    std::vector<std::string> names;
    for (auto& n : platform.listBackups()) {
        if (isSnapshotName(n)) names.push_back(std::move(n));
    }
    // Sorting through reverse iterators leaves the largest name, the latest time, at the front.
    std::sort(names.rbegin(), names.rend());
    return names;
}

void rotateSnapshots(engine::Platform& platform, std::size_t keep) {
    auto names = snapshotsNewestFirst(platform);
    // With 9 snapshots and keep 7, the entries at 7 and 8 go, the two oldest. With keep or fewer,
    // the loop does not run.
    for (std::size_t i = keep; i < names.size(); ++i) platform.removeBackup(names[i]);
}

bool takeSnapshot(engine::Platform& platform, const std::map<std::string, std::string>& files, double nowMs) {
    std::string name = snapshotName(nowMs);
    if (!platform.writeBackup(name, encodeArchive(files))) {
        platform.log("Could not write the progress snapshot " + name);
        return false;
    }
    // Old snapshots are removed only once the new one is written, so a failed write costs none of
    // them.
    rotateSnapshots(platform);
    return true;
}

bool takeDailySnapshot(engine::Platform& platform, double nowMs) {
    // The first 8 characters are the date. A snapshot that an import took today counts too, and
    // the daily one is then skipped.
    std::string today = stamp(nowMs).substr(0, 8);
    for (const auto& n : snapshotsNewestFirst(platform)) {
        if (n.starts_with(today)) return false;
    }
    auto files = collectProgress(platform);
    // A first launch has nothing to keep yet.
    if (files.empty()) return false;
    return takeSnapshot(platform, files, nowMs);
}

// An archive that cannot be read, fails its check or lacks the file is passed over, so the copy
// may be older than the newest snapshot.
std::optional<std::string> newestSoundCopy(const engine::Platform& platform, const std::string& name) {
    for (const auto& snapshot : snapshotsNewestFirst(platform)) {
        auto text = platform.readBackup(snapshot, kMaxArchiveBytes);
        if (!text) continue;
        auto check = checkArchive(*text);
        if (!check.ok()) continue;
        if (auto it = check.files.find(name); it != check.files.end()) return it->second;
    }
    return std::nullopt;
}

std::string brokenKeepName(const engine::Platform& platform, const std::string& name, double nowMs) {
    std::string base = name + ".broken-" + stamp(nowMs);
    std::string candidate = base;
    for (int n = 2; platform.documentExists(candidate); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

std::vector<std::string> recoverBrokenTables(engine::Platform& platform, double nowMs) {
    std::vector<std::string> restored;
    for (const auto& name : progressFileNames(platform)) {
        // Key files are left alone, as they have no format that could fail to decode.
        if (!isProgressTable(name) || !platform.documentExists(name)) continue;
        auto text = platform.readDocument(name, kMaxTableFileBytes);
        // A table that exists but gives no text is treated as broken, just like one that does not
        // decode.
        if (text && soundProgressContent(name, *text)) continue;
        std::string kept = brokenKeepName(platform, name, nowMs);
        // Moved aside first: whatever happens next, the broken bytes are never overwritten.
        if (!platform.renameDocument(name, kept)) {
            platform.log(name + " does not decode and could not be kept aside; left as it is");
            continue;
        }
        platform.log(name + " does not decode: kept as " + kept);
        auto copy = newestSoundCopy(platform, name);
        // Without a copy the table stays absent under its own name, and its old bytes remain in
        // the kept file.
        if (!copy) continue;
        if (platform.writeDocument(name, *copy)) {
            platform.log(name + " restored from a snapshot");
            restored.push_back(name);
        }
    }
    return restored;
}

}  // namespace app
