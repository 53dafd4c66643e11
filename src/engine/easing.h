#pragma once

#include <cmath>

namespace engine {

// An easing maps the elapsed fraction of a transition (0..1) to the fraction of the change.
using Easing = double (*)(double);

namespace easing {
inline double linear(double t) { return t; }
inline double inQuad(double t) { return t * t; }
inline double outQuad(double t) { return t * (2 - t); }
inline double inOutQuad(double t) { return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t; }
inline double outExpo(double t) { return t >= 1 ? 1 : 1 - std::pow(2, -10 * t); }
}  // namespace easing

}  // namespace engine
