#pragma once

#include <string>

#include "scenes/app_scene.h"

namespace app {

// The results of a finished quiz: score, time, right and wrong bars and the star change,
// with the ways back to the paper list, into the wrong answers and into the same set again.
// Showing it ends the stored unfinished quiz and keeps the quiz's record.
class Gameover : public AppScene {
public:
    using AppScene::AppScene;
    void create(engine::Group& view) override;
    // Leaving during the count-up stops it.
    void hide() override { timers().cancelAll(); }

private:
    void addFigures(engine::Group& view, double top);
    void addButtons(engine::Group& view);
    void keepRecord();
    void startCountUp();
    void showStars();

    // The star sum the row shows; the count-up moves it a step at a time.
    double shownStars_ = 0;
    engine::Text* starFigure_ = nullptr;
    engine::RectShape* starBar_ = nullptr;
    double trackWidth_ = 0;
};

}  // namespace app
