#pragma once

#include <optional>

#include "app_context.h"
#include "lib/colours/theme_rgb.h"

namespace app {

// The theme colour kept in "rgbs.json": three numbers from 0 to 1, or nothing when the file
// is missing or not of that shape.
std::optional<Rgb> loadThemeColour(const JsonStore& tables);
void saveThemeColour(JsonStore& tables, const Rgb& rgb);

// Start-up's rule: a missing (or unreadable) colour becomes the catalogue's start colour, and
// a "versionDate" below 20190603 resets it once to that colour.
Rgb restoreThemeColour(App& app);
void applyThemeColour(Globals& g, const Rgb& rgb);

}  // namespace app
