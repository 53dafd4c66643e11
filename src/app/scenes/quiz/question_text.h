#pragma once

#include <string>
#include <string_view>

#include <boost/json.hpp>

namespace app::quiz {

namespace json = boost::json;

// A field as the quiz shows it: a text as it is, a number as it is written, anything else
// (a list, an object, "null", missing) as no text.
std::string fieldText(const json::object& record, std::string_view key);
// The passage, or "" when the question has none.
inline std::string passageText(const json::object& record) { return fieldText(record, "QQ"); }

// Readies the question text for showing, in the record itself (repeatable): every run of
// underscores becomes one; under a passage, a question that is just a blank's number (1 to
// 10, maybe followed by "為") becomes "(n)* 為" and every ")為" becomes ")* 為", so the
// number shows red as the passage's blank does.
void prepareQuestionText(json::object& record);

}  // namespace app::quiz
