#pragma once

#include <array>
#include <optional>
#include <string>

#include "lib/colours/theme_rgb.h"

namespace app {

// The two lists of the appearance screen, by the value of UI_settingSelect.
enum class AppearanceList { Palette = 1, StarIcons = 2 };

struct AppearanceListInfo {
    std::string title;          // top bar
    std::string lockedCaption;  // above the block of items still locked
    int items;
    int freeItems;  // the first items cost nothing
};

// Stars are never spent: an item unlocks for good once the total reaches its price.
inline constexpr double kUnlockStep = 400;

// A value other than 2 shows the palette, so a screen opened without a choice still works.
AppearanceList appearanceListFor(int uiSettingSelect);
const AppearanceListInfo& appearanceListInfo(AppearanceList list);

// The stars item i (from 1) costs: 0 for the free items, then 400 more for each item after.
double unlockPrice(AppearanceList list, int item);
// A total equal to the price unlocks the item.
bool isUnlocked(AppearanceList list, int item, double starTotal);
// Prices rise along the list, so the unlocked items are always the first ones.
int unlockedCount(AppearanceList list, double starTotal);

// The 25 theme colours in list order, exactly as they are stored in "rgbs.json".
const std::array<Rgb, 25>& themePalette();
// The palette item (from 1) whose three values equal the colour exactly; none for a colour
// that is not in the palette.
std::optional<int> paletteItemOf(const Rgb& colour);

// The JSON reader may return a number one unit in its last place away from the one written
// (89/255 can come back as its neighbour), yet the ring on the current colour compares
// exactly: a colour read back that close to a palette colour is taken as that colour.
Rgb snapToPalette(const Rgb& colour);

// Icon set i (from 1) is kept in key file "starType" as i - 1.
inline int starTypeForIconSet(int item) { return item - 1; }
// The icon set a stored "starType" names; a value that names none (a damaged file) is the
// first set, as the star images show it.
int storedStarType(std::optional<double> storedNumber);

}  // namespace app
