#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform.h"

namespace app {

// A progress file's text in a snapshot, and which snapshot it came from.
struct SnapshotCopy {
    std::string text;
    std::string snapshot;
};
// The file's text in the newest snapshot a broken table may come back from (see
// recoverySnapshots) whose archive is whole and which holds a copy of it.
std::optional<SnapshotCopy> newestSoundCopy(const engine::Platform& platform, const std::string& name);

// Name under which a table that does not decode is kept aside: "saveProgress.json.broken-
// 20261223-051200", with "-2", "-3", ... when that is taken. Never one an interrupted write's
// sweep removes.
std::string brokenKeepName(const engine::Platform& platform, const std::string& name, double nowMs);

// What start-up did with one progress table that did not decode.
struct Recovery {
    std::string name;
    std::string keptAs;                   // where the broken bytes are now
    std::optional<std::string> snapshot;  // restored from this one; nothing when no copy served
};
// Every progress table that is there but does not decode is moved aside under a broken-keep
// name (before anything may write its place) and, where a snapshot holds a sound copy,
// restored from the newest one. A table that cannot even be moved aside is left as it is
// and not listed.
// Tables for which checkedOnRead holds are left to whoever reads them (the progress store,
// which parses them once per run and calls recoverBrokenTable when one does not decode).
std::vector<Recovery> recoverBrokenTables(engine::Platform& platform, double nowMs,
                                          const std::function<bool(const std::string&)>& checkedOnRead = {});
// One table that is there but does not decode: moved aside and, where a snapshot holds a
// sound copy, restored from the newest one. Nothing when it cannot even be moved aside.
std::optional<Recovery> recoverBrokenTable(engine::Platform& platform, const std::string& name, double nowMs);

}  // namespace app
