/*
 * Pins down where wrapText breaks a line, with a measurer whose widths follow from the byte count.
 * A table of cases runs as one named test each, and a separate test puts every listed Chinese mark
 * where a plain break would go wrong. A line may fill the width exactly, and a width of 0 turns
 * wrapping off but still honours newlines.
 */
#include <gtest/gtest.h>

#include "stage_harness.h"
#include "text_style.h"

namespace {

using Lines = std::vector<std::string>;

struct WrapCase {
    const char* what;
    std::string text;
    double width;  // a 10-unit font: 5 units a byte, 15 a CJK character
    Lines lines;
};

class WrapText : public testing::TestWithParam<WrapCase> {};

TEST_P(WrapText, BreaksIntoLines) {
    const auto& c = GetParam();
    enginetest::FakeMeasurer m;
    EXPECT_EQ(engine::wrapText(c.text, c.width, engine::TextStyle{engine::Font::System, 10}, m), c.lines) << c.what;
}

// At 45, "中文字" fills the line, but the full stop may not start the next, so "字" moves down with
// it. Descriptions become test names, which must be unique, so two may not differ in punctuation
// alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrapText,
    testing::Values(
        WrapCase{"between words, spaces dropped at the break", "the quick brown fox", 50, {"the quick", "brown fox"}},
        WrapCase{"a word that fits exactly stays", "aaaa bbbbb", 50, {"aaaa bbbbb"}},
        WrapCase{"CJK breaks between any two characters", "中文字測試", 50, {"中文字", "測試"}},
        WrapCase{"CJK after a Latin word needs no space", "ab中文", 30, {"ab中", "文"}},
        WrapCase{"explicit newlines, an empty line kept", "one\ntwo\n\nthree", 50, {"one", "two", "", "three"}},
        WrapCase{"newlines also break an unwrapped text", "a b\nc", 0, {"a b", "c"}},
        WrapCase{"no width keeps a long line", "a rather long line of text", 0, {"a rather long line of text"}},
        WrapCase{"a word longer than the line breaks by characters", "abcdefghijklmnop", 25,
                 {"abcde", "fghij", "klmno", "p"}},
        WrapCase{"the line after a broken word starts with the next word", "abcdefghij k", 25,
                 {"abcde", "fghij", "k"}},
        WrapCase{"an empty text is one empty line", "", 50, {""}},
        WrapCase{"a full stop goes with the character before it", "中文字。測試", 45, {"中文", "字。測", "試"}},
        WrapCase{"a comma never starts a line", "他說，好。", 30, {"他", "說，", "好。"}},
        WrapCase{"an opening quote goes with what it opens", "中文「字」", 45, {"中文", "「字」"}},
        WrapCase{"a quote closes after a Latin word, and opens after a space", "ab 「cd」", 40, {"ab", "「cd」"}},
        WrapCase{"two closing marks both stay on the line", "中文字。」測", 45, {"中文", "字。」", "測"}}),
    [](const auto& info) { return enginetest::caseName(info.param.what); });

// Every closing mark, at the one place a plain break would put it at a line's start; every
// opening mark, at the one place a plain break would leave it at a line's end.
TEST(WrapText, ChinesePunctuationNeverStartsOrEndsALineWrongly) {
    enginetest::FakeMeasurer m;
    const engine::TextStyle style{engine::Font::System, 10};
    // Two characters fill the 30 units and the mark would begin line two, so the second character
    // goes down to stand before it.
    for (std::string close : {"，", "。", "、", "；", "：", "？", "！", "」", "』", "）", "〉", "》"}) {
        EXPECT_EQ(engine::wrapText("中中" + close, 30, style, m), (Lines{"中", "中" + close})) << close;
    }
    // Here the opening mark itself ends at 45 and fits; it moves down only because the character
    // it opens does not.
    for (std::string open : {"「", "『", "（", "〈", "《"}) {
        EXPECT_EQ(engine::wrapText("中中" + open + "中", 45, style, m), (Lines{"中中", open + "中"})) << open;
    }
}

}  // namespace
