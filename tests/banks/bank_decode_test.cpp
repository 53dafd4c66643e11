/*
 * Checks how the text of a question bank becomes records: which fields and records survive, which
 * year and id they get, and how losses are counted. Most tests pass a short JSON text with a bank
 * description to decodeBank and look at the records and counters, and bankLossReport turns the
 * counters into a message. The last test checks the tables that say which banks exist and which
 * one serves a category.
 */
#include <gtest/gtest.h>

#include "lib/inputData/catalogue.h"
#include "lib/inputData/question_banks.h"

namespace {

using namespace app;

// Records of this bank bring their own id and year.
const BankFile kMain{"gsat.json"};
// Here the year 105 and the id prefix come from the description, not from the records.
const BankFile kYearly{"guide-105.json", 105, "e8_1"};

TEST(BankDecode, WrongTypedFieldsCountAsMissing) {
    // The comma after the last record is deliberate: such a list must still decode.
    DecodedBank b = decodeBank(kMain, R"([{"N":"e1_1","ZZ":110.0,"Type":2.5,"Q":7,"A":true,"B":" b ","C":null,
        "R":["A"],"SE":"3","Extra":{"kept":1}},])");
    ASSERT_TRUE(b.decoded);
    ASSERT_EQ(b.records.size(), 1u);
    const json::object& r = b.records[0].as_object();
    EXPECT_EQ(r.at("ZZ"), json::value(110));  // whole number held as one
    EXPECT_FALSE(r.contains("Type"));
    EXPECT_EQ(r.at("Q"), json::value("7"));  // a number in a text field is its text
    EXPECT_FALSE(r.contains("A"));
    EXPECT_EQ(r.at("B"), json::value(" b "));
    EXPECT_FALSE(r.contains("C"));
    EXPECT_FALSE(r.contains("R"));
    EXPECT_EQ(r.at("SE"), json::value("3"));  // the paper list converts it
    EXPECT_TRUE(r.contains("Extra"));
    EXPECT_EQ(b.wrongFields, 3);  // Type, A, R; a null is just missing
    EXPECT_EQ(b.droppedRecords, 0);
}

// Four of the five entries go: a number, a text, a record without a year and one whose year is a
// text. The last of these also counts as a field of the wrong type, so one record can appear in
// both numbers of the report.
TEST(BankDecode, RecordsThatAreNotObjectsOrHaveNoYearAreDropped) {
    DecodedBank b = decodeBank(kMain, R"([1, "x", {"Q":"no year"}, {"ZZ":"110","Q":"year as text"}, {"ZZ":109,"Q":"kept"}])");
    ASSERT_EQ(b.records.size(), 1u);
    EXPECT_EQ(b.records[0].as_object().at("ZZ"), json::value(109));
    // The place in the file, counted from 1 and including dropped entries, is kept so that a
    // finding can name the right record.
    EXPECT_EQ(b.positions, std::vector<size_t>{5});
    EXPECT_EQ(b.droppedRecords, 4);
    EXPECT_EQ(bankLossReport("gsat.json", b), "Question bank gsat.json: records dropped: 4, fields of the wrong type ignored: 1");
}

// Z stands in for a missing ZZ in cap.json only. When both are present ZZ wins, and Z itself stays
// in the record unchanged.
TEST(BankDecode, ZIsTheYearOnlyInTheBankThatKeepsItsYearsThere) {
    struct Case {
        const char* bank;
        const char* records;
        std::optional<int> year;  // the ZZ of the one record, or nothing when it is dropped
    } cases[] = {
        {"cap.json", R"([{"Z":109,"Q":"a"}])", 109},
        {"cap.json", R"([{"Z":109,"ZZ":108,"Q":"a"}])", 108},
        {"gsat.json", R"([{"Z":109,"Q":"a"}])", std::nullopt},
        {"civil.json", R"([{"Z":109,"Q":"a"}])", std::nullopt},
        {"civil.json", R"([{"Z":109,"ZZ":108,"Q":"a"}])", 108},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.bank) + " " + c.records);
        // Taken from the real table of banks, since the description decides whether Z may serve as
        // the year.
        const BankFile* file = findBankFile(c.bank);
        ASSERT_NE(file, nullptr);
        DecodedBank b = decodeBank(*file, std::string(c.records));
        if (!c.year) {
            EXPECT_TRUE(b.records.empty());
            continue;
        }
        ASSERT_EQ(b.records.size(), 1u);
        EXPECT_EQ(b.records[0].as_object().at("ZZ"), json::value(*c.year));
        EXPECT_EQ(b.records[0].as_object().at("Z"), json::value(109));
    }
}

// The id is prefix, year and place. The null in second place is dropped but still counts, so the
// third entry stays "e8_1_105_3" and ids do not shift when an entry is bad. An id or year given in
// the record is overwritten.
TEST(BankDecode, YearlyBanksGetTheirYearAndIdsByPlaceInTheFile) {
    DecodedBank b = decodeBank(kYearly, R"([{"Q":"a","N":"given","ZZ":1}, null, {"Q":"c"}])");
    ASSERT_EQ(b.records.size(), 2u);
    EXPECT_EQ(b.records[0].as_object().at("N"), json::value("e8_1_105_1"));
    EXPECT_EQ(b.records[0].as_object().at("ZZ"), json::value(105));
    EXPECT_EQ(b.records[1].as_object().at("N"), json::value("e8_1_105_3"));
}

// An empty list decodes without loss, so it gives no report. Broken JSON and JSON that is not a
// list share one message, while a missing file has its own.
TEST(BankDecode, AWholeBankThatCannotBeUsedIsReported) {
    struct Case {
        std::optional<std::string> text;
        std::optional<std::string> report;
    } cases[] = {
        {std::nullopt, "Question bank gsat.json is missing"},
        {"[{", "Question bank gsat.json does not decode as a list of questions"},
        {R"({"N":"e1"})", "Question bank gsat.json does not decode as a list of questions"},
        {"[]", std::nullopt},
        {R"([{"ZZ":110,"Q":"fine"}])", std::nullopt},
    };
    for (const auto& c : cases) {
        DecodedBank b = decodeBank(kMain, c.text);
        EXPECT_EQ(bankLossReport("gsat.json", b), c.report) << c.text.value_or("<missing>");
    }
}

// These counts must change together with the tables. A yearly category has one file for each of
// its years, listed newest first, here from 110 down to 100.
TEST(BankFiles, ThirtyOneBanksAndEveryCategoryHasASource) {
    EXPECT_EQ(bankFiles().size(), 31u);
    for (const auto& row : categoryTable()) EXPECT_TRUE(categorySource(row.B, row.C)) << row.B << " " << row.C;
    EXPECT_NE(findBankFile("leader-110.json"), nullptr);
    EXPECT_EQ(findBankFile("leader-111.json"), nullptr);
    EXPECT_EQ(bankCategories().size(), 25u);
    auto s = categorySource("指考", "閱讀測驗");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->file, "ast.json");
    EXPECT_EQ(s->type, 5);
    auto y = categorySource("導遊領隊", "領隊人員 - 詞彙題");
    ASSERT_TRUE(y);
    EXPECT_EQ(y->yearlyFiles().front(), "leader-110.json");
    EXPECT_EQ(y->yearlyFiles().back(), "leader-100.json");
}

}  // namespace
