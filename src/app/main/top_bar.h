#pragma once

#include <string>

#include "app_context.h"

namespace app {

// The dark-mode colours of the frame.
inline const engine::Color kDarkPage = engine::Color::rgb255(25, 28, 40);
inline const engine::Color kDarkTopBar = engine::Color::rgb255(37, 53, 78);

// Draws a screen's title bar into the group and returns the bar (a caller may recolour it).
engine::RectShape& addTopBar(App& app, const std::string& title, double x, engine::Group& group);

// Lowers a title's font size by `step` while it is wider than maxWidth, at most maxSteps times.
void fitTextWidth(engine::Text& text, double maxWidth, double step, int maxSteps);

// Contrast of white text on an opaque colour, from 1 to 21.
double contrastWithWhite(engine::Color c);
// How much a fill must be darkened (0 to 1: the share of black laid over it) for white text
// on it to reach minContrast. White labels keep their colour on every theme colour; the
// lighter colours get a deeper shade under them instead.
double darkeningForWhite(engine::Color fill, double minContrast);

// The colour behind every scene: the grey level in light mode, the dark page colour otherwise.
engine::Color pageColour(const Globals& g);

}  // namespace app
