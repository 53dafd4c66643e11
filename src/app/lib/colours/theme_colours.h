#pragma once

#include "globals.h"
#include "lib/colours/contrast.h"

namespace app {

// The colour behind every scene: the grey level in light mode, the dark page colour otherwise.
engine::Color pageColour(const Globals& g);

// The theme colour in its three roles, in light and dark mode alike. The theme colour is used
// as it is wherever it reads; where it is too light (or, on the dark page, too dark) it is
// shaded as far as it must be and no further, keeping its hue:
// - under a white label (the continue bar, the quiz's buttons, bands): white on it at 4.5:1,
//   and the fill 3:1 off the page;
engine::Color themeFill(const Globals& g);
// - as a mark on a background (a progress fill, a disc, a bar): 3:1 against it;
engine::Color themeMark(const Globals& g, engine::Color background);
// - as text on a background: 4.5:1, or 3:1 for large text.
engine::Color themeText(const Globals& g, engine::Color background, double minContrast = kSmallTextContrast);

}  // namespace app
