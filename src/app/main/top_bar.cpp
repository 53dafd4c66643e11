/*
 * Draws the title bar along the top of a screen and shrinks text that would run too wide. The
 * bar's fill is settled before the title is added, because the title is drawn against that colour.
 */
#include "top_bar.h"

#include "accessibility.h"
#include "lib/colours/bar_title.h"

namespace app {

void fitTextWidth(engine::Text& text, double maxWidth, double step, int maxSteps) {
    // The width is measured again after each step, so the loop stops at the first size that fits;
    // text still too wide after maxSteps stays that wide.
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

    auto& label = addBarTitle(group, title, x, g.topBgY0 + g.topBgY / 2, bar.fill);
    label.name = "title";
    if (title.empty()) {
        engine::hideFromReaders(label);
    } else {
        engine::label(label, engine::Role::Heading);
        // The screen's name: a screen reader's window title.
        group.accessibility().name = title;
    }
    return bar;
}

}  // namespace app
