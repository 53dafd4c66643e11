#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform.h"

namespace app {

// Snapshots of the progress files in the documents folder's backup place, one archive file
// each, named by the local time they were taken: "20261223-051200.json". The name sorts by
// time, and none ends the way an interrupted write's temporary file does.
inline constexpr std::size_t kSnapshotsKept = 7;

std::string snapshotName(double nowMs);
bool isSnapshotName(const std::string& name);
// The snapshots there, newest first.
std::vector<std::string> snapshotsNewestFirst(const engine::Platform& platform);

// Writes a snapshot of the given files (one archive file, whole or not at all), then removes
// all but the newest kept. False when it could not be written.
bool takeSnapshot(engine::Platform& platform, const std::map<std::string, std::string>& files, double nowMs);
// At most one snapshot a calendar day (local time): none when one of today's is there.
// True when one was taken.
bool takeDailySnapshot(engine::Platform& platform, double nowMs);
// Keeps the newest `keep` snapshots and removes the rest.
void rotateSnapshots(engine::Platform& platform, std::size_t keep = kSnapshotsKept);

// The file's text in the newest snapshot whose archive is whole and whose copy is sound.
std::optional<std::string> newestSoundCopy(const engine::Platform& platform, const std::string& name);

// Name under which a table that does not decode is kept aside: "saveProgress.json.broken-
// 20261223-051200", with "-2", "-3", ... when that is taken. Never one an interrupted write's
// sweep removes.
std::string brokenKeepName(const engine::Platform& platform, const std::string& name, double nowMs);

// Every progress table that is there but does not decode is moved aside under a broken-keep
// name (before anything may write its place) and, where a snapshot holds a sound copy,
// restored from the newest one. Returns the names restored.
std::vector<std::string> recoverBrokenTables(engine::Platform& platform, double nowMs);

}  // namespace app
