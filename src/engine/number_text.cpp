#include "number_text.h"

#include <locale.h>

#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
// The "C" locale for this thread while it lives, so that printf and strtod use a full stop.
class CLocaleScope {
public:
    CLocaleScope() {
        static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
        if (c) previous_ = uselocale(c);
    }
    ~CLocaleScope() {
        if (previous_) uselocale(previous_);
    }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t previous_ = static_cast<locale_t>(0);
};

bool isDigit(char c, bool hex) {
    if (c >= '0' && c <= '9') return true;
    return hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
}
}  // namespace

std::string formatNumberText(double v, int precision) {
    CLocaleScope scope;
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "%.*g", precision, v);
    if (n < 0) return {};
    return std::string(buf, static_cast<std::size_t>(n) < sizeof buf ? static_cast<std::size_t>(n) : sizeof buf - 1);
}

std::optional<double> parseNumberText(std::string_view text, bool hex, std::size_t* used) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    // strtod takes more than a number's own characters (blanks, a plus sign, "0x" on a
    // decimal read): those are refused here, as from_chars refuses them.
    bool word = i < text.size() && (text[i] == 'i' || text[i] == 'I' || text[i] == 'n' || text[i] == 'N');
    bool number = i < text.size() && (isDigit(text[i], hex) || text[i] == '.');
    if (!word && !number) return std::nullopt;
    if (!hex && text.size() > i + 1 && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        // "0x1" read as decimal is the number 0 followed by other text.
        if (used) *used = i + 1;
        return text[0] == '-' ? -0.0 : 0.0;
    }
    std::string s = hex ? std::string(text.substr(0, i)) + "0x" + std::string(text.substr(i)) : std::string(text);
    CLocaleScope scope;
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    std::size_t taken = static_cast<std::size_t>(end - s.c_str());
    if (taken == 0) return std::nullopt;
    if (hex) taken -= 2;
    if (used) *used = taken;
    return v;
}

}  // namespace engine
