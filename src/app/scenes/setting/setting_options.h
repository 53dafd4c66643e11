#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

// A check box of the settings screen and the key file it is bound to. The box shows ticked
// whenever the stored number differs from the "off" value, so that a file the readers would
// take as "on" (or a damaged one read as 0) shows what they will do.
struct CheckOption {
    std::string key;
    std::string text;
    std::string onValue;
    std::string offValue;
};

const CheckOption& darkModeOption();       // "黑底模式": "0.95" / "0"
const CheckOption& randomOrderOption();    // "隨機順序出題": "0" / "1", ticked on a fresh install
const CheckOption& yearRangeOption();      // the year filter: "1" / "0"; its text names N
const CheckOption& autoSaveWrongOption();  // "自動將答錯的題目加到愛心": "1" / "0"
const CheckOption& autoNextOption();       // "答題後自動跳到下一題": "1" / "0"

bool isTicked(const CheckOption& option, double storedNumber);
const std::string& storedValueFor(const CheckOption& option, bool ticked);

// The N of the year filter: a whole number from 3 to 10, 5 until the user picks one.
inline constexpr int kYearRangeMin = 3;
inline constexpr int kYearRangeMax = 10;
inline constexpr int kYearRangeDefault = 5;
// The stored N, or nothing when the key file holds no usable N ("0" before the first pick,
// or a damaged value): the screen then stores 5.
std::optional<int> storedYearRange(std::optional<double> storedNumber);
// "只顯示 " + N + " " + year word + "內的題目".
std::string yearRangeText(int years, const std::string& yearWord);
// The wheel's values, 3 to 10; it always opens at the first.
std::vector<std::string> yearWheelValues();

}  // namespace app
