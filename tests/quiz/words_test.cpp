// The tappable-word layout with a fixed-width measurer (a byte is half the size wide).
#include <gtest/gtest.h>

#include "fake_platform.h"
#include "lib/showBtnWords/show_btn_words.h"

namespace {

using namespace app;

// A break is shown as "<br>" whatever its label, so the expected lists can tell it from a word.
std::vector<std::string> labels(const std::vector<MarkedWord>& words) {
    std::vector<std::string> out;
    for (const auto& w : words) out.push_back(w.isBreak ? "<br>" : w.label);
    return out;
}

TEST(Words, CuttingAndMarkup) {
    struct Case {
        const char* text;
        std::vector<std::string> words;
    };
    // Each word keeps its trailing blank, and the last one gets a blank too. A second blank in a
    // row is a word of its own, one underscore widens to five, and a full-width semicolon becomes
    // "; " and ends its word. After a star, "3." turns into a numbered gap while "11." stays as
    // written.
    const Case cases[] = {
        {"a cat", {"a ", "cat "}},
        {"two  blanks", {"two ", " ", "blanks "}},
        {"a_b", {"a_____b "}},
        {"stop；go", {"stop; ", "go "}},
        {"one\ntwo", {"one ", "<br>", "two "}},
        {"one\r\ntwo", {"one ", "<br>", "two "}},
        {"red *word*", {"red ", "word "}},
        {"blank *3. here", {"blank ", "  (3)    ", "here "}},
        {"not *11. a blank", {"not ", "11. ", "a ", "blank "}},
        {"^Paper ^Bridges,", {"Paper ", "Bridges, "}},
        {"never *closed", {"never ", "closed "}},
        {"", {" "}},  // the appended blank
    };
    for (const auto& c : cases) EXPECT_EQ(labels(markWords(c.text)), c.words) << c.text;
}

TEST(Words, InkOfTheMarkup) {
    auto w = markWords("plain *red* ^italic^ *^both");
    // The marks leave the word count alone: four words in, four out, the last with both marks
    // open.
    ASSERT_EQ(w.size(), 4u);
    EXPECT_EQ(w[0].ink, WordInk::Normal);
    EXPECT_EQ(w[1].ink, WordInk::Red);
    EXPECT_EQ(w[2].ink, WordInk::Italic);
    EXPECT_EQ(w[3].ink, WordInk::Italic);  // italic wins over red
}

TEST(Words, WhatATapLooksUp) {
    struct Case {
        const char* label;
        std::optional<std::string> lookup;
    };
    // Blanks are trimmed from both ends, the full-width one included, but the comma stays. A label
    // with nothing but blanks or underscores looks up nothing, and neither does "110年".
    const Case cases[] = {
        {"word, ", "word,"}, {"  ", std::nullopt},        {"_____ ", std::nullopt},
        {"110年 ", std::nullopt}, {"　　When ", "When"}, {"　 ", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(lookupOf(c.label), c.lookup) << c.label;
}

class Layout : public ::testing::Test {
protected:
    testsupport::FakeMeasurer m;
    // Size 10: a byte is 5 units wide; lines 13.18 apart, paragraphs 9 more.
    WordsPlacement place(const std::string& text, double left = 10, double width = 100) {
        return placeWords(text, left, 20, width, 10, 1, m);
    }
    static double rightEnd(const WordsPlacement& p, size_t i) { return p.layout.places[i].x + p.layout.places[i].width; }
};

TEST_F(Layout, JustifiedLinesRunFromLeftToLeftPlusWidth) {
    // "aaaa " is 25 wide: three fit before 100 + 6, the fourth goes to the next line.
    auto p = place("aaaa bbbb cccc dddd eeee ffff gggg");
    // With the left edge counted, a fourth word would end at 10 + 4 * 25 = 110, past 106. Seven
    // words therefore fill lines of three, three and one; the 25 units left over on a full line go
    // into its gaps.
    ASSERT_EQ(p.layout.places.size(), 7u);
    EXPECT_EQ(p.layout.places[3].line, 1);
    EXPECT_DOUBLE_EQ(p.layout.places[0].x, 10);
    EXPECT_DOUBLE_EQ(rightEnd(p, 2), 10 + 100);
    EXPECT_DOUBLE_EQ(p.layout.places[3].x, 10);
    EXPECT_DOUBLE_EQ(p.layout.places[3].y, 20 + 13.18);
    // The last line stays left-aligned.
    EXPECT_DOUBLE_EQ(p.layout.places[6].x, 10);
    EXPECT_DOUBLE_EQ(p.layout.lastLineY, 20 + 2 * 13.18);
}

TEST_F(Layout, AWordWiderThanTheWidthTakesItsOwnLine) {
    // The long word is 31 bytes with its blank, 155 units, so it starts at 10 and ends well past
    // 110. Nothing shares its line, and "cc" moves on to the third.
    auto p = place("aa bb " + std::string(30, 'x') + " cc");
    ASSERT_EQ(p.layout.places.size(), 4u);
    EXPECT_EQ(p.layout.places[2].line, 1);
    EXPECT_DOUBLE_EQ(p.layout.places[2].x, 10);
    EXPECT_GT(rightEnd(p, 2), 110);
    EXPECT_EQ(p.layout.places[3].line, 2);
    // The line before it is justified.
    EXPECT_DOUBLE_EQ(rightEnd(p, 1), 110);
}

TEST_F(Layout, ABreakIsNotJustifiedAndAnIndentedParagraphStartsFiveUnitsLeft) {
    auto p = place("aa bb\n　cc dd");
    auto labelsOf = labels(p.words);
    ASSERT_EQ(labelsOf, (std::vector<std::string>{"aa ", "bb ", "<br>", "　cc ", "dd "}));
    // "aa " is 15 wide, so "bb " follows it directly. The break has a place of its own, already at
    // the next paragraph's left edge.
    EXPECT_DOUBLE_EQ(p.layout.places[1].x, 10 + 15);  // not spread to the width
    EXPECT_DOUBLE_EQ(p.layout.places[2].x, 5);
    EXPECT_DOUBLE_EQ(p.layout.places[3].x, 5);
    EXPECT_DOUBLE_EQ(p.layout.places[3].y, 20 + 13.18 + 9);
}

// Letters and notices: "See you soon," and the signature are written without the indent,
// and start on the margin like the first line.
TEST_F(Layout, AParagraphWithoutTheIndentKeepsTheMargin) {
    struct Case {
        const char* text;
        // The index counts breaks as well: in the first case "aa ", "bb " and the break come
        // before "cc ", which makes it 3. In the last, the empty paragraph adds an entry besides
        // the two breaks, so "b " is 4.
        size_t word;  // the paragraph's first word
        double x;
    };
    const Case cases[] = {
        {"aa bb\ncc dd", 3, 10},
        {"Dear Sam,\nSee you soon,\nMia", 3, 10},
        {"Dear Sam,\nSee you soon,\nMia", 7, 10},
        {"　One\n　Two\nMia", 4, 10},
        {"　One\n　Two\nMia", 2, 5},
        {"a\n\nb", 4, 10},
    };
    for (const auto& c : cases) {
        auto p = place(c.text);
        // The size is checked before the index is used, and a break at that index would mean the
        // case points at the wrong entry.
        ASSERT_LT(c.word, p.layout.places.size()) << c.text;
        ASSERT_FALSE(p.words[c.word].isBreak) << c.text << " word " << c.word;
        EXPECT_DOUBLE_EQ(p.layout.places[c.word].x, c.x) << c.text << " word " << c.word << " " << p.words[c.word].label;
    }
}

TEST_F(Layout, AStrangeTextLaysOutWithoutACrash) {
    for (const char* text : {"*", "^", "*^*^", "\n\n\n", "　", "*10.", "；；", "___________________"}) {
        auto p = place(text);
        // Words and places are read by the same index, so even stray marks, bare breaks and lone
        // blanks must give one place per word.
        EXPECT_EQ(p.words.size(), p.layout.places.size()) << text;
    }
}

}  // namespace
