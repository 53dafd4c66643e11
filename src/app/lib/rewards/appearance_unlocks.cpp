/*
 * Decides which theme colours and star icon sets a star total opens, and maps stored choices back
 * to list items. unlockPrice is the one source of prices: isUnlocked compares a total with it and
 * unlockedCount walks the list until that fails. For colours, snapToPalette has to run on a value
 * read from a file before paletteItemOf, which compares exactly.
 */
#include "lib/rewards/appearance_unlocks.h"

#include <cmath>

namespace app {

namespace {
constexpr double c(int v) { return v / 255.0; }
}  // namespace

AppearanceList appearanceListFor(int uiSettingSelect) {
    return uiSettingSelect == 2 ? AppearanceList::StarIcons : AppearanceList::Palette;
}

const AppearanceListInfo& appearanceListInfo(AppearanceList list) {
    static const AppearanceListInfo palette{"主題顏色", "待解鎖顏色", 25, 5};
    static const AppearanceListInfo icons{"星星圖示", "待解鎖圖示", 16, 1};
    return list == AppearanceList::StarIcons ? icons : palette;
}

double unlockPrice(AppearanceList list, int item) {
    int free = appearanceListInfo(list).freeItems;
    // Palette item 7 with 5 free items costs (7 - 5) * 400 = 800.
    return item <= free ? 0 : (item - free) * kUnlockStep;
}

bool isUnlocked(AppearanceList list, int item, double starTotal) {
    // A damaged store can give a total that is not a number: then only the free items open.
    if (std::isnan(starTotal)) return unlockPrice(list, item) == 0;
    return starTotal >= unlockPrice(list, item);
}

// Stops at the first locked item. With 900 stars the palette gives 7: five free, then 400 and 800
// are covered and 1200 is not.
int unlockedCount(AppearanceList list, double starTotal) {
    int n = 0;
    int items = appearanceListInfo(list).items;
    while (n < items && isUnlocked(list, n + 1, starTotal)) ++n;
    return n;
}

const std::array<Rgb, 25>& themePalette() {
    static const std::array<Rgb, 25> palette{{
        {c(253), c(149), c(186)},
        {c(89), c(215), c(222)},
        {c(89), c(157), c(222)},
        {c(254), c(150), c(149)},
        {c(171), c(131), c(246)},
        {c(253), c(107), c(107)},
        {1, c(184), c(36)},
        {1, c(156), c(36)},
        {c(120), c(136), c(235)},
        {c(57), c(173), c(109)},
        {c(228), c(178), c(184)},
        {c(204), c(144), c(246)},
        {c(100), c(220), c(166)},
        {c(188), c(98), c(154)},
        {0.68, 0.425, 0.23},
        {0.7009, 0.8458, 0.2329},
        {0.7511, 0.6938, 0.5487},
        {0.5282, 0.8107, 0.9484},
        {0.407, 0.5796, 0.7607},
        {1, 0.785, 0.1587},
        {1, 0.3147, 0.5783},
        {0.5832, 0.5348, 0.3707},
        {0.6183, 0.3916, 0.5157},
        {0.6653, 0.2329, 0.1977},
        {0.8332, 0.7084, 0.2094},
    }};
    return palette;
}

Rgb snapToPalette(const Rgb& colour) {
    // Far below any visible difference, far above a rounding step of a value up to 1.
    constexpr double kReadSlack = 1e-12;
    for (const Rgb& p : themePalette()) {
        bool same = true;
        for (size_t i = 0; i < 3; ++i) same = same && std::abs(p[i] - colour[i]) <= kReadSlack;
        // Returns the palette's own value, not the one read, so later exact comparisons succeed.
        if (same) return p;
    }
    return colour;
}

int storedStarType(std::optional<double> storedNumber) {
    int sets = appearanceListInfo(AppearanceList::StarIcons).items;
    // NaN differs from its own floor, so it falls out here together with fractions.
    if (!storedNumber || std::floor(*storedNumber) != *storedNumber) return 0;
    // The range is checked before the cast, because converting a double that does not fit an int
    // is undefined; infinity stops here too.
    if (*storedNumber < 0 || *storedNumber >= sets) return 0;
    return static_cast<int>(*storedNumber);
}

std::optional<int> paletteItemOf(const Rgb& colour) {
    const auto& palette = themePalette();
    for (size_t i = 0; i < palette.size(); ++i) {
        if (palette[i] == colour) return static_cast<int>(i) + 1;
    }
    return std::nullopt;
}

}  // namespace app
