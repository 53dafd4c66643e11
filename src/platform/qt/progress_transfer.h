#pragma once

#include <QString>
#include <optional>

#include "qt_platform.h"

namespace vornicqt {

// The command line's progress moves: each runs on the documents folder without a window,
// prints what it did (or, on stderr, why it did nothing) and returns the exit code.
// Writes every progress file into one archive FILE, replacing it whole.
int exportProgressTo(const QtPlatformConfig& config, const QString& file);
// Replaces the progress files with those of the archive FILE, after checking all of it; the
// snapshot taken first is named by nowMs (the system clock when not given).
int importProgressFrom(const QtPlatformConfig& config, const QString& file, std::optional<double> nowMs);

}  // namespace vornicqt
