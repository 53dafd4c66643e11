/*
 * Reads and changes the star count of a question in the Stars table and draws the row that shows
 * it. starsOf turns whatever is stored into 0 to 3, and changeStars works from that reading, not
 * from the raw value. add first removes the row remembered in app.g.starRow, then stores a change
 * if there is one, and only then reads the count, so the row shows the new state.
 */
#include "lib/saveProgress/save_progress.h"

#include <algorithm>
#include <cmath>

#include "accessibility.h"
#include "image_names.h"
#include "lib/rewards/appearance_unlocks.h"
#include "store_names.h"

namespace app {

namespace {
constexpr double kStarSize = 17;
constexpr double kStarStep = 19;
constexpr double kFirstStarX = 14;
}  // namespace

int starsOf(const json::object& table, std::string_view id) {
    auto it = table.find(id);
    if (it == table.end() || !it->value().is_number()) return 0;
    double v = it->value().to_number<double>();
    // Written as a negation so that a NaN would also give 0; 0.5 gives 0 too.
    if (!(v >= 1)) return 0;
    // The cap is applied while the value is still a double, so a stored 1e30 never reaches the int
    // conversion, which could not hold it. 2.7 gives 2.
    return static_cast<int>(std::min<double>(std::floor(v), kMaxStars));
}

int changeStars(json::object& table, std::string_view id, int change) {
    int now = starsOf(table, id);
    if (change > 0) {
        if (now >= kMaxStars) {
            // A stored 7 already shows as three; it is written back as three.
            table[id] = kMaxStars;
            return 0;
        }
        table[id] = now + 1;
        return 1;
    }
    if (change < 0) {
        table.erase(id);
        // Two stars give -2 here; an entry that counts as none is erased as well and gives 0.
        return -now;
    }
    return 0;
}

std::string chosenStarImage(App& app) {
    // Converted only once it is known to be one of the sets: a stored "1e44" is set 0.
    return starImage(storedStarType(app.keys.readNumber(keys::kStarType)));
}

int add(App& app, const std::string& id, int change, engine::Group& group, double y) {
    if (auto* old = app.g.starRow.get()) old->removeSelf();
    int result = 0;
    if (change != 0) {
        result = changeStars(app.progress.edit(ProgressStore::Table::Stars), id, change);
        app.progress.save(ProgressStore::Table::Stars);
    }
    int earned = starsOf(app.progress.stars(), id);

    auto& row = group.add<engine::Group>();
    row.name = "stars";
    engine::label(row, engine::Role::Image, "熟悉度 " + std::to_string(earned) + " 顆星，共 " + std::to_string(kMaxStars) + " 顆");
    app.g.starRow = engine::Handle<engine::Group>(&row);
    std::string image = chosenStarImage(app);
    // The grey places go in first, at x 14, 33 and 52; the earned stars are added later at the
    // same spots and so lie over them.
    for (int i = 0; i < kMaxStars; ++i) {
        auto& place = row.add<engine::Image>(image, kFirstStarX + i * kStarStep, y, kStarSize, kStarSize);
        place.greyscale = true;
        place.alpha = 0.35;
        place.name = "unearnedStar";
    }
    for (int i = 0; i < earned; ++i) {
        auto& star = row.add<engine::Image>(image, kFirstStarX + i * kStarStep, y, kStarSize, kStarSize);
        star.name = "earnedStar";
        if (result > 0) {
            star.xScale = star.yScale = 1.3;
            app.stage.clock().transition(star, {.xScale = 1.0, .yScale = 1.0, .timeMs = 500});
        }
    }
    return result;
}

}  // namespace app
