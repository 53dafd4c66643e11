// A download from a server that never stops sending, or never stops redirecting, ends with
// a reason and takes little memory.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <thread>

#include "hostile_server.h"
#include "qt_platform.h"

namespace {

using downloadtest::HostileServer;

constexpr long long kCap = 20ll << 20;  // the question update's cap

// Kilobytes from the named line of /proc/self/status ("VmRSS", "VmHWM").
long long statusKb(const std::string& field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(field + ":", 0) == 0) return std::stoll(line.substr(field.size() + 1));
    }
    return -1;
}
// Starts the peak again from the present use, where the system allows it.
bool resetPeak() {
    std::ofstream out("/proc/self/clear_refs");
    out << "5";
    out.flush();
    return bool(out);
}

struct Outcome {
    bool done = false, ok = false;
    std::string why;
};

// Lets Qt finish what an ended transfer left to the event loop (replies deleted later, the
// connection's own objects), so that nothing of one case outlives it.
void drainEvents(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct Rig {
    QTemporaryDir docs;
    vornicqt::QtPlatform platform{vornicqt::QtPlatformConfig{docs.path(), docs.path(), "Linux", {}, 5000, 8000}};
    ~Rig() { drainEvents(50); }

    Outcome fetch(const std::string& url, engine::DownloadCallbacks cb = {}) {
        Outcome out;
        cb.onComplete = [&out](bool ok, const std::string& why) { out = {true, ok, why}; };
        platform.download(url, "update.json", engine::DownloadOptions{kCap, {}}, cb);
        QElapsedTimer t;
        t.start();
        while (!out.done && t.elapsed() < 15000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return out;
    }
};

// A chunked body without end, as fast as loopback carries it.
void endlessChunks(int socket, const std::string&) {
    if (!HostileServer::sendAll(socket, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                                        "Transfer-Encoding: chunked\r\n\r\n")) {
        return;
    }
    const std::string body(64 << 10, 'x');
    char size[32];
    std::snprintf(size, sizeof size, "%zx\r\n", body.size());
    const std::string chunk = size + body + "\r\n";
    while (HostileServer::sendAll(socket, chunk)) {
    }
}

}  // namespace

TEST(DownloadLimits, AnEndlessChunkedBodyStopsAtTheCapAndItsMemoryStaysBounded) {
    HostileServer server(endlessChunks);
    Rig rig;
    rig.platform.writeDocument("update.json", "previous");
    // The event thread is busy between its turns (a frame being painted), while the network
    // thread goes on receiving: what it may keep meanwhile is what is bounded.
    engine::DownloadCallbacks cb;
    cb.onProgress = [](long long, long long) { std::this_thread::sleep_for(std::chrono::milliseconds(15)); };
    long long before = statusKb("VmRSS");
    bool peakReset = resetPeak();
    auto out = rig.fetch(server.base(), cb);
    long long grownKb = (peakReset ? statusKb("VmHWM") : before) - before;
    ASSERT_TRUE(out.done) << "the download did not end";
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.why, "the body is longer than " + std::to_string(kCap) + " bytes");
    EXPECT_EQ(rig.platform.readDocument("update.json").value_or("<missing>"), "previous");
    std::printf("peak memory grew by %lld KB over the endless body (cap %lld KB)\n", grownKb, kCap >> 10);
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer keeps freed memory, so the peak says nothing here";
#else
    if (!peakReset) GTEST_SKIP() << "this system does not let the peak be reset";
    // The cap and a small margin for Qt's own buffers.
    EXPECT_LT(grownKb, (kCap >> 10) + 8 * 1024);
#endif
}

// A redirect to itself, two addresses sending to each other, and a chain without end.
TEST(DownloadLimits, ARedirectLoopSaysTooManyRedirects) {
    struct Case {
        const char* what;
        int (*next)(int);  // a request for /n is sent to /next(n)
    };
    const Case cases[] = {
        {"to itself", [](int) { return 0; }},
        {"two ways", [](int n) { return 1 - n; }},
        {"a chain", [](int n) { return n + 1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HostileServer server([&c](int socket, const std::string& line) {
            int n = std::atoi(line.c_str() + line.find('/') + 1);
            std::string answer = "HTTP/1.1 302 Found\r\nLocation: /";
            answer += std::to_string(c.next(n));
            answer += "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            HostileServer::sendAll(socket, answer);
        });
        Rig rig;
        QElapsedTimer t;
        t.start();
        auto out = rig.fetch(server.base() + "0");
        ASSERT_TRUE(out.done);
        EXPECT_FALSE(out.ok);
        EXPECT_EQ(out.why, "too many redirects");
        EXPECT_LT(t.elapsed(), 5000);
    }
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    int status = RUN_ALL_TESTS();
    drainEvents(100);
    return status;
}
