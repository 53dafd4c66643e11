/*
 * Checks that numbers become text, and text numbers, in one fixed notation whatever the process
 * locale. Tables drive formatNumberText and parseNumberText; the parser returns an optional value
 * and reports through a pointer how many bytes it read. The last test changes the numeric locale,
 * which is shared by the whole process.
 */
#include "number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

namespace {

struct Formatted {
    double value;
    int precision;
    const char* text;
};

// Precision counts significant digits: 1766400000000 has 13, so at 14 it stays plain, while 1e21
// needs an exponent.
TEST(NumberText, FormatsAsPrintfGeneralWithAFullStop) {
    const Formatted cases[] = {
        {0, 14, "0"},          {42, 14, "42"},           {0.95, 14, "0.95"},
        {-1.5, 14, "-1.5"},    {1.0 / 3, 14, "0.33333333333333"}, {1e21, 14, "1e+21"},
        {1766400000000, 14, "1766400000000"}, {0.05, 3, "0.05"},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::formatNumberText(c.value, c.precision), c.text) << c.value;
}

struct Parsed {
    const char* text;
    bool hex;
    bool number;
    double value;
    // Bytes taken by the number: "12abc" stops after 2, and "0x10" without hex yields just the
    // leading 0.
    std::size_t used;
};

TEST(NumberText, ReadsTheNumberAtTheStartAsFromCharsDoes) {
    const Parsed cases[] = {
        {"0.95", false, true, 0.95, 4},   {"-3", false, true, -3, 2},      {"12abc", false, true, 12, 2},
        {"1e3", false, true, 1000, 3},    {".5", false, true, 0.5, 2},     {"1A", true, true, 26, 2},
        {"0x10", false, true, 0, 1},      {" 1", false, false, 0, 0},      {"+1", false, false, 0, 0},
        {"", false, false, 0, 0},         {"abc", false, false, 0, 0},     {"-", false, false, 0, 0},
    };
    for (const auto& c : cases) {
        // No case expects 99, so a parser that leaves the count unset is caught.
        std::size_t used = 99;
        auto v = engine::parseNumberText(c.text, c.hex, &used);
        ASSERT_EQ(v.has_value(), c.number) << c.text;
        if (!c.number) continue;
        EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
        EXPECT_EQ(used, c.used) << c.text;
    }
    auto inf = engine::parseNumberText("inf");
    ASSERT_TRUE(inf.has_value());
    EXPECT_TRUE(std::isinf(*inf));
}

TEST(NumberText, IgnoresALocaleWithADecimalComma) {
    // A German or French desktop must not turn stored numbers into "0,95" or read "0.95" as 0.
    const char* before = std::setlocale(LC_NUMERIC, nullptr);
    // Copied, because a later setlocale call may overwrite the string the pointer refers to.
    std::string saved = before ? before : "C";
    bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    EXPECT_EQ(engine::formatNumberText(0.95, 14), "0.95");
    auto v = engine::parseNumberText("0.95");
    ASSERT_TRUE(v.has_value());
    EXPECT_DOUBLE_EQ(*v, 0.95);
    std::setlocale(LC_NUMERIC, saved.c_str());
    if (!comma) GTEST_LOG_(INFO) << "no decimal-comma locale installed: checked in the C locale only";
}

}  // namespace
