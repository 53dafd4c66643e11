#include <gtest/gtest.h>

#include "fake_platform.h"
#include "lib/store/json_store.h"
#include "lib/store/key_store.h"

using namespace app;
using testsupport::FakePlatform;

TEST(KeyStore, MissingKeyReadsZeroAndIsCreated) {
    FakePlatform p;
    KeyStore keys(p);
    EXPECT_EQ(keys.read("openTimes"), "0");
    EXPECT_EQ(p.documents.at("openTimes"), "0");
}

TEST(KeyStore, NumbersUseGeneralNotation) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {{5, "5"}, {0.95, "0.95"}, {0, "0"}, {20190603, "20190603"},
                          {1.0 / 3, "0.33333333333333"}, {123456789012345.0, "1.2345678901234e+14"}, {-2.5, "-2.5"}};
    FakePlatform p;
    KeyStore keys(p);
    for (const auto& c : cases) {
        keys.write("k", c.value);
        EXPECT_EQ(keys.read("k"), c.text) << c.value;
    }
}

TEST(KeyStore, TextIsKeptWithoutTrimmingAndNonNumbersReadAsNoNumber) {
    FakePlatform p;
    KeyStore keys(p);
    keys.write("select0", " 統測\n");
    EXPECT_EQ(keys.read("select0"), " 統測\n");
    EXPECT_FALSE(keys.readNumber("select0").has_value());
    keys.write("n", "0.95");
    EXPECT_DOUBLE_EQ(*keys.readNumber("n"), 0.95);
}

TEST(KeyStore, FailedWriteKeepsTheOldValue) {
    FakePlatform p;
    KeyStore keys(p);
    keys.write("k", "1");
    p.failWrites = true;
    keys.write("k", "2");
    EXPECT_EQ(keys.read("k"), "1");
}

TEST(JsonStore, LoadsNothingForMissingBrokenOrNull) {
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
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(rgb->as_array()[i].as_double(), colour[i]);
}

TEST(JsonStore, TrailingCommasAreAccepted) {
    auto v = parseJson("[1, 2, 3,]");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->as_array().size(), 3u);
}

TEST(JsonStore, ListsWithGapsReadAsPositionPairs) {
    auto fromArray = listEntries(*parseJson("[1, null, 3]"));
    auto fromObject = listEntries(*parseJson(R"({"1": 1, "3": 3, "x": 9})"));
    std::map<int, json::value> want{{1, 1}, {3, 3}};
    EXPECT_EQ(fromArray, want);
    EXPECT_EQ(fromObject, want);
}
