// examinationQuestions() on the shipped 學測 main bank and on a generated 600 KB bank, beside
// the time Boost.JSON takes merely to parse that bank's text.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "fake_platform.h"
#include "lib/inputData/catalogue.h"
#include "lib/inputData/examination_questions.h"

namespace {

namespace fs = std::filesystem;
namespace json = boost::json;

struct Rig {
    explicit Rig(const fs::path& resources) : platform(resources), stage(platform), app(stage, {}) {}
    testsupport::FakePlatform platform;
    engine::Stage stage;
    app::App app;
};

void choose(app::App& a, const app::NamedCategory& c) {
    a.g.select0 = c.examType;
    a.g.select1 = c.category;
    a.g.bookList = app::categoriesOf(app::categoryTable(), c.examType);
    for (size_t i = 0; i < a.g.bookList.size(); ++i) {
        if (a.g.bookList[i].C == c.category) a.g.select11 = static_cast<int>(i) + 1;
    }
}

// Banks decoded by an earlier call: each call copies the category's records and splits them.
void cachedCall(benchmark::State& state, fs::path resources, app::NamedCategory c) {
    Rig rig(resources);
    choose(rig.app, c);
    size_t records = 0;
    for (auto& p : app::examinationQuestions(rig.app)) records += p.records.size();
    for (auto _ : state) benchmark::DoNotOptimize(app::examinationQuestions(rig.app));
    state.counters["records"] = static_cast<double>(records);
}

// Every call reads and decodes the bank anew, as the first call of a run does.
void firstCall(benchmark::State& state, fs::path resources, app::NamedCategory c) {
    Rig rig(resources);
    choose(rig.app, c);
    for (auto _ : state) {
        rig.app.g.questionBanks.reset();
        benchmark::DoNotOptimize(app::examinationQuestions(rig.app));
    }
}

void parseOnly(benchmark::State& state, fs::path file) {
    testsupport::FakePlatform p(file.parent_path());
    std::string text = p.readResource(file.filename().string()).value_or("");
    for (auto _ : state) benchmark::DoNotOptimize(app::parseJson(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// The same parse into one arena, as the bank cache decodes.
void parseIntoArena(benchmark::State& state, fs::path file) {
    testsupport::FakePlatform p(file.parent_path());
    std::string text = p.readResource(file.filename().string()).value_or("");
    for (auto _ : state) {
        json::monotonic_resource arena(text.size() * 2);
        std::error_code ec;
        benchmark::DoNotOptimize(json::parse(text, ec, json::storage_ptr(&arena), app::jsonParseOptions()));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void registerBank(const std::string& label, const fs::path& resources, const std::string& file) {
    const fs::path path = resources / "banks" / file;
    benchmark::RegisterBenchmark((label + "/parse-only/" + file).c_str(), parseOnly, path);
    benchmark::RegisterBenchmark((label + "/parse-only-arena/" + file).c_str(), parseIntoArena, path);
    for (const auto& c : app::bankCategories()) {
        if (c.source.kind != app::CategorySource::Kind::ByType || c.source.file != file) continue;
        benchmark::RegisterBenchmark((label + "/cached/" + c.category).c_str(), cachedCall, resources, c);
        benchmark::RegisterBenchmark((label + "/first-call/" + c.category).c_str(), firstCall, resources, c);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path shipped = VORNIC_SHIPPED_RESOURCES;
    registerBank("shipped", shipped, "gsat.json");
    registerBank("generated-600KB", VORNIC_GENERATED_RESOURCES, "gsat.json");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
