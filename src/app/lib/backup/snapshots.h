#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform.h"
#include "progress_files.h"

namespace app {

// Snapshots of the progress files in the documents folder's backup place, one archive file
// each, named by the local time they were taken. Daily ones ("20261223-051200.json") are
// taken at start-up; an import takes one of the progress it replaces
// ("20261223-051200-before-import.json") and one of what it brought
// ("20261223-051200-imported.json"), kept apart so that imports never use up the daily ones.
// Names sort by time, and none ends the way an interrupted write's temporary file does.
enum class SnapshotKind { Daily, BeforeImport, Imported };
inline constexpr std::size_t kSnapshotsKept = 7;        // good daily ones
inline constexpr std::size_t kImportSnapshotsKept = 3;  // of each import kind

std::string snapshotName(double nowMs, SnapshotKind kind = SnapshotKind::Daily);
struct SnapshotName {
    std::string stamp;  // "YYYYMMDD-HHMMSS"
    SnapshotKind kind;
};
std::optional<SnapshotName> parseSnapshotName(const std::string& name);
inline bool isSnapshotName(const std::string& name) { return parseSnapshotName(name).has_value(); }
// "2026-12-23" for a snapshot's name.
std::string snapshotDay(const std::string& name);

// The snapshots of one kind there, newest first.
std::vector<std::string> snapshotsNewestFirst(const engine::Platform& platform, SnapshotKind kind = SnapshotKind::Daily);
// The snapshots a broken table may come back from, newest first: the last import's own and
// the daily ones taken after it (all daily ones when there was no import). Older ones hold
// another machine's progress, which must not mix with the imported tables.
std::vector<std::string> recoverySnapshots(const engine::Platform& platform);

// Writes one snapshot of the given files (one archive file, whole or not at all). False when
// it could not be written.
bool writeSnapshot(engine::Platform& platform, const std::map<std::string, std::string>& files, double nowMs,
                   SnapshotKind kind);
// Whether a snapshot there is whole: as the app wrote it, from its first byte to its last.
bool goodSnapshot(const engine::Platform& platform, const std::string& name);

enum class DailySnapshot { Taken, AlreadyToday, NothingToKeep, Failed };
// Whether the day has no daily snapshot yet (local time).
bool dailySnapshotDue(const engine::Platform& platform, double nowMs);
// At most one daily snapshot a calendar day (local time); after a new one, the daily ones
// are rotated. Files the run has read already (known) are taken as they were read.
DailySnapshot takeDailySnapshot(engine::Platform& platform, double nowMs, KnownProgress known = {});
// Keeps the daily snapshots down to the newest `keep` good ones (and any damaged ones among
// them); older ones are removed.
void rotateDailySnapshots(engine::Platform& platform, std::size_t keep = kSnapshotsKept);
// Keeps the newest `keep` of each import kind.
void rotateImportSnapshots(engine::Platform& platform, std::size_t keep = kImportSnapshotsKept);

}  // namespace app
