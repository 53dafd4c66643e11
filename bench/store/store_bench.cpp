// The progress tables of a student who has marked everything, on the headless Qt platform
// (real text metrics, real atomic file writes into a temporary documents folder): every stored
// question has stars, a heart and a note. For folders of 0, 1,000, 10,000 and 100,000 stored
// questions: entering the paper list of 學測 閱讀測驗, showing the next question, one answer
// with its writes, start-up (startApp, on a day whose snapshot is already taken), the first
// launch of a day (startApp taking the day's snapshot), and the one reading of the tables in a
// run (in a timer before the first screen).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app_context.h"
#include "find_named.h"
#include "headless/headless_platform.h"
#include "timed_platform.h"
#include "lib/backup/snapshots.h"
#include "lib/inputData/catalogue.h"
#include "main/startup.h"
#include "stage.h"
#include "store_names.h"

namespace {

namespace fs = std::filesystem;
namespace json = boost::json;
using namespace app;

constexpr double kLaunch = 1766400000e3;

// Every question id of the shipped banks, then made-up ones up to the count.
std::vector<std::string> storedIds(size_t count) {
    std::vector<std::string> ids;
    for (const auto& entry : fs::directory_iterator(fs::path(VORNIC_RESOURCES) / "banks")) {
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        std::error_code ec;
        json::value bank = json::parse(text.str(), ec);
        if (ec || !bank.is_array()) continue;
        for (const auto& r : bank.as_array()) {
            if (ids.size() == count) return ids;
            const json::object* o = r.if_object();
            if (!o) continue;
            auto it = o->find("N");
            if (it != o->end() && it->value().is_string() && !it->value().as_string().empty()) {
                ids.emplace_back(it->value().as_string());
            }
        }
    }
    for (size_t i = ids.size(); i < count; ++i) {
        std::string id = "x";
        id += std::to_string(100000 + i);
        ids.push_back(std::move(id));
    }
    return ids;
}

void writeFile(const QString& dir, const std::string& name, const std::string& text) {
    QFile f(dir + "/" + QString::fromStdString(name));
    f.open(QIODevice::WriteOnly);
    f.write(text.data(), static_cast<qint64>(text.size()));
}

// A documents folder of a student with `count` stored questions.
void fillDocuments(const QString& dir, size_t count) {
    json::object stars, hearts, notes;
    int k = 0;
    for (const auto& id : storedIds(count)) {
        stars[id] = 1 + k++ % 3;
        hearts[id] = 1;
        notes[id] = "要記得這個字的用法，還有它的反義詞。";
    }
    writeFile(dir, tables::kSaveProgress, json::serialize(stars));
    writeFile(dir, tables::kPastExam, json::serialize(hearts));
    writeFile(dir, tables::kNotebook, json::serialize(notes));
    writeFile(dir, keys::kSelect0, "學測");
    writeFile(dir, keys::kSumAllNum, std::to_string(count * 2));
    writeFile(dir, keys::kSumRightNum, std::to_string(count));
    writeFile(dir, keys::kRandomAnswer, "1");
}

struct Rig {
    QTemporaryDir docs;
    std::unique_ptr<TimedPlatform> platform;
    std::unique_ptr<engine::Stage> stage;
    std::unique_ptr<App> app;
    double now = 0;

    explicit Rig(size_t count) {
        fillDocuments(docs.path(), count);
        platform = std::make_unique<TimedPlatform>(
            vornicqt::QtPlatformConfig{docs.path(), VORNIC_RESOURCES, "Linux", {}, 30000, 60000});
        stage = std::make_unique<engine::Stage>(*platform);
        launch();
    }
    void launch() {
        app.reset();
        app = startApp(*stage, LaunchOptions{});
        advance(500);  // the first scene
    }
    void advance(double ms) {
        for (double t = 0; t < ms; t += engine::Clock::kFrameMs) stage->tick(now += engine::Clock::kFrameMs);
    }
    void chooseCategory() {
        Globals& g = app->g;
        g.select0 = "學測";
        g.select1 = "閱讀測驗";
        g.bookList = categoriesOf(categoryTable(), "學測");
        for (size_t i = 0; i < g.bookList.size(); ++i) {
            if (g.bookList[i].C == g.select1) g.select11 = static_cast<int>(i) + 1;
        }
    }
    const engine::DisplayObject* find(const std::string& name) { return testsupport::findVisibleNamed(stage->root(), name); }
    bool tap(const std::string& name) {
        auto* o = find(name);
        if (!o) return false;
        engine::Rect b = o->contentBounds();
        engine::Point p{b.x + b.w / 2, b.y + std::min(b.h, 40.0) / 2};
        stage->touch({engine::TouchPhase::Began, p, p, 1, now});
        stage->touch({engine::TouchPhase::Ended, p, p, 1, now + 30});
        return true;
    }
    // A quiz of 80 shipped 學測 詞彙題 questions (their ids are among the stored ones).
    void startQuiz() {
        chooseCategory();
        app->g.select1 = "詞彙題";
        json::array set;
        std::ifstream in(fs::path(VORNIC_RESOURCES) / "banks" / "gsat.json");
        std::stringstream text;
        text << in.rdbuf();
        json::value bank = json::parse(text.str());
        for (const auto& r : bank.as_array()) {
            if (set.size() == 80) break;
            const json::object& o = r.as_object();
            // The vocabulary questions: short, so that every option shows without scrolling.
            auto type = o.find("Type");
            if (type == o.end() || !type->value().is_number() || type->value().to_number<double>() != 1) continue;
            if (o.contains("A") && o.contains("R") && o.at("R").as_string().size() == 1) set.push_back(r);
        }
        app->g.quizArray = std::move(set);
        app->g.select2Title = "隨機試題";
        app->g.continueQuizMode = false;
        app->gotoScene("quiz");
        advance(100);
    }
};

void enterPaperList(benchmark::State& state) {
    Rig rig(static_cast<size_t>(state.range(0)));
    rig.chooseCategory();
    for (auto _ : state) {
        rig.app->gotoScene("level1");
        rig.stage->tick(rig.now += engine::Clock::kFrameMs);
        state.PauseTiming();
        if (!rig.find("paperList")) state.SkipWithError("no paper list");
        rig.app->gotoScene("level0");
        rig.advance(100);
        state.ResumeTiming();
    }
}

void nextQuestion(benchmark::State& state) {
    Rig rig(static_cast<size_t>(state.range(0)));
    rig.startQuiz();
    bool forward = true;
    for (auto _ : state) {
        if (!rig.tap(forward ? "nextQuestion" : "previousQuestion")) {
            state.SkipWithError("no button");
            break;
        }
        rig.stage->tick(rig.now += engine::Clock::kFrameMs);
        state.PauseTiming();
        auto* c = static_cast<const engine::Text*>(rig.find("counter"));
        if (c && c->text().starts_with("80/")) forward = false;
        if (c && c->text().starts_with("1/")) forward = true;
        rig.advance(300);
        state.ResumeTiming();
    }
}

void answer(benchmark::State& state) {
    Rig rig(static_cast<size_t>(state.range(0)));
    rig.startQuiz();
    int answered = 0;
    std::string counted = rig.app->g.sumAllNum;
    double writeMs = 0;
    int writes = 0;
    for (auto _ : state) {
        rig.platform->writeMs = 0;
        rig.platform->writes = 0;
        if (!rig.tap(answered % 2 ? "optionA" : "optionB")) {
            state.SkipWithError("no option");
            break;
        }
        state.PauseTiming();
        if (rig.app->g.sumAllNum == counted) {
            state.SkipWithError("the tap answered nothing");
            break;
        }
        counted = rig.app->g.sumAllNum;
        writeMs += rig.platform->writeMs;
        writes += rig.platform->writes;
        if (++answered == 80) {
            rig.startQuiz();
            answered = 0;
        } else {
            rig.tap("nextQuestion");
            rig.advance(300);
        }
        state.ResumeTiming();
    }
    // The part of an answer spent writing files, and how many it writes.
    state.counters["write_ms"] = benchmark::Counter(writeMs, benchmark::Counter::kAvgIterations);
    state.counters["writes"] = benchmark::Counter(writes, benchmark::Counter::kAvgIterations);
}

void startApp(benchmark::State& state) {
    Rig rig(static_cast<size_t>(state.range(0)));  // the day's snapshot is taken here
    for (auto _ : state) {
        state.PauseTiming();
        rig.app.reset();
        state.ResumeTiming();
        rig.app = app::startApp(*rig.stage, LaunchOptions{});
        state.PauseTiming();
        rig.advance(500);
        state.ResumeTiming();
    }
}

// The first launch of a day: startApp takes the day's snapshot (the one the last launch took
// is removed first, so that every launch is the day's first).
void firstLaunchOfDay(benchmark::State& state) {
    Rig rig(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        rig.app.reset();
        auto daily = snapshotsNewestFirst(*rig.platform);
        if (!daily.empty()) rig.platform->removeBackup(daily.front());
        state.ResumeTiming();
        rig.app = app::startApp(*rig.stage, LaunchOptions{});
        state.PauseTiming();
        if (state.range(0) > 0 && snapshotsNewestFirst(*rig.platform).empty()) state.SkipWithError("no snapshot taken");
        rig.advance(500);
        state.ResumeTiming();
    }
}

// What the timer before the first screen spends reading (and checking) the three tables: the
// one time in a run that they are parsed.
void readKeptTables(benchmark::State& state) {
    Rig rig(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        rig.app->progress.forget();
        state.ResumeTiming();
        rig.app->progress.preload();
    }
}

}  // namespace

BENCHMARK(readKeptTables)->Arg(0)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(enterPaperList)->Arg(0)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(nextQuestion)->Arg(0)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(answer)->Arg(0)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(startApp)->Arg(0)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(firstLaunchOfDay)->Arg(0)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication qt(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
