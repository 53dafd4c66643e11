/*
 * Turns the markup in question records into characters that plain text can show.
 * convertRecordTexts hands each text field to convertField, which reads it as text, replaces the
 * script marks and then the private-use numerals, trims it where asked and writes it back into the
 * record. The functions share no state, and text without markup passes through the two conversions
 * unchanged.
 */
#include "scenes/level1/text_conversion.h"

#include <array>
#include <utility>

#include "lib/inputData/question_record.h"
#include "lib/store/key_store.h"

namespace app {

namespace {

constexpr std::array<const char*, 10> kSuperDigits = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
constexpr std::array<const char*, 10> kSubDigits = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};

// The private-use characters U+E129 to U+E12D, as UTF-8.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kNumerals = {{
    {"\xEE\x84\xA9", "(一)"},
    {"\xEE\x84\xAA", "(二)"},
    {"\xEE\x84\xAB", "(三)"},
    {"\xEE\x84\xAC", "(四)"},
    {"\xEE\x84\xAD", "(五)"},
}};

// Gives nullptr for anything but a digit, plus or minus, which tells convertScripts to leave the
// mark in the text.
const char* scriptFor(char mark, char c) {
    bool super = mark == '^';
    if (c >= '0' && c <= '9') return super ? kSuperDigits[static_cast<size_t>(c - '0')] : kSubDigits[static_cast<size_t>(c - '0')];
    if (c == '+') return super ? "⁺" : "₊";
    if (c == '-') return super ? "⁻" : "₋";
    return nullptr;
}

// Characters, not bytes: a single CJK character is "one character" too.
size_t characterCount(std::string_view s) {
    size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so a CJK character of
    // three bytes adds 1.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

std::string convertScripts(std::string_view text) {
    if (text.find_first_of("^&") == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size() + 8);
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // A mark governs only the one character after it: "10^23" becomes "10²3". A mark at the
        // very end, or before a character without a script form, is copied as it stands.
        if ((c == '^' || c == '&') && i + 1 < text.size()) {
            if (const char* r = scriptFor(c, text[i + 1])) {
                out += r;
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::string convertNumerals(std::string_view text) {
    // Every numeral starts with the byte 0xEE; most texts hold none.
    if (text.find('\xEE') == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size());
    // The step depends on the outcome: a numeral moves on by its three bytes, anything else by
    // one. Copying single bytes keeps other multi-byte characters whole, as all their bytes follow
    // in order.
    for (size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& [from, to] : kNumerals) {
            if (text.substr(i, from.size()) == from) {
                out += to;
                i += from.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) out += text[i++];
    }
    return out;
}

std::string trimForDisplay(std::string text) {
    std::erase(text, '\t');
    // The count above 1 keeps back() and front() off an empty text and leaves a one-character text
    // alone. The order matters: "a\n " loses the blank and then the line break, while "a \n" loses
    // only the break and keeps its blank.
    if (characterCount(text) > 1 && text.back() == ' ') text.pop_back();
    if (characterCount(text) > 1 && text.front() == ' ') text.erase(0, 1);
    if (characterCount(text) > 1 && text.back() == '\n') text.pop_back();
    if (text == " ") text.clear();
    return text;
}

std::optional<std::string> fieldAsText(const json::value& v) {
    if (const json::string* s = v.if_string()) return std::string(*s);
    if (v.is_int64()) return std::to_string(v.get_int64());
    if (v.is_uint64()) return std::to_string(v.get_uint64());
    if (v.is_double()) return formatNumber(v.get_double());
    return std::nullopt;
}

void convertField(json::object& record, std::string_view key, bool trim) {
    auto it = record.find(key);
    if (it == record.end()) return;
    json::value& v = it->value();
    std::optional<std::string> text = fieldAsText(v);
    // A value that is no text, or an empty one, stays untouched in its own type. A number does go
    // on and is written back as a string, so 7 becomes "7" even without markup.
    if (!text || text->empty()) return;
    *text = convertNumerals(convertScripts(*text));
    if (trim) *text = trimForDisplay(std::move(*text));
    // The new string uses the storage the value already has, so the record keeps to one memory
    // resource.
    v = json::string(*text, v.storage());
}

void convertRecordTexts(json::object& record) {
    convertField(record, field::kPassage, false);
    convertField(record, field::kQuestion, true);
    // Options after F keep their text as it is: only the gap-fill word lists reach that far.
    for (size_t i = 0; i < 6; ++i) convertField(record, optionField(i), true);
}

}  // namespace app
