// What start-up tells the user about the progress files: once, and only when it matters.
#include <gtest/gtest.h>

#include "backup_fixture.h"
#include "lib/backup/archive.h"
#include "lib/backup/recovery_messages.h"
#include "lib/backup/snapshots.h"
#include "main/startup.h"

using namespace app;
using namespace backuptest;

namespace {
[[maybe_unused]] auto* const utc = ::testing::AddGlobalTestEnvironment(new Utc);

struct Launch {
    StoppingPlatform platform;
    engine::Stage stage{platform};
    std::shared_ptr<App> app;
    explicit Launch(double at) { platform.wallMs = at; }
    // Up to the first screen: the progress store reads (and checks) its tables before it.
    void start() {
        app = startApp(stage, LaunchOptions{});
        for (double t = 0; t <= 400; t += engine::Clock::kFrameMs) stage.tick(t);
    }
    std::vector<std::string> alertTitles() const {
        std::vector<std::string> t;
        for (const auto& a : platform.alerts) t.push_back(a.title);
        return t;
    }
};
}  // namespace

// A heavy notebook on a nearly full disk: the snapshot fails while the small files still fit.
TEST(StartupGuard, AFailedDailySnapshotIsToldOnce) {
    Launch l(kStartMs);
    l.platform.documents = {{"notebook.json", R"({"q1":")" + std::string(4000, 'x') + "\"}"}, {"sumAllNum", "3"}};
    l.platform.failBackupWrites = true;
    l.start();
    EXPECT_EQ(l.alertTitles(), std::vector<std::string>{kSnapshotFailedTitle});
    EXPECT_EQ(l.platform.alerts[0].message, kSnapshotFailedMessage);
    EXPECT_EQ(l.platform.alerts[0].buttons, std::vector<std::string>{"確定"});
}

TEST(StartupGuard, ABrokenTableWithNoCopyIsToldAndOneWithACopyIsToasted) {
    Launch l(kStartMs);
    l.platform.documents = {{"statistics.json", "{\"cut"}};
    l.start();
    EXPECT_EQ(l.alertTitles(), std::vector<std::string>{kLostTablesTitle});
    EXPECT_NE(l.platform.alerts[0].message.find("測驗紀錄"), std::string::npos);
    EXPECT_NE(l.platform.alerts[0].message.find("statistics.json.broken-20251222-104000"), std::string::npos);

    Launch next(kStartMs + kDayMs);
    next.platform.documents = {{"saveProgress.json", kGoodProgress}};
    ASSERT_EQ(takeDailySnapshot(next.platform, kStartMs), DailySnapshot::Taken);
    next.platform.documents["saveProgress.json"] = "{\"q1";
    next.start();
    EXPECT_TRUE(next.alertTitles().empty());
    EXPECT_EQ(next.platform.documents.at("saveProgress.json"), kGoodProgress);
}

// A toast lasts a moment and holds one line: several tables are listed in an alert.
TEST(StartupGuard, SeveralTablesThatCameBackAreListedInAnAlert) {
    Launch l(kStartMs + kDayMs);
    l.platform.documents = {{"saveProgress.json", kGoodProgress}, {"notebook.json", R"({"q1":"a"})"}};
    ASSERT_EQ(takeDailySnapshot(l.platform, kStartMs), DailySnapshot::Taken);
    l.platform.documents = {{"saveProgress.json", "{"}, {"notebook.json", "{"}};
    l.start();
    ASSERT_EQ(l.alertTitles(), std::vector<std::string>{kRestoredTitle});
    EXPECT_EQ(l.platform.alerts[0].message, "下列資料無法讀取，已從備份還原：星星、筆記（2025-12-22 的備份）。");
}

// The day's snapshot takes the kept tables as the progress store read them at that launch: a
// table that does not decode (with no copy to come back from) is still left out, one that came
// back from an older snapshot is kept as it came back, and the store holds what it read.
TEST(StartupGuard, TheDaysSnapshotTakesTheKeptTablesAsTheStoreReadThem) {
    auto todays = [](const Launch& l) {
        auto daily = snapshotsNewestFirst(l.platform);
        EXPECT_FALSE(daily.empty());
        auto check = checkArchive(daily.empty() ? "" : l.platform.backups.at(daily.front()), ArchiveCheckLevel::OwnSnapshot);
        EXPECT_TRUE(check.ok()) << check.error;
        return check.files;
    };
    Launch l(kStartMs);
    l.platform.documents = {{"saveProgress.json", kGoodProgress}, {"notebook.json", "{\"q1\":"}, {"sumAllNum", "3"}};
    l.start();
    std::map<std::string, std::string> expected = {{"saveProgress.json", kGoodProgress}, {"sumAllNum", "3"}};
    EXPECT_EQ(todays(l), expected);
    EXPECT_EQ(l.alertTitles(), std::vector<std::string>{kLostTablesTitle});
    EXPECT_EQ(l.app->progress.stars().size(), 1u);
    EXPECT_TRUE(l.app->progress.notes().empty());
    EXPECT_TRUE(l.app->progress.wasMissing(ProgressStore::Table::Notes));

    // The next day the stars do not decode: they come back from yesterday's snapshot, and
    // today's keeps them as they came back; a table that holds null still decodes.
    Launch next(kStartMs + kDayMs);
    next.platform.backups = l.platform.backups;
    next.platform.documents = {{"saveProgress.json", "{\"q1"}, {"pastExam.json", "null"}, {"sumAllNum", "3"}};
    next.start();
    expected = {{"saveProgress.json", kGoodProgress}, {"pastExam.json", "null"}, {"sumAllNum", "3"}};
    EXPECT_EQ(todays(next), expected);
    EXPECT_EQ(next.platform.documents.at("saveProgress.json"), kGoodProgress);
    EXPECT_EQ(next.app->progress.stars().size(), 1u);
    EXPECT_TRUE(next.alertTitles().empty());
}
