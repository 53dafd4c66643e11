// Snapshots, recovery, archives and import as functions over the in-memory platform.
#include <gtest/gtest.h>

#include <cstdlib>

#include "fake_platform.h"
#include "lib/backup/archive.h"
#include "lib/backup/progress_files.h"
#include "lib/backup/snapshots.h"
#include "lib/backup/transfer.h"

using namespace app;
using testsupport::FakePlatform;

namespace {

constexpr double kDayMs = 86400e3;
// 2025-12-22 10:40:00 UTC; the tests run with TZ=UTC.
constexpr double kStartMs = 1766400000e3;

const std::string kGoodProgress = R"({"q1":{"star":2}})";

// Snapshot names and the one-a-day rule depend on the time zone, so it is fixed before the first
// test runs. tzset makes the C library take up the changed TZ variable.
struct Utc : ::testing::Environment {
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
    }
};
// The variable exists only so that the registration runs during static initialization, before
// RUN_ALL_TESTS. GoogleTest takes ownership of the environment object and deletes it.
[[maybe_unused]] auto* const utc = ::testing::AddGlobalTestEnvironment(new Utc);

}  // namespace

// A table here is a progress file that must also decode as JSON. "sumUsedTime" and its like are
// progress but hold plain values, so they are no tables. A completion file needs something before
// "_starCount.json", and a folder separator or leading dots in that part rule it out.
TEST(ProgressFiles, TheFixedListAndEveryCategorysCompletionFile) {
    struct Case {
        const char* name;
        bool progress, table;
    };
    const Case cases[] = {
        {"saveProgress.json", true, true}, {"pastExam.json", true, true},    {"notebook.json", true, true},
        {"statistics.json", true, true},   {"A01_starCount.json", true, true}, {"sumUsedTime", true, false},
        {"setting_random", true, false},   {"page07_mode11", true, false},  {"select0", false, false},
        {"downloadedQuestions.json", false, false}, {"continueQuiz.json", false, false},
        {"_starCount.json", false, false}, {"x/_starCount.json", false, false}, {"..A_starCount.json", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isProgressFile(c.name), c.progress);
        EXPECT_EQ(isProgressTable(c.name), c.table);
    }
}

// Five documents go in and three come out: the notebook is cut off in the middle and select0 is
// not progress. "sumAllNum" is not a table, so its bare number is taken as it is.
TEST(ProgressFiles, CollectLeavesOutTablesThatDoNotDecodeAndOtherFiles) {
    FakePlatform p;
    p.documents = {{"saveProgress.json", kGoodProgress},
                   {"notebook.json", "{\"q1\":"},
                   {"B02_starCount.json", "{}"},
                   {"sumAllNum", "12"},
                   {"select0", "學測"}};
    auto files = collectProgress(p);
    std::map<std::string, std::string> expected = {
        {"saveProgress.json", kGoodProgress}, {"B02_starCount.json", "{}"}, {"sumAllNum", "12"}};
    EXPECT_EQ(files, expected);
}

// The name is the time written from year down to second with fixed widths, so comparing names as
// text compares times. A snapshot name followed by a further ending has the form of an interrupted
// write and must not count as a snapshot.
TEST(Snapshots, NamesSortByTimeAndNeverLookLikeAnInterruptedWrite) {
    EXPECT_EQ(snapshotName(kStartMs), "20251222-104000.json");
    EXPECT_LT(snapshotName(kStartMs), snapshotName(kStartMs + kDayMs));
    EXPECT_TRUE(isSnapshotName("20251222-104000.json"));
    for (const char* other : {"20251222-104000.json.a1B2c3", "2025122-104000.json", "20251222_104000.json",
                              "x0251222-104000.json", "notes.json"}) {
        EXPECT_FALSE(isSnapshotName(other)) << other;
    }
}

TEST(Snapshots, OneACalendarDayAndTheNewestSevenKept) {
    FakePlatform p;
    p.documents["saveProgress.json"] = kGoodProgress;
    EXPECT_TRUE(takeDailySnapshot(p, kStartMs));
    // Later the same day, and just before midnight: no second one.
    EXPECT_FALSE(takeDailySnapshot(p, kStartMs + 3600e3));
    // 10:40 plus 13 hours 19 minutes is 23:59, still the same calendar day.
    EXPECT_FALSE(takeDailySnapshot(p, kStartMs + 13 * 3600e3 + 19 * 60e3));
    EXPECT_EQ(p.backups.size(), 1u);
    // Together with the first day this makes ten snapshots, for days 0 to 9. Keeping seven leaves
    // days 9 down to 3, which the front and back checks confirm.
    for (int day = 1; day < 10; ++day) EXPECT_TRUE(takeDailySnapshot(p, kStartMs + day * kDayMs));
    auto kept = snapshotsNewestFirst(p);
    ASSERT_EQ(kept.size(), 7u);
    EXPECT_EQ(kept.front(), snapshotName(kStartMs + 9 * kDayMs));
    EXPECT_EQ(kept.back(), snapshotName(kStartMs + 3 * kDayMs));
}

TEST(Snapshots, RotationLeavesOtherFilesOfTheBackupPlaceAlone) {
    FakePlatform p;
    p.backups["notes.txt"] = "mine";
    p.documents["sumAllNum"] = "1";
    for (int day = 0; day < 9; ++day) takeDailySnapshot(p, kStartMs + day * kDayMs);
    // Nine daily snapshots are cut to seven, and notes.txt makes eight. A rotation that counted
    // foreign files would keep one snapshot too few or delete the note.
    EXPECT_EQ(p.backups.size(), 8u);
    EXPECT_EQ(p.backups.at("notes.txt"), "mine");
}

// Two different reasons give the same false result: there is no progress to save, or the backup
// write fails. In the second case the documents must be unchanged.
TEST(Snapshots, AFirstLaunchOrAnUnwritableBackupPlaceTakesNone) {
    FakePlatform empty;
    EXPECT_FALSE(takeDailySnapshot(empty, kStartMs));
    EXPECT_TRUE(empty.backups.empty());
    FakePlatform full;
    full.documents["sumAllNum"] = "1";
    full.failBackupWrites = true;
    EXPECT_FALSE(takeDailySnapshot(full, kStartMs));
    EXPECT_EQ(full.documents.at("sumAllNum"), "1");
}

// Day 0 holds one star, day 1 holds two and day 2 is cut off. Recovery walks from the newest
// snapshot to older ones, skips day 2 and takes day 1. The past exam table is small but decodes,
// so it is neither replaced nor named in the result.
TEST(Recovery, ABrokenTableComesBackFromTheNewestSoundCopyAndIsKeptAside) {
    FakePlatform p;
    p.documents["saveProgress.json"] = R"({"q1":{"star":1}})";
    takeDailySnapshot(p, kStartMs);
    p.documents["saveProgress.json"] = kGoodProgress;
    takeDailySnapshot(p, kStartMs + kDayMs);
    // The newest snapshot itself is damaged: the one before it serves.
    p.backups[snapshotName(kStartMs + 2 * kDayMs)] = R"({"format":"vornic-progress","vers)";
    p.documents["saveProgress.json"] = "{\"q1\":{\"st";
    p.documents["pastExam.json"] = "{}";
    auto restored = recoverBrokenTables(p, kStartMs + 2 * kDayMs);
    EXPECT_EQ(restored, std::vector<std::string>{"saveProgress.json"});
    EXPECT_EQ(p.documents.at("saveProgress.json"), kGoodProgress);
    // The set-aside name carries the time passed to the recovery: two days after 2025-12-22 gives
    // 20251224.
    EXPECT_EQ(p.documents.at("saveProgress.json.broken-20251224-104000"), "{\"q1\":{\"st");
    EXPECT_EQ(p.documents.at("pastExam.json"), "{}");
}

// Both recoveries get the same time, so both want the same set-aside name. The second one adds
// "-2", because reusing the name would lose the first broken file or make the rename fail. The
// same snapshot restores the table both times.
TEST(Recovery, ASecondBreakTheSameSecondKeepsBothBrokenFiles) {
    FakePlatform p;
    p.documents["notebook.json"] = R"({"q1":"a"})";
    takeDailySnapshot(p, kStartMs);
    p.documents["notebook.json"] = "first";
    recoverBrokenTables(p, kStartMs);
    p.documents["notebook.json"] = "second";
    recoverBrokenTables(p, kStartMs);
    EXPECT_EQ(p.documents.at("notebook.json.broken-20251222-104000"), "first");
    EXPECT_EQ(p.documents.at("notebook.json.broken-20251222-104000-2"), "second");
    EXPECT_EQ(p.documents.at("notebook.json"), R"({"q1":"a"})");
}

TEST(Recovery, WithoutASnapshotTheBrokenFileIsStillKeptBeforeAnyWriteCanReplaceIt) {
    FakePlatform p;
    p.documents["statistics.json"] = "[{\"right";
    // The returned list names restored tables only. It is empty here although the broken file was
    // moved, so an empty list does not mean that nothing was broken.
    EXPECT_TRUE(recoverBrokenTables(p, kStartMs).empty());
    EXPECT_FALSE(p.documents.count("statistics.json"));
    EXPECT_EQ(p.documents.at("statistics.json.broken-20251222-104000"), "[{\"right");
}

// A sound snapshot exists, yet it must not be put back: without a set-aside copy, restoring would
// destroy the only remains of the broken table.
TEST(Recovery, AFileThatCannotBeKeptAsideIsLeftAsItIs) {
    FakePlatform p;
    p.documents["saveProgress.json"] = kGoodProgress;
    takeDailySnapshot(p, kStartMs);
    p.documents["saveProgress.json"] = "broken";
    p.failWrites = true;  // the rename fails too
    EXPECT_TRUE(recoverBrokenTables(p, kStartMs).empty());
    EXPECT_EQ(p.documents.at("saveProgress.json"), "broken");
}

// Six documents go in, but select0 is not progress, so five are exported and the expected set
// leaves it out. Plain values and text outside ASCII must come through unchanged.
TEST(Archive, ExportThenImportGivesTheSameFiles) {
    FakePlatform from;
    from.documents = {{"saveProgress.json", kGoodProgress}, {"notebook.json", R"({"q1":"筆記"})"},
                      {"C03_starCount.json", R"({"1":3})"}, {"sumUsedTime", "123456"},
                      {"page07_mode11", "0.95"}, {"select0", "統測"}};
    TransferResult exported;
    std::string archive = exportProgress(from, exported);
    EXPECT_EQ(exported.files, 5);
    FakePlatform to;
    auto imported = importProgress(to, archive, kStartMs);
    ASSERT_TRUE(imported.ok) << imported.message;
    auto expected = from.documents;
    expected.erase("select0");
    EXPECT_EQ(to.documents, expected);
    // Nothing was there to keep, so no snapshot.
    EXPECT_TRUE(to.backups.empty());
}

// Import replaces the whole set of progress files instead of merging: A01_starCount.json is not in
// the archive and is therefore removed. The snapshot taken beforehand is the only place where it
// and the old saveProgress.json remain.
TEST(Archive, ImportKeepsTheReplacedProgressInASnapshotFirst) {
    FakePlatform from;
    from.documents["saveProgress.json"] = kGoodProgress;
    TransferResult exported;
    std::string archive = exportProgress(from, exported);
    FakePlatform to;
    to.documents = {{"saveProgress.json", R"({"old":1})"}, {"A01_starCount.json", "{}"}, {"select0", "學測"}};
    ASSERT_TRUE(importProgress(to, archive, kStartMs).ok);
    EXPECT_EQ(to.documents.at("saveProgress.json"), kGoodProgress);
    EXPECT_FALSE(to.documents.count("A01_starCount.json"));
    EXPECT_EQ(to.documents.at("select0"), "學測");  // not progress: untouched
    // A snapshot has the same format as an exported archive, so checkArchive can read it.
    auto snapshot = checkArchive(to.backups.at(snapshotName(kStartMs)));
    ASSERT_TRUE(snapshot.ok());
    EXPECT_EQ(snapshot.files.at("saveProgress.json"), R"({"old":1})");
    EXPECT_EQ(snapshot.files.at("A01_starCount.json"), "{}");
}

// The archive itself is sound here. The import must still stop, because the progress it would
// replace could not be saved first.
TEST(Archive, WithoutASnapshotImportChangesNothing) {
    FakePlatform to;
    to.documents["saveProgress.json"] = R"({"old":1})";
    to.failBackupWrites = true;
    auto result = importProgress(to, encodeArchive({{"saveProgress.json", kGoodProgress}}), kStartMs);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(to.documents.at("saveProgress.json"), R"({"old":1})");
}

TEST(Archive, BadArchivesAreRefusedWholeAndChangeNothing) {
    const std::string good = encodeArchive({{"saveProgress.json", kGoodProgress}, {"sumAllNum", "3"}});
    // Wraps raw JSON text for the file list in a correct header, so a refusal can only come from
    // the files.
    auto withFiles = [](const std::string& files) {
        return R"({"format":"vornic-progress","version":1,"files":)" + files + "}";
    };
    struct Case {
        const char* what;
        std::string text;
        const char* says;
    };
    // Each case names part of the message it expects, so a text refused for a different reason
    // fails the test. A version given as text counts as no version. In the table case sumAllNum is
    // fine, but one bad file refuses the whole archive. The last case is one byte over the limit.
    const Case cases[] = {
        {"cut short", good.substr(0, good.size() - 3), "does not decode"},
        {"empty", "", "does not decode"},
        {"other version", R"({"format":"vornic-progress","version":2,"files":{}})", "version 2"},
        {"no version", R"({"format":"vornic-progress","files":{}})", "version none"},
        {"version as text", R"({"format":"vornic-progress","version":"1","files":{}})", "version none"},
        {"other format", R"({"format":"zip","version":1,"files":{}})", "not a progress archive"},
        {"not an object", "[1,2]", "not a progress archive"},
        {"no file list", R"({"format":"vornic-progress","version":1})", "no file list"},
        {"name with a folder", withFiles(R"({"sub/saveProgress.json":"{}"})"), "not a plain file name"},
        {"name that climbs out", withFiles(R"({"../sumAllNum":"1"})"), "not a plain file name"},
        {"backslash", withFiles(R"({"a\\b_starCount.json":"{}"})"), "not a plain file name"},
        {"dots", withFiles(R"({"..":"{}"})"), "not a plain file name"},
        {"not a progress file", withFiles(R"({"downloadedQuestions.json":"{}"})"), "no progress file"},
        {"table that does not decode", withFiles(R"({"sumAllNum":"1","notebook.json":"{\"q1\":"})"), "not sound"},
        {"content not text", withFiles(R"({"saveProgress.json":{"q1":1}})"), "not text"},
        {"key file too long", withFiles(R"({"sumAllNum":")" + std::string(20000, '1') + "\"}"), "not sound"},
        {"huge", std::string(kMaxArchiveBytes + 1, ' '), "larger than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The same text goes through the check alone and then through a full import. The check
        // must hand out no files on an error, so a caller cannot take half an archive.
        auto check = checkArchive(c.text);
        EXPECT_FALSE(check.ok());
        EXPECT_NE(check.error.find(c.says), std::string::npos) << check.error;
        EXPECT_TRUE(check.files.empty());
        FakePlatform p;
        // The target has progress of its own, so a partial import would show. With progress
        // present a snapshot would also be possible, and its absence shows that the archive is
        // checked before one is taken.
        p.documents = {{"saveProgress.json", R"({"old":1})"}, {"sumAllNum", "9"}};
        const auto before = p.documents;
        auto result = importProgress(p, c.text, kStartMs);
        EXPECT_FALSE(result.ok);
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(result.message.rfind("Refused: ", 0), 0u) << result.message;
        EXPECT_EQ(p.documents, before);
        EXPECT_TRUE(p.backups.empty());
    }
    // Shows that the archive used for the cut-short case is accepted when whole.
    EXPECT_TRUE(checkArchive(good).ok());
}
