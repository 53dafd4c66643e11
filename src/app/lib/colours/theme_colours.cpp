/*
 * Picks the page colour for the current mode and passes the theme colour through the contrast
 * functions, which shade it for use as a fill, a mark or text.
 */
#include "lib/colours/theme_colours.h"

#include "lib/colours/dark_frame.h"

namespace app {

engine::Color pageColour(const Globals& g) {
    return g.isLightMode() ? engine::Color::grey(g.mainBgColor) : kDarkPage;
}

engine::Color themeFill(const Globals& g) { return fillForWhiteLabel(g.theme(), pageColour(g)); }

engine::Color themeMark(const Globals& g, engine::Color background) {
    return readableOn(g.theme(), background, kGraphicContrast);
}

engine::Color themeText(const Globals& g, engine::Color background, double minContrast) {
    return readableOn(g.theme(), background, minContrast);
}

}  // namespace app
