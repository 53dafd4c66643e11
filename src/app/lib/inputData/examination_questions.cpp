/*
 * Turns the chosen category into papers by year. categoryPapers is the main path: it finds the
 * source of the category, collects references to its records, fills passages and word lists down,
 * applies the year range, splits by year and sets ccc. Most steps work on RecordRef values that
 * point into the decoded banks or a RecordStore, so those must outlive the references. The
 * overloads on json::array do the same work on records of their own. Filling down comes before
 * cutting and splitting, and each step relies on the records keeping their bank order.
 */
#include "examination_questions.h"

#include <cmath>
#include <unordered_map>

#include "question_record.h"

namespace app {

namespace {

std::optional<long long> yearOf(const json::object* o) { return o ? recordYear(*o) : std::nullopt; }

// How many of the records belong to the first `years` runs of equal ZZ.
template <class YearAt>
size_t firstYearsEnd(size_t size, double years, YearAt yearAt) {
    // Counts year runs, not distinct years. With years = 2 and records of 112, 112, 111, 110, the
    // count reaches 3 at index 3, so three records stay. Neighbouring records without a year
    // compare equal and form a run too.
    double count = 0;
    for (size_t i = 0; i < size; ++i) {
        if (i == 0 || yearAt(i) != yearAt(i - 1)) ++count;
        if (count > years) return i;
    }
    return size;
}

}  // namespace

std::optional<long long> recordYear(const json::object& record) {
    auto n = numberField(record, field::kYear);
    // Casting NaN or an infinity to an integer is undefined, so such values count as no year. A
    // fraction is cut off: 110.9 gives 110.
    if (!n || !std::isfinite(*n)) return std::nullopt;
    return static_cast<long long>(*n);
}

std::vector<RecordRef> categoryRecords(QuestionBanks& banks, const CategorySource& source) {
    std::vector<RecordRef> out;
    auto take = [&out](const json::object& o) { out.push_back(referTo(o)); };
    // get_object does not convert or check for the caller, so each record of a bank must already
    // be a JSON object here.
    auto takeAll = [&take](const json::array& records) {
        for (const auto& r : records) take(r.get_object());
    };
    switch (source.kind) {
    case CategorySource::Kind::ByType:
        for (const auto& r : banks.bank(source.file).records) {
            if (numberField(r.get_object(), field::kType) == source.type) take(r.get_object());
        }
        break;
    case CategorySource::Kind::WholeBank: takeAll(banks.bank(source.file).records); break;
    case CategorySource::Kind::Yearly:
        for (const auto& name : source.yearlyFiles()) takeAll(banks.bank(name).records);
        break;
    }
    return out;
}

bool fillsDownPassages(std::string_view category) { return category != "詞彙題" && category != "對話題"; }

void fillDownPassages(std::vector<RecordRef>& records) {
    for (size_t i = 1; i < records.size(); ++i) {
        RecordRef& cur = records[i];
        const RecordRef& prev = records[i - 1];
        if (!cur.record || !prev.record || hasValue(*cur, field::kPassage)) continue;
        // prev may itself have been filled one step earlier, so a passage travels down a whole
        // group. Years are not compared, and a null record breaks the chain.
        if (prev.passage) cur.passage = prev.passage;
    }
}

void fillDownPassages(json::array& records) {
    std::vector<RecordRef> refs = referTo(records);
    fillDownPassages(refs);
    // A passage is taken only from a record that has one of its own, which never changes here.
    for (size_t i = 0; i < refs.size(); ++i) {
        json::object* o = records[i].if_object();
        if (o && refs[i].passage) {
            // Compares pointers, not texts: a record that holds its own passage is left alone, and
            // only one that borrowed a passage gets a copy of it.
            auto it = o->find(field::kPassage);
            if (it == o->end() || it->value().if_string() != refs[i].passage) (*o)[field::kPassage] = *refs[i].passage;
        }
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
            // Each letter is filled by itself, so a record with its own A but no B keeps its A and
            // takes only B. As prev is already complete, one list reaches all the records after it
            // until another value replaces it.
            if (hasValue(*prev, letter) && !hasValue(*cur, letter)) (*cur)[letter] = prev->at(letter);
        }
    }
}

void fillDownOptions(std::vector<RecordRef>& records, RecordStore& store) {
    // Only the gap-fill banks take this: they are small, so each record is simply copied.
    json::array copies;
    copies.reserve(records.size());
    // A null record gets a null placeholder, which keeps copies and records at the same indexes
    // for the loop below.
    for (const auto& r : records) copies.push_back(r.record ? json::value(*r, json::storage_ptr()) : json::value());
    fillDownOptions(copies);
    // References are redirected only once the array has its final place in the store. From then on
    // the store must live as long as they do.
    const json::array& kept = store.records.emplace_back(std::move(copies));
    // The passages stay where they are: option letters never touch QQ.
    for (size_t i = 0; i < records.size(); ++i) {
        if (records[i].record) records[i].record = &kept[i].get_object();
    }
}

void keepFirstYears(json::array& records, double years) {
    // An element that is not an object has no year, so it joins neighbours without one instead of
    // failing.
    size_t end = firstYearsEnd(records.size(), years, [&](size_t i) { return yearOf(records[i].if_object()); });
    records.erase(records.begin() + static_cast<std::ptrdiff_t>(end), records.end());
}

void keepFirstYears(std::vector<RecordRef>& records, double years) {
    records.resize(firstYearsEnd(records.size(), years, [&](size_t i) { return records[i].year; }));
}

double yearRangeSize(App& app) {
    double k = app.keys.readNumberOr0("setting_selectRangeNum");
    if (k == 0) {
        app.keys.write("setting_selectRangeNum", "5");
        k = 5;
    }
    return k;
}

PaperSplit splitIntoPapers(const std::vector<RecordRef>& records, const std::string& categoryCode,
                           const std::string& examType, const std::string& category) {
    PaperSplit out;
    std::unordered_map<long long, size_t> paperOfYear;
    std::optional<long long> previous;
    size_t current = 0;
    for (const auto& r : records) {
        const auto& year = r.year;
        if (!r.record || !year) continue;
        if (!previous || *year != *previous) {
            // The size is read before the push, so it is the index of the paper about to be added.
            // For years 112, 111, 112 the last record finds index 0 again and joins the first
            // paper.
            auto [it, isNew] = paperOfYear.try_emplace(*year, out.papers.size());
            if (isNew) {
                std::string y = std::to_string(*year);
                out.papers.push_back({categoryCode + "_" + y, {}});
                // Papers and entries are added as a pair, so the same index and code lead to both.
                out.entries.push_back({y + " 年考古題", y + "年 ", categoryCode + "_" + y, category, examType});
            }
            current = it->second;
            previous = year;
        }
        // Records without a usable year were skipped above and belong to no paper, so an array
        // split this way can lose records.
        out.papers[current].records.push_back(r);
    }
    return out;
}

namespace {

json::array copiesOf(const std::vector<RecordRef>& records) {
    json::array out;
    out.reserve(records.size());
    for (const auto& r : records) out.push_back(r.copy());
    return out;
}

}  // namespace

Papers splitIntoPapers(const json::array& records, const std::string& categoryCode, const std::string& examType,
                       const std::string& category) {
    PaperSplit split = splitIntoPapers(referTo(records), categoryCode, examType, category);
    Papers out;
    // The references point into the records argument, so they are copied out before the call
    // returns; the resulting table depends on neither.
    for (const auto& p : split.papers) out.table.push_back({p.code, copiesOf(p.records)});
    out.entries = std::move(split.entries);
    return out;
}

const json::array* findPaper(const PaperTable& papers, std::string_view code) {
    for (const auto& p : papers) {
        // The result points into the table and holds only while the table is alive and unchanged.
        // An unknown code gives null.
        if (p.code == code) return &p.records;
    }
    return nullptr;
}

CategoryPapers categoryPapers(App& app) {
    const Globals& g = app.g;
    const std::string category = g.select1;
    const std::string examType = g.select0.value_or("");
    // The category code comes from the chosen row of bookList; select11 counts from 1.
    const CategoryRow* row = nullptr;
    // A selection outside the list leaves row null. Then there is no source, the record list stays
    // empty and ccc becomes empty as well.
    if (g.select11 >= 1 && static_cast<size_t>(g.select11) <= g.bookList.size()) row = &g.bookList[g.select11 - 1];
    auto source = g.select0 && row ? categorySource(examType, category) : std::nullopt;

    auto store = std::make_shared<RecordStore>();
    std::vector<RecordRef> records;
    if (source) {
        QuestionBanks& banks = questionBanks(app);
        // The line break between the two names keeps different pairs from joining into the same
        // cache key, as "a" + "bc" and "ab" + "c" would.
        const FilledCategory& filled = banks.filledCategory(examType + "\n" + category, [&](FilledCategory& f) {
            f.records = categoryRecords(banks, *source);
            if (fillsDownPassages(category)) fillDownPassages(f.records);
            if (fillsDownOptions(category)) fillDownOptions(f.records, f.store);
        });
        // Copies the list of references, because the year range below shortens it while the filled
        // category must keep all its years.
        records = filled.records;
        // The banks hold the filled records and the copies they refer to.
        store->keep = app.g.questionBanks;
    }
    // Runs before the switch is read, so the default of 5 is stored even when no range is applied.
    double years = yearRangeSize(app);
    if (app.keys.readNumberOr0("setting_selectRange") == 1) keepFirstYears(records, years);

    PaperSplit split = splitIntoPapers(records, row ? row->P : std::string(), examType, category);
    app.g.ccc = std::move(split.entries);
    return {std::move(split.papers), std::move(store)};
}

PaperTable copyPapers(const CategoryPapers& papers) {
    PaperTable out;
    out.reserve(papers.papers.size());
    for (const auto& p : papers.papers) out.push_back({p.code, copiesOf(p.records)});
    return out;
}

// Sets ccc just as categoryPapers does. The temporary result, and with it the store, lives until
// the copies are made.
PaperTable examinationQuestions(App& app) { return copyPapers(categoryPapers(app)); }

}  // namespace app
