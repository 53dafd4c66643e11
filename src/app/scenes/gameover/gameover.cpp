/*
 * Stores the outcome of a quiz and then shows it: time, score, right and wrong counts, and the
 * stars gained or lost. The quiz hands its results over in the globals, and the same globals take
 * the new star sum and the next quiz's questions onward. The star row is drawn with the old sum
 * and then redrawn by timers, one star at a time, from shownStars_. That is why the figures have
 * to be added before the count-up starts.
 */
#include "scenes/gameover/gameover.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "accessibility.h"
#include "lib/saveProgress/save_progress.h"
#include "lib/store/key_store.h"
#include "main/top_bar.h"
#include "scenes/gameover/quiz_record.h"
#include "scenes/gameover/results_speech.h"
#include "scenes/quiz/answer_log.h"
#include "scenes/quiz/answer_recovery.h"
#include "scenes/level1/paper_list.h"
#include "scenes/look.h"
#include "store_names.h"
#include "widgets/button.h"

namespace app {

namespace {

const engine::Color kRightColour = engine::Color::rgb255(85, 182, 224);
const engine::Color kWrongColour = engine::Color::rgb255(238, 139, 147);
const engine::Color kGold = engine::Color::rgb255(245, 204, 99);
const engine::Color kLossRed = engine::Color::rgb255(245, 99, 113);
// The medallion's face is white in both modes, so the score keeps the ink of its artwork.
const engine::Color kMedallionInk = engine::Color::rgb255(43, 52, 69);

constexpr double kBandHeight = 26;
constexpr double kCircleSize = 138;
constexpr double kTrackX = 62, kTrackWidth = 128, kTrackHeight = 9;
constexpr double kCountUpDelayMs = 1000, kCountUpStepMs = 100;
// A damaged continue file could claim any change; the count-up stops after this many steps.
constexpr double kMostSteps = 100000;

}  // namespace

void Gameover::create(engine::Group& view) {
    Globals& g = app_.g;
    g.previousPage = "level1";
    g.continueQuizMode = false;
    // The record first, then the stored quiz cleared: a stop in between leaves a quiz whose
    // record is kept, which the next start clears (a record names its quiz, so it is never
    // kept twice).
    keepRecord();
    clearStoredQuiz(app_);

    Look look = lookFor(g);
    auto& page = view.add<engine::RectShape>(160, 240, engine::Stage::kWidth, engine::Stage::kHeight);
    page.fill = look.page;
    addTopBar(app_, g.select2Title + " " + g.select1, 160, view);

    double top = g.topBgY0 + g.topBgY;
    auto& band = view.add<engine::RectShape>(160, top + kBandHeight / 2, engine::Stage::kWidth, kBandHeight);
    band.fill = themeFill(g);
    // The quiz took its start from the same clock: whole seconds since the app started.
    double nowSeconds = std::floor(app_.stage.clock().now() / 1000);
    double elapsed = elapsedSeconds(g.quizStartTime, nowSeconds);
    auto& time = view.add<engine::Text>("測驗時間  " + formatElapsed(elapsed), 160,
                                        top + kBandHeight / 2, engine::TextStyle{engine::Font::SystemBold, 14});
    time.color = {1, 1, 1, 1};
    time.name = "elapsed";
    engine::label(time, engine::Role::StaticText, elapsedSpeech(elapsed));

    // The score in its medallion: the ribbon above the number, the unit at its upper right.
    int score = quizScore(g.rightNum, g.wrongNum);
    // The medallion's centre lies 26 + 14 + 69 = 109 under the top bar; the ribbon, the number and
    // the praise are all placed from it.
    double cy = top + kBandHeight + 14 + kCircleSize / 2;
    view.add<engine::Image>("images/gameoverCircle.png", 160, cy, kCircleSize, kCircleSize);
    view.add<engine::Image>("images/gameoverWord1.png", 160, cy - 34, 79, 22);
    auto& scoreText = view.add<engine::Text>(std::to_string(score), 160, cy + 10, engine::TextStyle{engine::Font::SystemBold, 44});
    scoreText.color = kMedallionInk;
    scoreText.name = "score";
    engine::label(scoreText, engine::Role::StaticText, scoreSpeech(score));
    // Measured after the text is set, so the unit follows the number's right edge: a score 50 wide
    // puts it at 160 + 25 + 9 = 194.
    double scoreHalf = scoreText.contentBounds().w / 2;
    view.add<engine::Image>("images/gameoverWord2.png", 160 + scoreHalf + 9, cy - 4, 18, 18);

    double praiseY = cy + kCircleSize / 2 + 18;
    auto& praise = view.add<engine::Text>(score == 100 ? "太棒了！" : "繼續加油！", 160, praiseY,
                                          engine::TextStyle{engine::Font::SystemBold, 19});
    praise.color = look.ink;
    praise.name = "praise";

    addFigures(view, praiseY + 20);
    addButtons(view);
    // This has to follow addFigures, which copies gameoverStarCount into shownStars_ as the
    // starting figure. The count-up adds the change to the global at once, so in the other order
    // the row would start at the final sum and then count past it.
    startCountUp();
}

void Gameover::addFigures(engine::Group& view, double top) {
    Globals& g = app_.g;
    Look look = lookFor(g);
    const double blockH = 120, rowH = 36;
    auto& block = view.add<engine::Image>("images/rectBg.png", 160, top + blockH / 2, 292, blockH);
    if (!g.isLightMode()) block.tint = engine::Color::rgb255(33, 38, 54).scaled(1.6);
    engine::Color track = g.isLightMode() ? engine::Color::grey(0.9) : engine::Color::rgb255(60, 68, 92);
    double questions = static_cast<double>(g.quizArray.size());
    trackWidth_ = kTrackWidth;

    // Draws one row of icon, track, filled bar and figure, and returns the bar and the figure. The
    // view holds the shapes; the star row's pointers are kept so that later ticks can change them.
    auto addRow = [&](int i, const std::string& icon, engine::Color tint, double share, engine::Color fillColour,
                      const std::string& figure, const std::string& name) {
        // Three rows of 36 take 108 of the block's 120, which leaves 6 above and below: the row
        // centres fall at top + 24, top + 60 and top + 96.
        double y = top + (blockH - 3 * rowH) / 2 + rowH * (i + 0.5);
        auto& image = view.add<engine::Image>(icon, 38, y, 20, 20);
        image.tint = tint;
        image.name = name + "Icon";
        auto& back = view.add<engine::RoundedRect>(kTrackX, y, kTrackWidth, kTrackHeight, kTrackHeight / 2);
        back.anchorX = 0;
        back.fill = track;
        auto& bar = view.add<engine::RoundedRect>(kTrackX, y, kTrackWidth * share, kTrackHeight, kTrackHeight / 2);
        bar.anchorX = 0;
        bar.fill = fillColour;
        bar.name = name + "Bar";
        auto& text = view.add<engine::Text>(figure, kTrackX + kTrackWidth + 10, y, engine::TextStyle{engine::Font::SystemBold, 14});
        text.anchorX = 0;
        text.color = look.ink;
        text.name = name;
        // The names double as a switch for the spoken sentence. The star row matches neither,
        // because showStars gives it a label that changes with the count.
        if (name == "right") engine::label(text, engine::Role::StaticText, rightSpeech(g.rightNum));
        if (name == "wrong") engine::label(text, engine::Role::StaticText, wrongSpeech(g.wrongNum));
        return std::pair<engine::RectShape*, engine::Text*>(&bar, &text);
    };
    addRow(0, "images/circled2.png", kRightColour, barShare(g.rightNum, questions), kRightColour,
           std::to_string(g.rightNum), "right");
    addRow(1, "images/wrong2.png", kWrongColour, barShare(g.wrongNum, questions), kWrongColour,
           std::to_string(g.wrongNum), "wrong");

    shownStars_ = g.gameoverStarCount;
    // The bar starts with no width and the figure with no text; the showStars call at the end of
    // this method fills in both.
    std::tie(starBar_, starFigure_) = addRow(2, chosenStarImage(app_), {1, 1, 1, 1}, 0, kGold, "", "starFigure");
    bool loss = g.addStar < 0;
    double y = starFigure_->y;
    // The sign is written apart from the size, so the number is printed without one: -3 becomes
    // "-" and "3", and no change reads "+0".
    std::string changeText = loss ? "-" : "+";
    changeText += formatNumber(std::fabs(g.addStar));
    auto& change = view.add<engine::Text>(changeText, 296, y,
                                          engine::TextStyle{engine::Font::SystemBold, 13});
    change.anchorX = 1;
    change.color = loss ? kLossRed : kGold;
    change.name = "starChange";
    engine::hideFromReaders(change);  // the stars' sentence says it
    showStars();
}

void Gameover::showStars() {
    const Globals& g = app_.g;
    // The pointers are null until addFigures has made the star row, so an earlier call changes
    // nothing.
    if (starFigure_) {
        starFigure_->setText(formatNumber(shownStars_) + "/" + formatNumber(g.gameoverStarCountAll));
        // The label is renewed with the text, so that the spoken sum matches the one on screen at
        // each step.
        engine::label(*starFigure_, engine::Role::StaticText, starsSpeech(shownStars_, g.gameoverStarCountAll, g.addStar));
    }
    if (starBar_) starBar_->width = trackWidth_ * barShare(shownStars_, g.gameoverStarCountAll);
}

void Gameover::addButtons(engine::Group& view) {
    Globals& g = app_.g;
    engine::Color fill = themeFill(g);
    double y = engine::Stage::kHeight - g.bottomHeight - 30;
    // Buttons 92 wide with centres 102 apart leave gaps of 10. An inactive one is faded, keeps its
    // look when pressed and is announced as disabled, but it is still an ordinary button, so its
    // handler has to ignore the tap itself.
    auto add = [&](double x, const std::string& label, bool active, const std::string& name) -> engine::Button& {
        engine::Color f = fill, ink{1, 1, 1, 1};
        if (!active) f.a = 0.3, ink.a = 0.4;
        auto& b = view.add<engine::Button>(engine::Button::Options{.x = x,
                                                                   .y = y,
                                                                   .width = 92,
                                                                   .height = 38,
                                                                   .label = label,
                                                                   .labelStyle = {engine::Font::SystemBold, 15},
                                                                   .shape = engine::Button::Shape::RoundedRect,
                                                                   .cornerRadius = 19,
                                                                   .normal = {f, {0, 0, 0, 0}, ink, ""},
                                                                   .pressed = {active ? f.scaled(0.8) : f, {0, 0, 0, 0}, ink, ""}});
        b.name = name;
        if (!active) b.accessibility().disabled = true;
        return b;
    };
    auto& back = add(58, "返 回", true, "back");
    engine::label(back, engine::Role::Button, "返回");
    back.onRelease = [this](const engine::TouchEvent&) {
        app_.gotoScene(app_.g.previousPage.value_or("level1"));
    };
    // Settled when the screen is built and copied into the handler, so the button's look and its
    // behaviour agree.
    bool review = !g.wrongQuizArray.empty();
    add(160, "錯誤複習", review, "review").onRelease = [this, review](const engine::TouchEvent&) {
        if (!review) return;
        Globals& gl = app_.g;
        // The wrong answers replace the question set before the quiz scene opens. The retry button
        // leaves quizArray as it stands, so that scene is given the current set again.
        gl.quizArray = gl.wrongQuizArray;
        gl.continueQuizMode = false;
        app_.gotoScene("quiz");
    };
    add(262, "再次測驗", true, "retry").onRelease = [this](const engine::TouchEvent&) {
        app_.g.continueQuizMode = false;
        app_.gotoScene("quiz");
    };
}

void Gameover::keepRecord() {
    const Globals& g = app_.g;
    // A quiz with no answers leaves no record.
    if (g.rightNum + g.wrongNum <= 0) return;
    // The platform's clock gives milliseconds and time_t is taken in seconds, hence the division
    // by 1000.
    QuizRecord record{g.select2Title, g.wrongNum, g.rightNum,
                      recordTime(static_cast<std::time_t>(std::floor(app_.platform.nowMs() / 1000)))};
    // The quiz's id comes from the continue table, which is a further reason for this method to
    // run before clearStoredQuiz. Without the field the id stays empty.
    record.q = textField(app_.tables.loadObject(tables::kContinueQuiz), quiz::kQuizIdField).value_or("");
    std::string key = statisticsKey(g.select0.value_or(""), g.select1);
    // The table is loaded, extended under the key for this exam type and paper, and saved whole.
    app_.tables.save(tables::kStatistics, withNewRecord(app_.tables.load(tables::kStatistics), key, record));
}

void Gameover::startCountUp() {
    Globals& g = app_.g;
    // A change that is infinite or not a number counts as none, so it can't spoil the running sum.
    double change = std::isfinite(g.addStar) ? g.addStar : 0;
    // A retry or a review of the wrong answers starts from the sum this quiz reached.
    g.gameoverStarCount += change;
    // Rounded to whole stars: a change of -3 gives 3 steps of -1. The cap also keeps the count
    // within the range of the int it is cast to below.
    double steps = std::min(std::round(std::fabs(change)), kMostSteps);
    // With less than one whole star to count, the figure stays as addFigures drew it.
    if (steps < 1) return;
    double step = change < 0 ? -1 : 1;
    // The outer timer holds the old sum on screen for a second and then starts the one that
    // repeats `steps` times. Both copy their values, as they run after this method has returned.
    timers().timer(kCountUpDelayMs, [this, steps, step] {
        timers().timer(
            kCountUpStepMs,
            [this, step] {
                // Only the shown figure moves here; the global already holds the new sum, so
                // leaving the screen in mid-count loses no stars.
                shownStars_ += step;
                showStars();
            },
            static_cast<int>(steps));
    });
}

}  // namespace app
