/*
 * Checks the rules that decide which stored progress values and table files are acceptable. Single
 * values go through keyRule and keyValue, and KeyStore applies the same ranges on reading; whole
 * tables go through tableRule and either checkTableFile or readTable. The two table paths differ
 * in strictness: a check refuses the whole file for one bad entry, while a read drops what it
 * can't use and keeps the rest. checkProgressFile covers both kinds by name, and a value in its
 * result means that the file is refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "fake_platform.h"
#include "lib/rewards/appearance_unlocks.h"
#include "lib/store/json_store.h"
#include "lib/store/key_store.h"
#include "lib/store/progress_schema.h"
#include "store_names.h"

using namespace app;
using namespace app::progress;
using testsupport::FakePlatform;

TEST(ProgressSchema, KeyValuesOfTheirKindAndRangeOnly) {
    struct Case {
        const char* key;
        const char* stored;
        bool fits;
    };
    // The pairs sit on both sides of a limit, such as 15 and 16 for starType. Some keys take whole
    // numbers only, so 2.5 fails there, while 99.5 fits openTimes. 9007199254740992 is 2^53, up to
    // which a double holds every whole number exactly.
    const Case cases[] = {
        {"starType", "0", true},
        {"starType", "15", true},
        {"starType", "16", false},
        {"starType", "1e44", false},
        {"starType", "-1", false},
        {"starType", "2.5", false},
        {"starType", "nan", false},
        {"autoSaveWrong", "1", true},
        {"autoSaveWrong", "0.5", false},
        {"autoSaveWrong", "2", false},
        {"page07_mode11", "0.95", true},
        {"page07_mode11", "1e44", false},
        {"quizLabelSize", "16.5", true},
        {"quizLabelSize", "1e300", false},
        {"setting_selectRangeNum", "0", true},
        {"setting_selectRangeNum", "7", true},
        {"setting_selectRangeNum", "11", false},
        {"selectDic", "5", true},
        {"selectDic", "6", false},
        {"sumAllNum", "9007199254740992", true},
        {"sumAllNum", "9007199254740993e10", false},
        {"sumAllNum", "-3", false},
        {"sumUsedTime", "123456.5", true},
        {"openTimes", "1e44", false},
        {"openTimes", "99.5", true},
        {"rewardStarNum", "abc", false},
    };
    for (const auto& c : cases) {
        const KeyRule* rule = keyRule(c.key);
        ASSERT_NE(rule, nullptr) << c.key;
        EXPECT_EQ(keyValue(*rule, c.stored).has_value(), c.fits) << c.key << " = " << c.stored;
        // The two functions answer in opposite senses: keyValue returns a value when the text
        // fits, checkProgressFile when it does not.
        EXPECT_EQ(checkProgressFile(c.key, c.stored).has_value(), !c.fits) << c.key << " = " << c.stored;
    }
    EXPECT_EQ(keyRule("select0"), nullptr);
    // A name without a rule is refused here and not passed through, although the text itself is an
    // ordinary selection.
    EXPECT_TRUE(checkProgressFile("select0", "學測"));
}

TEST(ProgressSchema, StarTypeRangeIsTheAppearanceScreensSets) {
    const KeyRule* rule = keyRule(keys::kStarType);
    ASSERT_NE(rule, nullptr);
    // The limit is inclusive and counting starts at 0, so a maximum of 15 means 16 icon sets.
    // Adding a set on the appearance screen without raising the limit fails here.
    EXPECT_EQ(rule->max + 1, appearanceListInfo(AppearanceList::StarIcons).items);
}

TEST(ProgressSchema, EveryReadOfAProgressKeyChecksItsRange) {
    FakePlatform p;
    KeyStore keys(p);
    keys.write(keys::kStarType, "1e44");
    EXPECT_EQ(keys.readNumber(keys::kStarType), std::nullopt);
    // The same unusable text gives nullopt from one reader and 0 from the other, so only
    // readNumber lets a caller tell a bad value from a stored 0.
    EXPECT_EQ(keys.readNumberOr0(keys::kStarType), 0);
    keys.write(keys::kStarType, "3");
    EXPECT_EQ(keys.readNumber(keys::kStarType), 3);
    // A key that is no progress name reads as a plain number.
    keys.write("lastDownloadTime", "1e12");
    EXPECT_EQ(keys.readNumber("lastDownloadTime"), 1e12);
}

TEST(ProgressSchema, TableFilesCheckedWhole) {
    struct Case {
        const char* name;
        std::string text;
        bool sound;
    };
    // Star entries have to be 1 to 3; a 0 is refused because a question without stars has no
    // entry. The later rows vary the file name: a line break, a leading dot, a slash or nothing
    // before _starCount.json makes the name unacceptable.
    const Case cases[] = {
        {"saveProgress.json", R"({"a":1,"b":3})", true},
        {"saveProgress.json", R"({"a":4})", false},
        {"saveProgress.json", R"({"a":1e44})", false},
        {"saveProgress.json", R"({"a":0})", false},
        {"saveProgress.json", R"({"a":"2"})", false},
        {"saveProgress.json", R"([1,2])", false},
        {"saveProgress.json", "{", false},
        {"pastExam.json", R"({"a":1})", true},
        {"pastExam.json", R"({"a":2})", false},
        {"notebook.json", R"({"a":"note"})", true},
        {"notebook.json", R"({"a":""})", false},
        {"notebook.json", R"({"a":5})", false},
        {"statistics.json", R"({"學測_詞彙題":[{"n":"105年 ","w":1,"r":2,"t":"2024-01-02 03:04"}]})", true},
        {"statistics.json", R"({"k":[{"n":"x","w":0,"r":0,"t":"2024-01-02 03:04"}]})", false},
        {"statistics.json", R"({"k":[{"n":"x","w":1e44,"r":0,"t":"2024-01-02 03:04"}]})", false},
        {"statistics.json", R"({"k":{}})", false},
        {"rgbs.json", "[0.1,0.2,1]", true},
        {"rgbs.json", "[0.1,0.2]", false},
        {"rgbs.json", "[0.1,0.2,1e44]", false},
        {"107040_1201_starCount.json", R"({"starCount":5,"allStarCount":30})", true},
        {"107040_1201_starCount.json", R"({"starCount":1e44})", false},
        {"\n_starCount.json", R"({})", false},
        {".hidden_starCount.json", R"({})", false},
        {"a/b_starCount.json", R"({})", false},
        {"_starCount.json", R"({})", false},
        {"other.json", R"({})", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(!checkProgressFile(c.name, c.text).has_value(), c.sound) << c.name << ": " << c.text;
    }
    json::object longId;
    // The key is one byte over the limit and its value 1 is a valid star count, so the value gives
    // no reason to refuse the file.
    longId[std::string(kMaxKeyBytes + 1, 'x')] = 1;
    EXPECT_TRUE(checkProgressFile(tables::kSaveProgress, json::serialize(longId)));
}

TEST(ProgressSchema, TablesCappedByEntriesAndBytes) {
    const TableRule* stars = tableRule(tables::kSaveProgress);
    ASSERT_NE(stars, nullptr);
    json::object big;
    // The loop runs up to and including maxEntries and so makes one entry too many.
    for (std::size_t i = 0; i <= stars->maxEntries; ++i) big[std::to_string(i)] = 1;
    std::string text = json::serialize(big);
    // The text has to stay below the byte limit; otherwise the refusal on the next line could come
    // from the size and not from the number of entries.
    ASSERT_LT(text.size(), stars->maxBytes);
    EXPECT_TRUE(checkTableFile(tables::kSaveProgress, text));
    // Read, a table never holds more than its cap.
    json::value read = readTable(*stars, json::value(big));
    // Reading cuts the table down to exactly the cap instead of giving it up.
    EXPECT_EQ(read.as_object().size(), stars->maxEntries);

    json::object hugeNote;
    // The text alone fills the byte limit, and the key, quotes and braces around it add 8 more
    // bytes.
    hugeNote["a"] = std::string(stars->maxBytes, 'x');
    std::string huge = json::serialize(hugeNote);
    EXPECT_TRUE(checkTableFile(tables::kSaveProgress, huge));
    for (const auto& rule : tableRules()) {
        EXPECT_GT(rule.maxEntries, 0u) << rule.name;
        // A table's own byte limit may not exceed the general limit for table files, or its
        // largest permitted file would be over the general one.
        EXPECT_LE(rule.maxBytes, kMaxTableFileBytes) << rule.name;
    }
}

TEST(ProgressSchema, ReadingKeepsWhatReadersTakeAndDropsWrongTypes) {
    const TableRule* stars = tableRule(tables::kSaveProgress);
    // The entry with an empty key goes too, although its value 1 would be valid.
    auto v = parseJson(R"({"a":2,"b":7,"c":"x","d":[1],"":1})");
    json::value read = readTable(*stars, *v);
    // A stored 7 is read as the stars' reader always has (three); a text or a list is none.
    EXPECT_EQ(read, *parseJson(R"({"a":2,"b":7})"));
    // A value of the wrong outer type becomes an empty one of the right type, so callers can use
    // as_object or as_array without asking first.
    EXPECT_EQ(readTable(*stars, json::array{1, 2}), json::object());
    // A colour is kept or dropped as a whole: one component outside the range empties the list,
    // since the remaining ones would no longer make a colour.
    EXPECT_EQ(readTable(*tableRule(tables::kThemeColour), *parseJson("[1,2,3]")), json::array());
    EXPECT_EQ(readTable(*tableRule(tables::kThemeColour), *parseJson("[1,0.5,0]")), *parseJson("[1,0.5,0]"));
}
