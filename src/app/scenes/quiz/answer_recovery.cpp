/*
 * Brings the stored counters, stars, hearts and quiz summary into agreement after a stop in the
 * middle of an answer. completeInterruptedQuiz first looks for a quiz whose results were already
 * kept and clears it; otherwise it takes the answer record from the reply map and lets one helper
 * per value finish what is missing. The summary is saved last, so a second stop on the way just
 * leads to the same steps again.
 */
#include "scenes/quiz/answer_recovery.h"

#include "lib/saveProgress/save_progress.h"
#include "lib/savePastExam/save_past_exam.h"
#include "scenes/gameover/quiz_record.h"
#include "scenes/quiz/answer_log.h"
#include "store_names.h"

namespace app {

void clearStoredQuiz(App& app) {
    for (const char* name : {tables::kRepliedOptions, tables::kContinueQuiz, tables::kWrongQuizArray,
                             tables::kContinueQuizSequence}) {
        app.tables.save(name, std::nullopt);
    }
}

namespace {

void completeCounter(App& app, const char* key, const std::optional<quiz::Change>& c) {
    if (!c) return;
    // A counter that was never written counts as 0, so it still matches a change whose value
    // before was 0.
    double stored = storedCount(app.keys.readNumber(key)).value_or(0);
    if (auto v = quiz::completed(*c, stored)) app.keys.write(key, *v);
}

void completeStars(App& app, const quiz::AnswerRecord& r) {
    if (!r.stars || r.id.empty()) return;
    constexpr auto kStars = ProgressStore::Table::Stars;
    // The stars the table holds now are compared with the value before the answer; if they differ,
    // the table is neither edited nor saved.
    auto v = quiz::completed(*r.stars, starsOf(app.progress.stars(), r.id));
    if (!v) return;
    json::object& table = app.progress.edit(kStars);
    if (*v >= 1) {
        table[r.id] = static_cast<int>(*v);
    } else {
        // No stars means no entry, so a change down to 0 removes the id and does not store a 0.
        table.erase(r.id);
    }
    app.progress.save(kStars);
}

void completeHeart(App& app, const quiz::AnswerRecord& r) {
    if (!r.heart || r.id.empty()) return;
    constexpr auto kHearts = ProgressStore::Table::Hearts;
    // The heart is an entry that is there or not; it is turned into 1 or 0 to be compared with the
    // recorded change.
    auto v = quiz::completed(*r.heart, hasHeart(app.progress.hearts(), r.id) ? 1 : 0);
    if (!v) return;
    json::object& table = app.progress.edit(kHearts);
    if (*v == 1) {
        table[r.id] = 1;
    } else {
        table.erase(r.id);
    }
    app.progress.save(kHearts);
}

}  // namespace

bool completeInterruptedQuiz(App& app) {
    auto summary = app.tables.load(tables::kContinueQuiz);
    auto statistics = app.tables.load(tables::kStatistics);
    if (summary && summary->is_object()) {
        auto quizId = textField(summary->as_object(), quiz::kQuizIdField);
        if (quizId && holdsQuizRecord(statistics, *quizId)) {
            app.platform.log("The results of the last quiz were kept: its stored quiz is cleared");
            clearStoredQuiz(app);
            return true;
        }
    }
    auto record = quiz::answerRecordOf(app.tables.load(tables::kRepliedOptions));
    // A stale record stops here as well as a complete one. A missing summary gives NotAll, so the
    // values are still completed in that case.
    if (!record || quiz::storedState(*record, summary) != quiz::Stored::NotAll) return false;
    // Its quiz ended on the results screen, which comes only after every answer is stored.
    if (holdsQuizRecord(statistics, record->quiz)) return false;

    completeCounter(app, keys::kSumAllNum, record->answered);
    completeCounter(app, keys::kSumRightNum, record->right);
    completeStars(app, *record);
    completeHeart(app, *record);
    if (summary && summary->is_object()) {
        json::object s = summary->as_object();
        // The star change has no value before to compare with, so it is added in the same save
        // that names the answer as applied. A later run then finds the answer complete and does
        // not add it again.
        s["addStar"] = numberField(s, "addStar").value_or(0) + record->addStar;
        s[quiz::kAppliedField] = record->position;
        app.tables.save(tables::kContinueQuiz, json::value(std::move(s)));
    }
    app.platform.log("The last answer was not all stored: completed");
    return true;
}

}  // namespace app
