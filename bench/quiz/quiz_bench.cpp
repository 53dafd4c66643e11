// The quiz screen on the headless Qt platform (real text metrics, real atomic file writes).
//
// BM_QuizPageBuildAndPaint: the quiz page of a 600-word reading passage with four questions'
// worth of options, built (the move to the next question of the passage) and painted at 2x.
// BM_HeavyUserAnswer: one answer (the tap on an option) for a user with 5,000 entries in
// "saveProgress.json", in an 80-question set of long passages with 40 wrong answers so far:
// the marking, its effects and every file write; the counter write_ms is the part spent
// writing files.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <chrono>
#include <string>

#include "app_context.h"
#include "find_named.h"
#include "headless/headless_platform.h"
#include "timed_platform.h"
#include "qt_canvas.h"
#include "scenes/scene_registry.h"
#include "stage.h"
#include "store_names.h"
#include "widgets/scroll_view.h"

namespace {

using namespace app;

std::string passage(size_t words) {
    static const char* pool[] = {"The", "village", "library", "opened", "its", "doors", "early,", "and", "readers",
                                 "of", "every", "age", "arrived", "with", "questions", "about", "history,", "science",
                                 "and", "travel."};
    std::string out = "　　";
    for (size_t i = 0; i < words; ++i) {
        out += pool[i % (sizeof pool / sizeof *pool)];
        out += (i % 120 == 119) ? "\n　　" : " ";
    }
    return out;
}

json::object question(const std::string& id, const std::string& text, const std::string& key) {
    return json::object{{"N", id},
                        {"QQ", text},
                        {"Q", "According to the passage, which of the following is true?"},
                        {"A", "The library opened its doors early for readers of every age."},
                        {"B", "Readers arrived with questions about history and science."},
                        {"C", "The village had no library until last year."},
                        {"D", "Travel books were the most popular of all."},
                        {"R", key},
                        {"Link", "第二段提到讀者帶著各種問題前來。"}};
}

struct Rig {
    QTemporaryDir docs;
    TimedPlatform platform;
    engine::Stage stage;
    std::unique_ptr<App> app;
    double now = 1000;

    Rig()
        : platform(vornicqt::QtPlatformConfig{docs.path(), VORNIC_RESOURCES, "Linux", {}, 30000, 60000}),
          stage(platform) {
        app = std::make_unique<App>(stage, LaunchOptions{});
        registerScenes(*app);
        app->g.select0 = "學測";
        app->g.select1 = "閱讀測驗";
        app->g.select2Title = "隨機試題";
        app->keys.write(keys::kRandomAnswer, 1.0);
    }
    void enter(json::array set, bool continueMode = false) {
        app->g.quizArray = std::move(set);
        app->g.continueQuizMode = continueMode;
        app->gotoScene("quiz");
        advance(100);
    }
    void advance(double ms) {
        for (double t = 0; t < ms; t += engine::Clock::kFrameMs) stage.tick(now += engine::Clock::kFrameMs);
    }
    const engine::DisplayObject* find(const engine::Group& g, const std::string& name) {
        return testsupport::findVisibleNamed(g, name);
    }
    // Down and up at once, as a quick tap arrives: the release is handled on lift. A control
    // of the question content is scrolled into view first, as the user would.
    bool tap(const std::string& name) {
        auto* o = find(stage.root(), name);
        if (!o) return false;
        engine::Rect b = o->contentBounds();
        if (auto* area = const_cast<engine::ScrollView*>(static_cast<const engine::ScrollView*>(find(stage.root(), "quizContent")));
            area && o->parent() != nullptr && isInside(*o, *area) && (b.y < area->y || b.y + 30 > area->y + area->height())) {
            area->setContentPosition({0, area->contentPosition().y - (b.y - area->y) + 10});
            b = o->contentBounds();
        }
        engine::Point p{b.x + b.w / 2, b.y + std::min(b.h, 60.0) / 2};
        stage.touch({engine::TouchPhase::Began, p, p, 1, now});
        stage.touch({engine::TouchPhase::Ended, p, p, 1, now + 30});
        return true;
    }
    static bool isInside(const engine::DisplayObject& o, const engine::Group& g) {
        for (auto* p = o.parent(); p; p = p->parent()) {
            if (p == &g) return true;
        }
        return false;
    }
};

void BM_QuizPageBuildAndPaint(benchmark::State& state) {
    Rig rig;
    std::string text = passage(600);
    json::array set;
    for (int i = 1; i <= 4; ++i) set.push_back(question("p_" + std::to_string(i), text, "B"));
    rig.enter(set);
    vornicqt::ImageCache images(rig.platform);
    QImage img(640, 960, QImage::Format_ARGB32_Premultiplied);
    vornicqt::paintStage(rig.stage, images, img);
    bool forward = true;
    for (auto _ : state) {
        // The next (or previous) question of the passage: the whole page is built again.
        rig.tap(forward ? "nextQuestion" : "previousQuestion");
        vornicqt::paintStage(rig.stage, images, img);
        state.PauseTiming();
        if (rig.find(rig.stage.root(), "counter")) {
            auto* c = static_cast<const engine::Text*>(rig.find(rig.stage.root(), "counter"));
            if (c->text() == "4/4") forward = false;
            if (c->text() == "1/4") forward = true;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_QuizPageBuildAndPaint)->Unit(benchmark::kMillisecond);

void BM_HeavyUserAnswer(benchmark::State& state) {
    Rig rig;
    json::object progress;
    for (int i = 0; i < 5000; ++i) progress["e1_" + std::to_string(100 + i / 60) + "_" + std::to_string(i)] = 1 + i % 3;
    rig.app->tables.save(tables::kSaveProgress, json::value(progress));
    std::string text = passage(450);
    json::array set;
    for (int i = 1; i <= 80; ++i) set.push_back(question("h_" + std::to_string(i), text, "B"));
    // 40 wrong answers so far, then the questions still to answer.
    json::object replies;
    json::array wrong;
    for (int i = 1; i <= 40; ++i) {
        replies[std::to_string(i)] = 1;
        wrong.push_back(set[static_cast<size_t>(i - 1)]);
    }
    auto prepare = [&] {
        rig.app->tables.save(tables::kContinueQuizArray, json::value(set));
        rig.app->tables.save(tables::kRepliedOptions, json::value(replies));
        rig.app->tables.save(tables::kWrongQuizArray, json::value(wrong));
        rig.app->tables.save(tables::kContinueQuiz,
                             json::value(json::object{{"nowNum", 41}, {"wrongNum", 40}, {"select0", "學測"},
                                                      {"select1", "閱讀測驗"}, {"select2", "隨機試題"}}));
        rig.app->tables.save(tables::kContinueQuizSequence, std::nullopt);
        rig.enter({}, true);
    };
    prepare();
    int position = 41;
    double writeMs = 0;
    int writes = 0;
    for (auto _ : state) {
        rig.platform.writeMs = 0;
        rig.platform.writes = 0;
        if (!rig.tap(position % 2 ? "optionA" : "optionB")) {  // wrong and right in turn
            state.SkipWithError("no option to tap");
            break;
        }
        writeMs += rig.platform.writeMs;
        writes += rig.platform.writes;
        state.PauseTiming();
        if (++position > 80) {
            prepare();
            position = 41;
        } else {
            rig.tap("nextQuestion");
            rig.advance(40);
        }
        state.ResumeTiming();
    }
    state.counters["write_ms"] = benchmark::Counter(writeMs, benchmark::Counter::kAvgIterations);
    state.counters["writes"] = benchmark::Counter(writes, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HeavyUserAnswer)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
