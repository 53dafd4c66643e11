#pragma once

#include <string>

#include "app_context.h"
#include "lib/colours/contrast.h"
#include "lib/colours/dark_frame.h"
#include "lib/colours/theme_colours.h"

namespace app {

// Draws a screen's title bar into the group and returns the bar (a caller may recolour it).
engine::RectShape& addTopBar(App& app, const std::string& title, double x, engine::Group& group);

// Lowers a title's font size by `step` while it is wider than maxWidth, at most maxSteps times.
void fitTextWidth(engine::Text& text, double maxWidth, double step, int maxSteps);


}  // namespace app
