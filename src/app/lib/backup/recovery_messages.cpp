/*
 * Turns the recovery records into the texts shown to the user. Records with a snapshot go into the
 * restored notice and those without into the lost-tables message, so a record appears in just one
 * of them. File names are first mapped to the labels the user knows, and files that share a label
 * are mentioned once.
 */
#include "recovery_messages.h"

#include <algorithm>
#include <map>

#include "progress_files.h"
#include "snapshots.h"
#include "store_names.h"

namespace app {

std::string progressLabel(const std::string& name) {
    static const std::map<std::string, std::string, std::less<>> labels = {
        {tables::kSaveProgress, "星星"},     {tables::kPastExam, "愛心"},
        {tables::kNotebook, "筆記"},         {tables::kStatistics, "測驗紀錄"},
        {tables::kThemeColour, "主題顏色"},
    };
    if (auto it = labels.find(name); it != labels.end()) return it->second;
    // Reached only for names the map lacks: a table among them is a completion file, and the rest
    // count as settings.
    if (isProgressTable(name)) return "完成度";
    return "設定";
}

namespace {
// Several completion files share one label, which would otherwise be repeated in the sentence.
void addOnce(std::vector<std::string>& list, const std::string& s) {
    if (std::find(list.begin(), list.end(), s) == list.end()) list.push_back(s);
}
std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& p : parts) out += (out.empty() ? "" : "、") + p;
    return out;
}
}  // namespace

RestoredNotice restoredNotice(const std::vector<Recovery>& recoveries) {
    // Grouped by the day of the snapshot each came from, oldest day first.
    std::map<std::string, std::vector<std::string>> byDay;
    for (const auto& r : recoveries) {
        if (r.snapshot) addOnce(byDay[snapshotDay(*r.snapshot)], progressLabel(r.name));
    }
    if (byDay.empty()) return {};
    // The count is of labels, not files: two completion files restored from the same day still fit
    // the toast.
    if (byDay.size() == 1 && byDay.begin()->second.size() == 1) {
        const std::string& day = byDay.begin()->first;  // "2025-12-22"
        // Going through a number drops the leading zero: for "2025-01-05", offset 5 gives 1 and
        // offset 8 gives 5, shown as "1/5".
        auto part = [&day](std::size_t from) { return std::to_string(std::stoi(day.substr(from, 2))); };
        return {"已從備份還原：" + byDay.begin()->second.front() + "（" + part(5) + "/" + part(8) + "）", std::nullopt};
    }
    std::string text = "下列資料無法讀取，已從備份還原：";
    bool first = true;
    for (const auto& [day, labels] : byDay) {
        text += (first ? "" : "；") + joined(labels) + "（" + day + " 的備份）";
        first = false;
    }
    return {std::nullopt, text + "。"};
}

std::optional<std::string> lostTablesMessage(const std::vector<Recovery>& recoveries) {
    std::vector<std::string> labels, kept;
    for (const auto& r : recoveries) {
        if (r.snapshot) continue;
        addOnce(labels, progressLabel(r.name));
        // Labels are merged but kept names are not, so each broken file can be found in the
        // folder.
        kept.push_back(r.keptAs);
    }
    if (labels.empty()) return std::nullopt;
    std::string keptNames;
    for (const auto& k : kept) keptNames += (keptNames.empty() ? "" : "、") + k;
    return "「" + joined(labels) + "」的資料已損毀，也找不到可用的備份，只能從頭開始。損毀的檔案保留在 App 的資料夾中：" +
           keptNames + "。";
}

}  // namespace app
