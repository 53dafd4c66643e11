#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app_context.h"
#include "question_banks.h"
#include "record_ref.h"

namespace app {

// One paper of the chosen category: its paper code and its records in bank order.
struct Paper {
    std::string code;
    json::array records;
};
// The papers in the order of their entries in ccc.
using PaperTable = std::vector<Paper>;

// One paper of the chosen category as references into the decoded banks.
struct PaperRefs {
    std::string code;
    std::vector<RecordRef> records;
};
struct CategoryPapers {
    std::vector<PaperRefs> papers;  // in the order of their entries
    std::shared_ptr<RecordStore> store;  // what the references point into
};

// The records of the chosen category (select0, select1) split into papers by year, with
// the passages and gap-fill word lists filled down and the year range applied, as references
// into the decoded banks. Sets ccc to the paper entries.
CategoryPapers categoryPapers(App& app);

// The same papers as records of their own: every call hands out fresh copies that the caller
// may change.
PaperTable examinationQuestions(App& app);
PaperTable copyPapers(const CategoryPapers& papers);

const json::array* findPaper(const PaperTable& papers, std::string_view code);

// The steps of categoryPapers, on data.

// A category's records, in the order the category takes them.
std::vector<RecordRef> categoryRecords(QuestionBanks& banks, const CategorySource& source);

// Passages are filled down in every category except the exact titles "詞彙題" and "對話題".
bool fillsDownPassages(std::string_view category);
// A record whose QQ is missing, "" or "null" takes the QQ of the record before it: the
// reference takes that record's passage, which stays where it is.
void fillDownPassages(std::vector<RecordRef>& records);
void fillDownPassages(json::array& records);

// Only the gap-fill categories share one word list across their records.
bool fillsDownOptions(std::string_view category);
// For each option letter, a record without a value takes that of the record before it.
void fillDownOptions(json::array& records);
// The same on references: the records are copied into the store and refer there.
void fillDownOptions(std::vector<RecordRef>& records, RecordStore& store);

// Keeps the records of the first `years` runs of equal ZZ.
void keepFirstYears(json::array& records, double years);
void keepFirstYears(std::vector<RecordRef>& records, double years);

// The number of years the year range keeps: key file "setting_selectRangeNum", which is
// set to "5" when it reads 0 (never written).
double yearRangeSize(App& app);

struct Papers {
    PaperTable table;
    std::vector<PaperEntry> entries;
};
struct PaperSplit {
    std::vector<PaperRefs> papers;
    std::vector<PaperEntry> entries;
};
// A new paper starts at the first record and wherever ZZ changes. A year that comes back
// after other years joins its earlier paper, so no two papers share one code.
PaperSplit splitIntoPapers(const std::vector<RecordRef>& records, const std::string& categoryCode,
                           const std::string& examType, const std::string& category);
Papers splitIntoPapers(const json::array& records, const std::string& categoryCode, const std::string& examType,
                       const std::string& category);

// ZZ as a whole number, or nothing.
std::optional<long long> recordYear(const json::object& record);

}  // namespace app
