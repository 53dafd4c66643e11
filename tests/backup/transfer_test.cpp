// Archives, export and import as functions over the in-memory platform.
#include <gtest/gtest.h>

#include "backup_fixture.h"
#include "lib/backup/archive.h"
#include "lib/backup/duplicate_keys.h"
#include "lib/backup/progress_files.h"
#include "lib/backup/snapshots.h"
#include "lib/backup/transfer.h"
#include "lib/store/json_store.h"

using namespace app;
using namespace backuptest;
using testsupport::FakePlatform;

namespace {
// The variable exists only so that its initialiser runs: the environment has to be registered
// before main starts the tests. Googletest takes ownership of the object, so nothing here may
// delete it.
[[maybe_unused]] auto* const utc = ::testing::AddGlobalTestEnvironment(new Utc);

// Pastes the file list into the archive unescaped and unchecked, so a test can name a file twice
// or give content that is not text. The caller must pass a whole JSON object, and table contents
// inside it have to be escaped as JSON strings already.
std::string withFiles(const std::string& files) {
    return R"({"format":"vornic-progress","version":1,"files":)" + files + "}";
}
}  // namespace

// A round trip through two separate platforms, so nothing can reach the second one except through
// the archive text. The sample mixes JSON tables, bare numbers and a star count file with a code
// in its name, as each kind has to survive unchanged.
TEST(Export, ThenImportGivesTheSameFiles) {
    FakePlatform from;
    from.documents = {{"saveProgress.json", kGoodProgress}, {"notebook.json", R"({"q1":"筆記"})"},
                      {"C03_starCount.json", R"({"starCount":3})"}, {"sumUsedTime", "123456"},
                      {"page07_mode11", "0.95"}, {"select0", "統測"}};
    TransferResult exported;
    auto archive = exportProgress(from, exported);
    ASSERT_TRUE(archive) << exported.message;
    // Six documents go in and five are counted: select0 is a setting that export leaves behind,
    // which is why it is erased from the expected files below.
    EXPECT_EQ(exported.files, 5);
    FakePlatform to;
    auto imported = importProgress(to, *archive, kStartMs);
    ASSERT_TRUE(imported.ok) << imported.message;
    auto expected = from.documents;
    expected.erase("select0");
    // The whole map is compared, so a stray extra file on the importing side would fail the test
    // as surely as a missing one.
    EXPECT_EQ(to.documents, expected);
    // Nothing was there to keep; the imported progress has its snapshot.
    EXPECT_EQ(to.listBackups(), std::vector<std::string>{snapshotName(kStartMs, SnapshotKind::Imported)});
}

// The folder is not empty here: it holds two documents, but neither counts as progress. Export has
// to judge by the kind of file, not by whether the folder has any files.
TEST(Export, AFolderWithNoProgressGivesNoArchive) {
    FakePlatform p;
    p.documents = {{"select0", "學測"}, {"downloadedQuestions.json", "{}"}};
    TransferResult result;
    EXPECT_FALSE(exportProgress(p, result));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, "Refused: the documents folder holds no progress; nothing was written");
}

// Left out, the table would be removed on the machine that imports the archive.
TEST(Export, ABrokenTableGoesInAsItsRecoveredCopyOrTheExportFails) {
    FakePlatform p;
    p.documents = {{"saveProgress.json", kGoodProgress}, {"sumAllNum", "4"}};
    // The snapshot is taken while both tables are still sound. Damaging them before this line
    // would leave the export no copy to fall back on.
    ASSERT_EQ(takeDailySnapshot(p, kStartMs), DailySnapshot::Taken);
    p.documents["saveProgress.json"] = "{\"q1\":";
    // This is well-formed number text, yet it is treated like the cut JSON above: the value is
    // beyond what the key can hold, so the export has to carry the snapshot's 4 instead.
    p.documents["sumAllNum"] = "1e44";
    TransferResult result;
    auto archive = exportProgress(p, result);
    ASSERT_TRUE(archive) << result.message;
    // Called without a level, the check is the strict one that foreign archives face. An export
    // that passed only as OwnSnapshot could be refused on the machine it was made for.
    auto check = checkArchive(*archive);
    ASSERT_TRUE(check.ok()) << check.error;
    EXPECT_EQ(check.files.at("saveProgress.json"), kGoodProgress);
    EXPECT_EQ(check.files.at("sumAllNum"), "4");
    EXPECT_NE(result.message.find("saveProgress.json does not decode: its copy from the snapshot of 2025-12-22 was "
                                  "exported"),
              std::string::npos)
        << result.message;
    // Exporting reads only.
    EXPECT_EQ(p.documents.at("saveProgress.json"), "{\"q1\":");

    // The notebook did not exist when the snapshot was taken, so no copy can stand in for it. One
    // such table refuses the whole export, even though the other two broken ones could still be
    // recovered.
    p.documents["notebook.json"] = "[broken";
    TransferResult failed;
    EXPECT_FALSE(exportProgress(p, failed));
    EXPECT_EQ(failed.message,
              "Refused: notebook.json does not decode, and no snapshot holds a sound copy of it; nothing was written");
}

TEST(Import, ItListsWhatItReplacedAddedAndRemoved) {
    FakePlatform to;
    // Each starting document plays one part: saveProgress.json is replaced, sumAllNum and
    // A01_starCount.json are missing from the archive and so removed, statistics.json is both
    // replaced and broken, and select0 is no progress file. An import makes the progress equal to
    // the archive; it does not merge the two.
    to.documents = {{"saveProgress.json", R"({"old":1})"}, {"A01_starCount.json", "{}"}, {"sumAllNum", "3"},
                    {"statistics.json", "{\"cut"}, {"select0", "學測"}};
    auto result = importProgress(
        to, encodeArchive({{"saveProgress.json", kGoodProgress}, {"statistics.json", "{}"}, {"notebook.json", "{}"}}),
        kStartMs);
    ASSERT_TRUE(result.ok) << result.message;
    // A broken table still counts as replaced, not added, because a file of that name was there.
    EXPECT_EQ(result.replaced, (std::vector<std::string>{"saveProgress.json", "statistics.json"}));
    EXPECT_EQ(result.added, std::vector<std::string>{"notebook.json"});
    // The order is part of the expectation: sorted by name, A01_starCount.json would come first,
    // but sumAllNum is listed ahead of it.
    EXPECT_EQ(result.removed, (std::vector<std::string>{"sumAllNum", "A01_starCount.json"}));
    EXPECT_EQ(result.message,
              "Imported 3 progress files\nReplaced: saveProgress.json, statistics.json\nAdded: notebook.json\n"
              "Removed: sumAllNum, A01_starCount.json\n"
              "statistics.json did not decode; it is kept as statistics.json.broken-20251222-104000");
    // The damaged bytes are kept exactly as they were, under a name stamped with the import's own
    // time, so the user's only copy is not lost when the new table takes its place.
    EXPECT_EQ(to.documents.at("statistics.json.broken-20251222-104000"), "{\"cut");
    EXPECT_EQ(to.documents.at("select0"), "學測");  // not progress: untouched
    EXPECT_FALSE(to.documents.count("A01_starCount.json"));
    // The replaced progress, then the imported one, each in a snapshot of its own kind.
    auto before = checkArchive(to.backups.at(snapshotName(kStartMs, SnapshotKind::BeforeImport)),
                               ArchiveCheckLevel::OwnSnapshot);
    ASSERT_TRUE(before.ok()) << before.error;
    EXPECT_EQ(before.files.at("saveProgress.json"), R"({"old":1})");
    EXPECT_EQ(before.files.at("A01_starCount.json"), "{}");
    // The imported progress has to pass the strict check, while the progress it replaced is read
    // above as OwnSnapshot: older local tables only need to decode.
    auto after = checkArchive(to.backups.at(snapshotName(kStartMs, SnapshotKind::Imported)));
    ASSERT_TRUE(after.ok()) << after.error;
    EXPECT_EQ(after.files.at("saveProgress.json"), kGoodProgress);
    EXPECT_TRUE(snapshotsNewestFirst(to).empty());  // no daily slot used
}

// A refused import changes nothing at all: not the broken table (it used to be moved aside
// before the snapshot), not the daily snapshots (they used to be rotated by each attempt).
// The import is failed at each of its changes in turn.
TEST(Import, AFailureAtAnyStepChangesNothing) {
    StoppingPlatform p;
    // Together with the archive below, these tables make the import use every kind of change: one
    // table is replaced, one is moved aside and rewritten, one is removed and the notebook is
    // added.
    p.documents = {{"saveProgress.json", R"({"old":1})"}, {"statistics.json", "{\"broken"}, {"sumAllNum", "9"}};
    // Days 0 to 6 fill seven daily snapshots, and the import runs on day 7. That is why the name
    // expected further down is stamped 20251229, a week after the 22nd.
    for (int day = 0; day < 7; ++day) takeDailySnapshot(p, kStartMs + day * kDayMs);
    // Copies, not references: both loops put the platform back to this state before each attempt,
    // so no round inherits what an earlier one left.
    const auto documents = p.documents;
    const auto backups = p.backups;
    const std::string archive =
        encodeArchive({{"saveProgress.json", kGoodProgress}, {"statistics.json", "{}"}, {"notebook.json", "{}"}});
    const double at = kStartMs + 7 * kDayMs;
    // Counts the changes whose failure makes the import fail. Rounds 0 to 5 each fail at a
    // different change; round 6 succeeds and ends the loop with steps at 6, a figure the second
    // loop relies on.
    int steps = 0;
    // One failed change, then room again: the undoing puts back exactly what was there.
    for (;; ++steps) {
        SCOPED_TRACE(steps);
        p.documents = documents, p.backups = backups;
        p.failOnce(steps);
        auto result = importProgress(p, archive, at);
        if (result.ok) break;
        // Two outcomes are acceptable: a refusal before any table was touched, or a failure
        // partway whose message says that the earlier changes were undone. Either way both maps
        // must equal their starting copies.
        EXPECT_TRUE(result.message.starts_with("Refused: ") || result.message.ends_with("the earlier ones were put back"))
            << result.message;
        EXPECT_EQ(p.documents, documents);
        EXPECT_EQ(p.backups, backups);
    }
    // A snapshot, a move aside, three writes, a removal.
    EXPECT_EQ(steps, 6);
    // A disk that stays full: what could not be put back is in the snapshot the message names.
    for (int stop = 0; stop < steps; ++stop) {
        SCOPED_TRACE(stop);
        p.documents = documents, p.backups = backups;
        // Unlike failOnce, the failure lasts, so the undoing can fail too. The documents may then
        // stay half changed, and the test asks for a way back instead of an exact restore.
        p.stopAfter(stop);
        auto result = importProgress(p, archive, at);
        ASSERT_FALSE(result.ok);
        // The snapshot made before an import is of another kind and must not push out a daily one,
        // so all seven days are still there after each failed attempt.
        EXPECT_EQ(snapshotsNewestFirst(p).size(), 7u);
        // With nothing changed there is nothing to recover, and the snapshot may not even exist:
        // at stop 0 its own write is the one that fails. The lookup below would throw in that
        // case.
        if (p.documents == documents) continue;
        const std::string kept = snapshotName(at, SnapshotKind::BeforeImport);
        EXPECT_NE(result.message.find(kept), std::string::npos) << result.message;
        auto snapshot = checkArchive(p.backups.at(kept), ArchiveCheckLevel::OwnSnapshot);
        EXPECT_EQ(snapshot.files.at("saveProgress.json"), R"({"old":1})");
        // The broken table may have been moved or not when the disk filled up, but it has to exist
        // under one of its two names.
        EXPECT_TRUE(p.documents.count("statistics.json") || p.documents.count("statistics.json.broken-20251229-104000"));
    }
    p.failNone();
}

TEST(Import, AnArchiveWithNoProgressFileIsRefused) {
    FakePlatform p;
    p.documents = {{"saveProgress.json", R"({"old":1})"}};
    const auto before = p.documents;
    // The archive is well formed, only empty. Since an import removes the progress files that its
    // archive lacks, accepting this one would wipe all progress.
    auto result = importProgress(p, withFiles("{}"), kStartMs);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, "Refused: the archive holds no progress file; nothing was changed");
    EXPECT_EQ(p.documents, before);
    EXPECT_TRUE(p.backups.empty());
}

TEST(Archive, BadArchivesAreRefusedWholeAndChangeNothing) {
    const std::string good = encodeArchive({{"saveProgress.json", kGoodProgress}, {"sumAllNum", "3"}});
    std::string manyEntries = "{";
    // The bound is inclusive, so this makes 200001 entries, q0 to q200000. The last comma is then
    // overwritten by the closing brace, which keeps the text valid JSON and leaves the number of
    // entries as its only fault.
    for (int i = 0; i <= 200000; ++i) manyEntries += "\"q" + std::to_string(i) + "\":1,";
    manyEntries.back() = '}';
    // An archive carries each table as a JSON string, so the quotes inside a generated table must
    // be escaped before it is pasted into the file list.
    auto quoted = [](const std::string& s) { return json::serialize(json::value(s)); };
    struct Case {
        const char* what;
        std::string text;
        const char* says;
    };
    const Case cases[] = {
        {"cut short", good.substr(0, good.size() - 3), "does not decode"},
        {"empty", "", "does not decode"},
        {"other version", R"({"format":"vornic-progress","version":2,"files":{}})", "version 2"},
        {"no version", R"({"format":"vornic-progress","files":{}})", "version none"},
        {"version as text", R"({"format":"vornic-progress","version":"1","files":{}})", "version none"},
        {"other format", R"({"format":"zip","version":1,"files":{}})", "not a progress archive"},
        {"not an object", "[1,2]", "not a progress archive"},
        {"no file list", R"({"format":"vornic-progress","version":1})", "no file list"},
        {"no progress file", withFiles("{}"), "holds no progress file"},
        {"name with a folder", withFiles(R"({"sub/saveProgress.json":"{}"})"), "not a plain file name"},
        {"name that climbs out", withFiles(R"({"../sumAllNum":"1"})"), "not a plain file name"},
        {"backslash", withFiles(R"({"a\\b_starCount.json":"{}"})"), "not a plain file name"},
        {"dots", withFiles(R"({"..":"{}"})"), "not a plain file name"},
        {"not a progress file", withFiles(R"({"downloadedQuestions.json":"{}"})"), "no progress file"},
        {"a line end in a code", withFiles(R"({"\n_starCount.json":"{}"})"), "no progress file"},
        {"a hidden name", withFiles(R"({".hidden_starCount.json":"{}"})"), "no progress file"},
        {"a name twice", withFiles(R"({"sumAllNum":"1","saveProgress.json":"{}","sumAllNum":"2"})"),
         "names \"sumAllNum\" twice"},
        {"a name twice, once escaped", withFiles(R"({"sumAllNum":"1","sum\u0041llNum":"2"})"),
         "names \"sumAllNum\" twice"},
        {"the format twice", R"({"format":"vornic-progress","format":"vornic-progress","version":1,"files":{"sumAllNum":"1"}})",
         "names \"format\" twice"},
        {"table that does not decode", withFiles(R"({"sumAllNum":"1","notebook.json":"{\"q1\":"})"),
         "notebook.json does not decode"},
        {"content not text", withFiles(R"({"saveProgress.json":{"q1":1}})"), "not text"},
        {"key file too long", withFiles(R"({"sumAllNum":")" + std::string(20000, '1') + "\"}"), "sumAllNum is too long"},
        {"a count beyond every range", withFiles(R"({"starType":"1e44"})"), "starType holds a value out of its range"},
        {"a fraction of a whole number", withFiles(R"({"sumAllNum":"2.5"})"), "sumAllNum holds a value out of its range"},
        {"a key that is no number", withFiles(R"({"setting_random":"yes"})"), "setting_random holds a value out of"},
        {"a setting out of range", withFiles(R"({"selectDic":"6"})"), "selectDic holds a value out of its range"},
        {"stars beyond three", withFiles(R"({"saveProgress.json":"{\"q1\":1e44}"})"), "saveProgress.json holds an entry out of its range"},
        {"a heart that is no number", withFiles(R"({"pastExam.json":"{\"q1\":true}"})"), "pastExam.json holds an entry"},
        {"a note that is no text", withFiles(R"({"notebook.json":"{\"q1\":5}"})"), "notebook.json holds an entry"},
        {"stars as a list", withFiles(R"({"saveProgress.json":"[1,2]"})"), "saveProgress.json is not a table"},
        {"a colour out of range", withFiles(R"({"rgbs.json":"[0.2,2,0.5]"})"), "rgbs.json holds a colour out of its range"},
        {"too many entries", withFiles("{\"pastExam.json\":" + quoted(manyEntries) + "}"), "pastExam.json holds more entries than a progress table may"},
        {"too many bytes", withFiles("{\"A01_starCount.json\":" + quoted("{" + std::string(1u << 20, ' ') + "}") + "}"),
         "A01_starCount.json is larger than a progress table may be"},
        {"huge", std::string(kMaxArchiveBytes + 1, ' '), "larger than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto check = checkArchive(c.text);
        EXPECT_FALSE(check.ok());
        EXPECT_NE(check.error.find(c.says), std::string::npos) << check.error;
        // Sound files are withheld too: the case with a broken notebook also holds a good
        // sumAllNum, and a caller must not be able to import half an archive.
        EXPECT_TRUE(check.files.empty());
        FakePlatform p;
        p.documents = {{"saveProgress.json", R"({"old":1})"}, {"sumAllNum", "9"}};
        const auto before = p.documents;
        auto result = importProgress(p, c.text, kStartMs);
        EXPECT_FALSE(result.ok);
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(result.message.rfind("Refused: ", 0), 0u) << result.message;
        EXPECT_EQ(p.documents, before);
        // A refusal comes before the snapshot that precedes an import, so repeated bad attempts
        // leave no backups behind.
        EXPECT_TRUE(p.backups.empty());
    }
    // The control for the cut case: the same text with its last three characters passes.
    EXPECT_TRUE(checkArchive(good).ok());
}

TEST(Archive, ASnapshotOnlyHasToDecode) {
    // Both tables decode but hold values that an import would not accept: a star entry that is an
    // object, and 7e9 for starType. The app's own snapshots must stay readable even so, or old
    // progress could not be brought back.
    const std::string odd = withFiles(R"({"saveProgress.json":"{\"q1\":{\"star\":2}}","starType":"7e9"})");
    EXPECT_FALSE(checkArchive(odd).ok());
    auto own = checkArchive(odd, ArchiveCheckLevel::OwnSnapshot);
    ASSERT_TRUE(own.ok()) << own.error;
    EXPECT_EQ(own.files.size(), 2u);
    // The looser level does not extend to the archive's structure: with a name given twice, it
    // would be unclear which content is meant.
    EXPECT_FALSE(checkArchive(withFiles(R"({"sumAllNum":"1","sumAllNum":"2"})"), ArchiveCheckLevel::OwnSnapshot).ok());
}

// Keys clash only inside the same object, so the search has to keep the names of each open object
// apart: b under a and b under c are fine, as are equal keys in neighbouring list elements.
TEST(DuplicateKeys, FoundAtAnyDepthAndOnlyWithinOneObject) {
    struct Case {
        const char* text;
        std::optional<std::string> twice;
    };
    // The text need not be complete. A second "a" is reported even where the input stops right
    // after it, while unfinished or empty text without a repeat gives nullopt. No result therefore
    // means no duplicate was seen, not that the JSON is valid.
    const Case cases[] = {
        {R"({"a":1,"b":2})", std::nullopt},
        {R"({"a":1,"a":2})", "a"},
        {R"({"a":{"b":1},"c":{"b":2}})", std::nullopt},
        {R"({"a":{"b":1,"b":2}})", "b"},
        {R"([{"a":1},{"a":1}])", std::nullopt},
        {R"([{"x":[{"k":1,"k":2}]}])", "k"},
        {R"({"a":1,"a")", "a"},
        {R"({"a":1)", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(firstDuplicateKey(c.text), c.twice) << c.text;
}
