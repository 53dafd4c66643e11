// The results' figures and the quiz record: score, elapsed time, bars, the stored list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "lib/store/json_store.h"
#include "scenes/gameover/quiz_record.h"

namespace {

using namespace app;

// 79 right of 80 is 98.75 % and gives 99. No answers at all score 0, where a plain division would
// be by zero, and a negative count on either side gives 0 too.
TEST(QuizScore, CeilingOfTheShareOfAnswersGiven) {
    struct Case {
        double right, wrong;
        int score;
    } cases[] = {
        {2, 1, 67}, {79, 1, 99}, {1, 0, 100}, {100, 0, 100}, {0, 4, 0}, {0, 0, 0}, {1, 1, 50}, {999, 1, 100},
        // Counts that a damaged continue file could bring back.
        {-3, 1, 0}, {2, -1, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(quizScore(c.right, c.wrong), c.score) << c.right << " right, " << c.wrong << " wrong";
}

// Up to a hundred answers, one mistake costs at least a whole point: 99 of 100 is 99. Larger
// quizzes are outside this rule, as 999 right and 1 wrong already read 100. The right > 0 part
// covers the empty quiz.
TEST(QuizScore, WithinAHundredAnswersFullMarksMeanNoWrongAnswer) {
    for (int right = 0; right <= 100; ++right) {
        for (int wrong = 0; right + wrong <= 100; ++wrong) {
            EXPECT_EQ(quizScore(right, wrong) == 100, right > 0 && wrong == 0) << right << "/" << wrong;
        }
    }
}

// Minutes run on past the hour: 4507 s is 75 * 60 + 7, so 75:07. A negative time reads as 0:00.
TEST(Elapsed, MinutesUnpaddedAndSecondsOfTwoDigits) {
    struct Case {
        double seconds;
        const char* text;
    } cases[] = {
        {187, "3:07"}, {765, "12:45"}, {0, "0:00"}, {59, "0:59"}, {60, "1:00"}, {3600, "60:00"}, {4507, "75:07"},
        {-5, "0:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatElapsed(c.seconds), c.text) << c.seconds;
    EXPECT_EQ(elapsedSeconds(1000, 1187), 187);
    EXPECT_EQ(elapsedSeconds(1187, 1000), 0) << "a clock set back shows no time, not a negative one";
}

// The share is held between 0 and 1, and a whole of 0 gives 0 so that nothing is divided by it.
TEST(Bars, ShareOfTheWholeSetAndEmptyAgainstNothing) {
    EXPECT_DOUBLE_EQ(barShare(2, 20), 0.10);
    EXPECT_DOUBLE_EQ(barShare(1, 20), 0.05);
    EXPECT_DOUBLE_EQ(barShare(30, 30), 1);
    EXPECT_DOUBLE_EQ(barShare(5, 0), 0) << "an empty set";
    EXPECT_DOUBLE_EQ(barShare(0, 0), 0) << "a star maximum of 0";
    EXPECT_DOUBLE_EQ(barShare(-3, 30), 0);
    EXPECT_DOUBLE_EQ(barShare(40, 30), 1) << "a fill never runs past its track";
}

// TZ belongs to the whole process, so the old value is put back after each test; otherwise later
// tests would run in this zone.
class RecordTimeInAFixedZone : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied before setenv, which may invalidate the pointer from getenv. With TZ unset,
        // saved_ stays empty.
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
        // A zone given by its rule needs no zone database: eight hours east of UTC.
        setenv("TZ", "CST-8", 1);
        tzset();
    }
    void TearDown() override {
        // A TZ that was unset is removed again, since an empty value is not the same as none.
        if (saved_) setenv("TZ", saved_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    std::optional<std::string> saved_;
};

TEST_F(RecordTimeInAFixedZone, IsLocalAndSixteenCharacters) {
    // 2026-12-22 16:05:09 UTC is 2026-12-23 00:05 eight hours east.
    std::string t = recordTime(1797955509);
    // The zone carries the time past midnight, so the date has to move with it; the 9 seconds are
    // cut off.
    EXPECT_EQ(t, "2026-12-23 00:05");
    EXPECT_EQ(t.size(), 16u);
    EXPECT_EQ(recordTime(1767229380), "2026-01-01 09:03");
}

// i goes into w, so a test can tell which records are still there.
QuizRecord record(int i) { return {"110年 ", i, 1, "2026-12-23 10:00"}; }

TEST(RecordList, NewestFirstAndTheThirtyFirstPushesOutTheOldest) {
    std::optional<json::value> table;
    // The table starts as nothing at all and the first call creates it. Records with w from 0 to
    // 30 go in; 30 down to 1 stay.
    for (int i = 0; i < 31; ++i) table = withNewRecord(table, "學測_詞彙題", record(i));
    auto list = recordsOf(table, "學測_詞彙題");
    ASSERT_EQ(list.size(), 30u);
    EXPECT_EQ(list.front().w, 30) << "the newest first";
    EXPECT_EQ(list.back().w, 1) << "record 0, the oldest, is gone";
    EXPECT_EQ(serialize(table->as_object().at("學測_詞彙題").as_array().front()),
              R"({"n":"110年 ","w":30,"r":1,"t":"2026-12-23 10:00"})");
}

// Clearing takes the whole key away instead of leaving an empty array; with no table there is
// nothing to return.
TEST(RecordList, CategoriesStayApartAndClearingRemovesOnlyItsKey) {
    auto table = parseJson(R"({"學測_詞彙題":[{"n":"隨機試題","w":1,"r":2,"t":"x"}],"指考_詞彙題":[]})");
    json::value added = withNewRecord(table, "指考_詞彙題", record(4));
    EXPECT_EQ(recordsOf(added, "學測_詞彙題").size(), 1u);
    EXPECT_EQ(recordsOf(added, "指考_詞彙題").size(), 1u);
    auto cleared = withoutRecords(added, "指考_詞彙題");
    ASSERT_TRUE(cleared && cleared->is_object());
    EXPECT_FALSE(cleared->as_object().contains("指考_詞彙題"));
    EXPECT_EQ(recordsOf(cleared, "學測_詞彙題").size(), 1u);
    EXPECT_FALSE(withoutRecords(std::nullopt, "x"));
}

// Where the table is no object, or k no array, the new record begins a list of 1. In a usable
// array the four unreadable elements are not shown but are kept on writing: 5 stored plus 1 new is
// 6.
TEST(RecordList, DamagedTablesShowWhatCanBeShownAndStartAfreshWhenWritten) {
    struct Case {
        const char* stored;
        size_t shown;
        size_t afterAdding;
    } cases[] = {
        {R"([1,2,3])", 0, 1},
        {R"("text")", 0, 1},
        {R"({"k":{"n":"a"}})", 0, 1},
        {R"({"k":[{"score":80},7,"x",null,{"n":"隨機試題","r":"2","w":-1}]})", 1, 6},
    };
    for (const auto& c : cases) {
        auto table = parseJson(c.stored);
        EXPECT_EQ(recordsOf(table, "k").size(), c.shown) << c.stored;
        auto added = withNewRecord(table, "k", record(1));
        EXPECT_EQ(added.as_object().at("k").as_array().size(), c.afterAdding) << c.stored;
    }
    // One field of a record is enough for an element to show; missing or unusable ones read as an
    // empty text or 0.
    auto mixed = recordsOf(parseJson(R"({"k":[{"score":80},{"r":3},{"n":"隨機試題","r":"2","w":-1,"t":5}]})"), "k");
    ASSERT_EQ(mixed.size(), 2u) << "an object with no field of a record is skipped";
    EXPECT_EQ(mixed[0].n, "");
    EXPECT_EQ(mixed[0].r, 3);
    EXPECT_EQ(mixed[1].n, "隨機試題");
    EXPECT_EQ(mixed[1].r, 0) << "a count stored as text reads as missing";
    EXPECT_EQ(mixed[1].w, 0) << "a negative count reads as missing";
    EXPECT_EQ(mixed[1].t, "");
}

// An empty closing word falls back to 考古題. The blank between the parts comes from the title
// itself, as in "110年 ".
TEST(RecordTitle, PapersGetTheClosingWordAndTheRandomSetDoesNot) {
    EXPECT_EQ(recordTitle("110年 ", "考古題"), "110年 考古題");
    EXPECT_EQ(recordTitle("110年 ", ""), "110年 考古題");
    EXPECT_EQ(recordTitle("隨機試題", "考古題"), "隨機試題");
    EXPECT_EQ(recordTitle("105年 ", "試題"), "105年 試題");
}

}  // namespace
