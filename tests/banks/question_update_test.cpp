#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "lib/inputData/question_update.h"
#include "loopback_server.h"
#include "qt_platform.h"

namespace {

using testing_banks::LoopbackServer;

constexpr double kNowMs = 1'700'000'000'000.0;
constexpr const char* kNowSeconds = "1700000000";
constexpr const char* kPrevious = R"({"e1_109_1":{"Q":"earlier fix"}})";

class RecordingPlatform : public vornicqt::QtPlatform {
public:
    using QtPlatform::QtPlatform;
    void log(const std::string& line) override { lines.push_back(line); }
    bool logged(const std::string& start) const {
        for (const auto& l : lines) {
            if (l.rfind(start, 0) == 0) return true;
        }
        return false;
    }
    std::vector<std::string> lines;
};

// The real Qt platform on a temporary documents folder, its clock fixed, pointed at a
// server on loopback.
struct Rig {
    explicit Rig(const QString& platformName = "Linux", bool withServer = true)
        : platform(vornicqt::QtPlatformConfig{docs.path(), docs.path(), platformName, {}, 5000}),
          stage(platform),
          app(stage, app::LaunchOptions{withServer ? server.base() : "", ""}) {
        platform.setClock([] { return kNowMs; });
        platform.writeDocument(app::kDownloadedQuestionsFile, kPrevious);
    }

    void setLastDownload(const std::string& seconds) { platform.writeDocument("lastDownloadTime", seconds); }
    std::string document(const std::string& name) { return platform.readDocument(name).value_or("<missing>"); }

    // Runs the check and the event loop until its download, if any, has finished.
    void check() {
        app::checkQuestionUpdate(app);
        QElapsedTimer t;
        t.start();
        while (platform.downloadsInFlight() > 0 && t.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        ASSERT_EQ(platform.downloadsInFlight(), 0) << "the download did not finish";
    }

    LoopbackServer server;
    QTemporaryDir docs;
    RecordingPlatform platform;
    engine::Stage stage;
    app::App app;
};

TEST(QuestionUpdate, ACompleteUpdateIsStoredWithItsTime) {
    Rig rig;
    const std::string body = R"({"e1_110_1":{"Q":"Fixed question _","R":"B"},})";
    rig.server.respond(LoopbackServer::reply("200 OK", body));
    rig.check();
    EXPECT_EQ(rig.server.lastRequestLine(), "GET /Tolvaren/question.json HTTP/1.1");
    EXPECT_EQ(rig.document(app::kDownloadedQuestionsFile), body);
    EXPECT_EQ(rig.document("lastDownloadTime"), kNowSeconds);
    EXPECT_TRUE(rig.platform.logged("Progress Phase: began"));
    EXPECT_TRUE(rig.platform.logged("Successfully downloaded"));
    EXPECT_FALSE(rig.platform.logged("Network error"));
}

TEST(QuestionUpdate, AFailedOrUnusableResponseKeepsThePreviousUpdate) {
    struct Case {
        const char* what;
        std::string response;
    } cases[] = {
        {"404", LoopbackServer::reply("404 Not Found", "no such file")},
        {"500", LoopbackServer::reply("500 Internal Server Error", R"({"e1_110_1":{"Q":"not this"}})")},
        {"cut off", "HTTP/1.1 200 OK\r\nContent-Length: 4000\r\nConnection: close\r\n\r\n{\"e1_110_1\":{\"Q\":"},
        {"not JSON", LoopbackServer::reply("200 OK", "<html>maintenance</html>")},
        {"JSON but no object", LoopbackServer::reply("200 OK", "[1, 2]")},
        {"empty body", LoopbackServer::reply("200 OK", "")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig;
        rig.setLastDownload("12345");
        rig.server.respond(c.response);
        rig.check();
        EXPECT_EQ(rig.server.requests(), 1);
        EXPECT_EQ(rig.document(app::kDownloadedQuestionsFile), kPrevious);
        EXPECT_EQ(rig.document("lastDownloadTime"), "12345");
        EXPECT_TRUE(rig.platform.logged("Network error - download failed: "));
        EXPECT_FALSE(rig.platform.logged("Successfully downloaded"));
    }
}

TEST(QuestionUpdate, DownloadsOnlyWhenTheLastIsLongEnoughAgo) {
    struct Case {
        const char* platform;
        double secondsSinceLast;  // negative: the clock was set back
        bool downloads;
    } cases[] = {
        {"Linux", 3600, false},     {"Linux", 86400, false}, {"Linux", 86401, true},
        {"Linux", -86401, true},    {"Android", 86401, true}, {"Win", 11, true},
        {"Win", 10, false},         {"Win", -11, true},      {"Win", 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " " + std::to_string(c.secondsSinceLast));
        Rig rig(c.platform);
        rig.setLastDownload(app::formatNumber(kNowMs / 1000 - c.secondsSinceLast));
        rig.server.respond(LoopbackServer::reply("200 OK", R"({"e2":{}})"));
        rig.check();
        EXPECT_EQ(rig.server.requests(), c.downloads ? 1 : 0);
        EXPECT_EQ(rig.platform.logged("Successfully downloaded"), c.downloads);
    }
}

TEST(QuestionUpdate, NeverDownloadedOrUnreadableTimeDownloads) {
    for (std::optional<std::string> stored : {std::optional<std::string>(), std::optional<std::string>("soon")}) {
        Rig rig;
        if (stored) rig.setLastDownload(*stored);
        rig.server.respond(LoopbackServer::reply("200 OK", R"({"e2":{}})"));
        rig.check();
        EXPECT_EQ(rig.server.requests(), 1) << stored.value_or("<missing>");
        EXPECT_EQ(rig.document("lastDownloadTime"), kNowSeconds);
    }
}

TEST(QuestionUpdate, NoContentServerMakesNoRequest) {
    Rig rig("Linux", false);
    rig.check();
    EXPECT_EQ(rig.server.requests(), 0);
    EXPECT_EQ(rig.platform.lines, std::vector<std::string>{"No content server set - question update skipped"});
    EXPECT_EQ(rig.document(app::kDownloadedQuestionsFile), kPrevious);
}

TEST(QuestionUpdate, TheAddressIsTheBaseThenTolvaren) {
    EXPECT_EQ(app::questionUpdateUrl("https://content.example.org/apps/"),
              "https://content.example.org/apps/Tolvaren/question.json");
    EXPECT_EQ(app::questionUpdateUrl("https://content.example.org/apps"),
              "https://content.example.org/apps/Tolvaren/question.json");
    EXPECT_EQ(app::questionUpdateUrl(""), std::nullopt);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication qt(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
