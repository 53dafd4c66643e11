#pragma once

#include <optional>
#include <string>
#include <vector>

#include "recovery.h"

namespace app {

// What the user is told about the progress files at start-up, in the app's words.

// The progress a file holds, as the user knows it: "星星" for "saveProgress.json".
std::string progressLabel(const std::string& name);
// What is told about the tables that came back. One table fits the toast, which lasts a
// moment: "已從備份還原：星星（12/22）". Several are listed in an alert the user reads at
// leisure: "下列資料無法讀取，已從備份還原：星星、筆記（2025-12-22 的備份）。"
struct RestoredNotice {
    std::optional<std::string> toast;
    std::optional<std::string> alert;
};
RestoredNotice restoredNotice(const std::vector<Recovery>& recoveries);
inline constexpr const char* kRestoredTitle = "已從備份還原";
// The alert text for the tables that did not decode and had no copy to come back from;
// nothing when there were none.
std::optional<std::string> lostTablesMessage(const std::vector<Recovery>& recoveries);

inline constexpr const char* kLostTablesTitle = "資料無法讀取";
inline constexpr const char* kSnapshotFailedTitle = "無法備份資料";
inline constexpr const char* kSnapshotFailedMessage =
    "今天的進度備份無法寫入（可能是儲存空間已滿），進度本身仍照常儲存。"
    "請騰出一些空間，下次開啟 App 時會再備份。";

}  // namespace app
