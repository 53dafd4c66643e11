/*
 * Names, writes, checks and thins out the archive files that keep earlier progress. The
 * fixed-width time stamp at the front of a name carries the design: sorting, the once-a-day test
 * and the choice of recovery sources all compare names as text and open no file. A daily snapshot
 * passes from the day test through collecting and writing to rotation, and each step runs only if
 * the one before it allowed it. Import snapshots carry their own endings and are rotated
 * separately.
 */
#include "snapshots.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "archive.h"
#include "progress_files.h"

namespace app {

namespace {

struct KindName {
    SnapshotKind kind;
    std::string_view ending;
};
// Parsing compares everything after the stamp with these endings, so ".json" does not match an
// import's name although that ends in it too.
constexpr std::array<KindName, 3> kEndings = {{{SnapshotKind::Daily, ".json"},
                                               {SnapshotKind::BeforeImport, "-before-import.json"},
                                               {SnapshotKind::Imported, "-imported.json"}}};
constexpr std::size_t kStampSize = 15;  // "YYYYMMDD-HHMMSS"

std::string stamp(double nowMs) {
    // The clock is in milliseconds, and floor drops the part of a second: 1999 becomes 1.
    auto seconds = static_cast<std::time_t>(std::floor(nowMs / 1000));
    std::tm t{};
    localtime_r(&seconds, &t);
    char buf[32];
    // The zero padding keeps every field at its width, so that text order is time order and the
    // date is always the first eight characters.
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                  t.tm_min, t.tm_sec);
    return buf;
}

// Only the shape is checked, eight digits, a dash and six digits; whether they form a real date is
// not.
bool isStamp(std::string_view s) {
    if (s.size() != kStampSize || s[8] != '-') return false;
    for (std::size_t i = 0; i < kStampSize; ++i) {
        if (i != 8 && (s[i] < '0' || s[i] > '9')) return false;
    }
    return true;
}

}  // namespace

std::string snapshotName(double nowMs, SnapshotKind kind) {
    for (const auto& k : kEndings) {
        if (k.kind == kind) return stamp(nowMs) + std::string(k.ending);
    }
    return {};
}

std::optional<SnapshotName> parseSnapshotName(const std::string& name) {
    if (name.size() < kStampSize || !isStamp(std::string_view(name).substr(0, kStampSize))) return std::nullopt;
    std::string_view rest = std::string_view(name).substr(kStampSize);
    for (const auto& k : kEndings) {
        if (rest == k.ending) return SnapshotName{name.substr(0, kStampSize), k.kind};
    }
    return std::nullopt;
}

std::string snapshotDay(const std::string& name) {
    // The name must start with a stamp, as one accepted by parseSnapshotName does; substr throws
    // on a name shorter than its start offset.
    return name.substr(0, 4) + "-" + name.substr(4, 2) + "-" + name.substr(6, 2);
}

std::vector<std::string> snapshotsNewestFirst(const engine::Platform& platform, SnapshotKind kind) {
    std::vector<std::string> names;
    for (auto& n : platform.listBackups()) {
        auto parsed = parseSnapshotName(n);
        if (parsed && parsed->kind == kind) names.push_back(std::move(n));
    }
    // Sorting through reverse iterators puts the largest name first. Within one kind the endings
    // are equal, so the stamps alone decide.
    std::sort(names.rbegin(), names.rend());
    return names;
}

std::vector<std::string> recoverySnapshots(const engine::Platform& platform) {
    std::string lastImport;
    for (auto kind : {SnapshotKind::BeforeImport, SnapshotKind::Imported}) {
        auto names = snapshotsNewestFirst(platform, kind);
        // An import stamps both of its snapshots with the same time, so either one tells when the
        // last import was, even if the other is missing.
        if (!names.empty()) lastImport = std::max(lastImport, names.front().substr(0, kStampSize));
    }
    std::vector<std::string> out;
    for (const auto& n : snapshotsNewestFirst(platform, SnapshotKind::Daily)) {
        // With an import at 20261220-100000, the daily 20261219-080000 is dropped and
        // 20261221-080000 stays. Without an import lastImport is empty, and every stamp is greater
        // than that.
        if (n.substr(0, kStampSize) > lastImport) out.push_back(n);
    }
    if (!lastImport.empty()) {
        // Only the copy of what that import brought; one that could not be written leaves
        // just the daily ones after it.
        auto imported = snapshotsNewestFirst(platform, SnapshotKind::Imported);
        // Added last because the daily ones above are all later than the import, which keeps the
        // list newest first.
        if (!imported.empty() && imported.front().substr(0, kStampSize) == lastImport) out.push_back(imported.front());
    }
    return out;
}

bool writeSnapshot(engine::Platform& platform, const std::map<std::string, std::string>& files, double nowMs,
                   SnapshotKind kind) {
    std::string name = snapshotName(nowMs, kind);
    if (!platform.writeBackup(name, encodeArchive(files))) {
        platform.log("Could not write the progress snapshot " + name);
        return false;
    }
    return true;
}

bool goodSnapshot(const engine::Platform& platform, const std::string& name) {
    auto text = platform.readBackup(name, kMaxArchiveBytes);
    if (!text) return false;
    // Written whole or not at all, a snapshot can only be damaged from outside: cut short,
    // or bytes zeroed. Its ends and the absence of NUL bytes show that without decoding it,
    // which keeps the daily rotation from parsing seven archives at start-up.
    static const std::string head = encodeArchive({}).substr(0, encodeArchive({}).size() - 2);
    // The head is an empty archive without its last two characters, the part that any archive
    // starts with. The size test keeps the head and the closing "}}" from sharing bytes in a very
    // short file.
    return text->size() >= head.size() + 2 && text->starts_with(head) && text->ends_with("}}") &&
           text->find('\0') == std::string::npos;
}

bool dailySnapshotDue(const engine::Platform& platform, double nowMs) {
    std::string today = stamp(nowMs).substr(0, 8);
    for (const auto& n : snapshotsNewestFirst(platform, SnapshotKind::Daily)) {
        if (n.starts_with(today)) return false;
    }
    return true;
}

DailySnapshot takeDailySnapshot(engine::Platform& platform, double nowMs, KnownProgress known) {
    if (!dailySnapshotDue(platform, nowMs)) return DailySnapshot::AlreadyToday;
    auto files = collectProgress(platform, std::move(known));
    // A first launch has nothing to keep yet.
    if (files.empty()) return DailySnapshot::NothingToKeep;
    if (!writeSnapshot(platform, files, nowMs, SnapshotKind::Daily)) return DailySnapshot::Failed;
    // Rotation follows only a successful write, so a failed snapshot never costs an older one.
    rotateDailySnapshots(platform);
    return DailySnapshot::Taken;
}

void rotateDailySnapshots(engine::Platform& platform, std::size_t keep) {
    auto names = snapshotsNewestFirst(platform, SnapshotKind::Daily);
    // With keep at 7 and nine snapshots of which the third is damaged, the loop passes eight names
    // to count seven good ones, and only the ninth is removed. When there are fewer good ones than
    // keep, it reaches the end and nothing is removed.
    std::size_t good = 0, i = 0;
    // A damaged snapshot takes no place of a good one.
    for (; i < names.size() && good < keep; ++i) good += goodSnapshot(platform, names[i]);
    for (; i < names.size(); ++i) platform.removeBackup(names[i]);
}

void rotateImportSnapshots(engine::Platform& platform, std::size_t keep) {
    for (auto kind : {SnapshotKind::BeforeImport, SnapshotKind::Imported}) {
        auto names = snapshotsNewestFirst(platform, kind);
        // Import snapshots are counted by name alone, without reading them, and each kind has its
        // own allowance.
        for (std::size_t i = keep; i < names.size(); ++i) platform.removeBackup(names[i]);
    }
}

}  // namespace app
