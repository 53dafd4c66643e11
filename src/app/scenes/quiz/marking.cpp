/*
 * Decides what a reply is worth and how it is stored, without touching any state outside its
 * arguments. The answer key gives the question's kind, and that kind steers the marking, the
 * effects of an answer and the JSON form of a reply. Replies and stored orders hold option numbers
 * counted from 1, which are turned into letters only to compare them with the key. replyFromJson
 * checks and normalises stored replies, so that markReply can rely on their form.
 */
#include "scenes/quiz/marking.h"

#include <algorithm>
#include <cctype>

#include "lib/inputData/question_record.h"

namespace app::quiz {

namespace {

std::string upper(std::string s) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The option number of a key letter, or 0 for a character that names no option.
int optionOfLetter(char letter) {
    auto i = optionIndex(static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
    return i ? static_cast<int>(*i) + 1 : 0;
}

char letterOf(int option) {
    if (option < 1 || option > static_cast<int>(kMaxOptions)) return '?';
    return kOptionLetters[static_cast<size_t>(option - 1)];
}

// Large integers are clamped before the narrowing cast, so they cannot wrap round into a
// believable option number. A double counts only when whole: 3.0 gives 3, 2.5 gives nothing. Its
// range is tested first because the cast to int needs it.
std::optional<int> wholeNumber(const json::value& v) {
    if (v.is_int64()) return static_cast<int>(std::clamp<std::int64_t>(v.as_int64(), -1, 1000));
    if (v.is_uint64()) return static_cast<int>(std::min<std::uint64_t>(v.as_uint64(), 1000));
    if (v.is_double()) {
        double d = v.as_double();
        if (d >= 0 && d <= 1000 && d == static_cast<int>(d)) return static_cast<int>(d);
    }
    return std::nullopt;
}

}  // namespace

QuestionKind kindOf(const json::object& record) {
    std::string key = answerKey(record);
    if (key.empty()) return QuestionKind::SelfAssessed;
    return key.size() > 1 ? QuestionKind::Multiple : QuestionKind::Single;
}

std::vector<int> makeOptionOrder(int count, bool shuffle, std::mt19937& random) {
    std::vector<int> order;
    for (int i = 1; i <= count; ++i) order.push_back(i);
    if (shuffle) {
        // A Fisher-Yates shuffle: each step fixes slot i and leaves the slots below it for later
        // steps. With four options, drawing j = 2 at i = 4 turns 1 2 3 4 into 1 4 3 2. A count of
        // 0 or 1 draws no random number.
        for (int i = count; i >= 2; --i) {
            int j = std::uniform_int_distribution<int>(1, i)(random);
            std::swap(order[static_cast<size_t>(i - 1)], order[static_cast<size_t>(j - 1)]);
        }
    }
    return order;
}

bool isOptionOrder(const json::value& order, int count) {
    if (!order.is_array() || order.as_array().size() != static_cast<size_t>(count)) return false;
    std::vector<bool> seen(static_cast<size_t>(count) + 1, false);
    for (const auto& v : order.as_array()) {
        auto n = wholeNumber(v);
        // The right length, numbers within 1..count and no repeats together prove a permutation.
        // For three options [2, 2, 1] fails at the second 2.
        if (!n || *n < 1 || *n > count || seen[static_cast<size_t>(*n)]) return false;
        seen[static_cast<size_t>(*n)] = true;
    }
    return true;
}

Marking markReply(QuestionKind kind, const std::string& rawKey, const Reply& reply) {
    Marking m;
    const std::string key = upper(rawKey);
    // A reply that cannot be marked returns with right false and no rows; replyIsRight filters out
    // self-assessed questions earlier, so that they do not pass as wrong.
    if (kind == QuestionKind::SelfAssessed || reply.empty() || key.empty()) return m;
    auto rightIconsOnKey = [&] {
        for (char c : key) {
            int option = optionOfLetter(c);
            if (option == 0) continue;
            bool chosen = std::find(reply.begin(), reply.end(), option) != reply.end();
            // Options already chosen have their own row, so only the missed ones are added, with
            // an icon and no tint.
            if (!chosen) m.rows.push_back({option, Tint::None, Icon::Right});
        }
    };
    if (kind == QuestionKind::Single) {
        int option = reply.front();
        m.right = std::string(1, letterOf(option)) == key;
        m.rows.push_back({option, m.right ? Tint::Green : Tint::Red, m.right ? Icon::Right : Icon::Wrong});
        if (!m.right) rightIconsOnKey();
        return m;
    }
    size_t sum = 0;
    for (int option : reply) {
        char letter = letterOf(option);
        size_t n = static_cast<size_t>(std::count(key.begin(), key.end(), letter));
        sum += n;
        bool ok = n == 1;
        m.rows.push_back({option, ok ? Tint::Green : Tint::Red, ok ? Icon::Right : Icon::Wrong});
    }
    // Equality with the key's size means no letter was missed, equality with the reply's size that
    // nothing extra was chosen. Key ACD with reply {1, 3} sums to 2, not 3, so it is wrong and
    // option 4 gets the right icon. The reply must be free of repeats: against key AC, {1, 1}
    // would also sum to 2.
    m.right = sum == key.size() && sum == reply.size();
    if (!m.right) rightIconsOnKey();
    return m;
}

AnswerEffects effectsOfAnswer(QuestionKind kind, bool right, bool autoSaveWrong) {
    AnswerEffects e;
    if (right) {
        e.rightCount = 1;
        e.rightNum = 1;
        e.starChange = 1;
    } else {
        e.wrongNum = 1;
        e.starChange = -1;
        e.addToWrongList = true;
        e.storeHeart = autoSaveWrong && kind == QuestionKind::Single;
    }
    return e;
}

AnswerEffects effectsOfSelfAssessment(bool remembered) {
    AnswerEffects e;
    e.rightCount = remembered ? 1 : 0;
    e.starChange = remembered ? 1 : -1;
    return e;
}

std::optional<Reply> replyFromJson(const json::value& v, QuestionKind kind, int optionCount) {
    if (kind == QuestionKind::SelfAssessed) {
        auto n = wholeNumber(v);
        if (n && (*n == kRemembered || *n == kForgotten)) return Reply{*n};
        return std::nullopt;
    }
    // Placed after the self-assessed case, whose two replies do not depend on the number of
    // options.
    if (optionCount < 1) return std::nullopt;
    if (kind == QuestionKind::Single) {
        auto n = wholeNumber(v);
        if (n && *n >= 1 && *n <= optionCount) return Reply{*n};
        return std::nullopt;
    }
    if (!v.is_array() || v.as_array().empty()) return std::nullopt;
    Reply r;
    for (const auto& e : v.as_array()) {
        auto n = wholeNumber(e);
        // One unfit number discards the whole list, because marking the remainder would judge an
        // answer nobody gave.
        if (!n || *n < 1 || *n > optionCount) return std::nullopt;
        r.push_back(*n);
    }
    // unique removes only neighbouring repeats, so the sort has to come first: [3, 1, 3] becomes
    // {1, 3}.
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

json::value replyToJson(QuestionKind kind, const Reply& reply) {
    if (kind == QuestionKind::Multiple) {
        json::array a;
        for (int n : reply) a.emplace_back(n);
        return a;
    }
    // An empty reply is written as null, which replyFromJson turns back into no reply.
    return reply.empty() ? json::value(nullptr) : json::value(reply.front());
}

std::optional<bool> replyIsRight(const json::object& record, const Reply& reply) {
    QuestionKind kind = kindOf(record);
    if (kind == QuestionKind::SelfAssessed) return std::nullopt;
    return markReply(kind, answerKey(record), reply).right;
}

}  // namespace app::quiz
