#include <gtest/gtest.h>

#include "lib/inputData/bank_check.h"
#include "lib/inputData/examination_questions.h"
#include "lib/inputData/question_record.h"
#include "lib/store/json_store.h"

namespace {

using namespace app;

json::object record(const char* text) { return parseJson(text)->as_object(); }

// The letters the quiz shows, the checker accepts and the gap-fill copies down are one set.
TEST(QuestionRecord, OptionLettersStopBeforeTheRecordsOwnFields) {
    struct Case {
        const char* json;
        size_t shown;
    } cases[] = {
        {R"({"N":"e1_110_1","Q":"q","A":"a","B":"b","R":"A"})", 2},
        {R"({"Q":"q","A":"a","C":"c"})", 1},  // B missing: C is never shown
        {R"({"Q":"q"})", 0},
        // Every option up to M: the id N is not a fourteenth option.
        {R"({"N":"id","Q":"q","A":"1","B":"2","C":"3","D":"4","E":"5","F":"6","G":"7","H":"8","I":"9",
            "J":"10","K":"11","L":"12","M":"13","R":"M"})", 13},
    };
    for (const auto& c : cases) EXPECT_EQ(shownOptionCount(record(c.json)), c.shown) << c.json;
    for (char c : std::string_view("NQRS")) EXPECT_FALSE(optionIndex(c)) << c;
    EXPECT_EQ(optionIndex('A'), 0u);
    EXPECT_EQ(optionIndex('M'), 12u);
}

TEST(QuestionRecord, TheCheckerTheQuizAndTheGapFillAgreeOnLetters) {
    // A key letter beyond M is no option, for the checker as for the quiz.
    auto problems = optionProblems(record(R"({"Q":"q","A":"a","B":"b","R":"O"})"));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "key letter \"O\" has no option");

    // The gap-fill copies the word list's letters but never the id, question or key, and
    // the copied letters past M stay unshown.
    json::array records =
        parseJson(R"([{"N":"1","Q":"a","R":"A","A":"x","M":"m","O":"o","S":"s"},{"N":"2","Q":"b"}])")->as_array();
    fillDownOptions(records);
    const json::object& second = records[1].as_object();
    EXPECT_EQ(textField(second, "A"), "x");
    EXPECT_EQ(textField(second, "O"), "o");
    EXPECT_EQ(textField(second, "N"), "2");
    EXPECT_EQ(textField(second, "Q"), "b");
    EXPECT_FALSE(second.contains("R"));
    EXPECT_EQ(shownOptionCount(second), 1u);
    for (char c : kWordListLetters) {
        auto at = optionIndex(c);
        EXPECT_TRUE(!at || kOptionLetters[*at] == c);
    }
    for (char c : kOptionLetters) EXPECT_NE(kWordListLetters.find(c), std::string_view::npos) << c;
}

TEST(QuestionRecord, HasAValueRule) {
    json::object r = record(R"({"A":"x","B":"","C":"null","D":null,"E":3," ":"y"})");
    struct Case {
        const char* key;
        bool has;
    } cases[] = {{"A", true}, {"B", false}, {"C", false}, {"D", false}, {"E", true}, {"F", false}};
    for (const auto& c : cases) EXPECT_EQ(hasValue(r, c.key), c.has) << c.key;
}

TEST(QuestionRecord, AnswerKeyAndWhatIsOffered) {
    EXPECT_TRUE(hasSeveralAnswers(record(R"({"R":"AC"})")));
    EXPECT_FALSE(hasSeveralAnswers(record(R"({"R":"A"})")));
    EXPECT_FALSE(hasSeveralAnswers(record(R"({})")));
    EXPECT_EQ(answerKey(record(R"({"R":5})")), "");

    struct Case {
        const char* json;
        bool offered;
    } cases[] = {
        {R"({"Q":"The _ is red.","R":"A"})", true},
        {R"({"Q":"Self-assessed"})", true},
        {R"({"QQ":"passage only"})", false},
        {R"({"Q":"承上題，what next?","R":"B"})", false},
        {R"({"Q":"dropped","R":"#"})", false},
        {R"({"Q":7,"R":"A"})", false},  // a stem that is no text is never shown
    };
    for (const auto& c : cases) EXPECT_EQ(offeredInSets(record(c.json)), c.offered) << c.json;
}

}  // namespace
