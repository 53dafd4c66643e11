#pragma once

#include <optional>
#include <string>
#include <vector>

#include "recovery.h"

namespace app {

// What the user is told about the progress files at start-up, in the app's words.

// The progress a file holds, as the user knows it: "星星" for "saveProgress.json".
std::string progressLabel(const std::string& name);
// The toast for the tables that came back: "已從備份還原：星星、筆記（2025-12-22 的備份）";
// nothing when none did.
std::optional<std::string> restoredToast(const std::vector<Recovery>& recoveries);
// The alert text for the tables that did not decode and had no copy to come back from;
// nothing when there were none.
std::optional<std::string> lostTablesMessage(const std::vector<Recovery>& recoveries);

inline constexpr const char* kLostTablesTitle = "資料無法讀取";
inline constexpr const char* kSnapshotFailedTitle = "無法備份資料";
inline constexpr const char* kSnapshotFailedMessage =
    "今天的進度備份無法寫入（可能是儲存空間已滿），進度本身仍照常儲存。"
    "請騰出一些空間，下次開啟 App 時會再備份。";

}  // namespace app
