/*
 * Checks the two stores that sit on the platform's documents: KeyStore, with one small text file
 * per key, and JsonStore, with one table per file. Tests plant or read raw file contents through
 * the fake platform and compare them with what the stores return, so both the format on disk and
 * the recovery from damaged files are pinned down. Number conversion gets the closest look, since
 * it must not depend on the process locale.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <unistd.h>

#include "fake_platform.h"
#include "lib/store/json_store.h"
#include "lib/store/key_store.h"
#include "main/theme_colour.h"

using namespace app;
using testsupport::FakePlatform;

TEST(KeyStore, MissingKeyReadsZeroAndIsCreated) {
    FakePlatform p;
    KeyStore keys(p);
    EXPECT_EQ(keys.read("openTimes"), "0");
    // Reading has a side effect: the missing file is written with the default.
    EXPECT_EQ(p.documents.at("openTimes"), "0");
}

TEST(KeyStore, NumbersUseGeneralNotation) {
    struct Case {
        double value;
        const char* text;
    };
    // Numbers are written with 14 significant digits, so 1/3 gets fourteen 3s. 123456789012345 has
    // 15 digits and ends in an exact tie, which rounds to the even 4 and switches to exponent
    // form.
    const Case cases[] = {{5, "5"}, {0.95, "0.95"}, {0, "0"}, {20190603, "20190603"},
                          {1.0 / 3, "0.33333333333333"}, {123456789012345.0, "1.2345678901234e+14"}, {-2.5, "-2.5"}};
    FakePlatform p;
    KeyStore keys(p);
    for (const auto& c : cases) {
        keys.write("k", c.value);
        EXPECT_EQ(keys.read("k"), c.text) << c.value;
    }
}

// Whitespace belongs to a text value and comes back as it was written. Only the numeric read
// judges the content, and it gives no value instead of zero when the text is no number.
TEST(KeyStore, TextIsKeptWithoutTrimmingAndNonNumbersReadAsNoNumber) {
    FakePlatform p;
    KeyStore keys(p);
    keys.write("select0", " 統測\n");
    EXPECT_EQ(keys.read("select0"), " 統測\n");
    EXPECT_FALSE(keys.readNumber("select0").has_value());
    keys.write("n", "0.95");
    EXPECT_DOUBLE_EQ(*keys.readNumber("n"), 0.95);
}

TEST(KeyStore, FailedWriteKeepsTheFileAndThisRunReadsFromMemory) {
    FakePlatform p;
    KeyStore keys(p);
    EXPECT_TRUE(keys.write("k", "1"));
    p.failWrites = true;
    EXPECT_FALSE(keys.write("k", "2"));
    // The failed write must leave the old content whole, so file and memory now differ: "1" on
    // disk and "2" for this run.
    EXPECT_EQ(p.documents.at("k"), "1");
    EXPECT_EQ(keys.read("k"), "2");
    // Once the disk takes writes again the file catches up.
    p.failWrites = false;
    EXPECT_TRUE(keys.write("k", "3"));
    EXPECT_EQ(p.documents.at("k"), "3");
    EXPECT_EQ(keys.read("k"), "3");
}

TEST(KeyStore, ReadsTheFormsOfAPlainConversionButNoInfinityOrNaN) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // Surrounding spaces, a single sign, bare decimal points and hexadecimal forms are accepted;
    // 0x1p3 is 1 x 2^3 = 8. The whole text has to be used up, so "0.95x" fails. So do "0x" without
    // digits, a sign after the prefix, and anything that overflows.
    const Case cases[] = {
        {"5", 5},          {" 0.95\n", 0.95}, {"+3", 3},        {"-2.5", -2.5},  {"1e3", 1000},
        {".5", 0.5},       {"5.", 5},          {"0x1A", 26},     {"0x1p3", 8},    {"-0x10", -16},
        {"1.2345678901234e+14", 123456789012340.0},
        {"nan", {}},       {"NaN", {}},        {"inf", {}},      {"-inf", {}},    {"infinity", {}},
        {"1e400", {}},     {"-1e400", {}},     {"", {}},         {"  ", {}},      {"abc", {}},
        {"0.95x", {}},     {"+-5", {}},        {"--1", {}},      {"0x", {}},      {"0x-5", {}},
        {"1,5", {}},       {"-96,346676767954", {}},
    };
    for (const auto& c : cases) {
        auto got = parseNumber(c.text);
        EXPECT_EQ(got, c.value) << '"' << c.text << '"';
    }
}

namespace {

// Switches LC_NUMERIC to a locale whose decimal separator is a comma, generating one for the
// test when the machine has none installed; restores "C" when it goes.
class CommaLocale {
public:
    // Installed locales are tried first, and one is generated only when none of them works. If
    // that fails too, active() stays false and the test can skip itself.
    CommaLocale() {
        if (tryUse("de_DE.UTF-8") || tryUse("de_DE.utf8") || tryUse("fr_FR.UTF-8")) return;
        // One folder per process: test runs on the same machine do not share it.
        dir_ = std::filesystem::temp_directory_path() / ("vornic-test-locales-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        std::string cmd = "localedef -i de_DE -f UTF-8 '" + (dir_ / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
        // A machine without localedef, or without the source files it needs, ends here.
        if (std::system(cmd.c_str()) != 0) return;
        ::setenv("LOCPATH", dir_.c_str(), 1);
        tryUse("de_DE.UTF-8");
    }
    // The locale is process-wide, so leaving it set would change number formatting in the tests
    // that run later.
    ~CommaLocale() {
        std::setlocale(LC_NUMERIC, "C");
        // With an error code remove_all reports failure without throwing, which matters because an
        // exception leaving a destructor ends the program.
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    bool active() const { return active_; }

private:
    // A locale that loads is not enough: the name could stand for one with a decimal point, so a
    // sample number is printed and its separator inspected.
    bool tryUse(const char* name) {
        if (!std::setlocale(LC_NUMERIC, name)) return false;
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.2f", 0.95);
        active_ = std::string(buf) == "0,95";
        return active_;
    }
    bool active_ = false;
    std::filesystem::path dir_;
};

}  // namespace

TEST(KeyStore, NumbersReadAndWriteTheSameUnderACommaLocale) {
    // This object has to live to the end of the test, as its destructor switches the locale back.
    CommaLocale comma;
    if (!comma.active()) GTEST_SKIP() << "no locale with a decimal comma could be installed or generated";
    // The locale really is a comma one: the C library's own conversions now use it.
    EXPECT_EQ(std::strtod("0.95", nullptr), 0);
    FakePlatform p;
    KeyStore keys(p);
    keys.write("page07_mode11", 0.95);
    // This value has exactly 14 significant digits, so it survives the written form and the read
    // below can compare for equality.
    keys.write("level0YYYYY", -96.346676767954);
    EXPECT_EQ(p.documents.at("page07_mode11"), "0.95");
    EXPECT_EQ(p.documents.at("level0YYYYY"), "-96.346676767954");
    EXPECT_EQ(keys.readNumber("page07_mode11"), 0.95);
    EXPECT_EQ(keys.readNumber("level0YYYYY"), -96.346676767954);
    // The comma is refused even while the locale would allow it.
    EXPECT_EQ(parseNumber("0,95"), std::nullopt);
}

// The limit is inclusive: a file of exactly kMaxKeyFileBytes is read whole, and one byte more
// makes it broken. The broken file is also overwritten with "0".
TEST(KeyStore, AKeyFileLongerThanAnyValueIsBrokenAndReadsZero) {
    FakePlatform p;
    p.documents["select0"] = std::string(kMaxKeyFileBytes + 1, 'x');
    p.documents["select1"] = std::string(kMaxKeyFileBytes, 'y');
    KeyStore keys(p);
    EXPECT_EQ(keys.read("select0"), "0");
    EXPECT_EQ(p.documents.at("select0"), "0");
    EXPECT_EQ(keys.read("select1").size(), kMaxKeyFileBytes);
}

TEST(JsonStore, ATableFileOverItsCapLoadsAsNothing) {
    FakePlatform p;
    // Apart from its size this is valid JSON, so only the cap can be what refuses it.
    p.documents["rgbs.json"] = "[" + std::string(kMaxTableFileBytes, ' ') + "1,0,0]";
    JsonStore tables(p);
    EXPECT_FALSE(tables.load("rgbs.json").has_value());
}

TEST(JsonStore, LoadsNothingForMissingBrokenOrNull) {
    // A null pointer stands for no file at all. The JSON value null counts as nothing too, so
    // callers have a single empty case to handle.
    const char* stored[] = {nullptr, "{not json", "null", ""};
    for (const char* s : stored) {
        FakePlatform p;
        if (s) p.documents["t.json"] = s;
        JsonStore tables(p);
        EXPECT_FALSE(tables.load("t.json").has_value()) << (s ? s : "<missing>");
    }
}

TEST(JsonStore, BrokenFileIsReplacedBySave) {
    FakePlatform p;
    p.documents["t.json"] = "[1,2";
    JsonStore tables(p);
    tables.save("t.json", json::value(json::array{1, 2, 3}));
    ASSERT_TRUE(tables.load("t.json"));
    EXPECT_EQ(tables.load("t.json")->as_array().size(), 3u);
}

TEST(JsonStore, SavingNothingClears) {
    FakePlatform p;
    JsonStore tables(p);
    tables.save("continueQuiz.json", json::value(json::object{{"select0", "學測"}}));
    // An empty optional is the way to clear a table, and a later load then finds nothing.
    tables.save("continueQuiz.json", std::nullopt);
    EXPECT_FALSE(tables.load("continueQuiz.json").has_value());
}

TEST(JsonStore, TablesRoundTripExactly) {
    FakePlatform p;
    JsonStore tables(p);
    json::object o{{"學測", "閱讀測驗"}, {"12", 3}};
    tables.save("select1.json", json::value(o));
    auto back = tables.load("select1.json");
    ASSERT_TRUE(back && back->is_object());
    EXPECT_EQ(back->as_object().at("學測").as_string(), "閱讀測驗");
    EXPECT_TRUE(back->as_object().contains("12"));  // text keys stay text keys

    double colour[] = {89 / 255.0, 157 / 255.0, 222 / 255.0};
    tables.save("rgbs.json", json::value(json::array{colour[0], colour[1], colour[2]}));
    auto rgb = tables.load("rgbs.json");
    ASSERT_TRUE(rgb && rgb->is_array());
    // The comparison is exact. These fractions have no short decimal form, so tables must keep
    // more digits than the 14 used for keys.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(rgb->as_array()[i].as_double(), colour[i]);
}

TEST(JsonStore, TrailingCommasAreAccepted) {
    auto v = parseJson("[1, 2, 3,]");
    ASSERT_TRUE(v);
    // The extra comma must not add a null element, which would make the size 4.
    EXPECT_EQ(v->as_array().size(), 3u);
}

// Positions count from 1. In an array a null marks a gap, so [1, null, 3] gives positions 1 and 3;
// in an object the keys are the positions, and "x" is dropped.
TEST(JsonStore, ListsWithGapsReadAsPositionPairs) {
    auto fromArray = listEntries(*parseJson("[1, null, 3]"));
    auto fromObject = listEntries(*parseJson(R"({"1": 1, "3": 3, "x": 9})"));
    std::map<int, json::value> want{{1, 1}, {3, 3}};
    EXPECT_EQ(fromArray, want);
    EXPECT_EQ(fromObject, want);
    // One entry is found the same way without copying the list.
    for (const char* text : {"[1, null, 3]", R"({"1": 1, "3": 3, "x": 9})", R"({"1": 5, "1.0": 1, "3": 3})"}) {
        auto v = *parseJson(text);
        // Going from 0 to 4 also asks for positions just before and just after the list.
        for (int i = 0; i <= 4; ++i) {
            auto all = listEntries(v);
            // The pointer refers to an element inside v, so v has to outlive it.
            const json::value* one = listEntry(v, i);
            if (all.count(i)) {
                ASSERT_NE(one, nullptr) << text << " " << i;
                EXPECT_EQ(*one, all.at(i)) << text << " " << i;
            } else {
                EXPECT_EQ(one, nullptr) << text << " " << i;
            }
        }
    }
}

// The theme colour has a tighter limit than tables in general: the 5000 spaces still pass
// tables.load but not loadThemeColour. The same three numbers in a short file are accepted
// afterwards, so length alone made the difference.
TEST(JsonStore, AThemeColourFileFarLongerThanThreeNumbersIsBroken) {
    FakePlatform p;
    p.documents["rgbs.json"] = "[0.1, 0.2, 0.3" + std::string(5000, ' ') + "]";
    JsonStore tables(p);
    EXPECT_TRUE(tables.load("rgbs.json").has_value());
    EXPECT_FALSE(loadThemeColour(tables).has_value());
    p.documents["rgbs.json"] = "[0.1, 0.2, 0.3]";
    EXPECT_EQ(loadThemeColour(tables), (Rgb{0.1, 0.2, 0.3}));
}
