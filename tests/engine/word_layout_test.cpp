// The justified word layout, worked out by hand with the test measurer: at size 10 every
// byte is 5 units wide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_platform.h"
#include "stage_harness.h"
#include "word_layout.h"

namespace {

using engine::LayoutWord;
using engine::WordLayoutOptions;

// "|" stands for a paragraph break; every other word is written with its trailing blank.
std::vector<LayoutWord> words(std::initializer_list<const char*> ws, double size = 10) {
    std::vector<LayoutWord> out;
    for (const char* w : ws) {
        std::string s = w;
        out.push_back(s == "|" ? LayoutWord{"", {engine::Font::System, size}, true}
                               : LayoutWord{s, {engine::Font::System, size}, false});
    }
    return out;
}

struct Expected {
    double x;
    int line;
};

struct LayoutCase {
    const char* what;
    std::vector<LayoutWord> words;
    double left;
    double width;
    std::vector<Expected> places;
    double lastLineY;
};

class WordLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(WordLayout, PlacesEveryWord) {
    const auto& c = GetParam();
    WordLayoutOptions o;
    o.left = c.left;
    o.width = c.width;
    o.firstLineY = 100;
    o.lineStep = 20;
    o.paragraphGap = 8;
    testsupport::FakeMeasurer m;
    auto got = engine::layoutWords(c.words, o, m);
    ASSERT_EQ(got.places.size(), c.places.size());
    for (size_t i = 0; i < c.places.size(); ++i) {
        SCOPED_TRACE("word " + std::to_string(i) + " \"" + c.words[i].text + "\"");
        EXPECT_NEAR(got.places[i].x, c.places[i].x, 1e-9);
        EXPECT_EQ(got.places[i].line, c.places[i].line);
    }
    EXPECT_DOUBLE_EQ(got.lastLineY, c.lastLineY);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WordLayout,
    testing::Values(
        LayoutCase{"no words", {}, 8, 300, {}, 100},
        LayoutCase{"the first word goes to left, even a break", words({"|", "aa "}), 8, 300, {{8, 0}, {8, 0}}, 100},
        LayoutCase{"one line stays left-aligned", words({"aa ", "bb ", "c "}), 8, 300, {{8, 0}, {23, 0}, {38, 0}}, 100},
        // 20 + 15 fit under 40 + 6; the third would end at 50: the first line is spread
        // to run to 40, the last stays as it is.
        LayoutCase{"an overflowing line is justified",
                   words({"aaa ", "bb ", "cc ", "d "}), 0, 40, {{0, 0}, {25, 0}, {0, 1}, {15, 1}}, 120},
        LayoutCase{"the slack lets a word end up to 6 past the width",
                   words({"aaa ", "bbbbb "}), 0, 44, {{0, 0}, {20, 0}}, 100},
        LayoutCase{"the width counts from the content's edge, not from left",
                   words({"aaa ", "bbb "}), 10, 40, {{10, 0}, {10, 1}}, 120},
        LayoutCase{"a break starts a paragraph 5 left of the margin after a gap, unjustified",
                   words({"aa ", "|", "bb ", "cc "}), 10, 300, {{10, 0}, {5, 1}, {5, 1}, {20, 1}}, 128},
        // After the break: 0 + 25 + 15 + 15 = 55 of 60, shared by three gaps; the word
        // after the break only moves 1 right.
        LayoutCase{"a justified line after a break nudges its first word",
                   words({"a ", "|", "aaaa ", "bb ", "cc ", "ddd "}), 10, 60,
                   {{10, 0}, {5, 1}, {6, 1}, {6 + 25 + 5.0 / 3, 1}, {6 + 25 + 5.0 / 3 + 15 + 5.0 / 3, 1}, {10, 2}},
                   148},
        LayoutCase{"a word wider than the line gets a line of its own",
                   words({"aa ", "wwwwwwwwww ", "bb "}), 0, 30, {{0, 0}, {0, 1}, {0, 2}}, 140}),
    [](const auto& info) { return enginetest::caseName(info.param.what); });

TEST(WordLayoutStyles, EachWordIsMeasuredInItsOwnStyle) {
    auto ws = words({"aa ", "bb "});
    ws[0].style.size = 20;  // 10 units a byte
    testsupport::FakeMeasurer m;
    auto got = engine::layoutWords(ws, WordLayoutOptions{}, m);
    EXPECT_DOUBLE_EQ(got.places[0].width, 30);
    EXPECT_DOUBLE_EQ(got.places[1].x, 30);
}

}  // namespace
