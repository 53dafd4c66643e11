#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <boost/json.hpp>

namespace app {

namespace json = boost::json;

// The question record: one question as the banks, the paper list, the quiz and every
// per-question store see it. Field names come from the data.
namespace field {
inline constexpr std::string_view kId = "N";             // question id, key of every per-question file
inline constexpr std::string_view kYear = "ZZ";          // examination year
inline constexpr std::string_view kBareYear = "Z";       // the year, in banks without ZZ
inline constexpr std::string_view kType = "Type";        // section of a main bank
inline constexpr std::string_view kPassage = "QQ";       // shared text of a question group
inline constexpr std::string_view kQuestion = "Q";       // stem
inline constexpr std::string_view kKey = "R";            // answer letters
inline constexpr std::string_view kReference = "RR";     // reference answer text
inline constexpr std::string_view kExplanation = "Link";
inline constexpr std::string_view kSortPosition = "SE";  // 0..50, order inside a quiz set
inline constexpr std::string_view kSubject = "科目";
}  // namespace field

// The letters that can name an option, in order. They stop before N, Q and R, which a record
// uses for its id, question and key: a record that had every option up to M would otherwise
// show its own id as option N.
inline constexpr std::string_view kOptionLetters = "ABCDEFGHIJKLM";
inline constexpr size_t kMaxOptions = kOptionLetters.size();

// The letters a gap-fill group's word list is copied down by: A to S except N, Q and R (a
// record taking those from the one before would become another question). The quiz shows
// only the first run of them (shownOptionCount), so letters past M are kept, never shown.
inline constexpr std::string_view kWordListLetters = "ABCDEFGHIJKLMOPS";

// The option field of position i (0 is "A"); i must be below kMaxOptions.
inline std::string_view optionField(size_t i) { return kOptionLetters.substr(i, 1); }
// Position of an option letter, or nothing for a character that names no option.
std::optional<size_t> optionIndex(char letter);

// A field "has a value" when it is present and not a text "" or "null": the banks write
// "null" where a converter met an empty cell.
bool hasValue(const json::object& record, std::string_view key);

// The options the quiz shows: the letters from A up to the first one the record lacks.
size_t shownOptionCount(const json::object& record);

// The answer key as text; "" when the question has none (self-assessed).
std::string answerKey(const json::object& record);
// More than one option is right: the key holds several letters.
bool hasSeveralAnswers(const json::object& record);

// The paper list leaves a record out of every set when it has no question text, when it
// leans on the question before it ("承上題"), or when its key is "#".
bool offeredInSets(const json::object& record);

// The question id, or "" when the record has none.
std::string questionId(const json::object& record);
// The same without a copy, for the loops over a whole category.
std::string_view questionIdView(const json::object& record);

}  // namespace app
