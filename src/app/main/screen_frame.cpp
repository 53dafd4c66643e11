/*
 * Derives the sizes of the screen's top and bottom frame from the platform's metrics and stores
 * them in the globals.
 */
#include "screen_frame.h"

#include <algorithm>
#include <cmath>

#include "globals.h"
#include "stage.h"

namespace app {

double topInset(const engine::ScreenMetrics& m) { return std::max(m.safeTop, m.statusBarHeight); }

double topBarHeight(double aspectFactor) { return 33 * aspectFactor; }

double bottomBand(const engine::ScreenMetrics& m, double inset) {
    return std::max(0.0, engine::Stage::kHeight - inset - m.safeHeight);
}

// A stored 0 gives grey 1 and a stored 0.95 gives about 0.05.
double pageGreyFor(double storedMode) { return std::abs(1 - storedMode); }

void computeTopFrame(Globals& g, const engine::Platform& platform) {
    g.topBgY0 = topInset(platform.screenMetrics());
    g.topBgY = topBarHeight(platform.aspectFactor());
}

// The inset is worked out afresh, so this does not depend on computeTopFrame having run.
void computeBottomBand(Globals& g, const engine::Platform& platform) {
    g.bottomHeight = bottomBand(platform.screenMetrics(), topInset(platform.screenMetrics()));
}

}  // namespace app
