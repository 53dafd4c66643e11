/*
 * Turns a looked-up text into the address of an online dictionary page and opens it in the
 * overlay. webDictionary encodes the text, reads the stored choice and lets dictionaryAddress trim
 * the text and pick the translator for a phrase. dictionaryPage then builds the address, and the
 * chooser calls it directly to open the same text elsewhere. These helpers expect text that
 * urlEncode has already treated, since they add it to addresses unescaped.
 */
#include "lib/libWebView/web_dictionary.h"

#include <cmath>

#include "build_settings.h"
#include "lib/libWebView/web_view_overlay.h"
#include "store_names.h"

namespace app {

std::optional<std::string> urlEncode(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Three bytes per character cover everything except a line feed, which takes six and may make
    // the string grow.
    out.reserve(text->size() * 3);
    for (char ch : *text) {
        // A plain char can be negative for bytes above 127, and then c >> 4 would index outside
        // hex. As unsigned bytes, "字" in UTF-8 gives %E5%AD%97.
        auto c = static_cast<unsigned char>(ch);
        if (c == '\n') {
            out += "%0D%0A";
        } else if (c == ' ') {
            out += '+';
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

DictionaryBases dictionaryBases() {
    DictionaryBases bases;
    for (size_t i = 0; i < bases.size(); ++i) bases[i] = build::kDictionaryBases[i];
    return bases;
}

// Dictionary n uses bases[n - 1].
std::optional<std::string> dictionaryPage(int dictionary, const std::string& encoded, bool simplified,
                                          const DictionaryBases& bases) {
    switch (dictionary) {
        case 1:
            return bases[0] +
                   (simplified ? "/zht/%E8%A9%9E%E5%85%B8/%E8%8B%B1%E8%AA%9E-%E6%BC%A2%E8%AA%9E-%E7%B0%A1%E9%AB%94/direct/"
                               : "/zht/%E6%90%9C%E7%B4%A2/%E8%8B%B1%E8%AA%9E-%E6%BC%A2%E8%AA%9E-%E7%B9%81%E9%AB%94/direct/") +
                   "?q=" + encoded;
        case 2: return bases[1] + (simplified ? "/" : "/big5/") + encoded;
        case 3: return bases[2] + "/search?p=" + encoded;
        case 4: return bases[3] + "/definition/english/" + encoded;
        case 5: return bases[4] + (simplified ? "/?hl=zh-CN#en/zh-CN/" : "/?hl=zh-TW#en/zh-TW/") + encoded;
        default: return std::nullopt;
    }
}

// A "+" typed by the user is encoded as %2B, so a final "+" stands for a space. One is removed,
// not all.
std::string trimmedLookup(std::string encoded) {
    if (!encoded.empty() && encoded.back() == '+') encoded.pop_back();
    return encoded;
}

// The search starts at index 2, so the "+" in "a+lot" is passed over, but "a+big+cat" matches at
// index 5. The size counts encoded bytes: a single "字" already has nine.
bool isPhrase(const std::string& encoded) { return encoded.size() > 3 && encoded.find('+', 2) != std::string::npos; }

std::optional<std::string> dictionaryAddress(std::string encoded, int choice, bool simplified,
                                             const DictionaryBases& bases) {
    encoded = trimmedLookup(std::move(encoded));
    return dictionaryPage(isPhrase(encoded) ? kTranslator : choice, encoded, simplified, bases);
}

std::string webSearchAddress(const std::string& base, const std::string& encoded) {
    return base + "/search?q=" + encoded;
}

bool simplifiedPages(App& app) { return app.keys.readNumberOr0(keys::kLanguage) == 1; }

void webDictionary(App& app, const std::string& text) {
    std::string encoded = urlEncode(text).value_or("");
    double stored = app.keys.readNumberOr0(keys::kSelectDic);
    // Writing the 1 back lets the chooser highlight its first row, since it reads the same key.
    if (stored == 0) {
        stored = 1;
        app.keys.write(keys::kSelectDic, 1.0);
    }
    // A stored value that is not a whole dictionary number opens nothing.
    int choice = stored >= 1 && stored <= 5 && stored == std::floor(stored) ? static_cast<int>(stored) : 0;
    // The address drops the trailing "+" itself; the chooser gets the text as it was sent.
    if (auto url = dictionaryAddress(encoded, choice, simplifiedPages(app), dictionaryBases())) {
        // Trimmed separately from the untrimmed text. Passing a trimmed text to dictionaryAddress
        // would trim twice and turn "word++" into the single word "word".
        libWebView::show(app, *url, trimmedLookup(encoded));
    }
}

}  // namespace app
