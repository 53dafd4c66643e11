/*
 * Decides which documents count as progress, and reads those whose content is sound. Names come
 * from two fixed lists and one suffix pattern; the pattern files are known only by listing the
 * folder. The split into tables and key files matters throughout, because it selects both the size
 * cap and whether the text must decode.
 */
#include "progress_files.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "lib/store/json_store.h"
#include "lib/store/key_store.h"
#include "store_names.h"

namespace app {

namespace {

// A name listed here must hold JSON. It then takes part in snapshots, export, import and the
// recovery of broken tables.
constexpr std::array<std::string_view, 5> kTables = {tables::kSaveProgress, tables::kPastExam, tables::kNotebook,
                                                    tables::kStatistics, tables::kThemeColour};
// The size has to match the number of names: one too few does not compile, and one too many leaves
// an empty name that would be treated as a file.
constexpr std::array<std::string_view, 14> kKeys = {
    keys::kRandomOrder,  keys::kSelectRange,     keys::kSelectRangeNum, keys::kDarkMode,      keys::kStarType,
    keys::kRewardStarNum, keys::kAutoNextQuestion, keys::kAutoSaveWrong, keys::kQuizLabelSize, keys::kSelectDic,
    keys::kSumUsedTime,  keys::kSumRightNum,     keys::kSumAllNum,      keys::kOpenTimes};
constexpr std::string_view kStarCountSuffix = tables::kCompletionSuffix;

// The strict size comparison turns away the bare suffix, which has no category code. A table kept
// aside has ".broken-" and a time after the suffix, so it no longer matches.
bool isStarCountFile(const std::string& name) {
    // A category code and the suffix; the code is a plain name of its own.
    return name.size() > kStarCountSuffix.size() && name.ends_with(kStarCountSuffix) &&
           name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find('\0') == std::string::npos && name.find("..") == std::string::npos;
}

template <std::size_t N>
bool listed(const std::array<std::string_view, N>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

bool isProgressTable(const std::string& name) { return listed(kTables, name) || isStarCountFile(name); }

bool isProgressFile(const std::string& name) { return isProgressTable(name) || listed(kKeys, name); }

// The fixed names are returned whether or not the files exist, while the star count files come
// from the folder's listing. Callers must therefore expect names without a file.
std::vector<std::string> progressFileNames(const engine::Platform& platform) {
    std::vector<std::string> names(kTables.begin(), kTables.end());
    names.insert(names.end(), kKeys.begin(), kKeys.end());
    for (const auto& n : platform.listDocuments()) {
        if (isStarCountFile(n)) names.push_back(n);
    }
    return names;
}

// The size is tested first, so an oversized table is not parsed. A key file's text is not
// interpreted, and an empty one passes.
bool soundProgressContent(const std::string& name, const std::string& text) {
    if (isProgressTable(name)) return text.size() <= kMaxTableFileBytes && parseJson(text).has_value();
    return text.size() <= kMaxKeyFileBytes;
}

std::map<std::string, std::string> collectProgress(const engine::Platform& platform) {
    std::map<std::string, std::string> files;
    for (const auto& name : progressFileNames(platform)) {
        auto text = platform.readDocument(name, isProgressTable(name) ? kMaxTableFileBytes : kMaxKeyFileBytes);
        // A missing file and an unsound one are both passed over silently; exportProgress finds
        // the unsound ones by comparing names.
        if (text && soundProgressContent(name, *text)) files[name] = std::move(*text);
    }
    return files;
}

}  // namespace app
