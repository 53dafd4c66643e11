#pragma once

#include <string>
#include <vector>

#include "app_context.h"

namespace app {

// The exam types, in the order the chooser lists them.
const std::vector<std::string>& examTypes();
// The category table, read from its JSON text by the app's own JSON reader.
std::vector<CategoryRow> categoryTable();
// Parses a category table; rows of the wrong shape are skipped.
std::vector<CategoryRow> parseCategoryTable(const std::string& jsonText);
// The categories of an exam type in table order, without a row that repeats the one before it.
std::vector<CategoryRow> categoriesOf(const std::vector<CategoryRow>& table, const std::string& examType);

// Loading the catalogue: runs the daily question-update check.
void startCatalogue(App& app);

// Publishes the catalogue as the input_ globals and writes "setting_random_answer" = 0.
void mainInfo(App& app);

}  // namespace app
