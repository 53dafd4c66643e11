// The paper list's data and the random set of 80 for a user with 10,000 marked questions
// (stars, a heart and a note each), on the shipped 學測 banks and on generated main banks of
// 600 KB, 6 MB and 60 MB: the curve over the bank's size shows whether both stay linear. The
// goals, on the 6 MB bank: 5 ms to enter the list and 2 ms to assemble the set.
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

constexpr int kMarkedQuestions = 10000;

struct Rig {
    Rig(const fs::path& resources, const std::string& category) : platform(resources), stage(platform), app(stage, {}) {
        app::Globals& g = app.g;
        g.select0 = "學測";
        g.select1 = category;
        g.bookList = app::categoriesOf(app::categoryTable(), "學測");
        for (size_t i = 0; i < g.bookList.size(); ++i) {
            if (g.bookList[i].C == category) g.select11 = static_cast<int>(i) + 1;
        }
        // The user's marks stay the same whatever the bank's size: the category's questions
        // first, then questions of other categories up to the fixed count.
        json::object stars, hearts, notes;
        int k = 0;
        auto mark = [&](const std::string& id) {
            stars[id] = 1 + k++ % 3;
            hearts[id] = 1;
            notes[id] = "要記得這個字的用法，還有它的反義詞。";
        };
        for (const auto& paper : app::examinationQuestions(app)) {
            for (const auto& r : paper.records) {
                if (k == kMarkedQuestions) break;
                mark(app::questionId(r.as_object()));
                ++questions;
            }
        }
        while (k < kMarkedQuestions) mark("other_" + std::to_string(k));
        papers = static_cast<double>(app.g.ccc.size());
        platform.documents["saveProgress.json"] = json::serialize(stars);
        platform.documents["pastExam.json"] = json::serialize(hearts);
        platform.documents["notebook.json"] = json::serialize(notes);
    }
    testsupport::FakePlatform platform;
    engine::Stage stage;
    app::App app;
    double questions = 0;
    double papers = 0;
};

void enterList(benchmark::State& state, fs::path resources, std::string category) {
    Rig rig(resources, category);
    app::enterPaperList(rig.app);  // the banks decoded, as after start-up
    for (auto _ : state) benchmark::DoNotOptimize(app::enterPaperList(rig.app));
    state.counters["papers"] = rig.papers;
}

void randomSet(benchmark::State& state, fs::path resources, std::string category) {
    Rig rig(resources, category);
    app::PaperListData data = app::enterPaperList(rig.app);
    json::object noUpdates;
    std::uint32_t seed = 1766400000;
    size_t taken = 0;
    for (auto _ : state) {
        app::SetRequest request{.randomRow = true, .shuffle = true, .seed = seed++};
        json::array set = app::assembleQuizSet(app::rowPool(data.list, 0), request, data.marks, noUpdates);
        taken = set.size();
        benchmark::DoNotOptimize(set);
    }
    state.counters["papers"] = rig.papers;
    state.counters["set"] = static_cast<double>(taken);
}

}  // namespace

int main(int argc, char** argv) {
    const std::pair<const char*, fs::path> banks[] = {{"shipped-283KB", VORNIC_SHIPPED_RESOURCES},
                                                      {"generated-600KB", VORNIC_GENERATED_600KB},
                                                      {"generated-6MB", VORNIC_GENERATED_6MB},
                                                      {"generated-60MB", VORNIC_GENERATED_60MB}};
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
