#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include <boost/json.hpp>

namespace app {

namespace json = boost::json;

// A category keeps its newest quiz records only.
inline constexpr std::size_t kRecordsKept = 30;

// The score of right answers out of those given: the ceiling of the percentage, so a share
// above 99 % already shows 100; nothing answered scores 0.
int quizScore(double right, double wrong);

// Elapsed whole seconds as minutes, ":" and two-digit seconds ("3:07", "75:00"); minutes are
// not padded and go past 59. A clock that went backwards shows "0:00".
std::string formatElapsed(double seconds);

// The time a quiz took, from two whole-second readings of the same clock.
double elapsedSeconds(double startSeconds, double nowSeconds);

// How much of a bar's track is filled, from 0 to 1. A bar against nothing (an empty set, a
// star maximum of 0) stays empty rather than dividing by zero.
double barShare(double part, double whole);

// The record's time: local "YYYY-MM-DD HH:MM" of a wall-clock reading (seconds since the epoch).
std::string recordTime(std::time_t when);

// One quiz record as the statistics screen shows it; missing or mistyped fields read as
// empty text and 0.
struct QuizRecord {
    std::string n;  // the set's title
    int w = 0;
    int r = 0;
    std::string t;  // local time, "YYYY-MM-DD HH:MM"
    std::string q;  // the quiz it records (see newQuizId); empty for records kept before ids
};

json::object toJson(const QuizRecord& record);

// The table with the record put first in the category's list, cut to the newest
// kRecordsKept. A record of a quiz the list already holds is not added again. A stored table that is not an object, or a list that is not a list, starts
// afresh rather than failing; other categories are kept as they are.
json::value withNewRecord(const std::optional<json::value>& table, const std::string& key, const QuizRecord& record);

// Whether some category's list holds a record of the quiz.
bool holdsQuizRecord(const std::optional<json::value>& table, std::string_view quizId);

// The category's records in stored order (newest first). Entries that are not objects, or
// hold none of a record's fields, are skipped; a key that holds no list gives none.
std::vector<QuizRecord> recordsOf(const std::optional<json::value>& table, const std::string& key);

// The table without the category's key; nothing else changes. Nothing stored stays nothing.
std::optional<json::value> withoutRecords(const std::optional<json::value>& table, const std::string& key);

// A row's upper line: the title and the catalogue's closing word, which the random set goes
// without. An unset word reads "考古題".
std::string recordTitle(const std::string& n, const std::string& lastWord);

}  // namespace app
