#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "globals.h"

namespace app {

// The stars a completion file records; 0 when the file is missing, not a table, or its
// starCount is missing, not a number or below 0.
double starCountOf(const std::optional<boost::json::value>& completionFile);

// The star total that unlocks appearance items: for every row of the category table, in
// order, the stars of the completion file its code names, plus the reward stars of the
// achievements. Rows that share a code add that file once per row.
double starTotal(const std::vector<CategoryRow>& categoryTable,
                 const std::function<std::optional<boost::json::value>(const std::string& fileName)>& loadTable,
                 double rewardStarNum);

}  // namespace app
