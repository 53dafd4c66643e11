/*
 * Chooses the shared screen colours for the current mode; in light mode some follow the user's
 * theme.
 */
#include "scenes/look.h"

#include "main/top_bar.h"

namespace app {

Look lookFor(const Globals& g) {
    if (g.isLightMode()) {
        // Values follow the member order of Look. The pressed colour is a quarter theme and three
        // quarters white: 0.4 becomes 0.85.
        return {pageColour(g),
                engine::Color{1, 1, 1, 1},
                engine::Color::grey(0.13),
                engine::Color::grey(0.5),
                engine::Color::grey(0.88),
                engine::Color{g.rgb1 * 0.25 + 0.75, g.rgb2 * 0.25 + 0.75, g.rgb3 * 0.25 + 0.75, 1}};
    }
    return {kDarkPage,
            engine::Color::rgb255(33, 38, 54),
            engine::Color::grey(0.92),
            engine::Color::grey(0.6),
            engine::Color::rgb255(52, 58, 78),
            engine::Color::rgb255(50, 64, 92)};
}

}  // namespace app
