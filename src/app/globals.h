#pragma once

#include <memory>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "display_object.h"
#include "geometry.h"

namespace app {

class QuestionBanks;

// One category row of the catalogue: exam type B, category title C, category code P, year A.
struct CategoryRow {
    std::string B;
    std::string C;
    std::string P;
    int A = 0;
};

// One paper of the chosen category.
struct PaperEntry {
    std::string A;      // "110 年考古題"
    std::string Title;  // "110年 "
    std::string P;      // paper code: category code, "_", year
    std::string C;      // category title
    std::string B;      // exam type
};

// The state that screens hand to each other, under the names the screens use for it.
struct Globals {
    // Screen frame, set at start-up.
    double topBgY0 = 0;
    double topBgY = 33;
    double bottomHeight = 0;
    double mainBgColor = 1;
    double rgb1 = 89 / 255.0, rgb2 = 157 / 255.0, rgb3 = 222 / 255.0;
    double ipadScale = 1;
    double rowLabelSize = 16;
    std::string sumUsedTime = "0", sumRightNum = "0", sumAllNum = "0";
    // Wall time of this launch (ms): the time of use counts from here.
    double launchTimeMs = 0;

    // Catalogue, set by mainInfo.
    std::vector<std::string> input_titleText;
    std::string input_appTitle;
    std::vector<CategoryRow> input_level0ccc;
    std::string input_selectYearText;
    engine::Color input_startColor;
    std::string input_iOSAppId;
    std::string input_androidAppPackageName;
    std::string input_forms;
    std::string input_quizReport;
    std::string statisticsLastWord;

    // Navigation.
    std::optional<std::string> previousPage;
    std::optional<std::string> select0;
    std::string select1;
    int select11 = 0;
    std::vector<CategoryRow> bookList;
    std::vector<PaperEntry> ccc;
    // The paper list's remembered row (0 is the random set) while the list is shown, and the
    // title of the running set once one starts ("隨機試題" or the paper's Title).
    int select2Row = 0;
    std::string select2Title;
    boost::json::array quizArray;
    // Which list the appearance screen shows: 1 the theme colours, 2 the star icons.
    int UI_settingSelect = 1;
    bool continueQuizMode = false;
    // Star sum and star maximum of the row a set was started from.
    double gameoverStarCount = 0;
    double gameoverStarCountAll = 0;
    // The results of the running quiz, handed to the results screen: right and wrong answers,
    // the records answered wrong (each once, in order of answering), the net change of the
    // set's stars, and the whole seconds since app start at which the quiz began.
    int rightNum = 0;
    int wrongNum = 0;
    boost::json::array wrongQuizArray;
    double addStar = 0;
    double quizStartTime = 0;
    // The downloaded question updates, read at the first set start of a run.
    std::optional<boost::json::object> downloadedQuestions;

    // Decoded question banks, read on first use; the paper list refers into them and a quiz set
    // copies the records it takes.
    std::shared_ptr<QuestionBanks> questionBanks;

    // The star row and the heart that lib/saveProgress and lib/savePastExam drew last.
    engine::Handle<engine::Group> starRow;
    engine::Handle<engine::Group> heartButton;

    // The quiz's open overlay and the open notebook editor; empty when none.
    engine::Handle<engine::Group> formGroup;
    engine::Handle<engine::Group> notebookGroup;
    // Takes the keyboard focus away from the notebook's text fields before it closes.
    std::function<void()> onCloseNotebook;
    // The hidden-question mark the notebook drew last.
    engine::Handle<engine::Image> forbiddenImage;
    // The dictionary's web view overlay: above every scene until it is closed, and not the
    // back key's business.
    engine::Handle<engine::Group> webViewOverlay;
    // The web view overlay's touch guard: set for a moment after a toolbar action, so that
    // the touch that opened or closed a panel never chooses a dictionary row.
    bool isHeartPress = false;
    // The question data's version, sent with a question report; unset: "1.0".
    std::optional<std::string> dataVersion;

    bool isLightMode() const { return mainBgColor > 0.5; }
    engine::Color theme(double alpha = 1) const { return {rgb1, rgb2, rgb3, alpha}; }
};

}  // namespace app
