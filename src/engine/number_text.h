#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Numbers to and from text with a full stop for the decimal point whatever the process's
// locale, the same in every build (the browser's C++ library has no floating-point
// to_chars/from_chars).

// printf's %.<precision>g.
std::string formatNumberText(double v, int precision);

// A number at the start of the text, as from_chars reads one: no leading blank or plus sign;
// what follows it is ignored. `hex` reads hexadecimal digits (no "0x" prefix). Sets `used`
// to the count of characters taken when given.
std::optional<double> parseNumberText(std::string_view text, bool hex = false, std::size_t* used = nullptr);

}  // namespace engine
