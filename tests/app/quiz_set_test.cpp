/*
 * Checks how assembleQuizSet turns a pool of question records into the set that is played. The
 * request selects the mode, the star level and the kind of ordering; marks decide which records
 * belong, and downloaded updates replace texts. Most tests switch all randomness off and compare
 * the ids in order, so that filtering and sorting show exactly, while the shuffle tests use fixed
 * seeds and stay repeatable. The last test takes the text conversion on its own, from single
 * strings up to a whole record.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "lib/store/json_store.h"
#include "scenes/level1/quiz_set.h"
#include "scenes/level1/text_conversion.h"

namespace {

using namespace app;

// The defaults make a stand-alone question with one right answer. A passage text ties neighbouring
// records into a group, and a key of several letters such as "AB" makes a question with several
// answers.
json::object rec(std::string id, std::string passage = "", std::string key = "A") {
    return json::object{{"N", id}, {"Q", "Question " + id}, {"QQ", passage}, {"A", "a"}, {"B", "b"}, {"R", key}};
}

std::vector<std::string> ids(const json::array& set) {
    std::vector<std::string> out;
    for (const auto& r : set) out.push_back(std::string(r.at("N").as_string()));
    return out;
}

QuestionMarks marksFrom(const char* saveProgress, const char* pastExam, const char* notebook) {
    return readMarks(parseJson(saveProgress), parseJson(pastExam), parseJson(notebook));
}

const QuestionMarks kNoMarks;
const json::object kNoUpdates;

// With both randomRow and shuffle off, the ids come out in an order that can be written down in a
// test.
SetRequest inBankOrder(SetMode mode = SetMode::Ordinary, int level = 0) {
    return {.mode = mode, .starLevel = level, .randomRow = false, .shuffle = false, .seed = 1};
}

// Appended rather than "P" + std::to_string(i), which GCC 12 warns about wrongly when optimising.
std::string numbered(std::string prefix, int i) {
    prefix += std::to_string(i);
    return prefix;
}

// 200 records: passages of three records, with a stand-alone question after every group.
json::array twoHundred() {
    json::array pool;
    // Each round adds a group of three and one single question, so 50 rounds give exactly 200
    // records and the last group is complete. A short group in a set therefore comes from the cut
    // at the set size, not from the pool.
    for (int i = 0; pool.size() < 200; ++i) {
        std::string passage = numbered("P", i);
        for (int k = 0; k < 3 && pool.size() < 200; ++k) pool.push_back(rec(numbered(passage + "-", k), passage));
        if (pool.size() < 200) pool.push_back(rec(numbered("S", i)));
    }
    return pool;
}

TEST(QuizSet, TheRandomRowTakesEightyInWholePassageGroupsButTheLast) {
    for (std::uint32_t seed : {1u, 7u, 1766400000u}) {
        json::array set = assembleQuizSet(twoHundred(), {.randomRow = true, .shuffle = true, .seed = seed}, kNoMarks, kNoUpdates);
        ASSERT_EQ(set.size(), kRandomSetSize) << seed;
        // Each group's records are adjacent and in bank order; only the last group may be cut.
        auto groups = passageGroups(set);
        // A group is a half-open range of positions, begin included and end not, so end - begin is
        // its length.
        for (size_t g = 0; g < groups.size(); ++g) {
            auto [begin, end] = groups[g];
            std::string passage(set[begin].at("QQ").as_string());
            // A stand-alone question has no passage, so there is no group order to check.
            if (passage.empty()) continue;
            for (size_t k = begin; k < end; ++k) {
                // The number in the id is the record's place in its group in the bank. Comparing
                // it with k - begin catches both a reordered group and one whose first record is
                // missing.
                EXPECT_EQ(std::string(set[k].at("N").as_string()), passage + "-" + std::to_string(k - begin)) << seed;
            }
            // Groups of three and single questions in random order need not add up to the set size
            // exactly, so the last group is exempt from the length check.
            if (g + 1 < groups.size()) {
                EXPECT_EQ(end - begin, 3u) << seed << " " << passage;
            }
        }
        EXPECT_NE(ids(set), ids(assembleQuizSet(twoHundred(), inBankOrder(), kNoMarks, kNoUpdates))) << "not shuffled";
    }
}

TEST(QuizSet, TheSameSecondGivesTheSameOrder) {
    SetRequest r{.randomRow = false, .shuffle = true, .seed = 42};
    // Each call gets its own fresh pool, so equal ids can come only from the equal seed and not
    // from state left by the first call.
    EXPECT_EQ(ids(assembleQuizSet(twoHundred(), r, kNoMarks, kNoUpdates)),
              ids(assembleQuizSet(twoHundred(), r, kNoMarks, kNoUpdates)));
}

TEST(QuizSet, RandomOrderOffKeepsBankOrderOnAPaperRow) {
    json::array pool{rec("1", "X"), rec("2", "X"), rec("3"), rec("4", "Y")};
    EXPECT_EQ(ids(assembleQuizSet(pool, inBankOrder(), kNoMarks, kNoUpdates)), (std::vector<std::string>{"1", "2", "3", "4"}));
}

TEST(QuizSet, TheRandomRowShufflesAReviewSetEvenWithRandomOrderOff) {
    json::array pool;
    json::object hearts;
    for (int i = 0; i < 100; ++i) {
        pool.push_back(rec(std::to_string(i)));
        hearts[std::to_string(i)] = 1;
    }
    QuestionMarks marks = readMarks(std::nullopt, json::value(hearts), std::nullopt);
    // randomRow is set while shuffle is not, and the set still has to be shuffled. All 100 records
    // have a heart, so the mode removes none and the 80 come from the size limit alone.
    json::array set = assembleQuizSet(pool, {.mode = SetMode::Hearts, .randomRow = true, .shuffle = false, .seed = 3}, marks, kNoUpdates);
    EXPECT_EQ(set.size(), 80u);
    std::vector<std::string> firstEighty;
    for (int i = 0; i < 80; ++i) firstEighty.push_back(std::to_string(i));
    // Both lists have 80 ids, so a difference can only lie in which questions were taken or in
    // their order.
    EXPECT_NE(ids(set), firstEighty);
}

TEST(QuizSet, SeveralAnswerQuestionsGoLastInOrdinarySetsOnly) {
    json::array pool{rec("1", "", "AB"), rec("2"), rec("3", "", "CD"), rec("4")};
    // Within each part the bank order stays: 2 and 4 with one answer come first, then 1 and 3 with
    // several.
    EXPECT_EQ(ids(assembleQuizSet(pool, inBankOrder(), kNoMarks, kNoUpdates)), (std::vector<std::string>{"2", "4", "1", "3"}));
    QuestionMarks marks = marksFrom("{}", R"({"1":1,"2":1,"3":1,"4":1})", "{}");
    EXPECT_EQ(ids(assembleQuizSet(pool, inBankOrder(SetMode::Hearts), marks, kNoUpdates)),
              (std::vector<std::string>{"1", "2", "3", "4"}));
}

TEST(QuizSet, OrderedBySortPositionAndOutOfRangePositionsDropped) {
    json::array pool{rec("a"), rec("b"), rec("c"), rec("d"), rec("e"), rec("f")};
    pool[0].as_object()["SE"] = 2;
    pool[1].as_object()["SE"] = 70;   // no set takes it
    pool[2].as_object()["SE"] = "1";  // a numeric text is a number
    pool[3].as_object()["SE"] = 2.5;  // not whole
    pool[5].as_object()["SE"] = 2;
    // Without SE, e counts as position 0 and comes first. Then follow c with "1" and the two
    // records at 2, a before f as in the bank. The 70 of b and the 2.5 of d take their records out
    // of the set.
    EXPECT_EQ(ids(assembleQuizSet(pool, inBankOrder(), kNoMarks, kNoUpdates)), (std::vector<std::string>{"e", "c", "a", "f"}));

    struct Case {
        const char* json;
        std::optional<int> position;
    } cases[] = {{R"({})", 0}, {R"({"SE":null})", 0}, {R"({"SE":50})", 50}, {R"({"SE":51})", std::nullopt},
                 {R"({"SE":-1})", std::nullopt}, {R"({"SE":"x"})", std::nullopt}, {R"({"SE":[1]})", std::nullopt}};
    // Positions 0 to 50 are valid, both ends included. A missing SE and a null mean 0, while an
    // unusable value gives nullopt and not 0, because such a record is dropped instead of being
    // moved to the front.
    for (const auto& c : cases) EXPECT_EQ(sortPosition(parseJson(c.json)->as_object()), c.position) << c.json;
}

TEST(QuizSet, HiddenQuestionsAreOutOfOrdinaryAndStarSetsAndLastInHeartsAndNotes) {
    json::array pool{rec("h"), rec("1"), rec("2")};
    // The hidden question h also has a heart and stands first in the pool, so its last place in
    // the Hearts set comes from being hidden. Its marker is stored as a note, which is why Notes
    // finds it as well.
    QuestionMarks marks = marksFrom("{}", R"({"h":1,"1":1})", R"({"h":"（此題已隱藏）","2":"a note"})");
    struct Case {
        SetMode mode;
        std::vector<std::string> want;
    } cases[] = {
        {SetMode::Ordinary, {"1", "2"}},
        {SetMode::Stars, {"1", "2"}},
        {SetMode::Hearts, {"1", "h"}},
        {SetMode::Notes, {"2", "h"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ids(assembleQuizSet(pool, inBankOrder(c.mode), marks, kNoUpdates)), c.want) << static_cast<int>(c.mode);
    }
}

TEST(QuizSet, StarLevelsKeepQuestionsWithAtMostThatManyStars) {
    json::array pool{rec("none"), rec("one"), rec("two"), rec("three")};
    QuestionMarks marks = marksFrom(R"({"one":1,"two":2,"three":3})", "{}", "{}");
    // The level is an upper limit that is itself included: level 0 takes only questions without
    // stars, and level 2 leaves out just the one with three.
    EXPECT_EQ(ids(assembleQuizSet(pool, inBankOrder(SetMode::Stars, 0), marks, kNoUpdates)), (std::vector<std::string>{"none"}));
    EXPECT_EQ(ids(assembleQuizSet(pool, inBankOrder(SetMode::Stars, 1), marks, kNoUpdates)),
              (std::vector<std::string>{"none", "one"}));
    EXPECT_EQ(ids(assembleQuizSet(pool, inBankOrder(SetMode::Stars, 2), marks, kNoUpdates)),
              (std::vector<std::string>{"none", "one", "two"}));
    // The count for a level has to equal the size of the set that level gives, here none, one and
    // two.
    EXPECT_EQ(starLevelCount(referTo(pool), 2, marks), 3);
}

TEST(QuizSet, AnEmptySetComesBackEmpty) {
    json::array pool{rec("h")};
    // The only question is hidden and also has three stars, so neither mode has anything left to
    // take.
    QuestionMarks marks = marksFrom(R"({"h":3})", "{}", R"({"h":"（此題已隱藏）"})");
    EXPECT_TRUE(assembleQuizSet(pool, inBankOrder(), marks, kNoUpdates).empty());
    EXPECT_TRUE(assembleQuizSet(pool, inBankOrder(SetMode::Stars, 2), marks, kNoUpdates).empty());
}

TEST(QuizSet, TextsAreConvertedButDownloadedTextsKeptAsDownloaded) {
    json::array pool{rec("1"), rec("2")};
    pool[0].as_object()["Q"] = "x^2 + H&2O ";
    pool[1].as_object()["Q"] = "y^2";
    // Only the entry for "2" is an object; the text stored for "1" is passed over and that record
    // keeps its bank texts.
    json::object updates = parseJson(R"({"2":{"Q":"z^2 ","A":" new ","R":"B","Link":"ignored"},"1":"not an object"})")->as_object();
    json::array set = assembleQuizSet(pool, inBankOrder(), kNoMarks, updates);
    ASSERT_EQ(set.size(), 2u);
    EXPECT_EQ(set[0].at("Q").as_string(), "x² + H₂O");
    // The downloaded text keeps its ^2 and its trailing blank, while the bank text of the first
    // record has its markup converted and its blank removed.
    EXPECT_EQ(set[1].at("Q").as_string(), "z^2 ");
    EXPECT_EQ(set[1].at("A").as_string(), " new ");
    EXPECT_EQ(set[1].at("R").as_string(), "B");
    EXPECT_FALSE(set[1].as_object().contains("Link"));
}

// The fields an update replaces are texts: a number there is taken as its text, anything
// that is no text leaves the bank's field.
TEST(QuizSet, AnUpdatesNumbersAreTakenAsText) {
    struct Case {
        const char* update;
        const char* field;
        const char* shown;
    };
    // 18446744073709551615 is the largest unsigned 64-bit number and would lose digits on the way
    // through a double. 1e2 is read as a number and comes out as 100, not in the spelling of the
    // file.
    const Case cases[] = {
        {R"({"Q":7})", "Q", "7"},
        {R"({"A":2.5})", "A", "2.5"},
        {R"({"B":-3})", "B", "-3"},
        {R"({"QQ":18446744073709551615})", "QQ", "18446744073709551615"},
        {R"({"R":1e2})", "R", "100"},
        {R"({"Q":"8 "})", "Q", "8 "},
        {R"({"Q":true})", "Q", "bank"},
        {R"({"Q":null})", "Q", "bank"},
        {R"({"Q":["7"]})", "Q", "bank"},
        {R"({"Q":{"t":7}})", "Q", "bank"},
    };
    for (const auto& c : cases) {
        json::array pool{rec("1"), rec("2")};
        // Every field an update may replace starts as "bank", so a refused value shows up as that
        // word in whichever field the case names.
        for (const char* f : {"QQ", "Q", "A", "B", "R"}) pool[1].as_object()[f] = "bank";
        json::object updates{{"2", parseJson(c.update)->as_object()}};
        json::array set = assembleQuizSet(pool, inBankOrder(), kNoMarks, updates);
        ASSERT_EQ(set.size(), 2u) << c.update;
        const json::value& v = set[1].at(c.field);
        // The type is asserted first, because as_string on a value that is no string would fail
        // before the case could be reported.
        ASSERT_TRUE(v.is_string()) << c.update;
        EXPECT_EQ(v.as_string(), c.shown) << c.update;
    }
}

TEST(TextConversion, MarkupNumeralsAndWhitespace) {
    struct Case {
        const char* in;
        const char* out;
    } scripts[] = {
        {"a^2", "a²"}, {"^0^1^3^9", "⁰¹³⁹"}, {"&0&9", "₀₉"}, {"x^+y^-", "x⁺y⁻"}, {"&+&-", "₊₋"},
        {"a^b", "a^b"}, {"^", "^"}, {"AT&T", "AT&T"}, {"plain", "plain"},
    };
    // The marks ^ and & work only directly before a digit, a plus or a minus. Before anything
    // else, or at the end of the text, they stay as they are, so AT&T comes through unchanged.
    for (const auto& c : scripts) EXPECT_EQ(convertScripts(c.in), c.out) << c.in;
    EXPECT_EQ(convertNumerals("\xEE\x84\xA9 and \xEE\x84\xAD"), "(一) and (五)");
    // At most one blank goes from each end, so "two  " keeps one of its two. Tabs go wherever they
    // stand, which turns the third case into "tab", and a text of one blank becomes empty.
    Case trims[] = {
        {" alert ", "alert"}, {"two  ", "two "}, {"\tta\tb", "tab"}, {"line\n", "line"}, {" ", ""},
        {"a", "a"}, {"字 ", "字"}, {"", ""},
    };
    for (const auto& c : trims) EXPECT_EQ(trimForDisplay(c.in), c.out) << c.in;

    json::object r{{"QQ", " passage^2 "}, {"Q", " q "}, {"A", 5}, {"G", " g "}, {"B", ""}};
    // The record is changed in place. The number in A becomes a text like the other options, and
    // the empty B stays empty.
    convertRecordTexts(r);
    EXPECT_EQ(r.at("QQ").as_string(), " passage² ");  // the passage keeps its blanks
    EXPECT_EQ(r.at("Q").as_string(), "q");
    EXPECT_EQ(r.at("A").as_string(), "5");
    EXPECT_EQ(r.at("G").as_string(), " g ");  // options after F are left alone
    EXPECT_EQ(r.at("B").as_string(), "");
}

}  // namespace
