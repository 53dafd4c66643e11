/*
 * Computes a quiz's score, times and bar shares, and maintains the JSON table of past records, one
 * list per category key. withNewRecord asks holdsQuizRecord whether the quiz id is already stored
 * before it adds anything, and recordsOf later turns a list back into structs. The table functions
 * leave their argument alone and return a new value, so the caller has to save the result.
 */
#include "scenes/gameover/quiz_record.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "lib/store/json_store.h"

namespace app {

namespace {

// A count read from a stored record: whole, not negative, and small enough for an int.
int countField(const json::object& o, std::string_view key) {
    std::optional<double> v = numberField(o, key);
    if (!v || *v < 0) return 0;
    // The cap comes before the cast because converting a double beyond int's range is undefined; a
    // stored 3.7 reads as 3.
    return static_cast<int>(std::min(std::floor(*v), 1e9));
}

}  // namespace

int quizScore(double right, double wrong) {
    if (!std::isfinite(right) || !std::isfinite(wrong) || right <= 0 || wrong < 0) return 0;
    // 3 right and 1 wrong give 300 / 4.001 = 74.98, rounded up to 75. A perfect 5 of 5 gives 99.98
    // and so exactly 100.
    return static_cast<int>(std::ceil(100 * right / (right + wrong + 0.001)));
}

double elapsedSeconds(double startSeconds, double nowSeconds) {
    double d = nowSeconds - startSeconds;
    // A NaN or infinite difference also counts as 0, so callers get a finite, non-negative whole
    // number.
    return std::isfinite(d) && d > 0 ? std::floor(d) : 0;
}

std::string formatElapsed(double seconds) {
    // Capped before the cast so the value fits a long long; 187 seconds then print as "3:07".
    long long s = std::isfinite(seconds) && seconds > 0 ? static_cast<long long>(std::min(seconds, 1e15)) : 0;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%lld:%02lld", s / 60, s % 60);
    return buf;
}

double barShare(double part, double whole) {
    if (!std::isfinite(part) || !std::isfinite(whole) || whole <= 0 || part <= 0) return 0;
    return std::min(part / whole, 1.0);
}

std::string recordTime(std::time_t when) {
    std::tm local{};
    // localtime_r returns null when the time has no calendar form; the caller then gets an empty
    // string.
    if (!localtime_r(&when, &local)) return {};
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour, local.tm_min);
    return buf;
}

json::object toJson(const QuizRecord& record) {
    json::object o{{"n", record.n}, {"w", record.w}, {"r", record.r}, {"t", record.t}};
    // Without an id the field is left out, so such a record never matches in holdsQuizRecord.
    if (!record.q.empty()) o["q"] = record.q;
    return o;
}

namespace {
bool recordsQuiz(const json::value& v, std::string_view quizId) {
    const json::object* o = v.if_object();
    // A record without the field yields an empty optional, which is unequal to any id.
    return o && textField(*o, "q") == quizId;
}
}  // namespace

bool holdsQuizRecord(const std::optional<json::value>& table, std::string_view quizId) {
    if (quizId.empty() || !table || !table->is_object()) return false;
    for (const auto& [key, list] : table->as_object()) {
        if (const json::array* a = list.if_array()) {
            for (const auto& r : *a) {
                if (recordsQuiz(r, quizId)) return true;
            }
        } else {
            for (const auto& [position, r] : listEntries(list)) {
                if (recordsQuiz(r, quizId)) return true;
            }
        }
    }
    return false;
}

json::value withNewRecord(const std::optional<json::value>& table, const std::string& key, const QuizRecord& record) {
    // The search covers all categories, so a quiz filed under one key is not filed again under
    // another. A match also implies that table has a value, which makes the dereference valid.
    if (holdsQuizRecord(table, record.q)) return *table;
    json::object out = table && table->is_object() ? table->as_object() : json::object();
    json::array list;
    list.push_back(toJson(record));
    // Earlier records are kept in order, whether stored as a list or, as earlier versions
    // stored lists with gaps, as an object keyed by position.
    if (auto it = out.find(key); it != out.end()) {
        auto keep = [&list](const json::value& old) {
            // The new record is already in the list and counts towards the limit: of 30 old ones
            // the first 29 stay and the last is dropped.
            if (list.size() < kRecordsKept) list.push_back(old);
        };
        if (const json::array* a = it->value().if_array()) {
            for (const auto& old : *a) keep(old);
        } else {
            for (const auto& [position, old] : listEntries(it->value())) keep(old);
        }
    }
    // Assigned only after the loops, because they read the old list in place inside out.
    out[key] = std::move(list);
    return out;
}

std::vector<QuizRecord> recordsOf(const std::optional<json::value>& table, const std::string& key) {
    std::vector<QuizRecord> out;
    if (!table || !table->is_object()) return out;
    const json::object& t = table->as_object();
    auto it = t.find(key);
    if (it == t.end()) return out;
    for (const auto& [position, v] : listEntries(it->value())) {
        if (!v.is_object()) continue;
        const json::object& o = v.as_object();
        // An object with none of a record's fields is not a record; a partial one still shows.
        if (!o.contains("n") && !o.contains("w") && !o.contains("r") && !o.contains("t")) continue;
        // The quiz id is not read back, so q stays empty in these structs; writing them out again
        // would lose it.
        out.push_back({textField(o, "n").value_or(""), countField(o, "w"), countField(o, "r"), textField(o, "t").value_or("")});
    }
    return out;
}

std::optional<json::value> withoutRecords(const std::optional<json::value>& table, const std::string& key) {
    if (!table || !table->is_object()) return table;
    json::object out = table->as_object();
    // Erasing a key that is not there has no effect, so the caller need not check first.
    out.erase(key);
    return json::value(std::move(out));
}

std::string recordTitle(const std::string& n, const std::string& lastWord) {
    // The same text that Level1::rowTitle gives its row 0.
    if (n == "隨機試題") return n;
    return n + (lastWord.empty() ? "考古題" : lastWord);
}

}  // namespace app
