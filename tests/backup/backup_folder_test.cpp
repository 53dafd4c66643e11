// The Qt platform's backup place and the documents operations snapshots rely on.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "qt_platform.h"

namespace {

// Each test gets its own temporary root, with the documents one level down in "docs", so a test
// can also look outside that folder. The member order matters: platform is built from docs(),
// which reads root, so root must be declared first. It is also destroyed last.
class BackupFolder : public ::testing::Test {
protected:
    BackupFolder() : platform({docs(), docs(), "Linux", {}, 1000}) {}
    QString docs() const { return QDir(root.path()).filePath("docs"); }
    QString path(const QString& name) const { return QDir(docs()).filePath(name); }
    // ASSERT_TRUE needs a function returning void. A failed open ends only this helper, and the
    // calling test runs on with the failure recorded.
    static void write(const QString& file, const QByteArray& data) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    // The marker text keeps a file that cannot be opened apart from an empty one, which reads as
    // an empty array.
    static QByteArray read(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QTemporaryDir root;
    vornicqt::QtPlatform platform;
};

}  // namespace

TEST_F(BackupFolder, SnapshotsLiveInASubFolderOfTheDocuments) {
    // Listing before the first write must give an empty list, not an error.
    EXPECT_TRUE(platform.listBackups().empty());
    ASSERT_TRUE(platform.writeBackup("20251222-104000.json", "{}"));
    EXPECT_EQ(read(path("backups/20251222-104000.json")), "{}");
    EXPECT_EQ(platform.listBackups(), std::vector<std::string>{"20251222-104000.json"});
    EXPECT_EQ(platform.readBackup("20251222-104000.json").value_or("none"), "{}");
    EXPECT_TRUE(platform.removeBackup("20251222-104000.json"));
    EXPECT_TRUE(platform.listBackups().empty());
    // The folder is not a documents file.
    EXPECT_EQ(platform.listDocuments(), std::vector<std::string>{});
    // Names with a folder part, the parent folder and the empty name are refused for writing and
    // for reading alike.
    for (const char* name : {"../x.json", "a/b.json", "..", ""}) {
        EXPECT_FALSE(platform.writeBackup(name, "x")) << name;
        EXPECT_FALSE(platform.readBackup(name).has_value()) << name;
    }
    EXPECT_FALSE(QFile::exists(QDir(root.path()).filePath("x.json")));
}

TEST_F(BackupFolder, ALinkOrAFileInTheFoldersPlaceTakesNothing) {
    QDir(root.path()).mkpath("elsewhere");
    QString elsewhere = QDir(root.path()).filePath("elsewhere");
    write(QDir(elsewhere).filePath("20251222-104000.json"), "outside");
    // The link leads to a real folder holding a file with a proper snapshot name. Code that
    // followed the link would therefore list it, read it or delete it, and the checks below would
    // notice.
    ASSERT_TRUE(QFile::link(elsewhere, path("backups")));
    EXPECT_FALSE(platform.writeBackup("20251223-104000.json", "{}"));
    EXPECT_TRUE(platform.listBackups().empty());
    EXPECT_FALSE(platform.readBackup("20251222-104000.json").has_value());
    EXPECT_FALSE(QFile::exists(QDir(elsewhere).filePath("20251223-104000.json")));
    // The return value is left open here. What counts is that the file behind the link survives.
    platform.removeBackup("20251222-104000.json");
    EXPECT_EQ(read(QDir(elsewhere).filePath("20251222-104000.json")), "outside");

    // Removing the link leaves its target alone and frees the name for a plain file. That file
    // must then block the write and keep its content.
    QFile::remove(path("backups"));
    write(path("backups"), "a file");
    EXPECT_FALSE(platform.writeBackup("20251223-104000.json", "{}"));
    EXPECT_EQ(read(path("backups")), "a file");
}

// Of the two extra files, the one with the random-looking ending after ".json" is swept and makes
// the count 1. The set-aside broken table also has text after ".json", but it holds a user's data
// and must stay.
TEST_F(BackupFolder, TheSweepOfInterruptedWritesCoversTheBackupPlace) {
    ASSERT_TRUE(platform.writeBackup("20251222-104000.json", "{}"));
    write(path("backups/20251222-104000.json.Ab12Cd"), "half");
    write(path("saveProgress.json.broken-20251222-104000"), "kept");
    EXPECT_EQ(platform.removeInterruptedWrites(), 1);
    EXPECT_EQ(platform.listBackups(), std::vector<std::string>{"20251222-104000.json"});
    EXPECT_EQ(read(path("saveProgress.json.broken-20251222-104000")), "kept");
}

// The three refused renames must leave the source where it was, since the last rename still has to
// find it and carry the content "broken" to the new name.
TEST_F(BackupFolder, RenameNeverReplacesAFileOrFollowsALink) {
    write(path("saveProgress.json"), "broken");
    write(path("taken"), "mine");
    EXPECT_FALSE(platform.renameDocument("saveProgress.json", "taken"));
    EXPECT_EQ(read(path("taken")), "mine");
    ASSERT_TRUE(QFile::link(path("taken"), path("link")));
    EXPECT_FALSE(platform.renameDocument("saveProgress.json", "link"));
    EXPECT_FALSE(platform.renameDocument("saveProgress.json", "../out"));
    ASSERT_TRUE(platform.renameDocument("saveProgress.json", "saveProgress.json.broken-1"));
    EXPECT_EQ(read(path("saveProgress.json.broken-1")), "broken");
    EXPECT_FALSE(QFile::exists(path("saveProgress.json")));
    // Links and folders are not listed as documents.
    QDir(docs()).mkpath("folder");
    EXPECT_EQ(platform.listDocuments(), (std::vector<std::string>{"saveProgress.json.broken-1", "taken"}));
}

int main(int argc, char** argv) {
    // The Qt application object is a local of main, so it exists before the first test and
    // outlives the last one.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
