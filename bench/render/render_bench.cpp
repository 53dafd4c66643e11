// One 320 x 480 stage holding a long reading passage as 600 word texts, laid out and
// painted at 2x, as the quiz screen does with tappable words.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "display_object.h"
#include "headless/headless_platform.h"
#include "qt_canvas.h"
#include "stage.h"
#include "widgets/button.h"
#include "widgets/text_button.h"
#include "word_layout.h"

namespace {

// Cycles through 20 words, so 600 words are 30 identical rounds.
std::vector<std::string> passageWords(size_t n) {
    static const char* words[] = {"The", "village", "library", "opened", "its", "doors", "early,", "and",
                                  "readers", "of", "every", "age", "arrived", "with", "questions", "about",
                                  "history,", "science", "and", "travel."};
    std::vector<std::string> out;
    for (size_t i = 0; i < n; ++i) out.push_back(words[i % (sizeof words / sizeof *words)]);
    return out;
}

// Lays words out line by line across the stage, like the quiz's word layout.
void layoutWords(engine::Group& g, const std::vector<std::string>& words) {
    double x = 8, y = 8;
    for (const auto& w : words) {
        // The text is created at the current position first, because its width is known only from
        // the object itself; it is moved afterwards if it does not fit.
        auto& t = g.add<engine::Text>(w, x, y, engine::TextStyle{engine::Font::System, 9});
        t.anchorX = t.anchorY = 0;
        // With x at 290 and a word 25 wide, the right edge would be 315, past 312, so the word
        // goes to x = 8 on the next line and the following word starts at 8 + 25 + 3 = 36. A word
        // wider than a whole line is moved once and then left to overrun.
        if (x + t.contentWidth() > 312) {
            x = 8, y += t.lineHeight();
            t.x = x, t.y = y;
        }
        x += t.contentWidth() + 3;
    }
}

// The platform is declared before the stage, which is built on it, so it is also destroyed after
// it.
struct Fixture {
    Fixture() : platform(vornicqt::QtPlatformConfig{"/tmp/vornic-bench-docs", "/tmp", "Linux", {}, 1000}), stage(platform) {}
    vornicqt::HeadlessPlatform platform;
    engine::Stage stage;
};

// Times the whole cycle: creating the texts, placing them, painting and tearing down. The word
// list, image cache and target image are made once, outside the timed loop.
void BM_LayoutAndPaint600Words(benchmark::State& state) {
    Fixture f;
    auto words = passageWords(600);
    vornicqt::ImageCache images(f.platform);
    QImage img(640, 960, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        auto& g = f.stage.sceneLayer().add<engine::Group>();
        layoutWords(g, words);
        vornicqt::paintStage(f.stage, images, img);
        g.removeSelf();
        // Finishes the deletion of the removed group within the same pass, so that old groups do
        // not pile up and weigh on later passes.
        f.stage.settle();
    }
}
BENCHMARK(BM_LayoutAndPaint600Words)->Unit(benchmark::kMillisecond);

// The texts are laid out once before the loop and stay on the stage, so only painting is timed.
// The gap to BM_LayoutAndPaint600Words is the cost of building and removing them.
void BM_Paint600Words(benchmark::State& state) {
    Fixture f;
    auto& g = f.stage.sceneLayer().add<engine::Group>();
    layoutWords(g, passageWords(600));
    vornicqt::ImageCache images(f.platform);
    QImage img(640, 960, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) vornicqt::paintStage(f.stage, images, img);
}
BENCHMARK(BM_Paint600Words)->Unit(benchmark::kMillisecond);

std::vector<engine::LayoutWord> layoutInput(const std::vector<std::string>& words) {
    std::vector<engine::LayoutWord> out;
    // The space belongs to the word, so its width is measured along with the text.
    for (const auto& w : words) out.push_back({w + " ", engine::TextStyle{engine::Font::System, 13.2}, false});
    return out;
}

engine::WordLayoutOptions passageOptions() {
    engine::WordLayoutOptions o;
    // Lines run from 8 to 318 on the 320-wide stage. The step comes to about 17.4 and the
    // paragraph gap to 11.88, both scaled from the 13.2 text size and to be changed with it.
    o.left = 8, o.width = 310, o.firstLineY = 14, o.lineStep = 13.2 * 1.318, o.paragraphGap = 13.2 * 0.9;
    return o;
}

// The quiz's way: the justified layout as data, then one lean text button per word.
void BM_LayoutAndBuild600Words(benchmark::State& state) {
    Fixture f;
    auto words = layoutInput(passageWords(600));
    size_t nodes = 0;
    for (auto _ : state) {
        auto& g = f.stage.sceneLayer().add<engine::Group>();
        auto laid = engine::layoutWords(words, passageOptions(), f.platform.textMeasurer());
        // The layout returns its places in the order of the input, so one index serves both lists.
        for (size_t i = 0; i < words.size(); ++i) {
            g.add<engine::TextButton>(words[i].text, laid.places[i].x, laid.places[i].y, words[i].style,
                                      engine::Color::grey(0.12), engine::Color::grey(0.5));
        }
        // Read before the group is removed, since settle() may leave the reference dangling.
        nodes = g.numChildren();
        g.removeSelf();
        f.stage.settle();
    }
    state.counters["nodes"] = static_cast<double>(nodes);
}
BENCHMARK(BM_LayoutAndBuild600Words)->Unit(benchmark::kMillisecond);

// The same words as full buttons (shape, image and label each), for comparison.
void BM_LayoutAndBuild600WordsAsButtons(benchmark::State& state) {
    Fixture f;
    auto words = layoutInput(passageWords(600));
    size_t nodes = 0;
    for (auto _ : state) {
        auto& g = f.stage.sceneLayer().add<engine::Group>();
        auto laid = engine::layoutWords(words, passageOptions(), f.platform.textMeasurer());
        for (size_t i = 0; i < words.size(); ++i) {
            engine::Button::Options b;
            // Anchored at its left edge, so that x means the same as in the layout's places.
            b.x = laid.places[i].x, b.y = laid.places[i].y, b.anchorX = 0;
            b.label = words[i].text;
            b.labelStyle = words[i].style;
            g.add<engine::Button>(b);
        }
        // Counts each button as four nodes, itself and its three parts, giving 2,400 for 600
        // words. The factor is fixed here, not measured, and must follow any change in what a
        // button is made of.
        nodes = g.numChildren() * 4;
        g.removeSelf();
        f.stage.settle();
    }
    state.counters["nodes"] = static_cast<double>(nodes);
}
BENCHMARK(BM_LayoutAndBuild600WordsAsButtons)->Unit(benchmark::kMillisecond);

// Creates no stage objects, so taking this time from that of the two build benchmarks leaves the
// cost of their nodes. Mind the unit: microseconds here, milliseconds there.
void BM_LayoutOnly600Words(benchmark::State& state) {
    Fixture f;
    auto words = layoutInput(passageWords(600));
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::layoutWords(words, passageOptions(), f.platform.textMeasurer()));
    }
}
BENCHMARK(BM_LayoutOnly600Words)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Must be set before QGuiApplication is constructed, which chooses its platform plugin then;
    // "offscreen" lets the benchmarks run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
