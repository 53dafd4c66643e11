// What the progress care adds to every launch (checking that each table decodes) and to the
// first launch of a day (writing the snapshot), on a heavy user's files: stars for 20,000
// questions, 2,000 favourites, 500 notes, 300 quiz records and 60 categories' figures.
#include <benchmark/benchmark.h>

#include <string>

#include "fake_platform.h"
#include "lib/backup/recovery.h"
#include "lib/backup/snapshots.h"

namespace {

testsupport::FakePlatform heavyUser() {
    testsupport::FakePlatform p;
    std::string stars = "{", past = "{", notes = "{", records = "[";
    for (int i = 0; i < 20000; ++i) stars += (i ? ",\"" : "\"") + std::to_string(100000 + i) + "\":{\"star\":2}";
    for (int i = 0; i < 2000; ++i) past += (i ? ",\"" : "\"") + std::to_string(100000 + i) + "\":true";
    for (int i = 0; i < 500; ++i) notes += (i ? ",\"" : "\"") + std::to_string(100000 + i) + "\":\"" + std::string(200, 'n') + "\"";
    for (int i = 0; i < 300; ++i) records += std::string(i ? "," : "") + "{\"rightNum\":8,\"allNum\":10,\"time\":1766400000}";
    p.documents["saveProgress.json"] = stars + "}";
    p.documents["pastExam.json"] = past + "}";
    p.documents["notebook.json"] = notes + "}";
    p.documents["statistics.json"] = records + "]";
    for (int c = 0; c < 60; ++c) p.documents["C" + std::to_string(c) + "_starCount.json"] = "{\"1\":[30,60],\"2\":[12,60]}";
    p.documents["sumUsedTime"] = "123456789";
    return p;
}

void everyLaunch(benchmark::State& state) {
    auto p = heavyUser();
    app::takeDailySnapshot(p, 1766400000e3);
    for (auto _ : state) {
        benchmark::DoNotOptimize(app::recoverBrokenTables(p, 1766400000e3));
        benchmark::DoNotOptimize(app::takeDailySnapshot(p, 1766400000e3));
    }
}
BENCHMARK(everyLaunch)->Unit(benchmark::kMillisecond);

void firstLaunchOfADay(benchmark::State& state) {
    auto p = heavyUser();
    double day = 1766400000e3;
    for (auto _ : state) {
        day += 86400e3;
        benchmark::DoNotOptimize(app::takeDailySnapshot(p, day));
    }
}
BENCHMARK(firstLaunchOfADay)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
