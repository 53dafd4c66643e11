/*
 * Exercises document storage on real files, from the key and JSON stores down through the Qt
 * platform to a temporary folder or a small mounted disk. Most tests prepare the folder with
 * direct Qt or system calls, act through the platform or a store, and then look at the result on
 * disk as well as the returned value. Tests that need their own disk skip themselves when it
 * cannot be mounted. Start-up is also run on folders that refuse writes, and resource names are
 * checked against the folder they must stay in.
 */
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fstream>

#include "lib/store/json_store.h"
#include "lib/store/key_store.h"
#include "main/startup.h"
#include "stage.h"
#include "qt_platform.h"
#include "small_disk.h"

namespace {

// Keeps log lines and alert titles in the order they arrive, so that tests can compare them.
class RecordingPlatform : public vornicqt::QtPlatform {
public:
    using QtPlatform::QtPlatform;
    void log(const std::string& line) override { lines.push_back(line); }
    // The callback is dropped without being called, so an alert stays unanswered and the code
    // under test must go on without a reply.
    void showAlert(const std::string& title, const std::string&, const std::vector<std::string>&,
                   std::function<void(int)>) override {
        alerts.push_back(title);
    }
    std::vector<std::string> lines;
    std::vector<std::string> alerts;
};

// Hidden and system entries are included so that leftovers, pipes and dangling links show up in
// the comparison. The result is sorted by name.
QStringList filesIn(const QString& dir) {
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot,
                               QDir::Name);
}

void writeFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    // A fatal assertion leaves only this helper, not the test that called it. It also requires the
    // helper to return void.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

class Documents : public ::testing::Test {
protected:
    // The paths come from root, which must therefore be declared before platform. Documents and
    // resources are sibling folders under it, which leaves room for files that lie outside both.
    Documents() : platform({docs(), resources(), "Linux", {}, 1000}) {}
    // Tests put entries here without creating the folder first, so it has to exist once the
    // platform has been built.
    QString docs() const { return QDir(root.path()).filePath("docs"); }
    QString resources() const { return QDir(root.path()).filePath("res"); }
    QString doc(const char* name) const { return QDir(docs()).filePath(name); }
    QTemporaryDir root;
    RecordingPlatform platform;
};

}  // namespace

TEST_F(Documents, WriteFailingPartWayKeepsTheOldContentWhole) {
    app::JsonStore tables(platform);
    app::json::object progress{{"e1_110_1", 3}, {"e1_110_2", 2}};
    tables.save("saveProgress.json", app::json::value(progress));
    std::string before = *platform.readDocument("saveProgress.json");

    progress["e1_110_3"] = 1;
    // The JSON text is longer than 5 bytes, so the write breaks off after it has begun rather than
    // being refused at the start.
    platform.failWritesAfter(5);
    EXPECT_FALSE(tables.save("saveProgress.json", app::json::value(progress)));
    EXPECT_EQ(*platform.readDocument("saveProgress.json"), before);
    // No half-written temporary file is left beside it either.
    EXPECT_EQ(filesIn(docs()), QStringList{"saveProgress.json"});

    // A limit of -1 lets writes through again. The retry shows that the failure left nothing
    // behind that blocks a later save.
    platform.failWritesAfter(-1);
    EXPECT_TRUE(tables.save("saveProgress.json", app::json::value(progress)));
    EXPECT_EQ(tables.load("saveProgress.json")->as_object().size(), 3u);
}

TEST(FullDisk, AWriteThatDoesNotFitFailsAndKeepsTheOldFile) {
    testsupport::SmallDisk disk("size=64k");
    // Mounting depends on the rights of the running process, so a refusal skips the test rather
    // than failing it.
    if (!disk.mounted()) GTEST_SKIP() << "no small filesystem for this test: " << disk.why();
    vornicqt::QtPlatform platform({disk.path(), disk.path(), "Linux", {}, 1000});
    app::KeyStore keys(platform);
    app::JsonStore tables(platform);
    ASSERT_TRUE(keys.write("openTimes", 669));
    ASSERT_TRUE(keys.write("level0YYYYY", -96.5));
    // The two keys are stored before this, while there is still room for them.
    disk.fill();
    // The new value is 8192 characters against the three of "669", so it needs space that the full
    // disk no longer has.
    EXPECT_FALSE(keys.write("openTimes", std::string(8192, '7')));
    EXPECT_FALSE(tables.save("downloadedQuestions.json", app::json::value(app::json::object{{"e1", std::string(9000, 'q')}})));
    // Nothing was renamed into place: the old values are whole and no temporary file is left.
    EXPECT_EQ(platform.readDocument("openTimes"), "669");
    EXPECT_EQ(platform.readDocument("level0YYYYY"), "-96.5");
    EXPECT_FALSE(platform.documentExists("downloadedQuestions.json"));
    // The filler entry comes from filling the disk; the other two are the keys written earlier.
    EXPECT_EQ(filesIn(disk.path()), (QStringList{"filler", "level0YYYYY", "openTimes"}));
}

TEST(FullDisk, AReadOnlyFolderTakesNoWrite) {
    testsupport::SmallDisk disk("size=64k,mode=0755");
    if (!disk.mounted()) GTEST_SKIP() << "no small filesystem for this test: " << disk.why();
    // Must be written before the remount, after which no file can be created.
    writeFile(QDir(disk.path()).filePath("select0"), "學測");
    // A read-only mount refuses writes even to root, whom permission bits alone would not stop.
    ASSERT_EQ(::mount("tmpfs", disk.path().toLocal8Bit().constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    vornicqt::QtPlatform platform({disk.path(), disk.path(), "Linux", {}, 1000});
    EXPECT_FALSE(platform.writeDocument("select0", "統測"));
    EXPECT_FALSE(platform.writeDocument("openTimes", "1"));
    EXPECT_EQ(platform.readDocument("select0"), "學測");
}

// The app on a documents folder that takes no write: told once, and the chooser's choice
// still leads to the home screen for this run.
void expectARunFromMemory(const QString& documents) {
    RecordingPlatform platform({documents, documents, "Linux", {}, 1000});
    engine::Stage stage(platform);
    auto app = app::startApp(stage, app::LaunchOptions{});
    // Start-up alone has to raise the alert, before the test writes anything itself.
    EXPECT_EQ(platform.alerts, std::vector<std::string>{"無法儲存資料"});
    // The write reports failure, yet the next line finds the home screen, so the choice must have
    // been kept in memory.
    EXPECT_FALSE(app->keys.write("select0", "二技"));
    EXPECT_EQ(app::firstSceneName(*app), "level0");
    // The failed write above adds no second alert.
    EXPECT_EQ(platform.alerts.size(), 1u);
}

TEST(UnwritableDocuments, AFolderInTheFilesPlace) {
    QTemporaryDir docs;
    // Folders occupy the names of three keys, so those writes fail although the documents folder
    // itself can be written to.
    for (const char* name : {"select0", "sumUsedTime", "openTimes"}) QDir(docs.path()).mkdir(name);
    expectARunFromMemory(docs.path());
    // The folder is empty and could easily be deleted, but a failed write must leave it in place.
    EXPECT_TRUE(QFileInfo(QDir(docs.path()).filePath("select0")).isDir());
}

TEST(UnwritableDocuments, AReadOnlyDisk) {
    testsupport::SmallDisk disk("size=64k,mode=0755");
    if (!disk.mounted()) GTEST_SKIP() << "no small filesystem for this test: " << disk.why();
    ASSERT_EQ(::mount("tmpfs", disk.path().toLocal8Bit().constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    expectARunFromMemory(disk.path());
}

TEST(UnwritableDocuments, AFullDisk) {
    testsupport::SmallDisk disk("size=64k");
    if (!disk.mounted()) GTEST_SKIP() << "no small filesystem for this test: " << disk.why();
    disk.fill();
    expectARunFromMemory(disk.path());
}

TEST_F(Documents, KeyFilesHoldTheValueAsTheWholeFile) {
    app::KeyStore keys(platform);
    keys.write("page07_mode11", 0.95);
    QFile f(doc("page07_mode11"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The bytes are compared as a whole, so a trailing newline or quotes around the number would
    // fail here.
    EXPECT_EQ(f.readAll(), QByteArray("0.95"));
}

TEST_F(Documents, NamesCannotLeaveTheDocumentsFolder) {
    // The names climb out, reach into a subfolder, name the parent itself, or name nothing.
    // Reading, writing and removing must each refuse all four.
    for (const char* name : {"../escape", "a/b", "..", ""}) {
        EXPECT_FALSE(platform.writeDocument(name, "x")) << name;
        EXPECT_FALSE(platform.readDocument(name).has_value()) << name;
        EXPECT_FALSE(platform.removeDocument(name)) << name;
    }
    // Looks beside the documents folder, where "../escape" would have ended up.
    EXPECT_FALSE(QFile::exists(QDir(docs()).filePath("../escape")));
}

TEST_F(Documents, OnlyRegularFilesWithinTheCapAreRead) {
    QString outside = QDir(root.path()).filePath("outside.txt");
    writeFile(outside, "學測");
    // Opening a pipe for reading normally waits for a writer, so the kind of file has to be found
    // out without a blocking open.
    ASSERT_EQ(::mkfifo(doc("fifo").toLocal8Bit().constData(), 0600), 0);
    QDir(docs()).mkdir("folder");
    QFile::link(outside, doc("linkOut"));
    // This device never reaches an end, so following the link and reading to the end would not
    // finish.
    QFile::link("/dev/zero", doc("linkZero"));
    QFile::link(doc("nowhere"), doc("linkDangling"));
    // The cap used below is 1000 bytes. A file of 2000 is refused, while one of exactly 1000 is
    // still read.
    writeFile(doc("big"), QByteArray(2000, 'x'));
    writeFile(doc("fits"), QByteArray(1000, 'y'));
    struct Case {
        const char* name;
        const char* logged;  // the log line's ending; nullptr: read fine or simply missing
        bool reads;
        bool exists;
    } cases[] = {
        {"fifo", "is not a regular file: read as broken", false, false},
        {"folder", "is not a regular file: read as broken", false, false},
        {"linkOut", "is a link: read as broken", false, false},
        {"linkZero", "is a link: read as broken", false, false},
        {"linkDangling", "is a link: read as broken", false, false},
        {"big", "is larger than 1000 bytes: read as broken", false, true},
        {"fits", nullptr, true, true},
        {"missing", nullptr, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform.lines.clear();
        EXPECT_EQ(platform.readDocument(c.name, 1000).has_value(), c.reads);
        // No cap is passed here, so "big" exists even though reading it fails. Links, pipes and
        // folders do not count as existing documents.
        EXPECT_EQ(platform.documentExists(c.name), c.exists);
        if (c.logged) {
            // Counted after both calls, so the read and the existence check must not each log a
            // line.
            ASSERT_EQ(platform.lines.size(), 1u);
            EXPECT_EQ(platform.lines[0], std::string(c.name) + " " + c.logged);
        } else {
            EXPECT_TRUE(platform.lines.empty());
        }
    }
}

TEST_F(Documents, AWriteReplacesALinkWithARegularFile) {
    QString outside = QDir(root.path()).filePath("outside.txt");
    writeFile(outside, "keep me");
    // The link stands under the document's own name. Writing through it would change the file
    // outside, which the last check would notice.
    QFile::link(outside, doc("select0"));
    EXPECT_TRUE(platform.writeDocument("select0", "學測"));
    EXPECT_FALSE(QFileInfo(doc("select0")).isSymLink());
    EXPECT_EQ(platform.readDocument("select0"), "學測");
    QFile f(outside);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("keep me"));
}

TEST_F(Documents, AWriteReplacesAFifoWithARegularFile) {
    // Opening a pipe for writing can wait for a reader, so the write must replace the entry rather
    // than open it.
    ASSERT_EQ(::mkfifo(doc("select0").toLocal8Bit().constData(), 0600), 0);
    EXPECT_TRUE(platform.writeDocument("select0", "學測"));
    EXPECT_TRUE(QFileInfo(doc("select0")).isFile());
    EXPECT_EQ(platform.readDocument("select0"), "學測");
}

TEST_F(Documents, AFolderInAFilesPlaceTakesNoWrite) {
    QDir(docs()).mkdir("select0");
    EXPECT_FALSE(platform.writeDocument("select0", "學測"));
    // Removal is refused too, so the folder survives both calls even though it is empty.
    EXPECT_FALSE(platform.removeDocument("select0"));
    EXPECT_TRUE(QFileInfo(doc("select0")).isDir());
}

TEST_F(Documents, RemoveTakesTheFileOrTheLinkNeverItsTarget) {
    QString outside = QDir(root.path()).filePath("outside.txt");
    writeFile(outside, "keep me");
    QFile::link(outside, doc("link"));
    ASSERT_TRUE(platform.writeDocument("file", "x"));
    EXPECT_TRUE(platform.removeDocument("file"));
    EXPECT_TRUE(platform.removeDocument("link"));
    // Removing a name that does not exist counts as success, because the document is gone either
    // way.
    EXPECT_TRUE(platform.removeDocument("never-there"));
    EXPECT_TRUE(filesIn(docs()).isEmpty());
    EXPECT_TRUE(QFile::exists(outside));
}

TEST_F(Documents, StartUpSweepRemovesOnlyWhatInterruptedWritesLeave) {
    // Each name ends in a full stop and exactly six ASCII letters or digits, added to an ordinary
    // document name.
    const char* leftovers[] = {"sumUsedTime.vfxBao", "saveProgress.json.a1B2c3", "e1_110_starCount.json.ZZZZZZ",
                               "downloadedQuestions.json.part.Q9w8E7"};
    // Near misses: "abcdefg" has seven characters, "abcde" five, "ab_cde" an underscore, and
    // ".abcdef" has no name before the full stop. The ending "part" has only four, so the partial
    // download stays.
    const char* kept[] = {"select0", "saveProgress.json", "downloadedQuestions.json.part", "e1_110_starCount.json",
                          "sumUsedTime", "notes.abcdefg", "x.abcde", "x.ab_cde", ".abcdef"};
    for (const char* n : leftovers) writeFile(doc(n), "half");
    for (const char* n : kept) writeFile(doc(n), "whole");
    // The folder and the link below match the pattern by name, but only regular files may be
    // swept.
    QDir(docs()).mkdir("folder.abcdef");
    QString outside = QDir(root.path()).filePath("outside.abcdef");
    writeFile(outside, "keep me");
    QFile::link(outside, doc("link.abcdef"));

    EXPECT_EQ(platform.removeInterruptedWrites(), 4);
    QStringList want;
    for (const char* n : kept) want << n;
    want << "folder.abcdef" << "link.abcdef";
    // The folder listing is sorted by name, so the expected names have to be sorted before the two
    // are compared.
    want.sort();
    EXPECT_EQ(filesIn(docs()), want);
    EXPECT_TRUE(QFile::exists(outside));
}

TEST_F(Documents, ResourceNamesThatLeaveTheResourceFolderAreRefused) {
    QDir().mkpath(QDir(resources()).filePath("dataImage"));
    QDir().mkpath(QDir(resources()).filePath("banks"));
    writeFile(QDir(resources()).filePath("dataImage/e1_110_1_001.PNG"), "png");
    writeFile(QDir(resources()).filePath("banks/gsat.json"), "[]");
    // Lies in the parent of the resource folder, so a single surplus ".." would reach it.
    writeFile(QDir(root.path()).filePath("secret.txt"), "secret");
    // What counts is where the whole path ends, not whether it contains "..". In
    // "dataImage/../banks/gsat.json" one step down cancels one step up, while
    // "dataImage/../../secret.txt" goes up once more and leaves the folder.
    struct Case {
        const char* name;
        bool reads;
    } cases[] = {
        {"dataImage/e1_110_1_001.PNG", true},
        {"dataImage/../banks/gsat.json", true},  // stays inside
        {"./banks/gsat.json", true},
        {"dataImage/../../secret.txt", false},
        {"../secret.txt", false},
        {"..", false},
        {"banks/../../secret.txt", false},
        {"/etc/hostname", false},
        {"dataImage\\..\\..\\secret.txt", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform.readResource(c.name).has_value(), c.reads);
        EXPECT_EQ(platform.resourceExists(c.name), c.reads);
        // An empty path is the sign of refusal, and it has to agree with the two answers above.
        EXPECT_EQ(platform.resourcePath(c.name).isEmpty(), !c.reads);
    }
}

int main(int argc, char** argv) {
    // Created before the tests run and kept until they have finished, so Qt has its application
    // object throughout.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
