/*
 * Runs the question update from start to end: the real Qt platform downloads from a loopback
 * server and the tests look at what reaches the documents folder. Rig ties the server, a temporary
 * folder, the platform and the app together, and check() starts the update and drives the event
 * loop until the download is over. The rule behind most tests is that the stored questions and
 * lastDownloadTime change together after a good answer and otherwise both stay as they were. Log
 * lines tell which way an update ended.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUrl>

#include "build_settings.h"
#include "lib/inputData/question_update.h"
#include "loopback_server.h"
#include "qt_platform.h"
#include "small_disk.h"

namespace {

using testing_banks::LoopbackServer;

constexpr double kNowMs = 1'700'000'000'000.0;
// The same moment as kNowMs in whole seconds, as it is stored in lastDownloadTime; the two must be
// changed together.
constexpr const char* kNowSeconds = "1700000000";
// Put in place by each Rig, so that a test can see whether a bad answer overwrote it.
constexpr const char* kPrevious = R"({"e1_109_1":{"Q":"earlier fix"}})";

class RecordingPlatform : public vornicqt::QtPlatform {
public:
    using QtPlatform::QtPlatform;
    // Lines are kept here and not passed on to QtPlatform.
    void log(const std::string& line) override { lines.push_back(line); }
    bool logged(const std::string& start) const {
        for (const auto& l : lines) {
            // rfind() with position 0 matches only at the start of the line, so the text after the
            // given start, such as an error detail, may vary.
            if (l.rfind(start, 0) == 0) return true;
        }
        return false;
    }
    std::vector<std::string> lines;
};

// The real Qt platform on a temporary documents folder, its clock fixed, pointed at a
// server on loopback.
// The overall deadline is short here so that a test of it does not wait a minute.
constexpr int kTestDeadlineMs = 1500;

// The order of the members matters. The platform is given the path of docs and the app the address
// of the server, so both must be constructed first; on the way out the app and the platform go
// before the server and the folder.
struct Rig {
    // The server runs even when withServer is false, so a test can prove that nothing reached it.
    // A documents path, when given, takes the place of the temporary folder for the documents
    // only.
    explicit Rig(const QString& platformName = "Linux", bool withServer = true, QString documents = {})
        : platform(vornicqt::QtPlatformConfig{documents.isEmpty() ? docs.path() : documents, docs.path(), platformName,
                                              {}, 5000, kTestDeadlineMs}),
          stage(platform),
          app(stage, app::LaunchOptions{withServer ? server.base() : "", ""}) {
        platform.setClock([] { return kNowMs; });
        // No lastDownloadTime is written here, so in a new Rig the update counts as due.
        platform.writeDocument(app::kDownloadedQuestionsFile, kPrevious);
    }

    // Takes text and not a number, so that a test can store a time that cannot be read.
    void setLastDownload(const std::string& seconds) { platform.writeDocument("lastDownloadTime", seconds); }
    std::string document(const std::string& name) { return platform.readDocument(name).value_or("<missing>"); }

    // Runs the check and the event loop until its download, if any, has finished.
    void check() {
        app::checkQuestionUpdate(app);
        // The download needs the event loop, which no exec() is running here. The ten seconds
        // bound a download that never ends and lie well above the 1500 ms deadline.
        QElapsedTimer t;
        t.start();
        while (platform.downloadsInFlight() > 0 && t.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        // ASSERT leaves only check() itself; the calling test goes on with its own expectations.
        ASSERT_EQ(platform.downloadsInFlight(), 0) << "the download did not finish";
    }

    // Files of the documents folder apart from the two the tests look at by name.
    QStringList leftovers() const {
        // Hidden files are listed too, so a temporary file with a leading dot would not go
        // unnoticed.
        QStringList all = QDir(platform.config().documentsDir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        all.removeAll(app::kDownloadedQuestionsFile);
        all.removeAll("lastDownloadTime");
        return all;
    }

    LoopbackServer server;
    QTemporaryDir docs;
    RecordingPlatform platform;
    engine::Stage stage;
    app::App app;
};

TEST(QuestionUpdate, ACompleteUpdateIsStoredWithItsTime) {
    Rig rig;
    // The comma before the last brace is not strict JSON. The update is accepted all the same and
    // stored byte for byte, as the comparison with body shows.
    const std::string body = R"({"e1_110_1":{"Q":"Fixed question _","R":"B"},})";
    rig.server.respond(LoopbackServer::reply("200 OK", body));
    rig.check();
    EXPECT_EQ(rig.server.lastRequestLine(), "GET /Tolvaren/question.json HTTP/1.1");
    EXPECT_EQ(rig.document(app::kDownloadedQuestionsFile), body);
    EXPECT_EQ(rig.document("lastDownloadTime"), kNowSeconds);
    EXPECT_TRUE(rig.platform.logged("Progress Phase: began"));
    EXPECT_TRUE(rig.platform.logged("Successfully downloaded"));
    EXPECT_FALSE(rig.platform.logged("Network error"));
    EXPECT_EQ(rig.leftovers(), QStringList{}) << "the temporary download is removed once checked";
}

// Several answers carry a valid question object, so the status or the content type alone must be
// enough to refuse them. The one without a length has a body of the cap in x characters plus the
// JSON around it, so it can be caught only by counting the bytes as they arrive.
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
        {"HTML", LoopbackServer::reply("200 OK", R"({"e1_110_1":{"Q":"not this"}})", "text/html")},
        {"no content type", LoopbackServer::reply("200 OK", R"({"e1_110_1":{"Q":"not this"}})", "")},
        {"an image", LoopbackServer::reply("200 OK", R"({"e1_110_1":{"Q":"not this"}})", "image/png")},
        {"promises more than the cap",
         "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
             std::to_string(app::build::kUpdateMaxBytes + 1) + "\r\nConnection: close\r\n\r\n{}"},
        {"longer than the cap, no length given",
         "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n{\"e1\":\"" +
             std::string(static_cast<size_t>(app::build::kUpdateMaxBytes), 'x') + "\"}"},
        // The same server under another host name, where a good update waits.
        {"redirect to another host", LoopbackServer::redirect("{localhost}/elsewhere.json")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig;
        // Far enough in the past for the update to be due, and unlike the fixed clock, so a
        // rewritten time would show.
        rig.setLastDownload("12345");
        std::string response = c.response;
        if (auto at = response.find("{localhost}"); at != std::string::npos) {
            std::string base = rig.server.base();
            base.replace(base.find("127.0.0.1"), 9, "localhost");
            response.replace(at, 11, base.substr(0, base.size() - 1));
            // A good update at the target means that following the redirect would succeed, and so
            // would show as a second request and a changed document.
            rig.server.respondTo("/elsewhere.json", LoopbackServer::reply("200 OK", R"({"e1_110_1":{"Q":"not this"}})"));
        }
        rig.server.respond(response);
        rig.check();
        // A server that promises more than it sends and hangs up can make Qt's network layer
        // send the request once more on its own; either way nothing of it is kept.
        if (std::string(c.what) == "promises more than the cap") {
            EXPECT_GE(rig.server.requests(), 1);
            EXPECT_LE(rig.server.requests(), 2);
        } else {
            EXPECT_EQ(rig.server.requests(), 1);
        }
        EXPECT_EQ(rig.document(app::kDownloadedQuestionsFile), kPrevious);
        EXPECT_EQ(rig.document("lastDownloadTime"), "12345");
        // Each kind of failure ends in the same log line, with the reason after the colon.
        EXPECT_TRUE(rig.platform.logged("Network error - download failed: "));
        EXPECT_FALSE(rig.platform.logged("Successfully downloaded"));
        EXPECT_EQ(rig.leftovers(), QStringList{});
    }
}

// The type is compared without regard to case, and parameters such as the charset do not count.
TEST(QuestionUpdate, ContentTypesOfJsonOrPlainTextAreTaken) {
    for (const char* type : {"application/json", "application/json; charset=utf-8", "text/plain", "TEXT/PLAIN;charset=UTF-8",
                             "text/json"}) {
        SCOPED_TRACE(type);
        Rig rig;
        rig.server.respond(LoopbackServer::reply("200 OK", R"({"e2":{}})", type));
        rig.check();
        EXPECT_TRUE(rig.platform.logged("Successfully downloaded"));
    }
}

TEST(QuestionUpdate, ARedirectIsFollowedOnlyToTheSameOrigin) {
    Rig rig;
    const std::string body = R"({"e2":{"Q":"moved"}})";
    // A Location without a host stays at the server, so the second request brings the body that
    // gets stored.
    rig.server.respond(LoopbackServer::redirect("/moved/question.json"));
    rig.server.respondTo("/moved/question.json", LoopbackServer::reply("200 OK", body));
    rig.check();
    EXPECT_EQ(rig.server.requests(), 2);
    EXPECT_EQ(rig.document(app::kDownloadedQuestionsFile), body);

    struct Case {
        const char* from;
        const char* to;
        bool follows;
    } cases[] = {
        {"https://content.example.org/a", "https://content.example.org/b", true},
        {"https://content.example.org/a", "https://CONTENT.example.org:443/b", true},
        {"https://content.example.org/a", "http://content.example.org/b", false},
        {"http://content.example.org/a", "https://content.example.org/b", false},
        {"https://content.example.org/a", "https://content.example.org.evil.test/b", false},
        {"https://content.example.org/a", "https://evil.test/b", false},
        {"https://content.example.org/a", "https://content.example.org:8443/b", false},
        {"http://127.0.0.1:8080/a", "http://localhost:8080/a", false},
        {"https://content.example.org/a", "file:///etc/passwd", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vornicqt::redirectStaysAtOrigin(QUrl(c.from), QUrl(c.to)), c.follows) << c.from << " -> " << c.to;
    }
}

// The body has over 200 bytes at 100 ms each and would need more than 20 seconds, far beyond the
// deadline of 1500 ms.
TEST(QuestionUpdate, ABodyThatTricklesInEndsAtTheOverallDeadline) {
    Rig rig;
    rig.setLastDownload("12345");
    // Never silent for long, so the silence timeout alone would let it run for minutes.
    rig.server.trickle(100);
    rig.server.respond(LoopbackServer::reply("200 OK", R"({"e2":{"Q":")" + std::string(200, 'x') + R"("}})"));
    rig.check();
    // Only the overall deadline ends a transfer with this reason.
    EXPECT_TRUE(rig.platform.logged("Network error - download failed: no complete answer within " +
                                    std::to_string(kTestDeadlineMs) + " ms"));
    EXPECT_EQ(rig.document(app::kDownloadedQuestionsFile), kPrevious);
    EXPECT_EQ(rig.document("lastDownloadTime"), "12345");
    EXPECT_EQ(rig.leftovers(), QStringList{});
}

TEST(QuestionUpdate, AnUpdateThatCannotBeStoredIsNotDoneAndIsTriedAgain) {
    Rig rig;
    rig.setLastDownload("12345");
    rig.server.respond(LoopbackServer::reply("200 OK", R"({"e1_110_1":{"Q":"Fixed question _","R":"B"}})"));
    // Set only after the Rig and setLastDownload() have written their documents, since those
    // writes must succeed.
    rig.platform.failWritesAfter(10);
    rig.check();
    EXPECT_EQ(rig.document(app::kDownloadedQuestionsFile), kPrevious);
    EXPECT_EQ(rig.document("lastDownloadTime"), "12345");
    EXPECT_TRUE(rig.platform.logged("Network error - download failed: could not store"));
    EXPECT_FALSE(rig.platform.logged("Successfully downloaded"));
    // The next launch finds the update still due and stores it.
    rig.platform.failWritesAfter(-1);
    // The stored time is still "12345", so the same Rig finds the update due again and makes its
    // second request.
    rig.check();
    EXPECT_EQ(rig.server.requests(), 2);
    EXPECT_TRUE(rig.platform.logged("Successfully downloaded"));
}

// The steps depend on their order: the Rig and the old time are written while there is room, then
// the disk is filled, and only then does the update of some 100,000 bytes arrive.
TEST(QuestionUpdate, AFullDiskLeavesThePreviousUpdateAndItsTime) {
    testsupport::SmallDisk disk("size=256k");
    // Where such a filesystem cannot be mounted the test is skipped, not failed.
    if (!disk.mounted()) GTEST_SKIP() << "no small filesystem for this test: " << disk.why();
    Rig rig("Linux", true, disk.path());
    rig.setLastDownload("12345");
    disk.fill();
    rig.server.respond(LoopbackServer::reply("200 OK", R"({"e1":{"Q":")" + std::string(100000, 'x') + R"("}})"));
    rig.check();
    EXPECT_EQ(rig.document(app::kDownloadedQuestionsFile), kPrevious);
    EXPECT_EQ(rig.document("lastDownloadTime"), "12345");
    EXPECT_FALSE(rig.platform.logged("Successfully downloaded"));
    // The filler is the file that takes up the disk, so nothing of the download itself is left
    // behind.
    EXPECT_EQ(rig.leftovers(), QStringList{"filler"});
}

// The limit is a day for Linux and Android and ten seconds for Win, and exactly the limit is not
// yet enough: 86400 waits, 86401 downloads. The distance counts in either direction, so a stored
// time 11 seconds ahead is due on Win as well.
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
        // A negative value puts the stored time in the future: 1700000000 - (-11) gives
        // 1700000011.
        rig.setLastDownload(app::formatNumber(kNowMs / 1000 - c.secondsSinceLast));
        rig.server.respond(LoopbackServer::reply("200 OK", R"({"e2":{}})"));
        rig.check();
        EXPECT_EQ(rig.server.requests(), c.downloads ? 1 : 0);
        EXPECT_EQ(rig.platform.logged("Successfully downloaded"), c.downloads);
    }
}

// A missing time and one that is no number both count as due, and the download then replaces them
// with a proper time.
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
    // Compares the whole log, so a download that was begun and dropped would show up as a further
    // line.
    EXPECT_EQ(rig.platform.lines, std::vector<std::string>{"No content server set - question update skipped"});
    EXPECT_EQ(rig.document(app::kDownloadedQuestionsFile), kPrevious);
}

// A base without its last slash gets one, so both spellings give the same address. An empty base
// gives no address at all.
TEST(QuestionUpdate, TheAddressIsTheBaseThenTolvaren) {
    EXPECT_EQ(app::questionUpdateUrl("https://content.example.org/apps/"),
              "https://content.example.org/apps/Tolvaren/question.json");
    EXPECT_EQ(app::questionUpdateUrl("https://content.example.org/apps"),
              "https://content.example.org/apps/Tolvaren/question.json");
    EXPECT_EQ(app::questionUpdateUrl(""), std::nullopt);
}

}  // namespace

int main(int argc, char** argv) {
    // Qt's event loop and network classes need an application object, so this program has its own
    // main() and creates the object before any test runs. It keeps a reference to argc, which
    // lives as long as main() does.
    QCoreApplication qt(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
