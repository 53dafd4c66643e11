/*
 * Pins the exact Chinese phrases built for quiz options, blanks in a text and result figures, so
 * even a changed comma or space fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/showBtnWords/show_btn_words.h"
#include "scenes/gameover/results_speech.h"
#include "scenes/quiz/option_speech.h"

namespace {

using app::quiz::OptionSpeech;

struct OptionCase {
    // Counted from 0: slot 0 is spoken as (A), slot 3 as (D).
    int slot;
    const char* text;
    // While `marked` is false, even a chosen option is spoken as letter and text alone.
    bool chosen, marked, right, wrong;
    const char* spoken;
};

TEST(OptionSpeech, SaysTheShownLetterTheTextAndOnceMarkedTheReplyAndTheKey) {
    const std::vector<OptionCase> cases = {
        {1, "accessible", false, false, false, false, "(B) accessible"},
        {0, " ", false, false, false, false, "(A) 圖片選項"},
        // Ticked on a multiple-answer question, not yet sent: no mark yet.
        {2, "cherry", true, false, false, false, "(C) cherry"},
        {0, "apple", true, true, true, false, "(A) apple，你的答案，答對"},
        {3, "chair", true, true, false, true, "(D) chair，你的答案，答錯"},
        {1, "pear", false, true, true, false, "(B) pear，正確答案"},
        {2, "stone", false, true, false, false, "(C) stone"},
    };
    for (const auto& c : cases) {
        OptionSpeech o;
        o.slot = c.slot, o.text = c.text, o.chosen = c.chosen, o.marked = c.marked, o.right = c.right, o.wrong = c.wrong;
        EXPECT_EQ(app::quiz::optionSpeech(o), c.spoken) << c.spoken;
    }
}

TEST(SpokenText, ReadsABlankAsOneWord) {
    EXPECT_EQ(app::spokenText("had the _____ to perform"), "had the 空格 to perform");
    // A run of two underscores is already a blank, so "__1__" gives one on each side of the 1.
    EXPECT_EQ(app::spokenText("__1__ and ___"), "空格1空格 and 空格");
    EXPECT_EQ(app::spokenText("snake_case"), "snake_case");
}

TEST(ResultsSpeech, EachFigureIsOneSentence) {
    EXPECT_EQ(app::elapsedSpeech(65), "測驗時間 1 分 5 秒");
    EXPECT_EQ(app::elapsedSpeech(9), "測驗時間 9 秒");
    // A negative time is spoken as 0 seconds; the minutes appear for 65 (60 + 5) but not for 9.
    EXPECT_EQ(app::elapsedSpeech(-3), "測驗時間 0 秒");
    EXPECT_EQ(app::scoreSpeech(80), "本次得分 80 分");
    EXPECT_EQ(app::rightSpeech(3), "答對 3 題");
    EXPECT_EQ(app::wrongSpeech(0), "答錯 0 題");
    EXPECT_EQ(app::starsSpeech(5, 30, 2), "星星 5 顆，共 30 顆，這次多 2 顆");
    // The sign picks 多 or 少 and the number is spoken without it; a change of 0 drops the clause.
    EXPECT_EQ(app::starsSpeech(4, 30, -1), "星星 4 顆，共 30 顆，這次少 1 顆");
    EXPECT_EQ(app::starsSpeech(4, 30, 0), "星星 4 顆，共 30 顆");
}

}  // namespace
