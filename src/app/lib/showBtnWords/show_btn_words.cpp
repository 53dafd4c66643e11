/*
 * Turns a question's marked-up text into separate words, places them in lines and draws each as a
 * button that opens the dictionary. markWords normalises the text and cuts it at blanks, and
 * markWord reads the marks of one piece into ink, label and look-up text. placeWords measures and
 * lays out the result, and showBtnWords2 draws it and gives the whole group one spoken label.
 * Words and their places are matched by index, so breaks keep their slot in both lists although
 * nothing is drawn for them.
 */
#include "lib/showBtnWords/show_btn_words.h"

#include <cmath>
#include <map>

#include "accessibility.h"
#include "lib/libWebView/web_dictionary.h"
#include "widgets/text_button.h"

namespace app {

namespace {

// Works in one pass into a new string and never scans the replacement again, so turning "_" into
// "_____" ends and yields exactly five for each one.
void replaceAll(std::string& s, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    std::string out;
    out.reserve(s.size());
    size_t pos = 0;
    for (;;) {
        size_t hit = s.find(from, pos);
        if (hit == std::string::npos) break;
        out.append(s, pos, hit - pos);
        out.append(to);
        pos = hit + from.size();
    }
    out.append(s, pos, std::string::npos);
    s.swap(out);
}

bool contains(const std::string& s, std::string_view part) { return s.find(part) != std::string::npos; }

constexpr std::string_view kIdeographicSpace = "　";

// "3. " (after the asterisks went): a numbered blank of a passage, 1 to 10.
std::optional<int> numberedBlank(const std::string& w) {
    if (w.size() < 3 || w.substr(w.size() - 2) != ". ") return std::nullopt;
    std::string digits = w.substr(0, w.size() - 2);
    // At most two digits get through, so std::stoi below cannot overflow; "10. " gives 10, while
    // "100. " is no numbered blank.
    if (digits.empty() || digits.size() > 2) return std::nullopt;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    int n = std::stoi(digits);
    if (n < 1 || n > 10) return std::nullopt;
    return n;
}

MarkedWord markWord(std::string w) {
    MarkedWord m;
    if (w == "\n " || w == "\n" || w == " \n ") {
        m.isBreak = true;
        return m;
    }
    // Both marks are noted before either is stripped, because the stripped text becomes the label
    // and the look-up. A word with both marks is drawn italic, but its "*" still turns "3. " into
    // the numbered form.
    bool italic = contains(w, "^");
    bool red = contains(w, "*");
    if (italic) replaceAll(w, "^", "");
    if (red) {
        replaceAll(w, "*", "");
        if (auto n = numberedBlank(w)) w = "  (" + std::to_string(*n) + ")    ";
    }
    m.ink = italic ? WordInk::Italic : (red ? WordInk::Red : WordInk::Normal);
    // The look-up is worked out before the label takes over the string, since w is empty or
    // unspecified after the move.
    m.lookup = lookupOf(w);
    m.label = std::move(w);
    return m;
}

}  // namespace

std::optional<std::string> lookupOf(const std::string& label) {
    std::string w = label;
    replaceAll(w, " ", "");
    // This test runs on the label without its blanks, so a lone " " and "2019年 " both give
    // nothing, while "dog, " gives "dog,".
    if (w.empty() || contains(w, "年") || contains(w, "_")) return std::nullopt;
    replaceAll(w, kIdeographicSpace, "");
    if (w.empty()) return std::nullopt;
    return w;
}

std::vector<MarkedWord> markWords(const std::string& text) {
    std::string t = text;
    // Banks written on another system end lines with a carriage return too.
    replaceAll(t, "\r\n", "\n");
    replaceAll(t, "\r", "\n");
    // The loop below closes a word only when it meets a blank, so without this one the last word
    // would be lost.
    t += ' ';
    replaceAll(t, "；", "; ");
    replaceAll(t, "_", "_____");
    // Blanks on both sides make the break a piece of its own: "a\nb" is cut into "a ", "\n " and
    // "b ".
    replaceAll(t, "\n", " \n ");
    // A line break that already had blanks around it now has two on each side; going back to one
    // avoids extra words that hold only a blank.
    replaceAll(t, "  \n  ", " \n ");
    std::vector<MarkedWord> words;
    size_t start = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == ' ') {
            words.push_back(markWord(t.substr(start, i + 1 - start)));
            start = i + 1;
        }
    }
    return words;
}

WordsPlacement placeWords(const std::string& text, double left, double lineY, double width, double size,
                          double aspect, const engine::TextMeasurer& m) {
    WordsPlacement out;
    out.words = markWords(text);
    std::vector<engine::LayoutWord> lw;
    lw.reserve(out.words.size());
    for (size_t i = 0; i < out.words.size(); ++i) {
        const MarkedWord& w = out.words[i];
        engine::Font font = w.ink == WordInk::Italic ? engine::Font::SerifItalic : engine::Font::System;
        // A paragraph opened by the full-width indent starts 5 units left, so that the indent
        // shows its usual depth; one written without it (a greeting, a signature) keeps the
        // margin.
        bool indented = i + 1 < out.words.size() && out.words[i + 1].label.rfind(kIdeographicSpace, 0) == 0;
        // Breaks are passed on as well, so index i means the same word in out.words, in lw and in
        // the places of the layout.
        lw.push_back({w.label, {font, size}, w.isBreak, w.isBreak && !indented});
    }
    engine::WordLayoutOptions o;
    o.left = left;
    o.firstLineY = lineY;
    o.width = width;
    // At size 16 and aspect 1 the lines are 21.088 apart and the paragraph gap is 14.4.
    o.lineStep = size * 1.318 * aspect;
    o.paragraphGap = size * 0.9 * aspect;
    // Passages repeat their short words ("the ", "of ") many times: each is measured once.
    class Remembering : public engine::TextMeasurer {
    public:
        explicit Remembering(const engine::TextMeasurer& m) : m_(m) {}
        double width(const engine::TextStyle& st, const std::string& t) const override {
            // The key holds the font and the text but not the size, which is kept in the entry and
            // compared; another size measures again and replaces the entry.
            auto key = std::make_pair(static_cast<int>(st.font), t);
            auto it = seen_.find(key);
            if (it != seen_.end() && it->second.first == st.size) return it->second.second;
            double w = m_.width(st, t);
            seen_[key] = {st.size, w};
            return w;
        }
        double lineHeight(const engine::TextStyle& st) const override { return m_.lineHeight(st); }

    private:
        const engine::TextMeasurer& m_;
        mutable std::map<std::pair<int, std::string>, std::pair<double, double>> seen_;
    } remembering(m);
    out.layout = engine::layoutWords(lw, o, remembering);
    return out;
}

std::string spokenText(const std::string& words) {
    std::string out;
    for (size_t i = 0; i < words.size();) {
        size_t run = 0;
        while (i + run < words.size() && words[i + run] == '_') ++run;
        // A single "_" is copied like any other character. For "a _____ b" the result is "a 空格 b".
        if (run >= 2) {
            out += "空格";
            i += run;
        } else {
            out += words[i++];
        }
    }
    return out;
}

double showBtnWords2(App& app, const std::optional<std::string>& text, double left, double lineY, double width,
                     engine::Group& group, engine::ScrollView* scroll, double size) {
    (void)scroll;  // the scroll area takes over a moving touch from the words by itself
    if (!text) return lineY;
    WordsPlacement p = placeWords(*text, left, lineY, width, size, app.aspect(), app.stage.platform().textMeasurer());
    // The ink is set against the background: a mainBgColor of 1 gives a dark 0.12, and 0 gives a
    // light 0.88.
    double grey = std::abs(0.88 - app.g.mainBgColor);
    engine::Color ink{grey, grey, grey, 1};
    engine::Color red{1, 0.15, 0.15, 1};
    engine::Color pressed = engine::Color::grey(0.5);
    // The words are one text to a screen reader; each word's look-up is still inside it.
    auto& words = group.add<engine::Group>();
    words.name = "words";
    std::string spoken;
    for (size_t i = 0; i < p.words.size(); ++i) {
        if (p.words[i].isBreak) continue;
        if (!spoken.empty()) spoken += ' ';
        spoken += p.words[i].label;
    }
    engine::label(words, engine::Role::StaticText, spokenText(spoken));
    for (size_t i = 0; i < p.words.size(); ++i) {
        const MarkedWord& w = p.words[i];
        if (w.isBreak) continue;  // a break only moves the next word
        const engine::WordPlace& at = p.layout.places[i];
        engine::Font font = w.ink == WordInk::Italic ? engine::Font::SerifItalic : engine::Font::System;
        auto& b = words.add<engine::TextButton>(w.label, at.x, at.y, engine::TextStyle{font, size},
                                                w.ink == WordInk::Red ? red : ink, pressed);
        b.name = "word";
        if (w.lookup) {
            // The handler takes its own copy of the look-up text, because p and its words are gone
            // once this function returns and a tap comes later.
            std::string lookup = *w.lookup;
            b.onRelease = [&app, lookup](const engine::TouchEvent&) { webDictionary(app, lookup); };
            b.accessibility().description = "查字典";
        } else {
            engine::hideFromReaders(b);  // a blank: the text around it already says "空格"
        }
    }
    return p.layout.lastLineY;
}

}  // namespace app
