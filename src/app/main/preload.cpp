/*
 * Reads the stored exam type and, if it is among the known titles, requests the banks of its
 * categories: every yearly file, or the single source file. An unknown type requests none.
 */
#include "main/preload.h"

#include <algorithm>

#include "lib/inputData/question_banks.h"

namespace app {

void preloadFirstScreens(App& app) {
    std::string type = app.keys.read("select0");
    const auto& known = app.g.input_titleText;
    if (std::find(known.begin(), known.end(), type) != known.end()) {
        QuestionBanks& banks = questionBanks(app);
        for (const auto& c : bankCategories()) {
            if (c.examType != type) continue;
            if (c.source.kind == CategorySource::Kind::Yearly) {
                for (const auto& name : c.source.yearlyFiles()) banks.bank(name);
            } else {
                banks.bank(c.source.file);
            }
        }
    }
}

}  // namespace app
