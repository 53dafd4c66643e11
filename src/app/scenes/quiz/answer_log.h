#pragma once

#include <optional>
#include <string>

#include <boost/json.hpp>

namespace app::quiz {

namespace json = boost::json;

// An answer is one change across several files: the reply map, the app-wide counters, the
// question's stars and heart, and the quiz's summary. The reply map is written first and
// carries what the answer changes, each as its value before and after; the summary
// ("continueQuiz.json") is written last and names the answer whose changes are all stored.
// A process stopped between the two leaves an answer whose changes the next start completes,
// so every answer counts exactly once.
struct Change {
    double before = 0;
    double after = 0;
    bool operator==(const Change&) const = default;
};

struct AnswerRecord {
    std::string quiz;   // the quiz's id (see newQuizId)
    int position = 0;   // the answered position
    std::string id;     // the question's id; empty: no stars or heart to keep
    std::optional<Change> answered;  // key file sumAllNum
    std::optional<Change> right;     // key file sumRightNum
    std::optional<Change> stars;     // "saveProgress.json" entry (0: none)
    std::optional<Change> heart;     // "pastExam.json" entry (0 or 1)
    double addStar = 0;              // the quiz's star change
    bool operator==(const AnswerRecord&) const = default;
};

// The field of the reply map that holds the record. Readers of the reply map take only the
// keys that are positions, so older versions read the map as they always did.
inline constexpr std::string_view kAnswerField = "answer";
// The fields of "continueQuiz.json" that name the quiz and its last complete answer.
inline constexpr std::string_view kQuizIdField = "quizId";
inline constexpr std::string_view kAppliedField = "appliedAnswer";

json::object toJson(const AnswerRecord& r);
// The record a stored reply map carries, or nothing (none, or one that does not read).
std::optional<AnswerRecord> answerRecordOf(const std::optional<json::value>& replies);

// Whether the summary says the record's changes are all stored: it names the same quiz and
// the same answer. A summary of another quiz means a newer quiz began after this answer was
// completed at a start; no summary at all says nothing.
enum class Stored { All, NotAll, Stale };
Stored storedState(const AnswerRecord& r, const std::optional<json::value>& summary);

// Stars after a change of a question holding `before` (as starsOf reads them): a right
// answer adds one up to three, a wrong one clears them.
int starsAfter(int before, int change);

// A value the recovery sets: the stored one when it still holds `before` (the change was not
// stored), otherwise it is left (stored already, or changed since by the user).
std::optional<double> completed(const Change& c, double stored);

// An id for a new quiz: the launch's wall-clock time and the quiz's number within the run,
// so that no two quizzes share one and the same steps from the same launch give the same ids.
std::string newQuizId(double launchMs, int quizOfRun);

}  // namespace app::quiz
