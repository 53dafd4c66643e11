/*
 * Defines the option objects of the settings screen and turns stored values into ticks, year
 * numbers and texts. Each option is one static object, so callers may keep references to it and
 * compare addresses.
 */
#include "scenes/setting/setting_options.h"

#include <cmath>

#include "lib/store/key_store.h"
#include "store_names.h"

namespace app {

const CheckOption& darkModeOption() {
    static const CheckOption o{keys::kDarkMode, "黑底模式", "0.95", "0"};
    return o;
}
const CheckOption& randomOrderOption() {
    static const CheckOption o{keys::kRandomOrder, "隨機順序出題", "0", "1"};
    return o;
}
const CheckOption& yearRangeOption() {
    static const CheckOption o{keys::kSelectRange, "", "1", "0"};
    return o;
}
const CheckOption& autoSaveWrongOption() {
    static const CheckOption o{keys::kAutoSaveWrong, "自動將答錯的題目加到愛心", "1", "0"};
    return o;
}
const CheckOption& autoNextOption() {
    static const CheckOption o{keys::kAutoNextQuestion, "答題後自動跳到下一題", "1", "0"};
    return o;
}

bool isTicked(const CheckOption& option, double storedNumber) {
    // For the random order the off value is 1, so a stored 0 shows ticked; for dark mode it is 0,
    // so 0.95 does.
    return storedNumber != parseNumber(option.offValue).value_or(0);
}

const std::string& storedValueFor(const CheckOption& option, bool ticked) {
    return ticked ? option.onValue : option.offValue;
}

std::optional<int> storedYearRange(std::optional<double> storedNumber) {
    // Fractions such as 4.5 fail here, as does NaN, which never equals itself. The range test then
    // drops infinities, so the cast sees only 3 to 10.
    if (!storedNumber || std::floor(*storedNumber) != *storedNumber) return std::nullopt;
    if (*storedNumber < kYearRangeMin || *storedNumber > kYearRangeMax) return std::nullopt;
    return static_cast<int>(*storedNumber);
}

std::string yearRangeText(int years, const std::string& yearWord) {
    return "只顯示 " + std::to_string(years) + " " + yearWord + "內的題目";
}

std::vector<std::string> yearWheelValues() {
    std::vector<std::string> values;
    for (int n = kYearRangeMin; n <= kYearRangeMax; ++n) values.push_back(std::to_string(n));
    return values;
}

}  // namespace app
