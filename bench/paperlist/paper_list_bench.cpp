// The paper list's data for a heavy user (every question of the category with stars, a heart
// and a note), and the random set of 80 from it, on the shipped 學測 banks and on the generated
// 600 KB bank. The goal is one 60 Hz frame (16 ms) to enter the list and 5 ms to assemble the set.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "fake_platform.h"
#include "lib/inputData/catalogue.h"
#include "lib/inputData/question_record.h"
#include "lib/store/json_store.h"
#include "scenes/level1/paper_list.h"
#include "scenes/level1/quiz_set.h"

namespace {

namespace fs = std::filesystem;
namespace json = boost::json;

struct Rig {
    Rig(const fs::path& resources, const std::string& category) : platform(resources), stage(platform), app(stage, {}) {
        app::Globals& g = app.g;
        g.select0 = "學測";
        g.select1 = category;
        g.bookList = app::categoriesOf(app::categoryTable(), "學測");
        for (size_t i = 0; i < g.bookList.size(); ++i) {
            if (g.bookList[i].C == category) g.select11 = static_cast<int>(i) + 1;
        }
        // The heavy user: every question of the category marked in all three files.
        json::object stars, hearts, notes;
        int k = 0;
        for (const auto& paper : app::examinationQuestions(app)) {
            for (const auto& r : paper.records) {
                std::string id = app::questionId(r.as_object());
                stars[id] = 1 + k++ % 3;
                hearts[id] = 1;
                notes[id] = "要記得這個字的用法，還有它的反義詞。";
            }
        }
        platform.documents["saveProgress.json"] = json::serialize(stars);
        platform.documents["pastExam.json"] = json::serialize(hearts);
        platform.documents["notebook.json"] = json::serialize(notes);
        records = static_cast<double>(stars.size());
    }
    testsupport::FakePlatform platform;
    engine::Stage stage;
    app::App app;
    double records = 0;
};

void enterList(benchmark::State& state, fs::path resources, std::string category) {
    Rig rig(resources, category);
    app::enterPaperList(rig.app);  // the banks decoded, as after start-up
    for (auto _ : state) benchmark::DoNotOptimize(app::enterPaperList(rig.app));
    state.counters["questions"] = rig.records;
}

void randomSet(benchmark::State& state, fs::path resources, std::string category) {
    Rig rig(resources, category);
    app::PaperListData data = app::enterPaperList(rig.app);
    json::object noUpdates;
    std::uint32_t seed = 1766400000;
    for (auto _ : state) {
        app::SetRequest request{.randomRow = true, .shuffle = true, .seed = seed++};
        benchmark::DoNotOptimize(app::assembleQuizSet(app::rowPool(data.list, 0), request, data.marks, noUpdates));
    }
    state.counters["pool"] = rig.records;
    state.counters["set"] = static_cast<double>(
        app::assembleQuizSet(app::rowPool(data.list, 0), {.randomRow = true, .shuffle = true, .seed = seed}, data.marks,
                             noUpdates)
            .size());
}

}  // namespace

int main(int argc, char** argv) {
    const std::pair<const char*, fs::path> banks[] = {{"shipped", VORNIC_SHIPPED_RESOURCES},
                                                      {"generated-600KB", VORNIC_GENERATED_RESOURCES}};
    for (const auto& [label, resources] : banks) {
        for (const char* c : {"詞彙題", "綜合測驗(克漏字)", "文意選填", "閱讀測驗"}) {
            if (!fs::exists(resources / "banks" / "gsat-fill.json") && std::string_view(c) == "文意選填") continue;
            const std::string name = std::string(label) + "/" + c;
            benchmark::RegisterBenchmark(("enter-paper-list/" + name).c_str(), enterList, resources, std::string(c))
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("random-80-set/" + name).c_str(), randomSet, resources, std::string(c))
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
