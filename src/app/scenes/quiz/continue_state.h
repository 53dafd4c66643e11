#pragma once

#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "scenes/quiz/answer_log.h"
#include "scenes/quiz/marking.h"

namespace app::quiz {

// Everything a running quiz keeps, as the five continue files hold it.
struct QuizState {
    json::array set;                       // the quiz set, in quiz order
    std::vector<std::vector<int>> orders;  // option order per question
    std::map<int, Reply> replies;          // position (from 1) -> reply
    int position = 1;
    int rightNum = 0;
    int wrongNum = 0;
    double addStar = 0;
    json::array wrong;  // records answered wrong, in order of answering
    std::string select2;
    double gameoverStarCount = 0;
    double gameoverStarCountAll = 0;
    std::string quizId;     // names the quiz in its files and in its quiz record
    int appliedAnswer = 0;  // the last answer whose changes are all stored (0: none)
    std::optional<AnswerRecord> lastAnswer;  // written with the reply map until the next answer
};

// The five files as they were read; nothing for a file that is missing or not JSON.
struct ContinueFiles {
    std::optional<json::value> quiz;      // continueQuiz.json
    std::optional<json::value> set;       // continueQuizArray.json
    std::optional<json::value> sequence;  // continueQuizSequence.json
    std::optional<json::value> replies;   // repliedOptions.json
    std::optional<json::value> wrong;     // wrongQuizArray.json
};

// A check of the set a quiz runs over (its question ids in order), kept in
// "continueQuiz.json" so that progress written for one set is never read for another: a
// process stopped between the writes of a new quiz leaves the old quiz's replies behind.
std::string setCheck(const json::array& set);

// Fresh option orders for a set.
std::vector<std::vector<int>> makeOrders(const json::array& set, bool shuffle, std::mt19937& random);

enum class Restored {
    Continued,    // the stored quiz, with what of its progress fits it
    StoredFresh,  // the stored set, started over: its progress belongs to another set
    CurrentFresh, // the stored set is unusable: a fresh quiz of the current set
    Nothing,      // nothing to run: neither a stored nor a current set
};

// Continues the stored quiz as far as its files support it. The stored set must be a
// non-empty list of question records, else the current set starts afresh (with `fresh`
// orders). Orders that do not fit their question are made anew; replies that do not fit
// their question are dropped; the position is kept inside the set; the counts and the wrong
// list follow from the replies, so a reply written without its counts still adds up.
// `fresh` holds the current set's new orders (used when that set runs).
Restored restoreQuiz(const ContinueFiles& files, QuizState& state, const json::array& currentSet,
                     const std::vector<std::vector<int>>& freshOrders, bool shuffle, std::mt19937& random);

// The files' contents for a state.
json::value sequenceJson(const QuizState& s);
json::value repliesJson(const QuizState& s);
json::value quizJson(const QuizState& s, const std::string& select0, const std::string& select1);

}  // namespace app::quiz
