#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "app_context.h"
#include "globals.h"
#include "lib/inputData/examination_questions.h"
#include "lib/notebook/notebook_rules.h"

namespace app {

// The marks the user keeps per question, read in place from the tables: the store's own, kept
// for the run, or tables read from stored values (held here). Each file is read defensively:
// a file that is not an object is empty, and an entry whose value the app never writes is no
// mark (see starsOf and hasHeart; a note must be a non-empty text).
struct QuestionMarks {
    const json::object* stars;   // "saveProgress.json"
    const json::object* hearts;  // "pastExam.json"
    const json::object* notes;   // "notebook.json"
    std::shared_ptr<const std::array<json::object, 3>> held;  // tables not kept by the store

    QuestionMarks();
    int starsOf(std::string_view id) const;
    bool hasHeart(std::string_view id) const;
    bool hasNote(std::string_view id) const;
    bool isHidden(std::string_view id) const;
};

QuestionMarks readMarks(const std::optional<json::value>& saveProgress, const std::optional<json::value>& pastExam,
                        const std::optional<json::value>& notebook);
// The marks as the progress store keeps them, without copying: valid until a table changes.
QuestionMarks marksOf(ProgressStore& progress);

// Counts of whole stars and questions; doubles because the results screen divides them.
struct RowFigures {
    int hearts = 0;
    int notes = 0;
    double stars = 0;
    double maxStars = 0;
};

struct ListedPaper {
    PaperEntry entry;
    std::span<const RecordRef> records;  // after the exclusions, with the subject before the passage
    RowFigures figures;
};

struct PaperList {
    PaperList() = default;
    PaperList(PaperList&&) = default;
    PaperList& operator=(PaperList&&) = default;
    // The papers' records are views into `records`, which a copy would not carry along.
    PaperList(const PaperList&) = delete;
    PaperList& operator=(const PaperList&) = delete;

    std::vector<ListedPaper> papers;
    RowFigures all;  // the random-set row: the sums over every listed paper
    std::vector<RecordRef> records;  // every listed paper's, in list order
    std::shared_ptr<RecordStore> store;  // what the records point into
};

// The papers a category lists: those of `entries` with two records or more (counted before
// the exclusions), each with the records that can be in a set and its row figures.
PaperList listPapers(CategoryPapers papers, const std::vector<PaperEntry>& entries, const QuestionMarks& marks);
// The same for papers of whole records, which the list then keeps.
PaperList listPapers(PaperTable table, const std::vector<PaperEntry>& entries, const QuestionMarks& marks);

// The records of a row: one paper's, or for row 0 (the random set) those of every listed
// paper in list order. A set copies the ones it takes.
std::span<const RecordRef> rowPool(const PaperList& list, int row);

// What the paper list computes when it is shown: the category's papers from the banks, the
// marks from their files, the listed papers with their figures; and the category's
// completion file written.
struct PaperListData {
    PaperList list;
    QuestionMarks marks;
};
PaperListData enterPaperList(App& app);

// "科目:" and the subject before the passage: two line breaks before a passage, one alone.
// Nothing when the record has no subject.
std::optional<std::string> passageWithSubject(const json::object& record, std::string_view passage);
void putSubjectBeforePassage(json::object& record);

RowFigures figuresOf(std::span<const RecordRef> records, const QuestionMarks& marks);

// The category's completion file: each listed paper's star sum and maximum, and their sums.
json::object completionTable(const PaperList& list);

// The star percentage of a row: floor(100 x sum / maximum). A row with nothing to earn (all of
// its records left out) shows 0 %, as a category that has not been started does.
int starPercent(const RowFigures& f);

// The key of a category in "select2.json" and "statistics.json".
inline std::string selectionKey(const std::string& examType, const std::string& category) { return examType + category; }
inline std::string statisticsKey(const std::string& examType, const std::string& category) {
    return examType + "_" + category;
}

// The remembered row of "select2.json" for a key: a whole number from 0, or 0 for a missing
// or unusable value.
int rememberedRow(const std::optional<json::value>& select2, const std::string& key);
// "select2.json" with the row stored under the key; entries of other categories are kept.
json::object withRememberedRow(const std::optional<json::value>& select2, const std::string& key, int row);

// The continue bar shows for a stored quiz of this exam type and category: "continueQuiz.json"
// is an object whose select0 and select1, where present, equal the current ones.
bool continuesHere(const std::optional<json::value>& continueQuiz, const std::string& examType,
                   const std::string& category);

// Whether "statistics.json" holds records of the category.
bool hasStatistics(const std::optional<json::value>& statistics, const std::string& examType,
                   const std::string& category);

}  // namespace app
