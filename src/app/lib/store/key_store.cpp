#include "key_store.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace app {

std::string formatNumber(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14g", v);
    return buf;
}

std::optional<double> parseNumber(const std::string& text) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    if (b == e) return std::nullopt;
    std::string s = text.substr(b, e - b);
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size()) {
        // Hexadecimal forms are numbers to a plain conversion too.
        return std::nullopt;
    }
    return v;
}

std::string KeyStore::read(const std::string& key) {
    if (auto content = platform_.readDocument(key)) return *content;
    platform_.writeDocument(key, "0");
    return "0";
}

void KeyStore::write(const std::string& key, const std::string& value) { platform_.writeDocument(key, value); }

void KeyStore::write(const std::string& key, double value) { write(key, formatNumber(value)); }

std::optional<double> KeyStore::readNumber(const std::string& key) { return parseNumber(read(key)); }

}  // namespace app
