/*
 * Rebuilds a quiz in progress from its stored files and writes the same state back as JSON.
 * restoreQuiz takes the question set first, because option orders, replies and positions only have
 * meaning against it; then it checks that the progress belongs to that set and derives the counts
 * and the wrong list from the replies. Positions count from 1 while the set and the orders are
 * indexed from 0, so the code shifts by one between them. Damaged parts are replaced or dropped
 * one by one, so one bad entry does not cost the whole quiz.
 */
#include "scenes/quiz/continue_state.h"

#include <charconv>
#include <cmath>

#include "lib/inputData/question_record.h"
#include "number_text.h"

namespace app::quiz {

namespace {

// A stored number: a JSON number, or a text holding one (files written by hand).
std::optional<double> number(const json::object& o, std::string_view key) {
    auto it = o.find(key);
    if (it == o.end()) return std::nullopt;
    const json::value& v = it->value();
    double d = 0;
    if (v.is_number()) {
        d = v.to_number<double>();
    } else if (v.is_string()) {
        const auto& s = v.as_string();
        auto parsed = engine::parseNumberText(std::string_view(s.data(), s.size()));
        if (!parsed) return std::nullopt;
        d = *parsed;
    } else {
        return std::nullopt;
    }
    // Values that are not finite are refused here, so the range checks and casts of the callers
    // work on real numbers.
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

std::optional<int> wholeIndex(std::string_view key) {
    int n = 0;
    auto r = std::from_chars(key.data(), key.data() + key.size(), n);
    // The whole key must be a number: "12" gives 12, while "12a" and "answer" give nothing. This
    // is how the answer record kept in the same map is passed over when the replies are read.
    if (r.ec != std::errc() || r.ptr != key.data() + key.size()) return std::nullopt;
    return n;
}

// An empty set is as unusable as a missing one. Each element must be an object, because
// restoreQuiz later calls as_object on the records without asking again.
bool isUsableSet(const std::optional<json::value>& v) {
    if (!v || !v->is_array() || v->as_array().empty()) return false;
    for (const auto& r : v->as_array()) {
        if (!r.is_object()) return false;
    }
    return true;
}

// The reply map as stored: an object keyed by position, or a list whose element i is the
// reply of position i + 1 (null for none).
std::map<int, json::value> storedReplies(const std::optional<json::value>& v) {
    std::map<int, json::value> out;
    if (!v) return out;
    if (v->is_object()) {
        for (const auto& kv : v->as_object()) {
            if (auto p = wholeIndex(kv.key())) out[*p] = kv.value();
        }
    } else if (v->is_array()) {
        int p = 1;
        for (const auto& e : v->as_array()) {
            // A null is skipped but its position still counts: in a list of a reply, null and a
            // reply, the last one belongs to position 3.
            if (!e.is_null()) out[p] = e;
            ++p;
        }
    }
    return out;
}

// Clears the progress only. The set, the option orders, the quiz id and the star figures for the
// results stay, so callers may set those before or after.
void startOver(QuizState& s) {
    s.replies.clear();
    s.appliedAnswer = 0;
    s.lastAnswer.reset();
    s.position = 1;
    s.rightNum = s.wrongNum = 0;
    s.addStar = 0;
    s.wrong = json::array();
}

}  // namespace

// A short fingerprint of the set: the number of questions, a colon and a hash of the ids in hex.
// It depends on the order of the questions too, so the same questions shuffled differently give
// another value in practice.
std::string setCheck(const json::array& set) {
    // FNV-1a over the ids, each closed by a separator.
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](unsigned char c) {
        h ^= c;
        h *= 1099511628211ull;
    };
    for (const auto& r : set) {
        if (r.is_object()) {
            for (char c : questionId(r.as_object())) mix(static_cast<unsigned char>(c));
        }
        // The separator keeps neighbouring ids apart: "1" and "23" feed other bytes than "12" and
        // "3". A record that is no object adds only its separator.
        mix(0x1f);
    }
    char buf[24];
    // 64 bits take at most 16 hex digits, so the buffer of 24 is large enough and the result needs
    // no check.
    auto res = std::to_chars(buf, buf + sizeof buf, h, 16);
    return std::to_string(set.size()) + ":" + std::string(buf, res.ptr);
}

std::vector<std::vector<int>> makeOrders(const json::array& set, bool shuffle, std::mt19937& random) {
    std::vector<std::vector<int>> orders;
    orders.reserve(set.size());
    for (const auto& r : set) {
        // A record that is no object still gets an order, for 0 options, so the index of an order
        // stays the index of its question.
        int k = r.is_object() ? static_cast<int>(shownOptionCount(r.as_object())) : 0;
        orders.push_back(makeOptionOrder(k, shuffle, random));
    }
    return orders;
}

// Fills the state from the files and says what came of it: Nothing when there is no set at all,
// CurrentFresh when the current set had to stand in, StoredFresh when the stored set is used
// without its progress, and Continued otherwise.
Restored restoreQuiz(const ContinueFiles& files, QuizState& s, const json::array& currentSet,
                     const std::vector<std::vector<int>>& freshOrders, bool shuffle, std::mt19937& random) {
    if (!isUsableSet(files.set)) {
        startOver(s);
        if (currentSet.empty()) return Restored::Nothing;
        s.set = currentSet;
        s.orders = freshOrders;
        return Restored::CurrentFresh;
    }
    s.set = files.set->as_array();
    const size_t n = s.set.size();

    // Option orders: the stored one where it fits its question, a new one elsewhere.
    s.orders.assign(n, {});
    const json::array* seq = files.sequence && files.sequence->is_array() ? &files.sequence->as_array() : nullptr;
    for (size_t i = 0; i < n; ++i) {
        int k = static_cast<int>(shownOptionCount(s.set[i].as_object()));
        // A stored order is used only if it exists for this index and fits the question's number
        // of shown options. Otherwise just this question gets a new one, and the others keep
        // theirs.
        if (seq && i < seq->size() && isOptionOrder((*seq)[i], k)) {
            for (const auto& v : (*seq)[i].as_array()) s.orders[i].push_back(static_cast<int>(v.to_number<double>()));
        } else {
            s.orders[i] = makeOptionOrder(k, shuffle, random);
        }
    }

    const json::object* quiz = files.quiz && files.quiz->is_object() ? &files.quiz->as_object() : nullptr;
    if (quiz) {
        // These fields are read before the set check below, so they are kept even when the
        // progress is then thrown away.
        if (auto it = quiz->find("select2"); it != quiz->end() && it->value().is_string()) {
            s.select2 = std::string(it->value().as_string());
        }
        if (auto v = number(*quiz, "gameoverStarCount")) s.gameoverStarCount = *v;
        if (auto v = number(*quiz, "gameoverStarCountAll")) s.gameoverStarCountAll = *v;
        if (auto it = quiz->find(kQuizIdField); it != quiz->end() && it->value().is_string()) {
            s.quizId = std::string(it->value().as_string());
        }
    }
    // Progress written for another set (a new quiz stopped between its writes) is not ours.
    if (quiz) {
        auto it = quiz->find("quizSetCheck");
        // A summary without the check is accepted as belonging to this set. One with a check that
        // differs, or is no text, starts the stored set from the beginning.
        if (it != quiz->end() && (!it->value().is_string() || it->value().as_string() != setCheck(s.set))) {
            startOver(s);
            return Restored::StoredFresh;
        }
    }

    // Whatever the state held before must be gone here, since the replies, counts and wrong
    // entries below are added to it.
    startOver(s);
    for (auto& [p, v] : storedReplies(files.replies)) {
        // A reply for a position outside 1 to n has no question to belong to and would index past
        // the set.
        if (p < 1 || static_cast<size_t>(p) > n) continue;
        const json::object& rec = s.set[static_cast<size_t>(p - 1)].as_object();
        auto reply = replyFromJson(v, kindOf(rec), static_cast<int>(shownOptionCount(rec)));
        if (reply) s.replies[p] = *reply;
    }
    // The counts and the wrong list follow from the replies: the reply map is written first,
    // so after a stop between the writes the replies are the newest word.
    std::vector<std::string> wrongIds;
    for (const auto& [p, reply] : s.replies) {
        const json::object& rec = s.set[static_cast<size_t>(p - 1)].as_object();
        auto right = replyIsRight(rec, reply);
        // A reply that cannot be judged right or wrong stays in the map but enters neither count.
        if (!right) continue;
        if (*right) {
            ++s.rightNum;
        } else {
            ++s.wrongNum;
        }
    }
    // The stored wrong list keeps the order of answering; questions it lacks follow in
    // quiz order, and entries no reply supports are dropped.
    std::vector<bool> listed(n, false);
    // Takes an index from 0, while the replies are keyed from 1. An unanswered question and a
    // reply without a verdict both give false.
    auto wrongAt = [&](size_t i) {
        auto it = s.replies.find(static_cast<int>(i) + 1);
        if (it == s.replies.end()) return false;
        auto right = replyIsRight(s.set[i].as_object(), it->second);
        return right && !*right;
    };
    if (files.wrong && files.wrong->is_array()) {
        for (const auto& w : files.wrong->as_array()) {
            if (!w.is_object()) continue;
            std::string id = questionId(w.as_object());
            for (size_t i = 0; i < n; ++i) {
                // Each stored entry claims one question not yet listed, so an id that occurs twice
                // in the set can be matched twice. If the stored list holds ids 5 and 2, and the
                // questions 2, 5 and 9 were answered wrong in that quiz order, the result is 5, 2,
                // 9.
                if (!listed[i] && wrongAt(i) && questionId(s.set[i].as_object()) == id) {
                    listed[i] = true;
                    // The question is copied from the set and not from the stored wrong list, so
                    // both show the same record.
                    s.wrong.push_back(s.set[i]);
                    break;
                }
            }
        }
    }
    for (size_t i = 0; i < n; ++i) {
        if (!listed[i] && wrongAt(i)) s.wrong.push_back(s.set[i]);
    }

    if (quiz) {
        // A value outside 0 to n is ignored and the 0 from startOver remains, which names no
        // answer as applied.
        if (auto v = number(*quiz, kAppliedField); v && *v >= 0 && *v <= static_cast<double>(n)) {
            s.appliedAnswer = static_cast<int>(*v);
        }
        if (auto v = number(*quiz, "addStar")) s.addStar = *v;
        if (auto v = number(*quiz, "nowNum")) {
            double p = std::floor(*v);
            // The bounds are compared as doubles before the cast, since a huge value would not fit
            // an int. With 10 questions, 12.7 gives 10, 2.9 gives 2 and -4 gives 1.
            s.position = p < 1 ? 1 : (p > static_cast<double>(n) ? static_cast<int>(n) : static_cast<int>(p));
        }
    }
    return Restored::Continued;
}

json::value sequenceJson(const QuizState& s) {
    json::array a;
    a.reserve(s.orders.size());
    for (const auto& o : s.orders) {
        json::array e;
        for (int v : o) e.emplace_back(v);
        a.emplace_back(std::move(e));
    }
    return a;
}

// Needs each reply's position to lie within the set, as the question's kind decides the form in
// which its reply is written.
json::value repliesJson(const QuizState& s) {
    json::object o;
    for (const auto& [p, reply] : s.replies) {
        const json::object& rec = s.set[static_cast<size_t>(p - 1)].as_object();
        o[std::to_string(p)] = replyToJson(kindOf(rec), reply);
    }
    // The record of the last answer goes into the same object as the replies, so one write stores
    // the reply together with the changes it causes.
    if (s.lastAnswer) o[kAnswerField] = toJson(*s.lastAnswer);
    return o;
}

// rightNum and wrongNum are written, but restoreQuiz does not read them: it counts them anew from
// the replies. The set check is computed from the set at the time of writing.
json::value quizJson(const QuizState& s, const std::string& select0, const std::string& select1) {
    return json::object{{"nowNum", s.position},
                        {"rightNum", s.rightNum},
                        {"wrongNum", s.wrongNum},
                        {"select0", select0},
                        {"select1", select1},
                        {"select2", s.select2},
                        {"addStar", s.addStar},
                        {"gameoverStarCount", s.gameoverStarCount},
                        {"gameoverStarCountAll", s.gameoverStarCountAll},
                        {"quizSetCheck", setCheck(s.set)},
                        {kQuizIdField, s.quizId},
                        {kAppliedField, s.appliedAnswer}};
}

}  // namespace app::quiz
