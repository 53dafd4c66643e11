// The quiz's smaller rules: the title, the question text, image names and sizes, and the
// dictionary addresses.
#include <gtest/gtest.h>

#include <set>

#include "dataImage/same_image.h"
#include "lib/libWebView/web_dictionary.h"
#include "scenes/quiz/question_images.h"
#include "scenes/quiz/question_text.h"
#include "scenes/quiz/quiz_title.h"

namespace {

using namespace app;
using boost::json::parse;

TEST(QuizTitle, FitsTo230Units) {
    // Stands in for the font: each byte, not each character, is half the size wide, and the widest
    // line counts. "年" is three bytes, so at size 14 it measures 21 units.
    auto width = [](const std::string& text, double size) {
        double w = 0, line = 0;
        for (char c : text) {
            line = c == '\n' ? 0 : line + 0.5 * size;
            w = std::max(w, line);
        }
        return w;
    };
    auto t = quiz::fitQuizTitle("110年", "詞彙題", width);
    // 16 bytes at 14 make 112 units, so the title keeps its first size and stays on one line.
    EXPECT_EQ(t.text, "110年 詞彙題");
    EXPECT_EQ(t.size, 14);
    // 50 bytes: ten passes of 0.5 bring it to 225 units at size 9, so it never breaks.
    auto shrunk = quiz::fitQuizTitle("隨機試題", "導遊領隊 導遊人員 - 詞彙題", width);
    EXPECT_EQ(shrunk.text.find('\n'), std::string::npos);
    // One step earlier, at 9.5, the 50 bytes would still measure 237.5 units.
    EXPECT_EQ(shrunk.size, 9);
    // 65 bytes are still too wide at 8: from the thirteenth pass it breaks at its blanks.
    auto broken = quiz::fitQuizTitle("xx", std::string(20, 'a') + " " + std::string(20, 'b') + " " + std::string(20, 'c'), width);
    EXPECT_EQ(broken.text.substr(0, 3), "xx\n");
    EXPECT_LE(width(broken.text, broken.size), 230);
    // The category has no blank to break at, so the only break is the one after "x". Seventy bytes
    // fit 230 units only below size 6.6, so just the break is checked here.
    std::string category(70, 'c');
    EXPECT_EQ(quiz::fitQuizTitle("x", category, width).text.substr(0, 2), "x\n");
}

TEST(QuestionText, BlanksAndNumberedBlanks) {
    struct Case {
        const char* record;
        const char* question;
    };
    // A run of underscores shrinks to one. A question that is only a number, as text or as a JSON
    // number, becomes a marked blank when the record has a passage in "QQ"; without one, "3" stays
    // as it is.
    const Case cases[] = {
        {R"({"Q":"I ____ it."})", "I _ it."},
        {R"({"Q":"3","QQ":"passage"})", "(3)* 為"},
        {R"({"Q":"3為","QQ":"passage"})", "(3)* 為"},
        {R"({"Q":"3"})", "3"},
        {R"({"Q":"(4)為何","QQ":"p"})", "(4)* 為何"},
        {R"({"Q":7,"QQ":"p"})", "(7)* 為"},
    };
    for (const auto& c : cases) {
        auto rec = parse(c.record).as_object();
        quiz::prepareQuestionText(rec);
        quiz::prepareQuestionText(rec);  // showing again changes nothing more
        EXPECT_EQ(rec.at("Q"), c.question) << c.record;
    }
    // Fields of the wrong type must not throw: an array or null reads as empty and a number as its
    // digits. The text "null" in "QQ" counts as no passage.
    auto odd = parse(R"({"Q":["x"],"A":5,"B":null,"QQ":"null"})").as_object();
    quiz::prepareQuestionText(odd);
    EXPECT_EQ(quiz::fieldText(odd, "Q"), "");
    EXPECT_EQ(quiz::fieldText(odd, "A"), "5");
    EXPECT_EQ(quiz::fieldText(odd, "B"), "");
    EXPECT_EQ(quiz::passageText(odd), "");
}

TEST(QuestionImages, FirstNameThatExistsWins) {
    using quiz::ImageKind;
    // The set plays the file system, so each case states just which files exist and no picture is
    // opened.
    auto lookup = [](std::set<std::string> files, ImageKind kind, const std::string& id, char letter = 'A') {
        return quiz::findQuestionImage(kind, id, [&](const std::string& f) { return files.count(f) > 0; }, letter);
    };
    EXPECT_EQ(lookup({"dataImage/x.png", "dataImage/x.jpg"}, ImageKind::Figure, "x"), "dataImage/x.png");
    // The order of the tries decides, not the order of the files: ".PNG" comes before ".png", and
    // ".png" before ".jpg".
    EXPECT_EQ(lookup({"dataImage/x.PNG", "dataImage/x.png"}, ImageKind::Figure, "x"), "dataImage/x.PNG");
    EXPECT_EQ(lookup({"dataImage/x_Q.jpg"}, ImageKind::Question, "x"), "dataImage/x_Q.jpg");
    EXPECT_EQ(lookup({"dataImage/x_C.png"}, ImageKind::Option, "x", 'C'), "dataImage/x_C.png");
    // For an explanation the lower-case ending is not tried, so this file is not found even though
    // it exists.
    EXPECT_EQ(lookup({"dataImage/x_DDD.png"}, ImageKind::Explanation, "x"), std::nullopt);
    EXPECT_EQ(lookup({"dataImage/x_DDD.PNG"}, ImageKind::Explanation, "x"), "dataImage/x_DDD.PNG");
    // The shared picture of a follow-up question, when it has none of its own.
    EXPECT_EQ(lookup({"dataImage/e5_110_11_Q.png"}, ImageKind::Question, "e5_110_12"), "dataImage/e5_110_11_Q.png");
    EXPECT_EQ(lookup({}, ImageKind::Figure, ""), std::nullopt);
}

TEST(QuestionImages, SharedPicturesOfTheAliasTable) {
    struct Case {
        const char* base;
        std::optional<std::string> file;
    };
    const Case cases[] = {
        {"e5_110_12_Q", "e5_110_11_Q.png"},
        {"cn_109_17_Q", "cn_109_16_Q.PNG"},
        {"cn_109_18_Q", "cn_109_16_Q.PNG"},
        {"society_109_44_Q", "society_109_43_Q.PNG"},
        {"society_109_45_Q", "society_109_43_Q.PNG"},
        {"society_108_57_Q", "society_108_56_Q.PNG"},
        {"society_108_58_Q", "society_108_56_Q.PNG"},
        {"society_108_59_Q", "society_108_56_Q.PNG"},
        {"science_106_38_Q", "science_106_37_Q.PNG"},
        {"science_106_40_Q", "science_106_37_Q.PNG"},
        {"science_105_52_Q", "science_105_51_Q.PNG"},
        // Keys are question-image names only: the bare id and the picture itself have none.
        {"society_109_45", std::nullopt},
        {"society_109_43_Q", std::nullopt},
        {"society_108_60_Q", std::nullopt},
    };
    // nameArray takes the name without folder or ending and gives back a file name with its ending
    // but still without the folder.
    for (const auto& c : cases) EXPECT_EQ(nameArray(c.base), c.file) << c.base;
    // A question of a passage with no picture of its own shows the one it shares.
    using quiz::ImageKind;
    auto exists = [](const std::string& f) { return f == "dataImage/society_109_43_Q.PNG"; };
    // The question's own names fail first, then "society_109_45_Q" leads through the table to
    // "society_109_43_Q.PNG", and the folder is put in front.
    EXPECT_EQ(quiz::findQuestionImage(ImageKind::Question, "society_109_45", exists), "dataImage/society_109_43_Q.PNG");
    // A figure's name lacks the "_Q", so it has no entry in the table.
    EXPECT_EQ(quiz::findQuestionImage(ImageKind::Figure, "society_109_45", exists), std::nullopt);
}

TEST(QuestionImages, SizesFitTheirBox) {
    // Dividing by 1.8 gives 1000 x 300 units; fitting the width scales by 0.306 to 306 x 91.8. The
    // last argument then stretches only the height, to 137.7, still within 180.
    auto s = quiz::fittedImageSize({1000 * 1.8, 300 * 1.8}, 1.8, 306, 180, 1.5);
    EXPECT_DOUBLE_EQ(s.w, 306);
    EXPECT_NEAR(s.h, 91.8 * 1.5, 1e-9);
    // Here the height is the limit: 300 x 600 scaled by 0.3 gives 90 x 180.
    auto tall = quiz::fittedImageSize({300 * 1.8, 600 * 1.8}, 1.8, 306, 180, 1);
    EXPECT_DOUBLE_EQ(tall.w, 90);
    EXPECT_DOUBLE_EQ(tall.h, 180);
}

// A blank becomes "+", a line feed becomes the pair CR LF, and other characters are escaped byte
// by byte in UTF-8, with "-" and "." escaped too. No text stays no text, which differs from an
// empty one.
TEST(Dictionary, UrlEncode) {
    EXPECT_EQ(urlEncode(std::nullopt), std::nullopt);
    EXPECT_EQ(urlEncode("look up"), "look+up");
    EXPECT_EQ(urlEncode("don't-stop."), "don%27t%2Dstop%2E");
    EXPECT_EQ(urlEncode("a\nb"), "a%0D%0Ab");
    EXPECT_EQ(urlEncode("好"), "%E5%A5%BD");
}

TEST(Dictionary, Addresses) {
    // Five different bases, so the address shows which one was taken; choices count from 1, so
    // choice 2 takes the second.
    std::array<std::string, 5> bases{"https://d1", "https://d2", "https://d3", "https://d4", "https://d5"};
    struct Case {
        std::string encoded;
        int choice;
        bool simplified;
        std::optional<std::string> url;
    };
    // The word arrives already encoded, so a blank shows as "+". A "+" at the end is dropped and
    // does not make a phrase, while one inside a longer text does. A choice outside 1 to 5 gives
    // no address.
    const Case cases[] = {
        {"word", 1, false,
         "https://d1/zht/%E6%90%9C%E7%B4%A2/%E8%8B%B1%E8%AA%9E-%E6%BC%A2%E8%AA%9E-%E7%B9%81%E9%AB%94/direct/?q=word"},
        {"word", 2, false, "https://d2/big5/word"},
        {"word", 2, true, "https://d2/word"},
        {"word", 3, false, "https://d3/search?p=word"},
        {"word+", 4, false, "https://d4/definition/english/word"},
        {"word", 5, true, "https://d5/?hl=zh-CN#en/zh-CN/word"},
        // A phrase goes to the translator whatever the choice.
        {"look+up", 2, false, "https://d5/?hl=zh-TW#en/zh-TW/look+up"},
        // "a+b" is three bytes: not a phrase.
        {"a+b", 4, false, "https://d4/definition/english/a+b"},
        {"word", 6, false, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(dictionaryAddress(c.encoded, c.choice, c.simplified, bases), c.url) << c.encoded;
}

}  // namespace
