#include "theme_colour.h"

#include "store_names.h"
#include "lib/rewards/appearance_unlocks.h"

namespace app {

namespace {
constexpr double kThemeResetDate = 20190603;
// Three numbers take well under a hundred bytes; a longer file is no colour this app wrote.
constexpr std::size_t kMaxThemeFileBytes = 4096;
}  // namespace

std::optional<Rgb> loadThemeColour(const JsonStore& tables) {
    auto v = tables.load(tables::kThemeColour, kMaxThemeFileBytes);
    if (!v) return std::nullopt;
    Rgb rgb{};
    for (int i = 1; i <= 3; ++i) {
        const json::value* entry = listEntry(*v, i);
        if (!entry) return std::nullopt;
        auto n = asNumber(*entry);
        if (!n) return std::nullopt;
        rgb[static_cast<size_t>(i - 1)] = *n;
    }
    return snapToPalette(rgb);
}

void saveThemeColour(JsonStore& tables, const Rgb& rgb) {
    tables.save(tables::kThemeColour, json::value(json::array{rgb[0], rgb[1], rgb[2]}));
}

Rgb restoreThemeColour(App& app) {
    const engine::Color& start = app.g.input_startColor;
    Rgb startRgb{start.r, start.g, start.b};
    auto rgb = loadThemeColour(app.tables);
    if (!rgb) {
        rgb = startRgb;
        saveThemeColour(app.tables, *rgb);
    }
    // A date that is not a number counts as never reset.
    if (app.keys.readNumber(keys::kVersionDate).value_or(0) < kThemeResetDate) {
        app.keys.write(keys::kVersionDate, "20190603");
        rgb = startRgb;
        saveThemeColour(app.tables, *rgb);
    }
    return *rgb;
}

void applyThemeColour(Globals& g, const Rgb& rgb) {
    g.rgb1 = rgb[0];
    g.rgb2 = rgb[1];
    g.rgb3 = rgb[2];
}

}  // namespace app
