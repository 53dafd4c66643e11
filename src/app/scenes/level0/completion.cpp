#include "scenes/level0/completion.h"

#include <algorithm>
#include <cmath>

#include "lib/store/json_store.h"

namespace app {

int completionPercent(const std::optional<boost::json::value>& file) {
    if (!file || !file->is_object()) return 0;
    auto stars = numberField(file->as_object(), "starCount");
    auto all = numberField(file->as_object(), "allStarCount");
    if (!stars || !all || *all <= 0) return 0;
    double p = std::floor(*stars * 100 / *all);
    return static_cast<int>(std::clamp(p, 0.0, 100.0));
}

double completionFill(int percent) {
    if (percent == 1 || percent == 2) return 0.03;
    return std::clamp(percent, 0, 100) / 100.0;
}

bool ratingPromptDue(long long openCount) {
    return openCount == 100 || openCount == 300 || openCount == 500 || openCount == 2500;
}

}  // namespace app
