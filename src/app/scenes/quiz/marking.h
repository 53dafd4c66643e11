#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

#include <boost/json.hpp>

namespace app::quiz {

namespace json = boost::json;

// How a question is answered, by its answer key: one letter, several, or none.
enum class QuestionKind { Single, Multiple, SelfAssessed };
QuestionKind kindOf(const json::object& record);

// A reply as the reply map keeps it: option numbers by the option's own letter (1 = A),
// ascending; a single answer has one. A self-assessed question's reply is 1 ("記得") or 2
// ("不記得").
using Reply = std::vector<int>;
inline constexpr int kRemembered = 1;
inline constexpr int kForgotten = 2;

// The option numbers in the order they are shown: 1..count, shuffled by swapping element i
// with one of 1..i from the last down, or in letter order when not shuffled.
std::vector<int> makeOptionOrder(int count, bool shuffle, std::mt19937& random);

// Whether an order can be shown for a question of `count` options: every number 1..count once.
bool isOptionOrder(const json::value& order, int count);

enum class Tint { None, Green, Red, Grey };
enum class Icon { None, Right, Wrong };
struct RowMark {
    int option;  // 1 = A
    Tint tint = Tint::None;
    Icon icon = Icon::None;
};
struct Marking {
    bool right = false;
    std::vector<RowMark> rows;  // only the rows that carry a mark
};

// Marks a reply against the answer key (letters in any order, case ignored). Single answer:
// right when the replied option's letter is the key; a wrong reply also shows the right
// option. Multiple answer: each chosen option is right when its letter stands exactly once in
// the key; the reply is right when it names exactly the key's letters; a wrong reply shows
// every right option.
Marking markReply(QuestionKind kind, const std::string& key, const Reply& reply);

// What an answer changes, applied once at the moment it is given.
struct AnswerEffects {
    int answeredCount = 1;  // key file sumAllNum
    int rightCount = 0;     // key file sumRightNum
    int rightNum = 0;       // this quiz's counts
    int wrongNum = 0;
    int starChange = 0;  // passed to the stars' add()
    bool addToWrongList = false;
    bool storeHeart = false;  // "pastExam.json" gets the question
};
// A marked answer of a single- or multiple-answer question; the heart only for a single
// answer and only with autoSaveWrong.
AnswerEffects effectsOfAnswer(QuestionKind kind, bool right, bool autoSaveWrong);
// "記得" or "不記得" of a self-assessed question: the app-wide counters and the stars move,
// this quiz's right and wrong counts do not.
AnswerEffects effectsOfSelfAssessment(bool remembered);

// A stored reply read back for a question of `optionCount` options, or nothing when it does
// not fit the question (a number out of range, a list for a single answer, a text).
std::optional<Reply> replyFromJson(const json::value& v, QuestionKind kind, int optionCount);
json::value replyToJson(QuestionKind kind, const Reply& reply);

// Whether a reply counts as right (self-assessed replies count as neither).
std::optional<bool> replyIsRight(const json::object& record, const Reply& reply);

}  // namespace app::quiz
