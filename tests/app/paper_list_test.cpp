/*
 * Checks how the paper list is computed from plain JSON, without a scene or a platform. A table of
 * records per year is joined with its entries and the player's marks; listPapers drops records and
 * years, then adds up stars, hearts and notes per row and for the whole list. The remaining tests
 * cover the small readers around it: the remembered row, the continue bar, the statistics icon and
 * the subject line before a passage. Much of the input is stored JSON of the wrong shape, which
 * has to read as nothing instead of as a wrong figure.
 */
#include <gtest/gtest.h>

#include "lib/store/json_store.h"
#include "scenes/level1/paper_list.h"

namespace {

using namespace app;

json::object rec(std::string id, std::string question = "q") {
    return json::object{{"N", id}, {"Q", question}, {"QQ", ""}, {"A", "a"}, {"R", "A"}};
}

// The third field, such as "C_110", is the key that joins an entry to its records in the
// PaperTable, so the tables below have to use the same spelling.
PaperEntry entry(int year) {
    std::string y = std::to_string(year);
    return {y + " 年考古題", y + "年 ", "C_" + y, "詞彙題", "學測"};
}

std::vector<std::string> idsOf(std::span<const RecordRef> records) {
    std::vector<std::string> out;
    for (const auto& r : records) out.push_back(std::string(r->at("N").as_string()));
    return out;
}

// Year 110 keeps two of its three records, since b opens with 承上題. Year 109 has a single record
// and is not listed at all. Year 108 is listed because the two-record minimum counts records
// before the exclusions, although both of its records then drop out.
TEST(PaperList, AYearNeedsTwoRecordsAndTheExclusionsLeaveRecordsOut) {
    PaperTable table;
    table.push_back({"C_110", json::array{rec("a"), rec("b", "承上題 next"), rec("c")}});
    table.push_back({"C_109", json::array{rec("lonely")}});
    // This record has a passage but no Q field, which is one reason for exclusion; the "#" in the
    // R field of the other is a second.
    json::object noQuestion{{"N", "d"}, {"QQ", "p"}};
    json::object dropped = rec("e");
    dropped["R"] = "#";
    table.push_back({"C_108", json::array{noQuestion, dropped}});  // listed, but nothing left in it
    PaperList list = listPapers(std::move(table), {entry(110), entry(109), entry(108)}, {});
    ASSERT_EQ(list.papers.size(), 2u);
    EXPECT_EQ(list.papers[0].entry.P, "C_110");
    EXPECT_EQ(idsOf(list.papers[0].records), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(list.papers[1].entry.P, "C_108");
    EXPECT_TRUE(list.papers[1].records.empty());
    EXPECT_EQ(list.papers[1].figures.maxStars, 0);
    EXPECT_EQ(starPercent(list.papers[1].figures), 0);  // nothing to earn reads as not started
    // Only a and c count, 2 * 3 = 6. Neither the excluded records nor the unlisted year add to the
    // total.
    EXPECT_EQ(list.all.maxStars, 6);
}

// With a passage, an empty line separates it from the subject. An empty QQ and a missing one give
// the same result, the subject with a single line break, so the field exists afterwards in all
// three cases.
TEST(PaperList, TheSubjectGoesBeforeThePassage) {
    json::object withPassage{{"科目", "英文"}, {"QQ", "The text"}};
    json::object without{{"科目", "英文"}, {"QQ", ""}};
    json::object missing{{"科目", "英文"}};
    putSubjectBeforePassage(withPassage);
    putSubjectBeforePassage(without);
    putSubjectBeforePassage(missing);
    EXPECT_EQ(withPassage.at("QQ").as_string(), "科目:英文\n\nThe text");
    EXPECT_EQ(without.at("QQ").as_string(), "科目:英文\n");
    EXPECT_EQ(missing.at("QQ").as_string(), "科目:英文\n");
}

TEST(PaperList, RowFiguresAndTheCompletionFile) {
    PaperTable table;
    table.push_back({"C_110", json::array{rec("a"), rec("b"), rec("c")}});
    table.push_back({"C_109", json::array{rec("d"), rec("e")}});
    // The id "zz" matches no record and must not reach any sum, and the 0 stored for e is no
    // heart.
    QuestionMarks marks = readMarks(parseJson(R"({"a":3,"b":1,"d":2,"zz":3})"), parseJson(R"({"a":1,"d":1,"e":0})"),
                                    parseJson(R"({"b":"note","c":"（此題已隱藏）"})"));
    PaperList list = listPapers(std::move(table), {entry(110), entry(109)}, marks);
    const RowFigures& f110 = list.papers[0].figures;
    EXPECT_EQ(f110.hearts, 1);
    EXPECT_EQ(f110.notes, 2);  // a hidden question counts as noted
    // Stars are 3 for a and 1 for b, with none for c, out of 3 * 3 = 9. The percentage 4 / 9 =
    // 44.4 is cut to 44.
    EXPECT_EQ(f110.stars, 4);
    EXPECT_EQ(f110.maxStars, 9);
    EXPECT_EQ(starPercent(f110), 44);
    EXPECT_EQ(list.all.hearts, 2);
    EXPECT_EQ(list.all.stars, 6);
    // The totals are the sums of the rows: 1 + 1 hearts, 4 + 2 stars and 9 + 6 possible stars.
    EXPECT_EQ(list.all.maxStars, 15);
    // The comparison is on the serialized text, so it also fixes the order of the keys: each
    // paper's pair in list order, then the two totals.
    EXPECT_EQ(json::serialize(completionTable(list)),
              R"({"starCountC_110":4,"allStarCountC_110":9,"starCountC_109":2,"allStarCountC_109":6,)"
              R"("starCount":6,"allStarCount":15})");
}

// Stored files the app never writes in that form: each case says what the list shows.
TEST(PaperList, WrongTypedStoredValuesNeverShowAsAWrongFigure) {
    struct Case {
        const char* saveProgress;
        const char* pastExam;
        const char* notebook;
        int stars, hearts, notes;
    } cases[] = {
        {R"({"a":"2"})", "{}", "{}", 0, 0, 0},          // a text star count: no entry
        {R"({"a":-1})", "{}", "{}", 0, 0, 0},           // negative: no stars
        {R"({"a":7})", "{}", "{}", 3, 0, 0},            // past three: three
        {R"({"a":2.5})", "{}", "{}", 2, 0, 0},          // a fraction: its whole stars
        {R"({"a":[3]})", "{}", "{}", 0, 0, 0},
        {R"({"a":true})", "{}", "{}", 0, 0, 0},
        {R"([3,3])", "[1]", "[\"x\"]", 0, 0, 0},        // an array in place of the object
        {"{}", R"({"a":"1"})", "{}", 0, 0, 0},          // a heart is the number 1 only
        {"{}", R"({"a":2})", "{}", 0, 0, 0},
        {"{}", R"({"a":1.0})", "{}", 0, 1, 0},
        {"{}", "{}", R"({"a":5})", 0, 0, 0},            // a note is a text
        {"{}", "{}", R"({"a":""})", 0, 0, 0},
        {"{}", "{}", R"({"a":{"text":"x"}})", 0, 0, 0},
        {"{}", "{}", "not json", 0, 0, 0},
        {R"({"a":3,"b":1})", R"({"a":1,"b":1})", R"({"a":"n","b":"n"})", 4, 2, 2},
    };
    for (const auto& c : cases) {
        QuestionMarks marks = readMarks(parseJson(c.saveProgress), parseJson(c.pastExam), parseJson(c.notebook));
        // The temporary array lives until the end of this full expression, long enough for the
        // references that referTo makes into it. They must not be kept for a later statement.
        RowFigures f = figuresOf(referTo(json::array{rec("a"), rec("b")}), marks);
        EXPECT_EQ(f.stars, c.stars) << c.saveProgress;
        EXPECT_EQ(f.hearts, c.hearts) << c.pastExam;
        EXPECT_EQ(f.notes, c.notes) << c.notebook;
        // Two records always give 2 * 3 = 6 possible stars; bad marks may lower what was earned
        // but never what can be earned.
        EXPECT_EQ(f.maxStars, 6);
    }
}

TEST(PaperList, TheRememberedRowReadsOnlyARowNumber) {
    struct Case {
        const char* select2;
        int row;
    } cases[] = {
        {R"({"學測詞彙題":4})", 4}, {R"({"學測詞彙題":0})", 0}, {R"({"指考詞彙題":4})", 0}, {R"({"學測詞彙題":"3"})", 0},
        {R"({"學測詞彙題":-2})", 0}, {R"({"學測詞彙題":2.5})", 0}, {R"({"學測詞彙題":1e30})", 0}, {"[3]", 0},
        {"broken", 0},
    };
    // Anything but a whole, non-negative number in range under exactly this category's key falls
    // back to row 0, so a stored 0 and an unusable value read alike. 1e30 covers a number that no
    // int can hold.
    for (const auto& c : cases) EXPECT_EQ(rememberedRow(parseJson(c.select2), "學測詞彙題"), c.row) << c.select2;

    // Storing a row keeps the other categories' rows and replaces a file that is no object.
    EXPECT_EQ(json::serialize(withRememberedRow(parseJson(R"({"指考詞彙題":2})"), "學測詞彙題", 3)),
              R"({"指考詞彙題":2,"學測詞彙題":3})");
    // Row 0 is written out like any other row and not treated as a value to leave away.
    EXPECT_EQ(json::serialize(withRememberedRow(parseJson("[1]"), "學測詞彙題", 0)), R"({"學測詞彙題":0})");
}

TEST(PaperList, ContinueBarAndStatisticsIcon) {
    struct Case {
        const char* continueQuiz;
        bool shown;
    } cases[] = {
        {R"({"select0":"學測","select1":"詞彙題"})", true},
        {R"({"select0":"學測"})", true},
        {R"({})", true},
        {R"({"select0":"學測","select1":"閱讀測驗"})", false},
        {R"({"select0":"指考","select1":"詞彙題"})", false},
        {R"({"select1":5})", false},
        {"[]", false},
        {"null", false},
    };
    // A name that is missing from the stored quiz does not rule it out, so even {} shows the bar.
    // A name that is present has to be a text equal to the current selection, and the stored value
    // itself has to be an object.
    for (const auto& c : cases) EXPECT_EQ(continuesHere(parseJson(c.continueQuiz), "學測", "詞彙題"), c.shown) << c.continueQuiz;
    EXPECT_FALSE(continuesHere(std::nullopt, "學測", "詞彙題"));

    // Here the two names are joined with an underscore, unlike the key of the remembered row. The
    // icon needs a list with at least one entry under that key; an empty list or a text is not
    // enough.
    EXPECT_TRUE(hasStatistics(parseJson(R"({"學測_詞彙題":[{"score":1}]})"), "學測", "詞彙題"));
    EXPECT_FALSE(hasStatistics(parseJson(R"({"學測_詞彙題":[]})"), "學測", "詞彙題"));
    EXPECT_FALSE(hasStatistics(parseJson(R"({"學測_閱讀測驗":[1]})"), "學測", "詞彙題"));
    EXPECT_FALSE(hasStatistics(parseJson(R"({"學測_詞彙題":"x"})"), "學測", "詞彙題"));
}

}  // namespace
