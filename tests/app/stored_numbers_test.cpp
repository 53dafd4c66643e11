/*
 * Checks that numbers read from stored files never turn into infinities, NaN or out-of-range
 * figures on their way to the screen. Raw values go through parseJson or parseNumber as they would
 * from disk, and the results feed the functions that compute completion, launch counts and list
 * positions. Bad input is expected to come out as missing, zero or a fresh count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "lib/store/json_store.h"
#include "lib/store/key_store.h"
#include "scenes/level0/completion.h"

using namespace app;

TEST(StoredNumbers, FiguresFromStoredNumbersAreFiniteOrMissing) {
    json::object o;
    o["n"] = std::numeric_limits<double>::infinity();
    o["m"] = -std::numeric_limits<double>::infinity();
    o["x"] = 2.5;
    EXPECT_EQ(numberField(o, "n"), std::nullopt);
    EXPECT_EQ(numberField(o, "m"), std::nullopt);
    EXPECT_EQ(numberField(o, "x"), 2.5);
    // A number beyond a double decodes as an infinity and so counts as missing too.
    auto big = parseJson(R"({"n": 1e400})");
    ASSERT_TRUE(big);
    EXPECT_EQ(numberField(big->as_object(), "n"), std::nullopt);
    // Position keys out of the range of a position are no positions.
    EXPECT_TRUE(listEntries(*parseJson(R"({"1e30": 1, "nan": 2, "inf": 3, "-1": 4})")).empty());
}

// The percentage is rounded down and held between 0 and 100. Neither simple order of arithmetic
// passes: 29 / 100 * 100 comes out just below 29 in doubles and would truncate to 28, while 1e307
// * 100 overflows. Dividing by 1e-320 overflows too and must give 100.
TEST(StoredNumbers, CompletionPercentStaysInItsRange) {
    struct Case {
        const char* file;
        int percent;
    };
    const Case cases[] = {
        {R"({"starCount": 50, "allStarCount": 100})", 50},
        {R"({"starCount": 1, "allStarCount": 3})", 33},
        {R"({"starCount": 29, "allStarCount": 100})", 29},
        {R"({"starCount": 1e307, "allStarCount": 1e308})", 10},
        {R"({"starCount": 1e400, "allStarCount": 1e400})", 0},
        {R"({"starCount": 1e400, "allStarCount": 10})", 0},
        {R"({"starCount": 1e300, "allStarCount": 1e300})", 100},
        {R"({"starCount": 1e308, "allStarCount": 1})", 100},
        {R"({"starCount": 5, "allStarCount": 1e-320})", 100},
        {R"({"starCount": -5, "allStarCount": 10})", 0},
        {R"({"starCount": 5, "allStarCount": -10})", 0},
        {R"({"starCount": "5", "allStarCount": 10})", 0},
        {R"({"allStarCount": 10})", 0},
        {"[]", 0},
    };
    for (const auto& c : cases) {
        auto v = parseJson(c.file);
        EXPECT_EQ(completionPercent(v), c.percent) << c.file;
    }
    EXPECT_EQ(completionPercent(std::nullopt), 0);
}

// Fractions are kept, so 99.5 becomes 100.5, which misses the prompt due at exactly 100. A
// negative, huge or unreadable count starts again at 1. The last case is 2^53, where doubles are 2
// apart: the expected literal rounds back to 2^53, so the count stands still there.
TEST(StoredNumbers, OpenTimesAddsOneAsStoredAndStartsAgainWhenOutOfRange) {
    struct Case {
        const char* stored;
        double next;
        bool prompts;
    };
    const Case cases[] = {
        {"99", 100, true},       {"299", 300, true},    {"2499", 2500, true},  {"0", 1, false},
        {"99.5", 100.5, false},  {"98.9", 99.9, false}, {"1e300", 1, false},   {"inf", 1, false},
        {"nan", 1, false},       {"-5", 1, false},      {"garbage", 1, false}, {"9007199254740992", 9007199254740993.0, false},
    };
    for (const auto& c : cases) {
        double next = nextOpenTimes(parseNumber(c.stored));
        EXPECT_EQ(next, c.next) << c.stored;
        EXPECT_EQ(ratingPromptDue(next), c.prompts) << c.stored;
        EXPECT_TRUE(std::isfinite(next));
    }
    EXPECT_EQ(storedCount(1e300), std::nullopt);
    EXPECT_EQ(storedCount(std::nullopt), std::nullopt);
    EXPECT_EQ(storedCount(669), 669);
}
