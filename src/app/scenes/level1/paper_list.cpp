/*
 * Turns stored marks and exam records into the figures and question lists of the paper screen.
 * enterPaperList runs the chain: readMarks collects stars, hearts and notes, listPapers filters
 * each paper's records and adds up its figures, and completionTable prepares what the home screen
 * reads. The other functions read or update single stored tables. Wherever a stored value is
 * optional, a missing one and one that is not an object both count as an empty table.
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

// The pointer leads into v and is good only as long as v lives.
const json::object* asTable(const std::optional<json::value>& v) { return v ? v->if_object() : nullptr; }

}  // namespace

// The app:: is needed: inside the class the plain name would find the member itself.
int QuestionMarks::starsOf(std::string_view id) const { return app::starsOf(stars, id); }
bool QuestionMarks::hasHeart(std::string_view id) const { return app::hasHeart(hearts, id); }
// notes holds an entry for each question with a note, its value telling whether the text contains
// the hidden marker. A question without a note is not hidden.
bool QuestionMarks::isHidden(std::string_view id) const {
    auto it = notes.find(std::string(id));
    return it != notes.end() && it->second;
}

QuestionMarks readMarks(const std::optional<json::value>& saveProgress, const std::optional<json::value>& pastExam,
                        const std::optional<json::value>& notebook) {
    QuestionMarks m;
    if (const json::object* t = asTable(saveProgress)) m.stars = *t;
    if (const json::object* t = asTable(pastExam)) m.hearts = *t;
    if (const json::object* t = asTable(notebook)) {
        for (const auto& [id, note] : *t) {
            // The notebook never stores an empty note; anything but a text is not one either.
            const json::string* text = note.if_string();
            if (!text || text->empty()) continue;
            // The marker counts wherever it stands in the text.
            m.notes.emplace(std::string(id), std::string_view(*text).find(kHiddenMarker) != std::string_view::npos);
        }
    }
    return m;
}

// Subject A and passage B give "科目:A", a blank line, then B; without a passage only the subject
// line remains. Must run once per record, since a second call would put the subject in front
// again.
void putSubjectBeforePassage(json::object& record) {
    auto subject = textField(record, field::kSubject);
    if (!subject) return;
    auto passage = textField(record, field::kPassage);
    std::string head = "科目:" + *subject;
    record[field::kPassage] = passage && !passage->empty() ? head + "\n\n" + *passage : head + "\n";
}

// Every record must be an object, which listPapers ensures by filtering first. Hearts and notes
// add 1 for each marked question.
RowFigures figuresOf(const json::array& records, const QuestionMarks& marks) {
    RowFigures f;
    for (const auto& r : records) {
        std::string id = questionId(r.get_object());
        f.hearts += marks.hasHeart(id);
        f.notes += marks.hasNote(id);
        f.stars += marks.starsOf(id);
    }
    // Grows with the number of records, so an empty paper has a maximum of 0, which starPercent
    // has to allow for.
    f.maxStars = kMaxStars * static_cast<double>(records.size());
    return f;
}

// Takes the table by value so that records can be moved out of it. The result follows the order of
// entries, not that of the table.
PaperList listPapers(PaperTable table, const std::vector<PaperEntry>& entries, const QuestionMarks& marks) {
    PaperList out;
    for (const auto& entry : entries) {
        Paper* paper = nullptr;
        for (auto& p : table) {
            // The search runs to the end, so the last paper with a matching code is the one used.
            if (p.code == entry.P) paper = &p;
        }
        // Counts the records before the filter below: a paper with one record is dropped, while
        // one with two is listed even if only one of them is offered.
        if (!paper || paper->records.size() < 2) continue;
        // Uses the same storage as the source array; between different storages Boost.JSON would
        // copy each moved record.
        ListedPaper listed{entry, json::array(paper->records.storage()), {}};
        for (auto& r : paper->records) {
            json::object* o = r.if_object();
            if (!o || !offeredInSets(*o)) continue;
            putSubjectBeforePassage(*o);
            listed.records.push_back(std::move(r));
        }
        listed.figures = figuresOf(listed.records, marks);
        out.all.hearts += listed.figures.hearts;
        out.all.notes += listed.figures.notes;
        out.all.stars += listed.figures.stars;
        out.all.maxStars += listed.figures.maxStars;
        out.papers.push_back(std::move(listed));
    }
    return out;
}

// Keys with a paper's code hold its own figures, and the two keys without a code hold the
// category's totals.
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

// Row 0 joins the records of all papers in list order; any other row returns a copy of its paper's
// records and must be within the list.
json::array rowPool(const PaperList& list, int row) {
    if (row > 0) return list.papers[static_cast<size_t>(row - 1)].records;
    json::array all;
    size_t n = 0;
    for (const auto& p : list.papers) n += p.records.size();
    all.reserve(n);
    for (const auto& p : list.papers) all.insert(all.end(), p.records.begin(), p.records.end());
    return all;
}

PaperListData enterPaperList(App& app) {
    const Globals& g = app.g;
    yearRangeSize(app);
    PaperTable papers = examinationQuestions(app);
    PaperListData out;
    out.marks = readMarks(app.tables.load(tables::kSaveProgress), app.tables.load(tables::kPastExam),
                          app.tables.load(tables::kNotebook));
    out.list = listPapers(std::move(papers), g.ccc, out.marks);
    // The home screen's completion figure follows every showing of the list.
    if (g.select11 >= 1 && static_cast<size_t>(g.select11) <= g.bookList.size()) {
        // select11 counts from 1, so 3 means bookList[2]. Outside that range nothing is saved, as
        // there is no category to file the figures under.
        const CategoryRow& row = g.bookList[static_cast<size_t>(g.select11 - 1)];
        app.tables.save(tables::completionFile(row.P), json::value(completionTable(out.list)));
    }
    return out;
}

// Rounded down so that 100 appears only when every star is earned: 299 of 300 gives 99.
int starPercent(const RowFigures& f) {
    if (f.maxStars <= 0) return 0;
    return static_cast<int>(std::floor(100 * f.stars / f.maxStars));
}

// Returns 0, the random set, for whatever cannot be used. The row is not compared with the list's
// length, so the caller has to do that.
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

// Works on a copy and replaces one key; the caller saves the result.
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
    // A key that is absent counts as a match, so a table without "select1" fits any category of
    // its exam type. A key that is present must hold exactly the wanted text.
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
    auto it = t->find(statisticsKey(examType, category));
    if (it == t->end()) return false;
    // An entry that exists but is empty counts as no records.
    if (const json::array* a = it->value().if_array()) return !a->empty();
    // Lists with gaps were once stored as objects keyed by position.
    if (const json::object* o = it->value().if_object()) return !o->empty();
    return false;
}

}  // namespace app
