#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "lib/store/json_store.h"
#include "lib/store/key_store.h"
#include "qt_platform.h"

namespace {

class Documents : public ::testing::Test {
protected:
    Documents() : platform({dir.path(), dir.path(), "Linux", {}, 1000}) {}
    QTemporaryDir dir;
    vornicqt::QtPlatform platform;
};

}  // namespace

TEST_F(Documents, WriteFailingPartWayKeepsTheOldContentWhole) {
    app::JsonStore tables(platform);
    app::json::object progress{{"e1_110_1", 3}, {"e1_110_2", 2}};
    tables.save("saveProgress.json", app::json::value(progress));
    std::string before = *platform.readDocument("saveProgress.json");

    progress["e1_110_3"] = 1;
    platform.failWritesAfter(5);
    tables.save("saveProgress.json", app::json::value(progress));
    EXPECT_EQ(*platform.readDocument("saveProgress.json"), before);
    // No half-written temporary file is left beside it either.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);

    platform.failWritesAfter(-1);
    tables.save("saveProgress.json", app::json::value(progress));
    EXPECT_EQ(tables.load("saveProgress.json")->as_object().size(), 3u);
}

TEST_F(Documents, KeyFilesHoldTheValueAsTheWholeFile) {
    app::KeyStore keys(platform);
    keys.write("page07_mode11", 0.95);
    QFile f(QDir(dir.path()).filePath("page07_mode11"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("0.95"));
}

TEST_F(Documents, NamesCannotLeaveTheDocumentsFolder) {
    for (const char* name : {"../escape", "a/b", "..", ""}) {
        EXPECT_FALSE(platform.writeDocument(name, "x")) << name;
        EXPECT_FALSE(platform.readDocument(name).has_value()) << name;
    }
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath("../escape")));
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
