// How the driver reads its arguments: numbers with a full stop on every locale, finite only.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "headless/driver_args.h"

namespace {

namespace args = vornicqt::driverargs;

TEST(DriverArgs, NumbersAreWholeFiniteAndWrittenWithAFullStop) {
    // An empty value means the text is refused. Spaces around a number are accepted, but "12ms"
    // fails for what follows the digits and "1e999" because it overflows a double.
    struct Case {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"500", 500}, {"1.5", 1.5}, {" 7 ", 7}, {"+2", 2}, {"-3.25", -3.25}, {"1e3", 1000},
        {"1,5", std::nullopt}, {"", std::nullopt}, {"ms", std::nullopt}, {"12ms", std::nullopt},
        {"nan", std::nullopt}, {"inf", std::nullopt}, {"1e999", std::nullopt}, {"0x10", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(args::number(c.text), c.value) << "\"" << c.text << "\"";
}

TEST(DriverArgs, PointsBoxesAndTheLastWord) {
    auto p = args::point("12.5,-3");
    ASSERT_TRUE(p);
    EXPECT_DOUBLE_EQ(p->x, 12.5);
    EXPECT_DOUBLE_EQ(p->y, -3);
    EXPECT_FALSE(args::point("12.5"));
    // Leftover text makes the whole point invalid; the first two numbers are not used on their
    // own.
    EXPECT_FALSE(args::point("1,2,3")) << "a third number is not a point";
    EXPECT_FALSE(args::point("a,b"));

    // A star becomes an empty entry, while the other parts must be numbers. There have to be
    // exactly four.
    auto box = args::boxPattern("0,*,320,77");
    ASSERT_TRUE(box);
    EXPECT_EQ(*box, (std::vector<std::optional<double>>{0.0, std::nullopt, 320.0, 77.0}));
    EXPECT_FALSE(args::boxPattern("0,0,320"));
    EXPECT_FALSE(args::boxPattern("0,0,320,77,1"));
    EXPECT_FALSE(args::boxPattern("0,0,x,77"));

    // The cut is at the last space, so a name that contains spaces stays in one piece before the
    // box.
    EXPECT_EQ(args::splitLast("scroll background 0,77,320,369"),
              (std::pair<std::string, std::string>{"scroll background", "0,77,320,369"}));
    // Runs of spaces produce no empty words.
    EXPECT_EQ(args::words("  a  b c "), (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
