/*
 * Supplies the exam types and the category table, and copies them into the shared Globals together
 * with build settings and fixed texts. The table is parsed from embedded JSON text, and
 * categoriesOf picks one exam type's rows from it. A malformed table gives fewer rows or none,
 * without an error.
 */
#include "catalogue.h"

#include "build_settings.h"
#include "category_table.json.h"
#include "question_update.h"

namespace app {

const std::vector<std::string>& examTypes() {
    static const std::vector<std::string> types = {"學測", "指考", "統測", "二技", "國中教育會考", "高普考", "導遊領隊"};
    return types;
}

std::vector<CategoryRow> parseCategoryTable(const std::string& jsonText) {
    std::vector<CategoryRow> rows;
    auto v = parseJson(jsonText);
    if (!v || !v->is_array()) return rows;
    for (const auto& item : v->get_array()) {
        const auto* o = item.if_object();
        if (!o) continue;
        auto b = textField(*o, "B"), c = textField(*o, "C"), p = textField(*o, "P");
        // A row needs B, C and P; a missing A is read as 0.
        if (!b || !c || !p) continue;
        rows.push_back({*b, *c, *p, static_cast<int>(numberField(*o, "A").value_or(0))});
    }
    return rows;
}

std::vector<CategoryRow> categoryTable() { return parseCategoryTable(kCategoryTableJson); }

std::vector<CategoryRow> categoriesOf(const std::vector<CategoryRow>& table, const std::string& examType) {
    std::vector<CategoryRow> out;
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].B != examType) continue;
        // Compares with the row above in the table, so the same pair further down, after a
        // different row, is listed again.
        if (i > 0 && table[i].B == table[i - 1].B && table[i].C == table[i - 1].C) continue;
        out.push_back(table[i]);
    }
    return out;
}

void startCatalogue(App& app) { checkQuestionUpdate(app); }

void mainInfo(App& app) {
    Globals& g = app.g;
    g.input_titleText = examTypes();
    g.input_appTitle = "Vornic";
    g.input_level0ccc = categoryTable();
    g.input_selectYearText = "年";
    g.input_startColor = engine::Color::rgb255(89, 157, 222);
    g.input_iOSAppId = build::kIosAppId;
    g.input_androidAppPackageName = build::kAndroidPackage;
    g.input_forms = build::kFeedbackForm;
    // Ends in "=", so a value for the form field can be appended directly.
    g.input_quizReport = std::string(build::kReportForm) + "?usp=pp_url&entry." + build::kReportField + "=";
    g.statisticsLastWord = "考古題";
    app.keys.write("setting_random_answer", "0");
}

}  // namespace app
