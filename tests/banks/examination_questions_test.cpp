/*
 * Checks how a chosen exam and category become papers, one per year, and how app.g.ccc ends up
 * holding a matching entry for each paper. Harness::choose() puts the selection into the app's
 * shared state and calls examinationQuestions(), while the PaperSplit tests run the splitting and
 * fill-down helpers directly on small hand-made records. The expected ids, years and passages are
 * tied to the fixture banks, so a changed fixture record can change results here. The last test
 * takes the same path over the shipped resources, once for each row of the category table.
 */
#include <gtest/gtest.h>

#include "fake_platform.h"
#include "lib/inputData/catalogue.h"
#include "lib/inputData/examination_questions.h"

namespace {

using namespace app;
using testsupport::FakePlatform;

const std::filesystem::path kFixtures = VORNIC_BANK_FIXTURES;

// A field for which textField yields nothing reads as "<missing>", so an expectation can tell an
// absent key from one that holds "".
std::string text(const json::value& record, std::string_view key) {
    auto t = textField(record.as_object(), key);
    return t ? *t : "<missing>";
}

// Absent fields keep their place in the result, so comparing it also checks how many records there
// are and in which order.
std::vector<std::string> texts(const json::array& records, std::string_view key) {
    std::vector<std::string> out;
    for (const auto& r : records) out.push_back(text(r, key));
    return out;
}

std::vector<std::string> codes(const PaperTable& papers) {
    std::vector<std::string> out;
    for (const auto& p : papers) out.push_back(p.code);
    return out;
}

// The years are given in the expected order of the papers: yearCodes("105040_1401", {110, 109})
// gives "105040_1401_110", then "105040_1401_109".
std::vector<std::string> yearCodes(const std::string& prefix, std::initializer_list<int> years) {
    std::vector<std::string> out;
    for (int y : years) out.push_back(prefix + "_" + std::to_string(y));
    return out;
}

// The stage is built on the platform and the app on the stage. Members are constructed in the
// order of their declaration, so platform, stage, app must stay in that order, whatever the
// initializer list says.
struct Harness {
    explicit Harness(LaunchOptions options = {}, std::filesystem::path resources = kFixtures)
        : platform(std::move(resources)), stage(platform), app(stage, std::move(options)) {}

    // Sets up the selection by hand and then asks for the papers. The returned table belongs to
    // the caller; the entries are left in app.g.ccc.
    PaperTable choose(const std::string& exam, const std::string& category) {
        app.g.select0 = exam;
        app.g.select1 = category;
        app.g.bookList = categoriesOf(categoryTable(), exam);
        // Stays 0 when the exam has no such category.
        app.g.select11 = 0;
        for (size_t i = 0; i < app.g.bookList.size(); ++i) {
            // The position counts from 1 within the exam's own rows: a match at index 2 gives
            // select11 = 3. There is no break, so of two rows with the same C the later one
            // counts.
            if (app.g.bookList[i].C == category) app.g.select11 = static_cast<int>(i) + 1;
        }
        return examinationQuestions(app);
    }

    FakePlatform platform;
    engine::Stage stage;
    App app;
};

TEST(ExaminationQuestions, SplitsTheCategoryIntoPapersByYearWithTheirEntries) {
    Harness h;
    PaperTable papers = h.choose("學測", "詞彙題");
    EXPECT_EQ(codes(papers), yearCodes("107040_1201", {110, 109, 108, 107, 106, 105}));
    // Only Type 1 of the main bank, in bank order.
    EXPECT_EQ(texts(papers[0].records, "N"), (std::vector<std::string>{"e1_110_1", "e1_110_2"}));

    // Has to be an ASSERT, because the indexes 0 and 5 below would run past the end of a shorter
    // list.
    ASSERT_EQ(h.app.g.ccc.size(), 6u);
    const PaperEntry& first = h.app.g.ccc[0];
    // A and Title place their space differently, before 年 in one and after it in the other, and
    // both are compared exactly, trailing space included.
    EXPECT_EQ(first.A, "110 年考古題");
    EXPECT_EQ(first.Title, "110年 ");
    EXPECT_EQ(first.P, "107040_1201_110");
    EXPECT_EQ(first.B, "學測");
    EXPECT_EQ(first.C, "詞彙題");
    EXPECT_EQ(h.app.g.ccc[5].P, "107040_1201_105");
}

// The bank has six years, 110 down to 105. With the range on and no stored number the default of 5
// leaves 110 to 106; a stored "0" counts as 5 too, and 10 is more than there are, so all six stay.
TEST(ExaminationQuestions, YearRangeKeepsTheFirstYearsInBankOrder) {
    struct Case {
        const char* range;
        std::optional<std::string> storedNum;
        size_t papers;
        const char* numAfter;
    } cases[] = {
        {"0", std::nullopt, 6, "5"},  // off: every year, and the default is still written
        {"1", std::nullopt, 5, "5"},
        {"1", "0", 5, "5"},
        {"1", "3", 3, "3"},
        {"1", "10", 6, "10"},
    };
    for (const auto& c : cases) {
        Harness h;
        // Stored after the app has been built, so the settings must be read during the call and
        // not at start-up.
        h.platform.documents["setting_selectRange"] = c.range;
        if (c.storedNum) h.platform.documents["setting_selectRangeNum"] = *c.storedNum;
        PaperTable papers = h.choose("學測", "詞彙題");
        SCOPED_TRACE(std::string("range ") + c.range + " num " + c.storedNum.value_or("none"));
        EXPECT_EQ(papers.size(), c.papers);
        EXPECT_EQ(h.app.g.ccc.size(), c.papers);
        // The number is written back in each case: a missing one or "0" becomes "5", while "3" and
        // "10" stay as they were.
        EXPECT_EQ(h.platform.documents["setting_selectRangeNum"], c.numAfter);
        if (c.papers == 5) {
            // Five papers end at 106, which shows that the cut takes 105 from the end of the bank
            // order.
            EXPECT_EQ(papers.back().code, "107040_1201_106");
        }
    }
}

TEST(ExaminationQuestions, EveryRecordOfAPassageCarriesThePassage) {
    Harness h;
    PaperTable papers = h.choose("學測", "綜合測驗(克漏字)");
    // Stops the test before papers[0] and papers[1] are read from a table that is too short.
    ASSERT_EQ(codes(papers), yearCodes("106040_1401", {110, 109}));
    // Stored on the first record only, with "", a missing QQ and "null" after it; the
    // 詞彙題 records between them in the bank do not break the group.
    EXPECT_EQ(texts(papers[0].records, "QQ"), std::vector<std::string>(4, "Cloze 110 *1. *2. *3."));
    EXPECT_EQ(texts(papers[1].records, "QQ"), std::vector<std::string>(2, "Cloze 109"));
}

// The whole title is compared, so "高考 - 詞彙題" gets the fill-down although it ends in the exempt
// title. Under an exempt title a record without a passage keeps its "" or goes without the key,
// which shows as "<missing>".
TEST(ExaminationQuestions, OnlyTheExactTitlesVocabularyAndDialogueSkipThePassageFillDown) {
    struct Case {
        const char* exam;
        const char* category;
        std::vector<std::string> passages;
    } cases[] = {
        {"統測", "詞彙題", {"Own note", ""}},
        {"統測", "對話題", {"Dialogue", "<missing>"}},
        // Not exactly "詞彙題": "" stays "" until a record before has a passage.
        {"高普考", "高考 - 詞彙題", {"", "", "Shared note", "Shared note"}},
    };
    for (const auto& c : cases) {
        Harness h;
        PaperTable papers = h.choose(c.exam, c.category);
        SCOPED_TRACE(c.category);
        ASSERT_EQ(papers.size(), 1u);
        EXPECT_EQ(texts(papers[0].records, "QQ"), c.passages);
    }
}

// Each letter comes from the nearest record above that has a value, not from the first of the
// group. In D the second record has "own word", so the third gets that and not "wordD". K is given
// nowhere and so stays absent.
TEST(ExaminationQuestions, GapFillRecordsShareTheWordListAndKeepTheirOwnLetters) {
    Harness h;
    PaperTable papers = h.choose("學測", "文意選填");
    ASSERT_EQ(codes(papers), yearCodes("105040_1401", {110, 109}));
    const json::array& y110 = papers[0].records;
    EXPECT_EQ(texts(y110, "A"), (std::vector<std::string>{"wordA", "wordA", "wordA"}));
    EXPECT_EQ(texts(y110, "B"), (std::vector<std::string>{"wordB", "wordB", "wordB"}));  // "null" filled
    EXPECT_EQ(texts(y110, "D"), (std::vector<std::string>{"wordD", "own word", "own word"}));
    EXPECT_EQ(texts(y110, "J"), (std::vector<std::string>(3, "wordJ")));
    EXPECT_EQ(texts(y110, "K"), (std::vector<std::string>(3, "<missing>")));
    EXPECT_EQ(texts(y110, "QQ"), (std::vector<std::string>(3, "Fill 110 *1. ... *3.")));
    // The 109 paper shows its own list and nothing of the "wordA" from the paper before it.
    EXPECT_EQ(texts(papers[1].records, "A"), (std::vector<std::string>{"oldA", "oldA"}));
}

// Both rules look at the title alone, without exam or records. In this table the options come down
// only for 文意選填 and 篇章結構, and both of these fill passages down as well.
TEST(ExaminationQuestions, FillDownsApplyByCategoryTitle) {
    struct Case {
        const char* category;
        bool passages, options;
    } cases[] = {
        {"詞彙題", false, false},         {"對話題", false, false},        {"綜合測驗(克漏字)", true, false},
        {"文意選填", true, true},         {"篇章結構", true, true},        {"閱讀測驗", true, false},
        {"高考 - 詞彙題", true, false},   {"題組", true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fillsDownPassages(c.category), c.passages) << c.category;
        EXPECT_EQ(fillsDownOptions(c.category), c.options) << c.category;
    }
}

// Papers are split on ZZ, so a record that carries its year in Z needs it moved there first. The
// 109 paper has a single record, which shows that a year needs no second record to open a paper.
TEST(ExaminationQuestions, YearsInZBecomeZZAndASingleRecordYearIsAPaper) {
    Harness h;
    PaperTable papers = h.choose("國中教育會考", "詞彙題");
    ASSERT_EQ(codes(papers), yearCodes("107040_1201", {110, 109, 108}));
    EXPECT_EQ(papers[0].records.size(), 3u);
    EXPECT_EQ(texts(papers[1].records, "Q"), std::vector<std::string>{"c109 single"});
    ASSERT_EQ(papers[2].records.size(), 2u);
    // A record carrying both keeps its ZZ.
    EXPECT_EQ(numberField(papers[2].records[0].as_object(), "ZZ"), 108);
    EXPECT_EQ(numberField(papers[0].records[0].as_object(), "ZZ"), 110);
}

// The id joins the bank's prefix, the year and the record's place counted from 1, so the second
// record of year 100 gets "e8_1_100_2". Eleven years, 110 down to 100, put that paper at index 10.
TEST(ExaminationQuestions, YearlyBanksAreWalkedNewestFirstWithIdsMadeAtLoad) {
    Harness h;
    PaperTable papers = h.choose("導遊領隊", "導遊人員 - 詞彙題");
    EXPECT_EQ(codes(papers), yearCodes("107040_1201", {110, 109, 108, 107, 106, 105, 104, 103, 102, 101, 100}));
    ASSERT_EQ(papers[0].records.size(), 2u);
    const json::object& first = papers[0].records[0].as_object();
    EXPECT_EQ(text(first, "N"), "e8_1_110_1");
    EXPECT_EQ(text(first, "Q"), "guide 110 first _");
    EXPECT_EQ(numberField(first, "ZZ"), 110);
    EXPECT_EQ(text(papers[0].records[1], "N"), "e8_1_110_2");
    EXPECT_EQ(text(papers[10].records[1], "N"), "e8_1_100_2");
    EXPECT_EQ(h.app.g.ccc[10].A, "100 年考古題");
}

// The returned table must be a copy of the loaded bank. If it shared records with it, the edits
// below would show up in the second call.
TEST(ExaminationQuestions, CallersChangesDoNotReachTheNextCall) {
    Harness h;
    PaperTable first = h.choose("學測", "綜合測驗(克漏字)");
    json::object& r = first[0].records[1].as_object();
    r["QQ"] = "changed";
    r.erase("Q");
    // Destroys the record that r refers to, so r must not be used after this.
    first[0].records.clear();
    h.app.g.ccc.clear();

    PaperTable again = h.choose("學測", "綜合測驗(克漏字)");
    ASSERT_EQ(again[0].records.size(), 4u);
    EXPECT_EQ(text(again[0].records[1], "QQ"), "Cloze 110 *1. *2. *3.");
    EXPECT_EQ(text(again[0].records[1], "Q"), "2");
    EXPECT_EQ(h.app.g.ccc.size(), 2u);
    // The fill-down of one call does not leak into a category that reads the same bank.
    PaperTable vocab = h.choose("學測", "詞彙題");
    // Reads "" because 詞彙題 gets no passage fill-down and the passages filled in for the other
    // category stayed in that call's copy.
    EXPECT_EQ(text(vocab[0].records[1], "QQ"), "");
}

// The three calls share one Harness. A bank that was read and reported again on each call would
// leave three log lines, where the counts after the loop allow one.
TEST(ExaminationQuestions, BrokenBanksAreLoggedOnceAndTheRestStillServes) {
    Harness h;
    for (int call = 0; call < 3; ++call) {
        PaperTable papers = h.choose("導遊領隊", "領隊人員 - 詞彙題");
        // 101 is missing and 104 does not decode; 103 keeps its one usable record.
        EXPECT_EQ(codes(papers), yearCodes("107040_1201", {110, 109, 108, 107, 106, 105, 103, 102, 100}));
        // Looked up by code, since the two years left out shift the indexes of the papers after
        // them.
        const json::array* y103 = findPaper(papers, "107040_1201_103");
        ASSERT_NE(y103, nullptr);
        ASSERT_EQ(y103->size(), 1u);
        const json::object& r = (*y103)[0].as_object();
        EXPECT_EQ(text(r, "N"), "e9_1_103_2");  // numbered by its place in the file
        EXPECT_EQ(text(r, "Q"), "7");
        // A field that cannot be used is left out of the record, while the record itself and its B
        // stay.
        EXPECT_FALSE(r.contains("A"));
        EXPECT_EQ(text(r, "B"), "b");
    }
    for (const char* file : {"leader-101.json", "leader-103.json", "leader-104.json"}) {
        EXPECT_EQ(h.platform.linesContaining(file), 1u) << file;
    }
    EXPECT_EQ(h.platform.linesContaining("leader-100.json"), 0u);
}

// Covers no exam chosen, a category the exam does not have, and an exam the table does not know.
TEST(ExaminationQuestions, NoCategoryYieldsNoPapers) {
    struct Case {
        std::optional<std::string> exam;
        std::string category;
    } cases[] = {{std::nullopt, "詞彙題"}, {"學測", "對話題"}, {"托福", "詞彙題"}};
    for (const auto& c : cases) {
        Harness h;
        // A leftover entry, so that the empty list afterwards proves it was cleared and not merely
        // never filled.
        h.app.g.ccc.push_back({});
        h.app.g.select0 = c.exam;
        h.app.g.select1 = c.category;
        // With the full table and position 1 set, an empty result cannot be put down to an empty
        // list or a zero position.
        h.app.g.bookList = categoryTable();
        h.app.g.select11 = 1;
        EXPECT_TRUE(examinationQuestions(h.app).empty()) << c.category;
        EXPECT_TRUE(h.app.g.ccc.empty());
    }
}

TEST(ExaminationQuestions, ABanksFolderGivenAtLaunchReplacesTheShippedBanks) {
    // The resources path is empty here, so the six papers can come only from the folder given in
    // the options.
    Harness h(LaunchOptions{"", (kFixtures / "banks").string()}, {});
    EXPECT_EQ(h.choose("學測", "詞彙題").size(), 6u);

    // This one does have the fixtures as its resources, yet it yields nothing: a folder that is
    // missing is reported, not replaced by the shipped banks.
    Harness empty(LaunchOptions{"", (kFixtures / "no-such-folder").string()});
    EXPECT_TRUE(empty.choose("學測", "詞彙題").empty());
    EXPECT_EQ(empty.platform.linesContaining("gsat.json is missing"), 1u);
}

// The second record has no R of its own. Copying the "B" from above would give it another
// question's answer, so R and Q stay absent and the empty N stays empty, while A, O and S come
// down.
TEST(PaperSplit, OptionFillDownLeavesIdQuestionAndKeyAlone) {
    json::array records = {{{"N", "a"}, {"Q", "1"}, {"R", "B"}, {"A", "x"}, {"O", "o"}, {"S", "s"}},
                           {{"N", ""}, {"RR", "self-assessed"}}};
    fillDownOptions(records);
    EXPECT_EQ(text(records[1], "A"), "x");
    EXPECT_EQ(text(records[1], "O"), "o");
    EXPECT_EQ(text(records[1], "S"), "s");
    EXPECT_EQ(text(records[1], "N"), "");
    EXPECT_EQ(text(records[1], "Q"), "<missing>");
    EXPECT_EQ(text(records[1], "R"), "<missing>");
}

// Papers are ordered by the first appearance of their year, so the second 110 joins "a" and makes
// "a", "c" rather than a third paper. The record without a year lands in no paper and gets no
// entry.
TEST(PaperSplit, AYearThatComesBackJoinsItsEarlierPaper) {
    json::array records = {{{"ZZ", 110}, {"N", "a"}}, {{"ZZ", 109}, {"N", "b"}}, {{"ZZ", 110}, {"N", "c"}},
                           {{"N", "no year"}}};
    Papers p = splitIntoPapers(std::move(records), "X", "學測", "詞彙題");
    ASSERT_EQ(codes(p.table), (std::vector<std::string>{"X_110", "X_109"}));
    EXPECT_EQ(texts(p.table[0].records, "N"), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(p.entries.size(), 2u);
}

// Unlike the split, this counts a year that comes back as a new one. The records form the runs 110
// 110, 109, 110 110, so 2 keeps three records, 3 keeps all five, and 9 is no more than that.
TEST(PaperSplit, KeepFirstYearsCountsRunsOfEqualYears) {
    struct Case {
        double years;
        size_t kept;
    } cases[] = {{0, 0}, {1, 2}, {2, 3}, {3, 5}, {9, 5}};
    for (const auto& c : cases) {
        json::array records = {{{"ZZ", 110}}, {{"ZZ", 110}}, {{"ZZ", 109}}, {{"ZZ", 110}}, {{"ZZ", 110}}};
        keepFirstYears(records, c.years);
        EXPECT_EQ(records.size(), c.kept) << c.years;
    }
}

}  // namespace

namespace {

TEST(ShippedBanks, EveryCategoryOfEveryExamTypeYieldsPapers) {
    for (const auto& row : app::categoryTable()) {
        // A new Harness for each row keeps the log lines of one category out of the check of the
        // next.
        Harness h({}, VORNIC_SHIPPED_RESOURCES);
        app::PaperTable papers = h.choose(row.B, row.C);
        EXPECT_FALSE(papers.empty()) << row.B << " " << row.C;
        for (const auto& p : papers) EXPECT_FALSE(p.records.empty()) << p.code;
        // The streamed front() is evaluated only when the expectation fails, which means the list
        // has at least one line; on an empty list it would be undefined.
        EXPECT_TRUE(h.platform.logLines.empty()) << h.platform.logLines.front();
    }
}

}  // namespace
