#include <gtest/gtest.h>

#include "lib/libWebView/web_dictionary.h"

namespace {

using namespace app;

// A different base for each site, so an expected address also shows which site was picked.
const DictionaryBases kBases{"http://d1", "http://d2", "http://d3", "http://d4", "http://d5"};
const std::string kCambridgeTraditional =
    "http://d1/zht/%E6%90%9C%E7%B4%A2/%E8%8B%B1%E8%AA%9E-%E6%BC%A2%E8%AA%9E-%E7%B9%81%E9%AB%94/direct/?q=";
const std::string kCambridgeSimplified =
    "http://d1/zht/%E8%A9%9E%E5%85%B8/%E8%8B%B1%E8%AA%9E-%E6%BC%A2%E8%AA%9E-%E7%B0%A1%E9%AB%94/direct/?q=";

TEST(Dictionary, EncodingKeepsLettersDigitsAndSpacesAsPlus) {
    struct Case {
        std::string text, encoded;
    };
    // A newline is written as a carriage return and line feed pair, and an existing carriage
    // return is kept, which is why "\r\n" yields two of them. Characters outside ASCII are encoded
    // byte by byte in UTF-8.
    const Case cases[] = {
        {"word ", "word+"},
        {"don't", "don%27t"},
        {"well-known", "well%2Dknown"},
        {"e.g. 2", "e%2Eg%2E+2"},
        {"a\nb", "a%0D%0Ab"},
        {"a\r\nb", "a%0D%0D%0Ab"},
        {"café 好", "caf%C3%A9+%E5%A5%BD"},
        {"+%&?#", "%2B%25%26%3F%23"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(urlEncode(c.text), c.encoded) << c.text;
    // A missing text stays missing, unlike an empty one, which encodes to an empty string.
    EXPECT_EQ(urlEncode(std::nullopt), std::nullopt);
}

TEST(Dictionary, ChoiceAndPhraseRule) {
    struct Case {
        std::string text;
        int choice;
        bool simplified;
        std::optional<std::string> url;
    };
    const Case cases[] = {
        // A trailing space is dropped before the look-up.
        {"word ", 1, false, kCambridgeTraditional + "word"},
        // Only one: two trailing blanks leave "word+", a phrase.
        {"word  ", 1, false, "http://d5/?hl=zh-TW#en/zh-TW/word+"},
        {"word", 1, true, kCambridgeSimplified + "word"},
        // "a lot": the only space is the second byte, so the chosen dictionary answers.
        {"a lot", 4, false, "http://d4/definition/english/a+lot"},
        {"a b", 2, false, "http://d2/big5/a+b"},
        // "look up" is a phrase: the translator, whatever the choice, in either variant.
        {"look up", 2, false, "http://d5/?hl=zh-TW#en/zh-TW/look+up"},
        {"look up", 1, true, "http://d5/?hl=zh-CN#en/zh-CN/look+up"},
        {"to do", 3, false, "http://d5/?hl=zh-TW#en/zh-TW/to+do"},
        {"word", 3, true, "http://d3/search?p=word"},
        {"word", 2, true, "http://d2/word"},
        {"don't", 4, false, "http://d4/definition/english/don%27t"},
        // Stored values that name no dictionary open nothing.
        {"word", 7, false, std::nullopt},
        {"word", 0, false, std::nullopt},
        {"word", -1, false, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dictionaryAddress(*urlEncode(c.text), c.choice, c.simplified, kBases), c.url)
            << c.text << " / " << c.choice;
    }
}

TEST(Dictionary, ChooserPagesIgnoreThePhraseRule) {
    // dictionaryAddress would send this phrase to the translator; here the requested dictionary is
    // used as given.
    EXPECT_EQ(dictionaryPage(4, "look+up", false, kBases), "http://d4/definition/english/look+up");
    EXPECT_EQ(dictionaryPage(6, "x", false, kBases), std::nullopt);
    // The query is inserted as it is: encoding it again would turn %3F into %253F.
    EXPECT_EQ(webSearchAddress("http://s", "a+b%3F"), "http://s/search?q=a+b%3F");
}

}  // namespace
