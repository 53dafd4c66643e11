#include "scenes/level0/completion.h"

#include <algorithm>
#include <cmath>

#include "lib/store/json_store.h"
#include "lib/store/key_store.h"

namespace app {

int completionPercent(const std::optional<boost::json::value>& file) {
    if (!file || !file->is_object()) return 0;
    auto stars = numberField(file->as_object(), "starCount");
    auto all = numberField(file->as_object(), "allStarCount");
    if (!stars || !all || *all <= 0 || *stars < 0) return 0;
    // stars x 100 first, so that whole figures give exact percents (29 of 100 is 29, not
    // 28.999...); near a double's limit that product overflows, and the quotient is taken first.
    double p = *stars * 100 / *all;
    if (std::isinf(p)) p = *stars / *all * 100;
    p = std::isinf(p) ? 100 : std::floor(p);
    return static_cast<int>(std::clamp(p, 0.0, 100.0));
}

double completionFill(int percent) {
    if (percent == 1 || percent == 2) return 0.03;
    return std::clamp(percent, 0, 100) / 100.0;
}

double nextOpenTimes(std::optional<double> stored) { return storedCount(stored).value_or(0) + 1; }

bool ratingPromptDue(double openCount) {
    return openCount == 100 || openCount == 300 || openCount == 500 || openCount == 2500;
}

}  // namespace app
