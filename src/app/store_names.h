#pragma once

#include <array>
#include <string>
#include <string_view>

namespace app {

// Every file the app keeps in the documents folder, under the name it is stored by. Users'
// data lives in these names, so a name never changes once shipped.

// Key files: one value each, the file named by the key.
namespace keys {
inline constexpr const char* kSelect0 = "select0";
inline constexpr const char* kHomeScroll = "level0YYYYY";
inline constexpr const char* kOpenTimes = "openTimes";
inline constexpr const char* kLastDownloadTime = "lastDownloadTime";
inline constexpr const char* kRandomAnswer = "setting_random_answer";
inline constexpr const char* kRandomOrder = "setting_random";
inline constexpr const char* kSelectRange = "setting_selectRange";
inline constexpr const char* kSelectRangeNum = "setting_selectRangeNum";
inline constexpr const char* kDarkMode = "page07_mode11";
inline constexpr const char* kStarType = "starType";
inline constexpr const char* kRewardStarNum = "rewardStarNum";
inline constexpr const char* kSumUsedTime = "sumUsedTime";
inline constexpr const char* kSumRightNum = "sumRightNum";
inline constexpr const char* kSumAllNum = "sumAllNum";
inline constexpr const char* kVersionDate = "versionDate";
inline constexpr const char* kAutoNextQuestion = "autoNextQuestion";
inline constexpr const char* kAutoSaveWrong = "autoSaveWrong";
inline constexpr const char* kQuizLabelSize = "quizLabelSize";
inline constexpr const char* kSelectDic = "selectDic";
inline constexpr const char* kLanguage = "language";
}  // namespace keys

// JSON table files.
namespace tables {
inline constexpr const char* kThemeColour = "rgbs.json";
inline constexpr const char* kSelect1 = "select1.json";
inline constexpr const char* kSelect2 = "select2.json";
inline constexpr const char* kDownloadedQuestions = "downloadedQuestions.json";
// Where a download lands until it is checked; removed once checked.
inline constexpr const char* kDownloadingQuestions = "downloadedQuestions.json.part";
inline constexpr const char* kSaveProgress = "saveProgress.json";
inline constexpr const char* kPastExam = "pastExam.json";
inline constexpr const char* kNotebook = "notebook.json";
inline constexpr const char* kContinueQuiz = "continueQuiz.json";
inline constexpr const char* kContinueQuizArray = "continueQuizArray.json";
inline constexpr const char* kContinueQuizSequence = "continueQuizSequence.json";
inline constexpr const char* kRepliedOptions = "repliedOptions.json";
inline constexpr const char* kWrongQuizArray = "wrongQuizArray.json";
inline constexpr const char* kStatistics = "statistics.json";

// A category's completion file: its code followed by "_starCount.json". Categories that share
// a code share the file.
inline constexpr std::string_view kCompletionSuffix = "_starCount.json";
inline std::string completionFile(std::string_view categoryCode) {
    return std::string(categoryCode) + std::string(kCompletionSuffix);
}
}  // namespace tables

}  // namespace app
