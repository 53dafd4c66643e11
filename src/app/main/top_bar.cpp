#include "top_bar.h"

#include <algorithm>
#include <cmath>

#include "accessibility.h"

namespace app {

namespace {
double linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
}  // namespace

double contrastWithWhite(engine::Color c) {
    double l = 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
    return 1.05 / (l + 0.05);
}

double darkeningForWhite(engine::Color fill, double minContrast) {
    if (contrastWithWhite(fill) >= minContrast) return 0;
    // Darker is always more contrast: halve the interval, then round up to a hundredth.
    double lo = 0, hi = 1;
    for (int i = 0; i < 30; ++i) {
        double mid = (lo + hi) / 2;
        (contrastWithWhite(fill.scaled(1 - mid)) >= minContrast ? hi : lo) = mid;
    }
    return std::min(1.0, std::ceil(hi * 100 - 1e-9) / 100);
}

engine::Color pageColour(const Globals& g) {
    return g.isLightMode() ? engine::Color::grey(g.mainBgColor) : kDarkPage;
}

void fitTextWidth(engine::Text& text, double maxWidth, double step, int maxSteps) {
    for (int i = 0; i < maxSteps && text.contentWidth() > maxWidth; ++i) {
        text.setFontSize(text.style().size - step);
    }
}

engine::RectShape& addTopBar(App& app, const std::string& title, double x, engine::Group& group) {
    const Globals& g = app.g;
    double barBottom = g.topBgY0 + g.topBgY;
    if (!g.isLightMode()) {
        auto& line = group.add<engine::Line>(std::vector<engine::Point>{{0, barBottom}, {engine::Stage::kWidth, barBottom}});
        line.color = engine::Color::grey(0.5, 0.5);
        line.width = 1;
    }
    auto& bar = group.add<engine::RectShape>(0, 0, engine::Stage::kWidth, barBottom);
    bar.anchorX = bar.anchorY = 0;
    bar.fill = g.isLightMode() ? g.theme() : kDarkTopBar;
    bar.name = "topBar";

    double cy = g.topBgY0 + g.topBgY / 2;
    engine::TextStyle style{engine::Font::System, 16};
    // The title stays white; on the lighter theme colours a soft ink shadow just below it
    // keeps its letters apart from the bar.
    double shade = darkeningForWhite(bar.fill, 4.5);
    engine::Text* shadow = nullptr;
    if (shade > 0) {
        shadow = &group.add<engine::Text>(title, x, cy + 1, style);
        shadow->color = engine::Color{0.04, 0.07, 0.13, std::min(0.5, shade * 1.2)};
        shadow->name = "titleShadow";
        engine::hideFromReaders(*shadow);
    }
    auto& label = group.add<engine::Text>(title, x, cy, style);
    label.color = {1, 1, 1, 1};
    label.name = "title";
    if (title.empty()) {
        engine::hideFromReaders(label);
    } else {
        engine::label(label, engine::Role::Heading);
        // The screen's name: a screen reader's window title.
        group.accessibility().name = title;
    }
    fitTextWidth(label, 200, 0.3, 20);
    if (shadow) shadow->setFontSize(label.style().size);
    return bar;
}

}  // namespace app
