/*
 * Answers small questions about one record, treating a field that is absent or not a text as empty
 * rather than as an error.
 */
#include "question_record.h"

namespace app {

// Capitals only: 'C' gives 2, while 'c' and 'N' give nothing.
std::optional<size_t> optionIndex(char letter) {
    size_t at = kOptionLetters.find(letter);
    if (at == std::string_view::npos) return std::nullopt;
    return at;
}

bool hasValue(const json::object& record, std::string_view key) {
    auto it = record.find(key);
    if (it == record.end() || it->value().is_null()) return false;
    const json::string* s = it->value().if_string();
    // Anything that is neither text nor null counts as a value, even 0 or false.
    return !s || (!s->empty() && *s != "null");
}

// Presence alone counts, so an empty option is included; a record with A, B and D gives 2.
size_t shownOptionCount(const json::object& record) {
    size_t n = 0;
    while (n < kMaxOptions && record.contains(optionField(n))) ++n;
    return n;
}

namespace {
std::string textOf(const json::object& record, std::string_view key) {
    auto it = record.find(key);
    if (it == record.end()) return {};
    if (const json::string* s = it->value().if_string()) return std::string(*s);
    return {};
}
}  // namespace

std::string answerKey(const json::object& record) { return textOf(record, field::kKey); }

bool hasSeveralAnswers(const json::object& record) { return answerKey(record).size() > 1; }

bool offeredInSets(const json::object& record) {
    auto q = record.find(field::kQuestion);
    if (q == record.end()) return false;
    const json::string* text = q->value().if_string();
    if (!text) return false;
    // The phrase excludes the record wherever it stands in the question, not just at its start.
    if (std::string_view(*text).find("承上題") != std::string_view::npos) return false;
    auto r = record.find(field::kKey);
    const json::string* key = r == record.end() ? nullptr : r->value().if_string();
    // A record without a key is still offered.
    return !key || *key != "#";
}

std::string questionId(const json::object& record) { return textOf(record, field::kId); }

// The view points into the record and ends when its id is changed or removed.
std::string_view questionIdView(const json::object& record) {
    auto it = record.find(field::kId);
    if (it == record.end()) return {};
    const json::string* s = it->value().if_string();
    return s ? std::string_view(*s) : std::string_view();
}

}  // namespace app
