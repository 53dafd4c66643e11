#pragma once

#include "geometry.h"

namespace app {

// Contrast as the web's accessibility guidelines measure it: small text needs 4.5:1 against
// what lies behind it; large text (18 units, or 14 bold), icons and the edges of controls
// 3:1.
inline constexpr double kSmallTextContrast = 4.5;
inline constexpr double kLargeTextContrast = 3.0;
inline constexpr double kGraphicContrast = 3.0;

// The relative luminance of a colour's red, green and blue (its alpha is not looked at):
// 0 for black, 1 for white.
double relativeLuminance(engine::Color c);
// From 1 (the same) to 21 (black and white), whichever of the two is the lighter.
double contrastRatio(engine::Color a, engine::Color b);
// What a translucent colour looks like over an opaque one.
engine::Color over(engine::Color top, engine::Color below);

// Contrast of white text on an opaque colour, from 1 to 21.
double contrastWithWhite(engine::Color c);
// How much a fill must be darkened (0 to 1: the share of black laid over it) for white text
// on it to reach minContrast. White labels keep their colour on every theme colour; the
// lighter colours get a deeper shade under them instead.
double darkeningForWhite(engine::Color fill, double minContrast);

// The colour itself when it reaches minContrast against the background; otherwise mixed
// with white (on a dark background) or black (on a light one) just far enough, so that it
// keeps its hue as far as it can. A colour that cannot reach it comes back as white or black.
engine::Color readableOn(engine::Color c, engine::Color background, double minContrast);

// A fill under a white label (a button, a bar, a band): the colour shaded, keeping its hue,
// just far enough that white on it reaches labelContrast, and that it stands edgeContrast off
// the page it lies on (which, on a dark page, may take it lighter again).
engine::Color fillForWhiteLabel(engine::Color fill, engine::Color page, double labelContrast = kSmallTextContrast,
                                double edgeContrast = kGraphicContrast);

}  // namespace app
