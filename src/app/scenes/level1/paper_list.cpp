/*
 * Turns a category's papers and the user's stored marks into the rows of the paper list, and reads
 * and builds the small stored tables around it. enterPaperList drives the main path: it fetches
 * the papers, takes the marks from the progress store, has listPapers filter records and sum
 * figures, and saves the completion table. Records are passed as references, so a list holds a
 * shared store that keeps their targets alive, and each row is a view into one common vector.
 * Stored values are checked for type before use, and a wrong type counts as absent.
 */
#include "scenes/level1/paper_list.h"

#include <cmath>
#include <cstdint>

#include "lib/inputData/question_record.h"
#include "lib/savePastExam/save_past_exam.h"
#include "lib/saveProgress/save_progress.h"
#include "lib/store/json_store.h"
#include "store_names.h"

namespace app {

namespace {

// Null for a missing value and for one that is not an object. The pointer leads into the caller's
// optional and is valid only as long as that is.
const json::object* asTable(const std::optional<json::value>& v) { return v ? v->if_object() : nullptr; }

}  // namespace

namespace {
// One shared empty table, so that a default QuestionMarks has no null pointers and simply finds no
// entries.
const json::object kNoTable;

// Returns an empty view for a missing entry or one that is not text. Otherwise the view points
// into the table, so it must not outlive a change to it.
std::string_view noteIn(const json::object& notes, std::string_view id) {
    auto it = notes.find(id);
    if (it == notes.end() || !it->value().is_string()) return {};
    return it->value().get_string();
}
}  // namespace

QuestionMarks::QuestionMarks() : stars(&kNoTable), hearts(&kNoTable), notes(&kNoTable) {}
// The app:: prefix is needed: inside the class the plain name would find this member instead of
// the free function.
int QuestionMarks::starsOf(std::string_view id) const { return app::starsOf(*stars, id); }
bool QuestionMarks::hasHeart(std::string_view id) const { return app::hasHeart(*hearts, id); }
// The notebook never stores an empty note; anything but a text is not one either.
bool QuestionMarks::hasNote(std::string_view id) const { return !noteIn(*notes, id).empty(); }
// Being hidden is recorded inside the note itself, so a question without a note entry has nothing
// to be found in. The marker may stand anywhere in the text.
bool QuestionMarks::isHidden(std::string_view id) const {
    return noteIn(*notes, id).find(kHiddenMarker) != std::string_view::npos;
}

// Copies the three tables into one shared array; a value that is not an object leaves its table
// empty. The order is fixed: stars, hearts, notes.
QuestionMarks readMarks(const std::optional<json::value>& saveProgress, const std::optional<json::value>& pastExam,
                        const std::optional<json::value>& notebook) {
    auto tables = std::make_shared<std::array<json::object, 3>>();
    if (const json::object* t = asTable(saveProgress)) (*tables)[0] = *t;
    if (const json::object* t = asTable(pastExam)) (*tables)[1] = *t;
    if (const json::object* t = asTable(notebook)) (*tables)[2] = *t;
    QuestionMarks m;
    m.stars = &(*tables)[0];
    m.hearts = &(*tables)[1];
    m.notes = &(*tables)[2];
    // Only ownership moves here; the array stays where it is, so the three pointers remain valid,
    // also in copies of the result, which share it.
    m.held = std::move(tables);
    return m;
}

// held stays empty, so nothing here keeps the tables alive: the progress store must outlive the
// result.
QuestionMarks marksOf(ProgressStore& progress) {
    QuestionMarks m;
    m.stars = &progress.stars();
    m.hearts = &progress.hearts();
    m.notes = &progress.notes();
    return m;
}

// Subject X with passage Y gives "科目:X", an empty line, then Y; with an empty passage it gives
// "科目:X" and one line break.
std::optional<std::string> passageWithSubject(const json::object& record, std::string_view passage) {
    auto subject = textField(record, field::kSubject);
    if (!subject) return std::nullopt;
    std::string head = "科目:" + *subject;
    return passage.empty() ? head + "\n" : head + "\n\n" + std::string(passage);
}

// Changes the record in place and leaves one without a subject as it was. Call it once per record,
// since a second call would add the subject again.
void putSubjectBeforePassage(json::object& record) {
    auto passage = textField(record, field::kPassage);
    if (auto p = passageWithSubject(record, passage.value_or(""))) record[field::kPassage] = *p;
}

// The yes/no marks add as 1 or 0. The maximum counts every record given, starred or not, so the
// exclusions must be made beforehand.
RowFigures figuresOf(std::span<const RecordRef> records, const QuestionMarks& marks) {
    RowFigures f;
    for (const auto& r : records) {
        f.hearts += marks.hasHeart(r.id);
        f.notes += marks.hasNote(r.id);
        f.stars += marks.starsOf(r.id);
    }
    f.maxStars = kMaxStars * static_cast<double>(records.size());
    return f;
}

// Works in two passes: the first collects the kept records of all papers into one vector, the
// second cuts that vector into views and computes the figures. Rows follow the order of entries,
// not that of the table.
PaperList listPapers(CategoryPapers table, const std::vector<PaperEntry>& entries, const QuestionMarks& marks) {
    PaperList out;
    out.store = std::make_shared<RecordStore>();
    // The references point into data owned by the table's store, so the list takes a share in it.
    out.store->keep = table.store;
    // Codes are unique; the last paper of a code would win, as a walk over the table would.
    std::unordered_map<std::string_view, const PaperRefs*> byCode;
    // Keys and values point into table.papers, which must not change while the map is in use.
    byCode.reserve(table.papers.size());
    for (const auto& p : table.papers) byCode.insert_or_assign(std::string_view(p.code), &p);

    std::vector<std::pair<size_t, size_t>> ranges;
    for (const auto& entry : entries) {
        auto found = byCode.find(entry.P);
        // The size test uses the paper's full record count: a paper of two with one left out is
        // still listed, with one record.
        if (found == byCode.end() || found->second->records.size() < 2) continue;
        size_t begin = out.records.size();
        for (RecordRef r : found->second->records) {
            if (!r.record || !r.offered) continue;
            // r is a copy of the reference, so the longer passage affects this list only. The text
            // lives in the list's store, whose earlier passages must keep their addresses as more
            // are added.
            if (r.hasSubject) {
                if (auto p = passageWithSubject(*r, r.passageText())) r.passage = &out.store->passages.emplace_back(*p);
            }
            out.records.push_back(r);
        }
        // Kept as positions because the vector may still move as it grows. Papers with 3 and 2
        // kept records give {0, 3} and {3, 5}.
        ranges.push_back({begin, out.records.size()});
        out.papers.push_back({entry, {}, {}});
    }
    // The views are taken once the records no longer move.
    for (size_t i = 0; i < out.papers.size(); ++i) {
        ListedPaper& listed = out.papers[i];
        auto [begin, end] = ranges[i];
        listed.records = std::span<const RecordRef>(out.records).subspan(begin, end - begin);
        listed.figures = figuresOf(listed.records, marks);
        out.all.hearts += listed.figures.hearts;
        out.all.notes += listed.figures.notes;
        out.all.stars += listed.figures.stars;
        out.all.maxStars += listed.figures.maxStars;
    }
    return out;
}

// The table moves to its final place on the heap before references into it are taken. Ownership
// then passes along: the list's store keeps this store, which keeps the table.
PaperList listPapers(PaperTable table, const std::vector<PaperEntry>& entries, const QuestionMarks& marks) {
    auto kept = std::make_shared<PaperTable>(std::move(table));
    CategoryPapers papers;
    for (const auto& p : *kept) papers.papers.push_back({p.code, referTo(p.records)});
    papers.store = std::make_shared<RecordStore>();
    papers.store->keep = kept;
    return listPapers(std::move(papers), entries, marks);
}

// A paper's code is appended to the key: code "X1" gives "starCountX1" and "allStarCountX1". The
// bare keys hold the category's sums.
json::object completionTable(const PaperList& list) {
    json::object out;
    for (const auto& p : list.papers) {
        out["starCount" + p.entry.P] = static_cast<std::int64_t>(p.figures.stars);
        out["allStarCount" + p.entry.P] = static_cast<std::int64_t>(p.figures.maxStars);
    }
    out["starCount"] = static_cast<std::int64_t>(list.all.stars);
    out["allStarCount"] = static_cast<std::int64_t>(list.all.maxStars);
    return out;
}

// The row is not checked against the list: it may be at most papers.size(). The view is valid only
// while the list is.
std::span<const RecordRef> rowPool(const PaperList& list, int row) {
    if (row > 0) return list.papers[static_cast<size_t>(row - 1)].records;
    return list.records;
}

PaperListData enterPaperList(App& app) {
    const Globals& g = app.g;
    yearRangeSize(app);
    CategoryPapers papers = categoryPapers(app);
    PaperListData out;
    out.marks = marksOf(app.progress);
    // The marks must be taken first, because the figures of each row are computed from them here.
    out.list = listPapers(std::move(papers), g.ccc, out.marks);
    // The home screen's completion figure follows every showing of the list.
    if (g.select11 >= 1 && static_cast<size_t>(g.select11) <= g.bookList.size()) {
        const CategoryRow& row = g.bookList[static_cast<size_t>(g.select11 - 1)];
        app.tables.save(tables::completionFile(row.P), json::value(completionTable(out.list)));
    }
    return out;
}

// Rounding down keeps 100 for a full row: 299 of 300 shows 99.
int starPercent(const RowFigures& f) {
    if (f.maxStars <= 0) return 0;
    return static_cast<int>(std::floor(100 * f.stars / f.maxStars));
}

// The result is not limited to the present list, which may have become shorter than the stored
// row.
int rememberedRow(const std::optional<json::value>& select2, const std::string& key) {
    const json::object* t = asTable(select2);
    if (!t) return 0;
    auto it = t->find(key);
    if (it == t->end() || !it->value().is_number()) return 0;
    double v = it->value().to_number<double>();
    // A row number the list never writes (negative, a fraction, absurdly large) is no row.
    if (!(v >= 0) || v != std::floor(v) || v > 1e6) return 0;
    return static_cast<int>(v);
}

// Returns a changed copy for the caller to save. A stored value that is not an object is replaced
// by a fresh table.
json::object withRememberedRow(const std::optional<json::value>& select2, const std::string& key, int row) {
    json::object out;
    if (const json::object* t = asTable(select2)) out = *t;
    out[key] = row;
    return out;
}

bool continuesHere(const std::optional<json::value>& continueQuiz, const std::string& examType,
                   const std::string& category) {
    const json::object* t = asTable(continueQuiz);
    if (!t) return false;
    // A missing key matches any category, so an empty object continues everywhere; a value that is
    // present but not text matches none.
    auto matches = [t](std::string_view key, const std::string& want) {
        auto it = t->find(key);
        if (it == t->end()) return true;
        const json::string* s = it->value().if_string();
        return s && *s == want;
    };
    return matches("select0", examType) && matches("select1", category);
}

bool hasStatistics(const std::optional<json::value>& statistics, const std::string& examType,
                   const std::string& category) {
    const json::object* t = asTable(statistics);
    if (!t) return false;
    // This key has an underscore between its parts, unlike selectionKey: "A" and "B" give "A_B"
    // here but "AB" there.
    auto it = t->find(statisticsKey(examType, category));
    if (it == t->end()) return false;
    if (const json::array* a = it->value().if_array()) return !a->empty();
    // Lists with gaps were once stored as objects keyed by position.
    if (const json::object* o = it->value().if_object()) return !o->empty();
    return false;
}

}  // namespace app
