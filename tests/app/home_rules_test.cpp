/*
 * Checks three small rules with fixed inputs: the percentage worked out from a completion file,
 * the fill fraction derived from a percentage, and the counts at which a rating prompt is due.
 */
#include <gtest/gtest.h>

#include "lib/store/json_store.h"
#include "scenes/level0/completion.h"

using namespace app;

TEST(Completion, PercentFromTheCompletionFile) {
    struct Case {
        const char* file;  // nullptr: missing
        int percent;
    };
    // The result is floored, 89 of 90 being 98.9 and giving 98, and a total of 0 gives 0 instead
    // of a division by zero.
    const Case cases[] = {
        {nullptr, 0},
        {R"({"allStarCount":30})", 0},                    // no starCount
        {R"({"starCount":0,"allStarCount":0})", 0},       // nothing listed: not started
        {R"({"starCount":5,"allStarCount":0})", 0},
        {R"({"starCount":1,"allStarCount":90})", 1},
        {R"({"starCount":89,"allStarCount":90})", 98},    // floored
        {R"({"starCount":90,"allStarCount":90})", 100},
        {R"({"starCount":"9","allStarCount":90})", 0},    // wrong type counts as missing
        {R"([1,2,3])", 0},
    };
    for (const auto& c : cases) {
        std::optional<json::value> v = c.file ? parseJson(c.file) : std::nullopt;
        EXPECT_EQ(completionPercent(v), c.percent) << (c.file ? c.file : "<missing>");
    }
}

TEST(Completion, SmallStartsShowAsThreePercent) {
    EXPECT_EQ(completionFill(0), 0);
    // 1 and 2 are raised to the 0.03 that 3 has by itself, while 0 stays empty.
    EXPECT_EQ(completionFill(1), 0.03);
    EXPECT_EQ(completionFill(2), 0.03);
    EXPECT_EQ(completionFill(3), 0.03);
    EXPECT_EQ(completionFill(100), 1);
}

TEST(RatingPrompt, AsksAtTheFixedCounts) {
    for (long long n : {100, 300, 500, 2500}) EXPECT_TRUE(ratingPromptDue(n)) << n;
    // 600, 1000 and 3000 show that not every multiple of 100 counts.
    for (long long n : {0, 99, 101, 600, 1000, 3000}) EXPECT_FALSE(ratingPromptDue(n)) << n;
}
