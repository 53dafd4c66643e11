/*
 * Starts the app over stored documents in different states and checks what start-up makes of them:
 * which scene comes first, what is removed, what is reported and what is read ahead. Each test
 * fills the in-memory platform first and only then calls start(), since the documents are examined
 * during start-up. The results are read back from the app's globals and stores and from what the
 * platform recorded, such as alerts, log lines and documents. Tests that depend on time move the
 * clock themselves, frame by frame.
 */
#include <gtest/gtest.h>

#include "fake_platform.h"
#include "lib/inputData/question_update.h"
#include "lib/store/key_store.h"
#include "main/startup.h"

using namespace app;
using testsupport::FakePlatform;

namespace {

// One launch of the app. The stage is built from the platform, so the platform must stay declared
// before it. The app pointer is null until start() is called, which leaves room to set up
// documents and failures first.
struct StartedApp {
    FakePlatform platform;
    engine::Stage stage{platform};
    std::shared_ptr<App> app;
    void start() { app = startApp(stage, LaunchOptions{}); }
};

}  // namespace

TEST(UnwritableDocuments, TheUserIsToldOnceAndTheRunGoesOnFromMemory) {
    StartedApp s;
    s.platform.failWrites = true;
    s.start();
    // An assertion that ends the test, because the next lines index the first alert.
    ASSERT_EQ(s.platform.alerts.size(), 1u);
    EXPECT_EQ(s.platform.alerts[0].title, "無法儲存資料");
    EXPECT_EQ(s.platform.alerts[0].buttons, std::vector<std::string>{"確定"});
    // The chooser's choice holds for the rest of the run, so the home screen can follow it.
    App& a = *s.app;
    // The write reports its failure, yet the value is kept and the next read returns it.
    EXPECT_FALSE(a.keys.write("select0", "統測"));
    EXPECT_EQ(a.keys.read("select0"), "統測");
    EXPECT_EQ(firstSceneName(a), "level0");
    a.tables.save("select1.json", json::value(json::object{{"統測", "對話題"}}));
    ASSERT_TRUE(a.tables.load("select1.json"));
    EXPECT_EQ(a.tables.load("select1.json")->as_object().at("統測").as_string(), "對話題");
    // The two failed writes since start-up raised no further alert.
    EXPECT_EQ(s.platform.alerts.size(), 1u);
    // Nothing reached the platform, so the values read above can only have come from memory.
    EXPECT_TRUE(s.platform.documents.empty());
}

TEST(UnwritableDocuments, AWritableFolderShowsNoAlert) {
    StartedApp s;
    s.start();
    EXPECT_TRUE(s.platform.alerts.empty());
}

TEST(StartUp, TheStoredExamTypeIsCheckedBeforeAnyScreen) {
    std::string noise;
    // A fixed sequence of byte values from 1 to 251, the same on every run and without a NUL. The
    // largest product, 65535 * 7919, still fits in a 32-bit int.
    for (int i = 0; i < 65536; ++i) noise.push_back(static_cast<char>((i * 7919) % 251 + 1));
    struct Case {
        std::optional<std::string> stored;
        const char* scene;
    };
    // No file, values that are no exam type, the noise cut to kMaxKeyFileBytes and the noise in
    // full, then two accepted types.
    const Case cases[] = {{std::nullopt, "covermenu"}, {"0", "covermenu"}, {"托福", "covermenu"},
                          {noise.substr(0, kMaxKeyFileBytes), "covermenu"}, {noise, "covermenu"},
                          {"學測", "level0"}, {"導遊領隊", "level0"}};
    for (const auto& c : cases) {
        StartedApp s;
        if (c.stored) s.platform.documents["select0"] = *c.stored;
        s.start();
        EXPECT_EQ(firstSceneName(*s.app), c.scene) << c.stored.value_or("<missing>").substr(0, 20);
        if (std::string(c.scene) == "covermenu") {
            // A refused value must not stay in the globals either, where later screens would take
            // it for a choice.
            EXPECT_FALSE(s.app->g.select0.has_value());
        }
    }
}

TEST(StartUp, LeftoversOfInterruptedWritesAndDownloadsAreRemoved) {
    StartedApp s;
    s.platform.documents[kDownloadingQuestionsFile] = "{\"e1\":";
    s.platform.documents[kDownloadedQuestionsFile] = "{}";
    s.start();
    EXPECT_EQ(s.platform.interruptedWriteSweeps, 1);
    EXPECT_FALSE(s.platform.documents.count(kDownloadingQuestionsFile));
    // A finished download is kept; only the partial one goes.
    EXPECT_EQ(s.platform.documents.at(kDownloadedQuestionsFile), "{}");
}

TEST(StartUp, AUsageTotalOutOfRangeStartsAgain) {
    // Too large for a double, infinite, finite but close to the largest double, and negative.
    for (const char* stored : {"1e400", "inf", "1.7e308", "-5"}) {
        StartedApp s;
        s.platform.documents["sumUsedTime"] = stored;
        s.start();
        // Frame by frame past the first usage write, 10 s after launch.
        double wall = s.platform.wallMs;
        for (int i = 0; i < 320; ++i) {
            wall += engine::Clock::kFrameMs;
            // The platform's time and the clock's tick move together, so both sources agree on the
            // time passed.
            s.platform.wallMs = wall;
            s.stage.clock().tick(wall);
        }
        auto written = parseNumber(s.platform.documents.at("sumUsedTime"));
        ASSERT_TRUE(written) << stored;
        // The bound leaves room for the time of this run only, so a total still built on a huge
        // stored value would fail.
        EXPECT_LE(*written, 20000) << stored;
    }
}

// The start-up timer's wait is used: the chosen exam type's banks are read (a missing one is
// logged then) and the first scene still opens at 400 ms.
TEST(StartUp, TheChosenExamTypesBanksAreReadWhileTheFirstSceneWaits) {
    struct Case {
        std::optional<std::string> stored;
        std::vector<std::string> banksRead;
    } cases[] = {{std::nullopt, {}}, {"學測", {"gsat.json", "gsat-fill.json"}}, {"高普考", {"civil.json"}}};
    for (const auto& c : cases) {
        StartedApp s;  // no shipped banks: each one read is logged as missing
        if (c.stored) s.platform.documents["select0"] = *c.stored;
        s.start();
        double wall = s.platform.wallMs;
        s.stage.tick(wall);
        // Advances in whole frames and never past the requested time; a remainder shorter than a
        // frame is dropped. The time is captured by reference, so the next call continues where
        // this one stopped.
        auto runTo = [&](double ms) {
            for (double end = wall + ms; wall + engine::Clock::kFrameMs <= end;) {
                wall += engine::Clock::kFrameMs;
                s.stage.tick(wall);
            }
        };
        runTo(200);
        EXPECT_TRUE(s.stage.scenes().currentName().empty()) << "the first scene waits for its timer";
        std::vector<std::string> missing;
        // With no banks present, each attempt to read one leaves a log line, which shows what was
        // read and in which order.
        for (const auto& line : s.platform.logLines) {
            if (line.find(" is missing") != std::string::npos) missing.push_back(line);
        }
        // Ends the test on a different count, since the loop below indexes both lists together.
        ASSERT_EQ(missing.size(), c.banksRead.size()) << c.stored.value_or("<first launch>");
        for (size_t i = 0; i < missing.size(); ++i) EXPECT_NE(missing[i].find(c.banksRead[i]), std::string::npos);
        runTo(250);
        EXPECT_FALSE(s.stage.scenes().currentName().empty());
    }
}
