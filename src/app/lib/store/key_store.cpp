#include "key_store.h"

#include <cmath>

#include "number_text.h"
#include "progress_schema.h"

namespace app {

std::string formatNumber(double v) {
    // printf's %.14g without the locale's decimal separator.
    return engine::formatNumberText(v, 14);
}

std::optional<double> parseNumber(const std::string& text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    const char* b = text.data();
    const char* e = b + text.size();
    while (b < e && isSpace(*b)) ++b;
    while (e > b && isSpace(e[-1])) --e;
    bool negative = false;
    if (b < e && (*b == '+' || *b == '-')) negative = *b++ == '-';
    // A second sign ("+-5") is no number; the number reader would take the minus.
    if (b == e || *b == '+' || *b == '-') return std::nullopt;
    bool hex = false;
    if (e - b > 2 && b[0] == '0' && (b[1] == 'x' || b[1] == 'X')) {
        // Hexadecimal forms are numbers to a plain conversion too.
        b += 2;
        hex = true;
        if (*b == '+' || *b == '-') return std::nullopt;
    }
    std::size_t used = 0;
    auto v = engine::parseNumberText(std::string_view(b, static_cast<std::size_t>(e - b)), hex, &used);
    if (!v || used != static_cast<std::size_t>(e - b) || !std::isfinite(*v)) return std::nullopt;
    return negative ? -*v : *v;
}

std::optional<double> storedCount(std::optional<double> v) {
    if (!v || !std::isfinite(*v) || *v < 0 || *v > 9007199254740992.0) return std::nullopt;
    return v;
}

std::string KeyStore::read(const std::string& key) {
    if (auto content = unsaved_->read(platform_, key, kMaxKeyFileBytes)) return *content;
    // The result can be ignored: if the file cannot be written, the "0" is held in memory and
    // later reads find it there.
    unsaved_->write(platform_, key, "0");
    return "0";
}

bool KeyStore::write(const std::string& key, const std::string& value) { return unsaved_->write(platform_, key, value); }

bool KeyStore::write(const std::string& key, double value) { return write(key, formatNumber(value)); }

std::optional<double> KeyStore::readNumber(const std::string& key) {
    // A progress key's value outside its kind and range ("1e44" stars) is no number at all.
    if (const auto* rule = progress::keyRule(key); rule && rule->checkedOnRead) return progress::keyValue(*rule, read(key));
    return parseNumber(read(key));
}

}  // namespace app
