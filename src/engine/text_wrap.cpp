#include <cstdint>

#include "text_style.h"

namespace engine {

namespace {

// Length in bytes of the UTF-8 sequence that starts with this byte.
size_t seqLen(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    if ((c >> 3) == 0x1E) return 4;
    // A stray continuation byte or an invalid lead counts as one byte, so the loops that step by
    // this length still move forward.
    return 1;
}

uint32_t decodeAt(const std::string& s, size_t i, size_t len) {
    auto c = static_cast<unsigned char>(s[i]);
    if (len == 1) return c;
    // Strips the length bits from the lead byte. For E4 B8 AD the mask is 0x0F and leaves 4; the
    // next two bytes add six bits each and give 0x4E2D.
    uint32_t cp = c & (0xFF >> (len + 1));
    for (size_t k = 1; k < len && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return cp;
}

// Characters after or before which a line may break although no space stands there.
bool isWide(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x3FFFF);
}

// A paragraph cut into the places a line may break at: words with their trailing space, and
// single wide characters.
std::vector<std::string> breakOpportunities(const std::string& para) {
    std::vector<std::string> out;
    std::string cur;
    for (size_t i = 0; i < para.size();) {
        size_t len = seqLen(static_cast<unsigned char>(para[i]));
        uint32_t cp = decodeAt(para, i, len);
        std::string ch = para.substr(i, len);
        i += len;
        if (isWide(cp)) {
            if (!cur.empty()) out.push_back(cur), cur.clear();
            out.push_back(ch);
        } else if (cp == ' ') {
            cur += ch;
            out.push_back(cur), cur.clear();
        } else {
            if (!cur.empty() && cur.back() == ' ') out.push_back(cur), cur.clear();
            cur += ch;
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

// The last character before any trailing spaces, 0 for none.
uint32_t lastNonSpace(const std::string& s) {
    size_t end = s.find_last_not_of(' ');
    if (end == std::string::npos) return 0;
    size_t start = end;
    while (start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
    return decodeAt(s, start, seqLen(static_cast<unsigned char>(s[start])));
}

// Chinese punctuation stays with the text it belongs to: a piece that opens with closing
// punctuation joins the piece before it, and one that ends with opening punctuation takes the
// piece after it, so no line starts with "。" or ends with "「".
std::vector<std::string> tokens(const std::string& para) {
    std::vector<std::string> out;
    bool takeNext = false;
    for (auto& piece : breakOpportunities(para)) {
        uint32_t first = decodeAt(piece, 0, seqLen(static_cast<unsigned char>(piece[0])));
        if (!out.empty() && (takeNext || isClosingPunctuation(first))) {
            out.back() += piece;
        } else {
            out.push_back(std::move(piece));
        }
        takeNext = isOpeningPunctuation(lastNonSpace(out.back()));
    }
    return out;
}

std::string rtrimSpaces(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// An empty cur accepts a character without measuring, so one wider than maxWidth still gets a
// place.
void breakLongWord(const std::string& word, double maxWidth, const TextStyle& style,
                   const TextMeasurer& m, std::vector<std::string>& lines, std::string& cur) {
    for (size_t i = 0; i < word.size();) {
        size_t len = seqLen(static_cast<unsigned char>(word[i]));
        std::string ch = word.substr(i, len);
        i += len;
        // Measured without trailing spaces: a space never starts the next line.
        if (!cur.empty() && m.width(style, rtrimSpaces(cur + ch)) > maxWidth) {
            lines.push_back(cur);
            cur.clear();
        }
        cur += ch;
    }
}

}  // namespace

bool isClosingPunctuation(uint32_t cp) {
    switch (cp) {
        case U'，': case U'。': case U'、': case U'；': case U'：': case U'？': case U'！':
        case U'」': case U'』': case U'）': case U'〉': case U'》':
            return true;
        default:
            return false;
    }
}

bool isOpeningPunctuation(uint32_t cp) {
    switch (cp) {
        case U'「': case U'『': case U'（': case U'〈': case U'《':
            return true;
        default:
            return false;
    }
}

std::vector<std::string> wrapText(const std::string& utf8, double maxWidth, const TextStyle& style,
                                  const TextMeasurer& m) {
    std::vector<std::string> lines;
    size_t start = 0;
    // Runs once more than there are newlines: an empty text gives one empty line, and "a\n" gives
    // "a" and an empty line.
    while (true) {
        size_t nl = utf8.find('\n', start);
        std::string para = utf8.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (maxWidth <= 0) {
            lines.push_back(para);
        } else {
            std::string cur;
            bool any = false;
            for (const auto& tok : tokens(para)) {
                std::string candidate = cur + tok;
                if (cur.empty() || m.width(style, rtrimSpaces(candidate)) <= maxWidth) {
                    cur = candidate;
                } else {
                    lines.push_back(rtrimSpaces(cur));
                    any = true;
                    cur = tok;
                }
                // With 10 units per character and a maxWidth of 50, "ab abcdefg" first yields
                // "ab"; the 70-unit word then starts a fresh line and splits into "abcde" and
                // "fg".
                if (m.width(style, rtrimSpaces(cur)) > maxWidth) {
                    std::string word = cur;
                    cur.clear();
                    breakLongWord(word, maxWidth, style, m, lines, cur);
                }
            }
            // An empty paragraph has no tokens but must still show as a blank line.
            if (!cur.empty() || !any) lines.push_back(rtrimSpaces(cur));
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

}  // namespace engine
