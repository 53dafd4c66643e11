#pragma once

#include "app_context.h"

namespace app {

// The settings screen's last row: the progress archive saved as a file ("匯出") and taken
// from a chosen file ("匯入"), with the checks and the snapshot of the archive's import.
// `centreY` and `height` place the row's panel.
void addProgressTransferRow(App& app, engine::Group& view, double centreY, double height);

// The archive's file name for a moment: "vornic-progress-YYYYMMDD-HHMMSS.json".
std::string progressFileName(double nowMs);

}  // namespace app
