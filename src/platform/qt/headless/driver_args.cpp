/*
 * Turns the argument text of driver commands into numbers, points, words and box patterns. point
 * and boxPattern cut at commas and pass the pieces to number, which trims each one and accepts it
 * whole or not at all. So "1, 2" reads like "1,2", and one bad piece refuses the entire argument.
 */
#include "driver_args.h"

#include <charconv>
#include <cmath>

namespace vornicqt::driverargs {

std::string trimmed(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(b, e - b + 1));
}

std::optional<double> number(std::string_view raw) {
    std::string s = trimmed(raw);
    std::string_view v = s;
    // from_chars does not accept a leading plus sign, so it is dropped first.
    if (!v.empty() && v.front() == '+') v.remove_prefix(1);
    double out = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    // The end check refuses trailing characters: "12px" stops after 12 and gives nothing.
    if (v.empty() || ec != std::errc() || end != v.data() + v.size() || !std::isfinite(out)) return std::nullopt;
    return out;
}

std::optional<engine::Point> point(std::string_view s) {
    auto comma = s.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    auto x = number(s.substr(0, comma)), y = number(s.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return engine::Point{*x, *y};
}

std::vector<std::string> words(std::string_view s) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == ' ') ++i;
        size_t j = s.find(' ', i);
        if (j == std::string_view::npos) j = s.size();
        // With trailing blanks i has reached the end and j equals it, so no empty word is added.
        if (j > i) out.emplace_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

std::pair<std::string, std::string> splitLast(std::string_view raw) {
    std::string s = trimmed(raw);
    auto sp = s.rfind(' ');
    if (sp == std::string::npos) return {std::string(), s};
    return {trimmed(std::string_view(s).substr(0, sp)), s.substr(sp + 1)};
}

std::optional<std::vector<std::optional<double>>> boxPattern(std::string_view s) {
    std::vector<std::optional<double>> out;
    size_t i = 0;
    while (true) {
        size_t j = s.find(',', i);
        // An empty piece is refused by number, so "0,0,320," fails on its fourth part and an empty
        // argument on its first.
        std::string_view part = s.substr(i, j == std::string_view::npos ? std::string_view::npos : j - i);
        if (trimmed(part) == "*") {
            out.emplace_back();
        } else {
            auto v = number(part);
            if (!v) return std::nullopt;
            out.emplace_back(*v);
        }
        if (j == std::string_view::npos) break;
        i = j + 1;
    }
    if (out.size() != 4) return std::nullopt;
    return out;
}

}  // namespace vornicqt::driverargs
