// Snapshots and recovery as functions over the in-memory platform.
#include <gtest/gtest.h>

#include "backup_fixture.h"
#include "lib/backup/archive.h"
#include "lib/backup/progress_files.h"
#include "lib/backup/recovery.h"
#include "lib/backup/recovery_messages.h"
#include "lib/backup/snapshots.h"
#include "lib/backup/transfer.h"
#include "lib/store/json_store.h"

using namespace app;
using namespace backuptest;
using testsupport::FakePlatform;

namespace {
// Registered during static initialisation, before the tests run, so that the expected names and
// days are formed in UTC. GoogleTest takes ownership of the object, so it must not be deleted
// here.
[[maybe_unused]] auto* const utc = ::testing::AddGlobalTestEnvironment(new Utc);
}  // namespace

// Checks two nested sets of names: each table is also a progress file, but plain values such as
// sumUsedTime are progress without being tables.
TEST(ProgressFiles, TheFixedListAndEveryCategorysCompletionFile) {
    struct Case {
        const char* name;
        bool progress, table;
    };
    // The completion files are recognised by their pattern, so a category code the test invents,
    // such as A01, counts too. The code must not be empty, and nothing may follow the .json.
    const Case cases[] = {
        {"saveProgress.json", true, true}, {"pastExam.json", true, true},    {"notebook.json", true, true},
        {"statistics.json", true, true},   {"A01_starCount.json", true, true}, {"107040_1201_starCount.json", true, true},
        {"sumUsedTime", true, false},      {"setting_random", true, false},  {"page07_mode11", true, false},
        {"select0", false, false},         {"downloadedQuestions.json", false, false},
        {"continueQuiz.json", false, false}, {"_starCount.json", false, false}, {"x/_starCount.json", false, false},
        {"..A_starCount.json", false, false},
        // Names the app never writes: a code with a line end, a dot or a space.
        {"\n_starCount.json", false, false}, {".hidden_starCount.json", false, false},
        {"A 1_starCount.json", false, false}, {"A01_starCount.json.broken-20251222-104000", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isProgressFile(c.name), c.progress);
        EXPECT_EQ(isProgressTable(c.name), c.table);
    }
}

// The cut-off notebook.json is left out so that a snapshot cannot carry a broken table. sumAllNum
// is a plain value and goes in as it is, and select0 is no progress file.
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

TEST(Snapshots, NamesSortByTimeAndNeverLookLikeAnInterruptedWrite) {
    EXPECT_EQ(snapshotName(kStartMs), "20251222-104000.json");
    EXPECT_EQ(snapshotName(kStartMs, SnapshotKind::BeforeImport), "20251222-104000-before-import.json");
    EXPECT_EQ(snapshotName(kStartMs, SnapshotKind::Imported), "20251222-104000-imported.json");
    // Comparing the names as text must give their order in time, which holds because the stamp has
    // a fixed width and runs from year to second.
    EXPECT_LT(snapshotName(kStartMs), snapshotName(kStartMs + kDayMs));
    EXPECT_EQ(snapshotDay("20251222-104000-imported.json"), "2025-12-22");
    // Each kind must survive the way into a name and back, with the same stamp.
    for (auto kind : {SnapshotKind::Daily, SnapshotKind::BeforeImport, SnapshotKind::Imported}) {
        auto parsed = parseSnapshotName(snapshotName(kStartMs, kind));
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->kind, kind);
        EXPECT_EQ(parsed->stamp, "20251222-104000");
    }
    // Near misses, one fault each: text after the extension, a date one digit short, a wrong
    // separator, a letter in the date, no stamp at all, and an unknown kind.
    for (const char* other : {"20251222-104000.json.a1B2c3", "2025122-104000.json", "20251222_104000.json",
                              "x0251222-104000.json", "notes.json", "20251222-104000-other.json"}) {
        EXPECT_FALSE(isSnapshotName(other)) << other;
    }
}

TEST(Snapshots, OneACalendarDayAndTheNewestSevenKept) {
    FakePlatform p;
    p.documents["saveProgress.json"] = kGoodProgress;
    EXPECT_EQ(takeDailySnapshot(p, kStartMs), DailySnapshot::Taken);
    // Later the same day, and just before midnight: no second one.
    EXPECT_EQ(takeDailySnapshot(p, kStartMs + 3600e3), DailySnapshot::AlreadyToday);
    // 10:40 plus 13 hours 19 minutes is 23:59 on the same day.
    EXPECT_EQ(takeDailySnapshot(p, kStartMs + 13 * 3600e3 + 19 * 60e3), DailySnapshot::AlreadyToday);
    EXPECT_EQ(p.backups.size(), 1u);
    // Together with the first one this makes ten snapshots, days 0 to 9. The newest seven are days
    // 3 to 9.
    for (int day = 1; day < 10; ++day) EXPECT_EQ(takeDailySnapshot(p, kStartMs + day * kDayMs), DailySnapshot::Taken);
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
    // Seven of the nine daily snapshots and the text file.
    EXPECT_EQ(p.backups.size(), 8u);
    EXPECT_EQ(p.backups.at("notes.txt"), "mine");
}

// Imports (their two snapshots each) and damaged snapshots take no place of a good daily one.
TEST(Snapshots, SevenGoodDailyOnesAreKeptBesideImportsAndDamagedOnes) {
    // Each of seven days gets a good daily snapshot and, an hour later, an import. Damaged daily
    // ones are then added by hand before one more daily snapshot triggers the rotation.
    FakePlatform p;
    p.documents["sumAllNum"] = "1";
    for (int day = 0; day < 7; ++day) {
        // The assertions matter here: if a day's snapshot or import were missing, the counts at
        // the end would say nothing about rotation.
        ASSERT_EQ(takeDailySnapshot(p, kStartMs + day * kDayMs), DailySnapshot::Taken);
        ASSERT_TRUE(importProgress(p, encodeArchive({{"sumAllNum", std::to_string(day + 2)}}),
                                   kStartMs + day * kDayMs + 3600e3)
                        .ok);
    }
    // Three damaged daily ones (cut short, emptied, a block zeroed), the newest of all among them.
    p.backups[snapshotName(kStartMs + 7 * kDayMs)] = "{\"format\":\"vornic-pro";
    p.backups[snapshotName(kStartMs + 6 * kDayMs + 7200e3)] = "";
    std::string zeroed = encodeArchive({{"sumAllNum", "12345678"}});
    // Overwrites the digits 4567 inside the stored value with NUL bytes. The length stays the
    // same, so only the content shows the damage.
    zeroed.replace(zeroed.size() - 8, 4, std::string(4, '\0'));
    p.backups[snapshotName(kStartMs + 5 * kDayMs + 7200e3)] = zeroed;
    // The eighth good daily snapshot, after days 0 to 6, so exactly one good one has to go.
    ASSERT_EQ(takeDailySnapshot(p, kStartMs + 8 * kDayMs), DailySnapshot::Taken);
    auto daily = snapshotsNewestFirst(p);
    std::size_t good = 0;
    // goodSnapshot() adds 1 for a snapshot that is sound and 0 for a damaged one.
    for (const auto& n : daily) good += goodSnapshot(p, n);
    EXPECT_EQ(good, 7u);
    // Only the oldest good one went: seven good ones and the three damaged ones between them.
    EXPECT_EQ(daily.size(), 10u);
    EXPECT_FALSE(p.backups.count(snapshotName(kStartMs)));
    EXPECT_TRUE(p.backups.count(snapshotName(kStartMs + kDayMs)));
    // Seven imports left a snapshot of each kind every time; both kinds are cut to their own
    // limit, apart from the daily ones.
    EXPECT_EQ(snapshotsNewestFirst(p, SnapshotKind::BeforeImport).size(), kImportSnapshotsKept);
    EXPECT_EQ(snapshotsNewestFirst(p, SnapshotKind::Imported).size(), kImportSnapshotsKept);
}

TEST(Snapshots, AFirstLaunchOrAnUnwritableBackupPlaceTakesNone) {
    FakePlatform empty;
    // With no progress stored there is nothing to save, which is reported differently from a
    // failed write.
    EXPECT_EQ(takeDailySnapshot(empty, kStartMs), DailySnapshot::NothingToKeep);
    EXPECT_TRUE(empty.backups.empty());
    FakePlatform full;
    full.documents["sumAllNum"] = "1";
    full.failBackupWrites = true;
    EXPECT_EQ(takeDailySnapshot(full, kStartMs), DailySnapshot::Failed);
    // A failed snapshot leaves the documents themselves untouched.
    EXPECT_EQ(full.documents.at("sumAllNum"), "1");
}

// Two sound snapshots with different contents are taken, so the value that comes back tells which
// one was used.
TEST(Recovery, ABrokenTableComesBackFromTheNewestSoundCopyAndIsKeptAside) {
    FakePlatform p;
    p.documents["saveProgress.json"] = R"({"q1":1})";
    takeDailySnapshot(p, kStartMs);
    p.documents["saveProgress.json"] = kGoodProgress;
    takeDailySnapshot(p, kStartMs + kDayMs);
    // The newest snapshot itself is damaged: the one before it serves.
    p.backups[snapshotName(kStartMs + 2 * kDayMs)] = R"({"format":"vornic-progress","vers)";
    p.documents["saveProgress.json"] = "{\"q1\":{\"st";
    p.documents["pastExam.json"] = "{}";
    auto recoveries = recoverBrokenTables(p, kStartMs + 2 * kDayMs);
    // Only one recovery: the empty table {} decodes and is therefore not broken.
    ASSERT_EQ(recoveries.size(), 1u);
    EXPECT_EQ(recoveries[0].name, "saveProgress.json");
    EXPECT_EQ(recoveries[0].snapshot, snapshotName(kStartMs + kDayMs));
    // The stamp is the moment of the recovery, the 24th, and not the day of the snapshot that was
    // used.
    EXPECT_EQ(recoveries[0].keptAs, "saveProgress.json.broken-20251224-104000");
    EXPECT_EQ(p.documents.at("saveProgress.json"), kGoodProgress);
    EXPECT_EQ(p.documents.at("saveProgress.json.broken-20251224-104000"), "{\"q1\":{\"st");
    EXPECT_EQ(p.documents.at("pastExam.json"), "{}");
}

// Both recoveries run with the same time, so both would keep the broken file under one name. The
// second gets the ending -2 instead of replacing the first.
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
    // The same snapshot serves both times; a recovery does not use it up.
    EXPECT_EQ(p.documents.at("notebook.json"), R"({"q1":"a"})");
}

TEST(Recovery, WithoutASnapshotTheBrokenFileIsStillKeptBeforeAnyWriteCanReplaceIt) {
    FakePlatform p;
    p.documents["statistics.json"] = "[{\"right";
    auto recoveries = recoverBrokenTables(p, kStartMs);
    ASSERT_EQ(recoveries.size(), 1u);
    // A recovery without a snapshot name means that the broken file was kept aside but nothing
    // could be restored.
    EXPECT_FALSE(recoveries[0].snapshot);
    // The broken file is renamed, not copied, so the table is absent afterwards.
    EXPECT_FALSE(p.documents.count("statistics.json"));
    EXPECT_EQ(p.documents.at("statistics.json.broken-20251222-104000"), "[{\"right");
}

TEST(Recovery, AFileThatCannotBeKeptAsideIsLeftAsItIs) {
    FakePlatform p;
    p.documents["saveProgress.json"] = kGoodProgress;
    takeDailySnapshot(p, kStartMs);
    p.documents["saveProgress.json"] = "broken";
    p.failWrites = true;  // the rename fails too
    // No recovery is reported even though a good snapshot exists. Restoring it would overwrite the
    // only copy of the broken file.
    EXPECT_TRUE(recoverBrokenTables(p, kStartMs).empty());
    EXPECT_EQ(p.documents.at("saveProgress.json"), "broken");
}

// The day's snapshot was taken before the import: a table that breaks after it must not come
// back as the old machine's beside the imported ones.
TEST(Recovery, AfterAnImportOnlyTheImportedProgressServes) {
    FakePlatform p;
    p.documents = {{"saveProgress.json", R"({"old":1})"}, {"notebook.json", R"({"old":"舊"})"}};
    ASSERT_EQ(takeDailySnapshot(p, kStartMs), DailySnapshot::Taken);
    // The archive holds only one of the two tables. An import replaces the progress as a whole, so
    // the notebook has to go, although the archive does not mention it.
    ASSERT_TRUE(importProgress(p, encodeArchive({{"saveProgress.json", R"({"new":3})"}}), kStartMs + 3600e3).ok);
    EXPECT_FALSE(p.documents.count("notebook.json"));

    p.documents["saveProgress.json"] = "{\"new\":";
    p.documents["notebook.json"] = "{\"x";  // the import removed it; a copy from before must not return
    auto recoveries = recoverBrokenTables(p, kStartMs + 7200e3);
    // Both broken files are reported: one restored from the snapshot the import made, the other
    // without a snapshot.
    ASSERT_EQ(recoveries.size(), 2u);
    EXPECT_EQ(p.documents.at("saveProgress.json"), R"({"new":3})");
    // The daily snapshot of that morning does hold a notebook, but it is older than the import and
    // must be passed over.
    EXPECT_FALSE(p.documents.count("notebook.json"));
    // A single restored kind of data is told in a toast with a short date, while the lost notebook
    // gets a message of its own.
    EXPECT_EQ(restoredNotice(recoveries).toast, "已從備份還原：星星（12/22）");
    EXPECT_EQ(lostTablesMessage(recoveries),
              "「筆記」的資料已損毀，也找不到可用的備份，只能從頭開始。損毀的檔案保留在 App 的資料夾中："
              "notebook.json.broken-20251222-124000。");

    // A daily snapshot after the import serves before the import's own.
    p.documents["saveProgress.json"] = R"({"new":2})";
    ASSERT_EQ(takeDailySnapshot(p, kStartMs + kDayMs), DailySnapshot::Taken);
    // An empty file counts as broken too, since it is not valid JSON.
    p.documents["saveProgress.json"] = "";
    recoverBrokenTables(p, kStartMs + kDayMs + 60e3);
    // The value 2 comes from the new daily snapshot; the import's own would have given 3.
    EXPECT_EQ(p.documents.at("saveProgress.json"), R"({"new":2})");
}

// The recoveries are made by hand, so the wording is checked without any files. At most one of
// toast and alert is set for the restored data.
TEST(Recovery, TheUserIsToldWhatCameBackAndTheDayOfItsCopy) {
    std::vector<Recovery> none;
    EXPECT_FALSE(restoredNotice(none).toast || restoredNotice(none).alert);
    EXPECT_FALSE(lostTablesMessage(none));
    // Two completion files from one day, two other tables from the next day, and one table with no
    // snapshot.
    std::vector<Recovery> some = {
        {"saveProgress.json", "k1", "20251223-104000.json"},
        {"A01_starCount.json", "k2", "20251222-104000.json"},
        {"notebook.json", "k3", "20251223-104000.json"},
        {"B01_starCount.json", "k4", "20251222-104000.json"},
        {"statistics.json", "statistics.json.broken-1", std::nullopt},
    };
    auto several = restoredNotice(some);
    EXPECT_FALSE(several.toast);
    // Grouped by the day of the copy, the older day first. The two completion files share one
    // label, so it appears once.
    EXPECT_EQ(several.alert, "下列資料無法讀取，已從備份還原：完成度（2025-12-22 的備份）；星星、筆記（2025-12-23 的備份）。");
    // Two files, but one label and one day, so the short toast is enough. The lost table in the
    // list does not appear in it.
    auto one = restoredNotice({some[1], some[3], some[4]});
    EXPECT_EQ(one.toast, "已從備份還原：完成度（12/22）");
    EXPECT_FALSE(one.alert);
    // Only the entry without a snapshot is named here, with the file in which its broken content
    // was kept.
    EXPECT_EQ(lostTablesMessage(some),
              "「測驗紀錄」的資料已損毀，也找不到可用的備份，只能從頭開始。損毀的檔案保留在 App 的資料夾中："
              "statistics.json.broken-1。");
}

// The archive is written by hand for speed: it must read back as Boost.JSON writes it, byte for
// byte, for every byte a stored text can hold (control characters, quotes, NUL, invalid UTF-8).
TEST(Archive, IsWrittenAsBoostJsonWritesIt) {
    // Built byte by byte because a string literal would end at the NUL when turned into a
    // std::string.
    std::string everyByte;
    for (int c = 0; c < 256; ++c) everyByte += static_cast<char>(c);
    // The cases cover an archive with no files, an empty text, and escapes needed in the file
    // names as well as in the contents.
    const std::vector<std::map<std::string, std::string>> cases = {
        {},
        {{"sumAllNum", "12"}},
        {{"notebook.json", R"({"q\"1":"a\\b\n\t",)" + std::string("\x01\x1f\x7f 學測 \xff\xc3") + "}"},
         {"saveProgress.json", ""},
         {"weird\"name\n", everyByte}},
    };
    for (const auto& files : cases) {
        // Boost.JSON writes members in the order they were inserted. The loop follows the sorted
        // map, and format, version and files are added in the order the archive uses, so a change
        // of order on either side breaks the byte-for-byte match.
        json::object contents;
        for (const auto& [name, text] : files) contents[name] = text;
        json::object doc;
        doc["format"] = "vornic-progress";
        doc["version"] = kArchiveVersion;
        doc["files"] = std::move(contents);
        EXPECT_EQ(encodeArchive(files), json::serialize(doc));
    }
}
