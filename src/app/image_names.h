#pragma once

#include <array>
#include <string>
#include <string_view>

namespace app {

// Every interface image the screens load, as paths under the resource directory. The build
// renders each one from the SVG of the same name under art/; the art tests check that every
// name here, and every image literal in the sources, has a built file.
inline constexpr auto kInterfaceImages = std::to_array<std::string_view>({
    // Familiarity stars: the sixteen icon sets (odd numbers) and the empty star.
    "images/star1.png", "images/star3.png", "images/star5.png", "images/star7.png",
    "images/star9.png", "images/star11.png", "images/star13.png", "images/star15.png",
    "images/star17.png", "images/star19.png", "images/star21.png", "images/star23.png",
    "images/star25.png", "images/star27.png", "images/star29.png", "images/star31.png",
    "images/star2.png",
    // Quiz
    "images/heart.png", "images/heart1.png", "images/right.png", "images/wrong.png",
    "images/last.png", "images/last1.png", "images/fontSize1.png", "images/fontSize2.png",
    "images/lineShadow.png",
    // Home screen, paper list, results, statistics
    "images/settingRect2.png", "images/statisticsIcon.png", "images/gameoverCircle.png",
    "images/gameoverWord1.png", "images/gameoverWord2.png", "images/rectBg.png",
    "images/circled2.png", "images/wrong2.png",
    // Settings, appearance, achievements
    "images/settingRect5.png", "images/prize.png", "images/ui_select.png",
    "images/框1.png", "images/框2.png", "images/框3.png",
    "images/achievement1.png", "images/achievement2.png", "images/achievement3.png",
    "images/circle.png", "images/starRect.png", "images/starRectTop.png",
    // Top bar and settings rows
    "image/btnBack.png", "image/btnSetting.png", "image/no.png", "image/no1.png",
    // Shared modules
    "lib/alert/alertRect.png",
    "lib/notebook/note00.png", "lib/notebook/note000.png", "lib/notebook/note000w.png",
    "lib/notebook/note2.png", "lib/notebook/forbidden.png",
    "lib/webView/ww.png", "lib/webView/ww1.png", "lib/webView/webBack.png",
    "lib/webView/webDic.png", "lib/webView/webReflash.png", "lib/webView/webClose2.png",
    // The logo under an explanation and the window icon
    "dataImage/logo.png", "icon/vornic.png",
});

inline constexpr int kStarIconSets = 16;

// The familiarity star of star icon set starType (0 to 15): "images/star1.png",
// "images/star3.png", ... An out-of-range value (a damaged key file) gives the first set.
inline std::string starImage(int starType) {
    if (starType < 0 || starType >= kStarIconSets) starType = 0;
    return "images/star" + std::to_string(2 * starType + 1) + ".png";
}

// The icon of achievement measure 1 to 3 (time of use, right answers, questions answered).
inline std::string achievementImage(int measure) {
    return "images/achievement" + std::to_string(measure) + ".png";
}

}  // namespace app
