/*
 * Turns the chosen category into papers, one for each year. examinationQuestions copies the
 * category's records out of the decoded banks, fills down shared passages and word lists, cuts the
 * list to the year range if that setting is on, and splits the rest by year. The steps write into
 * the records, so they must work on copies: the decoded banks are kept and used again. The paper
 * table is returned, and the matching entries go into ccc in the same order.
 */
#include "examination_questions.h"

#include <cmath>
#include <unordered_map>

#include "question_record.h"

namespace app {

namespace {

std::optional<long long> yearOf(const json::value& v) {
    const json::object* o = v.if_object();
    return o ? recordYear(*o) : std::nullopt;
}

}  // namespace

std::optional<long long> recordYear(const json::object& record) {
    auto n = numberField(record, field::kYear);
    // Converting an infinity or NaN to an integer is undefined, so those count as no year.
    if (!n || !std::isfinite(*n)) return std::nullopt;
    return static_cast<long long>(*n);
}

json::array categoryRecords(QuestionBanks& banks, const CategorySource& source) {
    // One arena per call: copying hundreds of records is mostly allocation, and the arena
    // frees them all at once. Values moved into a container of other storage are copied
    // there, so nothing the caller keeps depends on how they were made.
    json::array out(json::make_shared_resource<json::monotonic_resource>());
    switch (source.kind) {
    case CategorySource::Kind::ByType: {
        const json::array& all = banks.bank(source.file).records;
        for (const auto& r : all) {
            if (numberField(r.get_object(), field::kType) == source.type) out.push_back(r);
        }
        break;
    }
    case CategorySource::Kind::WholeBank: {
        const json::array& all = banks.bank(source.file).records;
        out.insert(out.end(), all.begin(), all.end());
        break;
    }
    case CategorySource::Kind::Yearly:
        // The list runs from the latest year to the earliest, so the records come out newest
        // first.
        for (const auto& name : source.yearlyFiles()) {
            const json::array& year = banks.bank(name).records;
            out.insert(out.end(), year.begin(), year.end());
        }
        break;
    }
    return out;
}

bool fillsDownPassages(std::string_view category) { return category != "詞彙題" && category != "對話題"; }

// Works forward, so a value travels down a whole group: with a passage on record 1 only, record 2
// takes it from 1 and record 3 from 2.
void fillDownPassages(json::array& records) {
    for (size_t i = 1; i < records.size(); ++i) {
        json::object* cur = records[i].if_object();
        const json::object* prev = records[i - 1].if_object();
        if (!cur || !prev || hasValue(*cur, field::kPassage)) continue;
        if (auto it = prev->find(field::kPassage); it != prev->end()) (*cur)[field::kPassage] = it->value();
    }
}

bool fillsDownOptions(std::string_view category) { return category == "文意選填" || category == "篇章結構"; }

void fillDownOptions(json::array& records) {
    for (size_t i = 1; i < records.size(); ++i) {
        json::object* cur = records[i].if_object();
        const json::object* prev = records[i - 1].if_object();
        if (!cur || !prev) continue;
        for (size_t k = 0; k < kWordListLetters.size(); ++k) {
            std::string_view letter = kWordListLetters.substr(k, 1);
            if (hasValue(*prev, letter) && !hasValue(*cur, letter)) (*cur)[letter] = prev->at(letter);
        }
    }
}

// Counts runs, not distinct years. With 110, 110, 109, 108 and a limit of 2, the count reaches 3
// at index 3 and everything from there is erased. A limit of 0 would erase all records;
// yearRangeSize turns 0 into 5.
void keepFirstYears(json::array& records, double years) {
    double count = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        if (i == 0 || yearOf(records[i]) != yearOf(records[i - 1])) ++count;
        if (count > years) {
            records.erase(records.begin() + static_cast<std::ptrdiff_t>(i), records.end());
            return;
        }
    }
}

double yearRangeSize(App& app) {
    double k = app.keys.readNumberOr0("setting_selectRangeNum");
    if (k == 0) {
        app.keys.write("setting_selectRangeNum", "5");
        k = 5;
    }
    return k;
}

Papers splitIntoPapers(json::array records, const std::string& categoryCode, const std::string& examType,
                       const std::string& category) {
    Papers out;
    // Remembers each year's index in the table: for 110, 109, 110 the third record goes back to
    // index 0.
    std::unordered_map<long long, size_t> paperOfYear;
    std::optional<long long> previous;
    size_t current = 0;
    for (auto& r : records) {
        auto year = yearOf(r);
        if (!year) continue;
        if (!previous || *year != *previous) {
            auto [it, isNew] = paperOfYear.try_emplace(*year, out.table.size());
            if (isNew) {
                std::string y = std::to_string(*year);
                // Sharing the input's storage lets the records be moved in below without a deep
                // copy.
                out.table.push_back({categoryCode + "_" + y, json::array(records.storage())});
                out.entries.push_back({y + " 年考古題", y + "年 ", categoryCode + "_" + y, category, examType});
            }
            current = it->second;
            previous = year;
        }
        out.table[current].records.push_back(std::move(r));
    }
    return out;
}

// The pointer leads into papers, so it is good only while that table is unchanged and alive.
const json::array* findPaper(const PaperTable& papers, std::string_view code) {
    for (const auto& p : papers) {
        if (p.code == code) return &p.records;
    }
    return nullptr;
}

PaperTable examinationQuestions(App& app) {
    const Globals& g = app.g;
    const std::string category = g.select1;
    const std::string examType = g.select0.value_or("");
    // The category code comes from the chosen row of bookList; select11 counts from 1.
    const CategoryRow* row = nullptr;
    // An index of 0 or past the end leaves row null; then no source is looked up, and both the
    // table and ccc come out empty.
    if (g.select11 >= 1 && static_cast<size_t>(g.select11) <= g.bookList.size()) row = &g.bookList[g.select11 - 1];
    auto source = g.select0 && row ? categorySource(examType, category) : std::nullopt;

    json::array records = source ? categoryRecords(questionBanks(app), *source) : json::array();
    if (fillsDownPassages(category)) fillDownPassages(records);
    if (fillsDownOptions(category)) fillDownOptions(records);
    // Read even when the range is off, so the default gets stored either way.
    double years = yearRangeSize(app);
    if (app.keys.readNumberOr0("setting_selectRange") == 1) keepFirstYears(records, years);

    Papers papers = splitIntoPapers(std::move(records), row ? row->P : std::string(), examType, category);
    app.g.ccc = std::move(papers.entries);
    // A member of a local object is not moved on return by itself; without std::move the table
    // would be copied.
    return std::move(papers.table);
}

}  // namespace app
