/*
 * Turns the record of one answer into JSON and back, and holds the rules by which a half-stored
 * answer is judged. storedState compares the record with the quiz summary to tell whether its
 * changes still need storing, and completed then decides for each value whether to set it. The
 * functions keep no state and touch no files; loading and saving are left to the caller.
 */
#include "scenes/quiz/answer_log.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "lib/store/json_store.h"

namespace app::quiz {

namespace {

// Whole values (all of them but a damaged count) are written as whole numbers.
json::value number(double v) {
    // The limit is 2^53, up to which a double holds every whole number exactly; it also keeps the
    // cast within 64 bits. So 3.0 is written as 3, and 2.5 stays a double.
    if (std::floor(v) == v && std::fabs(v) <= 9007199254740992.0) return static_cast<std::int64_t>(v);
    return v;
}

json::array pair(const Change& c) { return json::array{number(c.before), number(c.after)}; }

// A change is read whole or not at all: a missing key, a list of another length or an entry that
// is no number gives nothing, and that value is then left alone by the recovery.
std::optional<Change> changeField(const json::object& o, std::string_view key) {
    auto it = o.find(key);
    if (it == o.end()) return std::nullopt;
    const json::array* a = it->value().if_array();
    if (!a || a->size() != 2) return std::nullopt;
    auto b = asNumber((*a)[0]);
    auto e = asNumber((*a)[1]);
    if (!b || !e) return std::nullopt;
    return Change{*b, *e};
}

}  // namespace

json::object toJson(const AnswerRecord& r) {
    json::object o{{"quiz", r.quiz}, {"position", r.position}, {"id", r.id}, {"addStar", number(r.addStar)}};
    // A change that is not set gets no key, which reads back as not set.
    if (r.answered) o["sumAllNum"] = pair(*r.answered);
    if (r.right) o["sumRightNum"] = pair(*r.right);
    if (r.stars) o["stars"] = pair(*r.stars);
    if (r.heart) o["heart"] = pair(*r.heart);
    return o;
}

std::optional<AnswerRecord> answerRecordOf(const std::optional<json::value>& replies) {
    if (!replies || !replies->is_object()) return std::nullopt;
    const json::object* o = objectField(replies->as_object(), kAnswerField);
    if (!o) return std::nullopt;
    AnswerRecord r;
    auto quiz = textField(*o, "quiz");
    auto position = numberField(*o, "position");
    // The range and the whole-number test come before the cast to int below, so the cast cannot
    // overflow or cut off a fraction.
    if (!quiz || quiz->empty() || !position || *position < 1 || *position > 1e6 || std::floor(*position) != *position) {
        return std::nullopt;
    }
    r.quiz = *quiz;
    r.position = static_cast<int>(*position);
    r.id = textField(*o, "id").value_or("");
    r.answered = changeField(*o, "sumAllNum");
    r.right = changeField(*o, "sumRightNum");
    r.stars = changeField(*o, "stars");
    r.heart = changeField(*o, "heart");
    r.addStar = numberField(*o, "addStar").value_or(0);
    return r;
}

Stored storedState(const AnswerRecord& r, const std::optional<json::value>& summary) {
    if (!summary || !summary->is_object()) return Stored::NotAll;
    const json::object& s = summary->as_object();
    auto quiz = textField(s, kQuizIdField);
    // A summary without a quiz id cannot rule the record out and counts as not all stored; only a
    // different id makes the record stale.
    if (!quiz || *quiz != r.quiz) return quiz ? Stored::Stale : Stored::NotAll;
    auto applied = numberField(s, kAppliedField);
    return applied && *applied == r.position ? Stored::All : Stored::NotAll;
}

int starsAfter(int before, int change) {
    // Only the sign of the change counts: 1 star with a change of 5 becomes 2, and 3 stars stay 3.
    if (change > 0) return std::min(before + 1, 3);
    if (change < 0) return 0;
    return before;
}

std::optional<double> completed(const Change& c, double stored) {
    // With a change from 4 to 5, a stored 4 gives 5, while a stored 5 or 7 gives nothing.
    // Repeating the recovery therefore does not count an answer twice.
    if (stored == c.before && c.before != c.after) return c.after;
    return std::nullopt;
}

std::string newQuizId(double launchMs, int quizOfRun) {
    // A time that is not finite or not positive becomes 0, and the cap of 1e15 keeps the cast in
    // range. A launch at 1234.7 ms gives "1234-2" for the second quiz.
    double ms = std::isfinite(launchMs) && launchMs > 0 ? std::floor(std::min(launchMs, 1e15)) : 0;
    return std::to_string(static_cast<long long>(ms)) + "-" + std::to_string(quizOfRun);
}

}  // namespace app::quiz
