#pragma once

#include "platform.h"

namespace app {

struct Globals;

// The screen frame: the top inset is the larger of the safe-area top and the status bar; the
// top bar is 33 units times the aspect factor; the bottom band is what lies below the safe
// area, never negative.
double topInset(const engine::ScreenMetrics& m);
double topBarHeight(double aspectFactor);
double bottomBand(const engine::ScreenMetrics& m, double topInset);

// Light mode stores "0", dark mode "0.95": the page grey level is |1 - v|.
double pageGreyFor(double storedMode);

void computeTopFrame(Globals& g, const engine::Platform& platform);
void computeBottomBand(Globals& g, const engine::Platform& platform);

}  // namespace app
