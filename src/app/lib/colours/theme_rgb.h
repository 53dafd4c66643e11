#pragma once

#include <array>

namespace app {

// A theme colour as "rgbs.json" keeps it: red, green and blue from 0 to 1.
using Rgb = std::array<double, 3>;

}  // namespace app
