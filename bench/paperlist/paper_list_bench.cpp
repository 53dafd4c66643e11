// The paper list's data for a heavy user (every question of the category with stars, a heart
// and a note), and the random set of 80 from it. The goal is one 60 Hz frame (16 ms) to enter
// the list and 5 ms to assemble the set.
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

const fs::path kGenerated = VORNIC_GENERATED_RESOURCES;

void enterList(benchmark::State& state, std::string category) {
    Rig rig(kGenerated, category);
    app::enterPaperList(rig.app);  // the banks decoded, as after start-up
    for (auto _ : state) benchmark::DoNotOptimize(app::enterPaperList(rig.app));
    state.counters["questions"] = rig.records;
}

void randomSet(benchmark::State& state, std::string category) {
    Rig rig(kGenerated, category);
    app::PaperListData data = app::enterPaperList(rig.app);
    json::object noUpdates;
    std::uint32_t seed = 1766400000;
    for (auto _ : state) {
        app::SetRequest request{.randomRow = true, .shuffle = true, .seed = seed++};
        benchmark::DoNotOptimize(app::assembleQuizSet(app::rowPool(data.list, 0), request, data.marks, noUpdates));
    }
    state.counters["pool"] = rig.records;
}

}  // namespace

int main(int argc, char** argv) {
    for (const char* c : {"詞彙題", "綜合測驗(克漏字)", "閱讀測驗"}) {
        benchmark::RegisterBenchmark((std::string("enter-paper-list/") + c).c_str(), enterList, std::string(c))
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("random-80-set/") + c).c_str(), randomSet, std::string(c))
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
