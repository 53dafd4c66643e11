#pragma once

#include <string>

namespace app {

// The results screen's figures as a screen reader says them, one sentence each: the screen
// draws them partly as pictures (the ribbon "本次得分", the unit "分", the ○ ✕ ★ icons).
std::string elapsedSpeech(double seconds);  // "測驗時間 3 分 5 秒"
std::string scoreSpeech(int score);         // "本次得分 80 分"
std::string rightSpeech(int count);         // "答對 3 題"
std::string wrongSpeech(int count);         // "答錯 2 題"
// "星星 5 顆，共 30 顆，這次多 2 顆" ("少 1 顆" for a loss, nothing said for no change).
std::string starsSpeech(double shown, double all, double change);

}  // namespace app
