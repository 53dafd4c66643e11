/*
 * Draws a bar's white title, with a shadow beneath it on lighter fills, and keeps the two at one
 * size.
 */
#include "lib/colours/bar_title.h"

#include <algorithm>

#include "accessibility.h"
#include "lib/colours/contrast.h"

namespace app {

engine::Text& addBarTitle(engine::Group& group, const std::string& title, double x, double y, engine::Color barFill) {
    const engine::TextStyle style{engine::Font::System, 16};
    double shade = darkeningForWhite(barFill, kSmallTextContrast);
    engine::Text* shadow = nullptr;
    if (shade > 0) {
        shadow = &group.add<engine::Text>(title, x, y + 1, style);
        // The shadow deepens with the shading the fill would need: 0.25 gives an alpha of 0.3, and
        // from about 0.42 upwards it stays at 0.5.
        shadow->color = engine::Color{0.04, 0.07, 0.13, std::min(0.5, shade * 1.2)};
        shadow->name = "titleShadow";
        engine::hideFromReaders(*shadow);
    }
    auto& label = group.add<engine::Text>(title, x, y, style);
    label.color = {1, 1, 1, 1};
    // Long titles are set smaller until they fit between the bar's buttons.
    for (int i = 0; i < 20 && label.contentWidth() > 200; ++i) label.setFontSize(label.style().size - 0.3);
    if (shadow) shadow->setFontSize(label.style().size);
    return label;
}

}  // namespace app
