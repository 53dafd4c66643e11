/*
 * Builds the spoken sentences for the results screen from plain figures, leaving out parts that
 * have nothing to say.
 */
#include "scenes/gameover/results_speech.h"

#include <algorithm>
#include <cmath>

#include "lib/store/key_store.h"

namespace app {

std::string elapsedSpeech(double seconds) {
    long long s = std::isfinite(seconds) && seconds > 0 ? static_cast<long long>(std::min(seconds, 1e15)) : 0;
    std::string out = "測驗時間 ";
    // Under a minute only the seconds are spoken: 45 gives "45 秒", while 185 gives "3 分 5 秒".
    if (s >= 60) out += std::to_string(s / 60) + " 分 ";
    return out + std::to_string(s % 60) + " 秒";
}

std::string scoreSpeech(int score) { return "本次得分 " + std::to_string(score) + " 分"; }
std::string rightSpeech(int count) { return "答對 " + std::to_string(count) + " 題"; }
std::string wrongSpeech(int count) { return "答錯 " + std::to_string(count) + " 題"; }

std::string starsSpeech(double shown, double all, double change) {
    std::string out = "星星 " + formatNumber(shown) + " 顆，共 " + formatNumber(all) + " 顆";
    if (change > 0) out += "，這次多 " + formatNumber(change) + " 顆";
    // The sign is flipped because the word "少" already says it is a loss.
    if (change < 0) out += "，這次少 " + formatNumber(-change) + " 顆";
    return out;
}

}  // namespace app
