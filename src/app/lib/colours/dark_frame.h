#pragma once

#include "geometry.h"

namespace app {

// The dark-mode colours of the screen frame: the page behind every scene and the top bar.
inline const engine::Color kDarkPage = engine::Color::rgb255(25, 28, 40);
inline const engine::Color kDarkTopBar = engine::Color::rgb255(37, 53, 78);

}  // namespace app
