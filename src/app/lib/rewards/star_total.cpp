/*
 * Adds up stars from the completion files and the achievements, reading files only through the
 * loadTable callback, so the sum itself depends on no storage.
 */
#include "lib/rewards/star_total.h"

#include <cmath>

#include "lib/store/json_store.h"
#include "store_names.h"

namespace app {

double starCountOf(const std::optional<boost::json::value>& completionFile) {
    if (!completionFile || !completionFile->is_object()) return 0;
    auto stars = numberField(completionFile->as_object(), "starCount");
    if (!stars || !std::isfinite(*stars) || *stars < 0) return 0;
    return *stars;
}

double starTotal(const std::vector<CategoryRow>& categoryTable,
                 const std::function<std::optional<boost::json::value>(const std::string& fileName)>& loadTable,
                 double rewardStarNum) {
    double total = 0;
    for (const auto& row : categoryTable) total += starCountOf(loadTable(tables::completionFile(row.P)));
    // A single NaN would turn the whole sum into NaN, so an unusable reward number is left out and
    // the file stars still count.
    if (std::isfinite(rewardStarNum) && rewardStarNum > 0) total += rewardStarNum;
    return total;
}

}  // namespace app
