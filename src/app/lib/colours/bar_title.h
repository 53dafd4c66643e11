#pragma once

#include <string>

#include "display_object.h"

namespace app {

// A bar's title: white, regular weight, size 16, centred on (x, y); on the lighter fills,
// where white falls short of 4.5:1, a soft ink shadow just below keeps its letters apart
// from the bar. Every title bar of the app draws its title this way.
engine::Text& addBarTitle(engine::Group& group, const std::string& title, double x, double y, engine::Color barFill);

}  // namespace app
