// Which fields of a gap-fill record come down from the record before it: the word-list
// letters only, never the id N, the question Q or the key R.
#include <gtest/gtest.h>

#include <string>

#include "lib/inputData/examination_questions.h"

namespace {

namespace json = boost::json;

TEST(OptionFillDown, EveryLetterButNQAndRComesDown) {
    json::object full;
    for (char c = 'A'; c <= 'Z'; ++c) full[std::string(1, c)] = std::string("from above ") + c;
    json::array records = {full, json::object{}};
    app::fillDownOptions(records);
    const json::object& below = records[1].as_object();
    std::string filled;
    for (char c = 'A'; c <= 'Z'; ++c) {
        if (below.contains(std::string(1, c))) filled += c;
    }
    EXPECT_EQ(filled, "ABCDEFGHIJKLMOPS");
}

TEST(OptionFillDown, ALetterWithoutAValueIsFilledAndOneWithAValueKept) {
    struct Case {
        const char* below;  // the record's own A
        const char* expected;
    } cases[] = {{"", "above"}, {"null", "above"}, {"own", "own"}};
    for (const auto& c : cases) {
        json::array records = {json::object{{"A", "above"}, {"N", "1"}}, json::object{{"A", c.below}, {"N", ""}}};
        app::fillDownOptions(records);
        EXPECT_EQ(records[1].at("A").as_string(), c.expected) << "own A \"" << c.below << "\"";
        EXPECT_EQ(records[1].at("N").as_string(), "") << "an empty id stays empty";
    }
}

}  // namespace
