/*
 * Turns raw question fields into the text a quiz shows. prepareQuestionText rewrites the question
 * inside its record, and whether the record has a passage decides if the blank numbering is
 * adjusted too.
 */
#include "scenes/quiz/question_text.h"

#include "lib/inputData/question_record.h"

namespace app::quiz {

namespace {
// Replaced text is not searched again within a call, so a replacement may contain the pattern. The
// pattern must not be empty, or the search would never advance.
void replaceAll(std::string& s, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(s.size());
    size_t pos = 0;
    for (size_t hit; (hit = s.find(from, pos)) != std::string::npos; pos = hit + from.size()) {
        out.append(s, pos, hit - pos);
        out.append(to);
    }
    out.append(s, pos, std::string::npos);
    s.swap(out);
}
}  // namespace

std::string fieldText(const json::object& record, std::string_view key) {
    // Tested first because at() throws when the key is missing.
    if (!hasValue(record, key)) return "";
    const json::value& v = record.at(key);
    if (v.is_string()) return std::string(v.as_string());
    if (v.is_number()) return json::serialize(v);
    return "";
}

void prepareQuestionText(json::object& record) {
    auto it = record.find(field::kQuestion);
    if (it == record.end()) return;
    std::string q;
    if (it->value().is_string()) {
        q = std::string(it->value().as_string());
    } else if (it->value().is_number()) {
        q = json::serialize(it->value());  // a bank cell read as a number
    } else {
        return;
    }
    // One pass only pairs up underscores, so a run needs several: five become three, then two,
    // then one.
    for (int pass = 0; pass < 4; ++pass) replaceAll(q, "__", "_");
    if (!passageText(record).empty()) {
        for (int n = 1; n <= 10; ++n) {
            // Appended piece by piece: GCC 12 warns falsely on "(" + text + ... when optimising.
            std::string num = std::to_string(n);
            std::string withMark = num;
            withMark += "為";
            if (q == num || q == withMark) {
                q = std::string("(").append(num).append(")* 為");
                break;
            }
        }
        // The new text no longer contains the searched pair, so preparing the same record again
        // changes nothing, and the "(n)* 為" form built above passes through untouched.
        replaceAll(q, ")為", ")* 為");
    }
    it->value() = q;
}

}  // namespace app::quiz
