/*
 * Runs the quiz screen from entry to exit. Entering fills the quiz state either from the continue
 * files or from the current set, then copies it to the globals that other scenes read. After that
 * the frame is built once, while the question inside it is shown anew on each move. Buttons and
 * swipes all change the position through one function, which checks the range, shows the question
 * and updates the navigation. Leaving first stores an answer that is still waiting, then removes
 * an open overlay.
 */
#include "scenes/quiz/quiz.h"

#include <cmath>

#include "accessibility.h"
#include "lib/alert/alert.h"
#include "lib/btn/btn.h"
#include "main/top_bar.h"
#include "scenes/look.h"
#include "scenes/quiz/answer_recovery.h"
#include "scenes/quiz/quiz_title.h"
#include "store_names.h"

namespace app {

namespace {
constexpr double kNavHeight = 30;
constexpr double kSwipeAcross = 40;
// Movement limits are in content units and strict: a swipe must go more than 40 across and stay
// under 20 up or down.
constexpr double kSwipeMaxDown = 20;
constexpr double kSwipeMaxMs = 500;
}  // namespace

void Quiz::create(engine::Group& view) {
    view_ = &view;
    windowsBuild_ = app_.isWindowsBuild();
    enter();
    // record() indexes the set by position without a check, so nothing may be built or shown for
    // an empty set.
    if (state_.set.empty()) return;
    buildFrame(view);
    showQuestion(std::nullopt);
    refreshNavigation();
}

void Quiz::hide() {
    // What the next frame would have written, written now.
    if (settlePending_) settleAnswer();
    // The handle is shared through the globals and the navigation buttons do nothing while it is
    // set, so it is cleared as well as the overlay being removed.
    if (auto* overlay = app_.g.formGroup.get()) overlay->removeSelf();
    app_.g.formGroup.reset();
}

// Fills state_ and brings the globals in line with it. Both early exits have already asked for
// another scene, and create() then stops at the empty set.
void Quiz::enter() {
    Globals& g = app_.g;
    g.previousPage = "level1";
    g.quizStartTime = std::floor(app_.stage.clock().now() / 1000);
    double stored = app_.keys.readNumberOr0(keys::kQuizLabelSize);
    // A stored size counts only strictly between 0 and 100; otherwise, as when the key reads as 0,
    // the size is 16.5.
    labelSize_ = stored > 0 && stored < 100 ? stored : 16.5;
    g.rightNum = g.wrongNum = 0;
    g.wrongQuizArray = json::array();
    g.addStar = 0;

    // The seed is in whole seconds, so two entries within the same second draw the same sequence.
    std::mt19937 random(static_cast<std::uint32_t>(std::floor(app_.platform.nowMs() / 1000)));
    // A stored 0 means shuffled, so options keep their letter order only when another number is
    // stored.
    bool shuffle = app_.keys.readNumberOr0(keys::kRandomAnswer) == 0;
    // Only records can be shown: anything else in the set is left out.
    json::array current;
    for (const auto& r : g.quizArray) {
        if (r.is_object()) current.push_back(r);
    }
    auto fresh = quiz::makeOrders(current, shuffle, random);

    // Starts from a clean state, since counts and replies of an earlier entry must not leak in.
    // The title and star counts are taken from the globals first, as the values a new quiz runs
    // with.
    state_ = quiz::QuizState{};
    state_.select2 = g.select2Title;
    state_.gameoverStarCount = g.gameoverStarCount;
    state_.gameoverStarCountAll = g.gameoverStarCountAll;
    if (g.continueQuizMode) {
        // An answer the last run left half stored is completed before its files are read.
        completeInterruptedQuiz(app_);
        quiz::ContinueFiles files{app_.tables.load(tables::kContinueQuiz), app_.tables.load(tables::kContinueQuizArray),
                                  app_.tables.load(tables::kContinueQuizSequence),
                                  app_.tables.load(tables::kRepliedOptions), app_.tables.load(tables::kWrongQuizArray)};
        quiz::Restored how = quiz::restoreQuiz(files, state_, current, fresh, shuffle, random);
        if (how == quiz::Restored::Nothing) {
            // Nothing left to continue and no set to start: back to the list, which then
            // offers no continue once the stored quiz is gone.
            alert2(app_, "沒有可以繼續的測驗");
            app_.tables.save(tables::kContinueQuiz, std::nullopt);
            app_.gotoScene("level1");
            return;
        }
        // A fresh current set replaces both the stored set and its orders. In the next case the
        // stored set stays as it is, so only the new orders are written.
        if (how == quiz::Restored::CurrentFresh) writeSetFiles();
        if (how == quiz::Restored::StoredFresh) app_.tables.save(tables::kContinueQuizSequence, quiz::sequenceJson(state_));
        // A quiz started over, or one stored before quizzes had ids, is a quiz of its own.
        if (how != quiz::Restored::Continued || state_.quizId.empty()) {
            state_.quizId = newQuizId();
        }
    } else {
        // The filtered set and its orders move in together: orders[i] belongs to set[i], and
        // neither local is used again on this path.
        state_.set = std::move(current);
        state_.orders = std::move(fresh);
        state_.quizId = newQuizId();
        if (state_.set.empty()) {
            alert2(app_, "沒有可以測驗的題目");
            app_.gotoScene("level1");
            return;
        }
        writeSetFiles();
    }
    // From here the globals mirror the state, including a set that may have come from the files or
    // lost its entries that are not records.
    g.quizArray = state_.set;
    g.select2Title = state_.select2;
    g.gameoverStarCount = state_.gameoverStarCount;
    g.gameoverStarCountAll = state_.gameoverStarCountAll;
    g.rightNum = state_.rightNum;
    g.wrongNum = state_.wrongNum;
    g.addStar = state_.addStar;
    g.wrongQuizArray = state_.wrong;
}

// Pairs the run's start time with a counter raised before use, so two quizzes of one run never get
// the same pair.
std::string Quiz::newQuizId() {
    App::RunClock& run = app_.run;
    // The app's start when it ran (tests build an app without it): its time now.
    if (run.launchMs <= 0) run.launchMs = app_.platform.nowMs();
    return quiz::newQuizId(run.launchMs, ++run.quizzes);
}

// Writes the set and its option orders together, because the orders only make sense for the set
// they were made for.
void Quiz::writeSetFiles() {
    app_.tables.save(tables::kContinueQuizArray, json::value(state_.set));
    app_.tables.save(tables::kContinueQuizSequence, quiz::sequenceJson(state_));
}

void Quiz::buildFrame(engine::Group& view) {
    Globals& g = app_.g;
    Look look = lookFor(g);
    auto& page = view.add<engine::RectShape>(160, 240, engine::Stage::kWidth, engine::Stage::kHeight);
    page.fill = look.page;

    double top = g.topBgY0 + g.topBgY;
    double stripH = 25 * app_.aspect();
    // The scroll area ends here, exactly where the navigation row begins: that row is kNavHeight
    // high and centred half of it further down.
    double bottom = engine::Stage::kHeight - g.bottomHeight - kNavHeight;
    scroll_ = &view.add<engine::ScrollView>(app_.stage.clock(), engine::ScrollView::Options{
                                                                    .x = 0, .y = top + stripH, .width = engine::Stage::kWidth,
                                                                    .height = bottom - top - stripH, .bounces = true,
                                                                    .handOff = engine::scroll::HandOff::EitherAxis});
    scroll_->name = "quizContent";
    // A control hands its touch over once the finger went 10 units either way, so that a
    // drag that starts on a word or an option scrolls or swipes.
    scroll_->onTouchPhase = [this](const engine::TouchEvent& ev) { onContentTouch(ev); };

    addTopBar(app_, "", 160, view);
    // The title: the set and the category, fitted to the bar.
    const auto& measurer = app_.platform.textMeasurer();
    // Width of the widest line. For "ab\ncde" the loop measures "ab", steps past the break to
    // index 3, measures "cde" and stops, as no further break is found.
    auto widthOf = [&measurer](const std::string& text, double size) {
        engine::TextStyle st{engine::Font::System, size};
        double w = 0;
        size_t start = 0;
        for (;;) {
            size_t nl = text.find('\n', start);
            w = std::max(w, measurer.width(st, text.substr(start, nl == std::string::npos ? std::string::npos : nl - start)));
            if (nl == std::string::npos) break;
            start = nl + 1;
        }
        return w;
    };
    auto fitted = quiz::fitQuizTitle(state_.select2, g.select1, widthOf);
    double cy = g.topBgY0 + g.topBgY / 2;
    auto& title = view.add<engine::Text>(fitted.text, 160, cy, engine::TextStyle{engine::Font::System, fitted.size});
    title.color = {1, 1, 1, 1};
    title.align = engine::Align::Center;
    title.name = "quizTitle";
    engine::label(title, engine::Role::Heading);
    view.accessibility().name = fitted.text;
    counter_ = &view.add<engine::Text>("", engine::Stage::kWidth - 6, cy, engine::TextStyle{engine::Font::System, 12});
    // Anchored at its right edge, so a longer count grows to the left and stays 6 units from the
    // screen's edge.
    counter_->anchorX = 1;
    counter_->color = {1, 1, 1, 1};
    counter_->name = "counter";
    backBtn(app_, [this] { askLeave(); }, view);

    // The info strip under the bar, in the theme colour.
    auto& band = view.add<engine::RectShape>(0, top, engine::Stage::kWidth, stripH);
    // With both anchors at 0, the position given above is the band's top left corner, so it starts
    // right below the bar.
    band.anchorX = band.anchorY = 0;
    band.fill = g.isLightMode() ? g.theme(0.18) : g.theme(0.35);
    band.name = "infoStrip";
    strip_ = &view.add<engine::Group>();
    strip_->name = "strip";
    buildNavigation(view);
}

void Quiz::buildNavigation(engine::Group& view) {
    const Globals& g = app_.g;
    double y = engine::Stage::kHeight - g.bottomHeight - kNavHeight / 2;
    // Each button is centred in a third of the width, at 0.5, 1.5 and 2.5 thirds, and is 4 units
    // narrower than its third, which leaves a gap.
    double w = engine::Stage::kWidth / 3;
    engine::Color white{1, 1, 1, 1};
    auto make = [&](const std::string& label, double x, engine::Color fill) -> engine::Button& {
        auto& b = view.add<engine::Button>(engine::Button::Options{
            .x = x, .y = y, .width = w - 4, .height = kNavHeight - 4, .label = label,
            .labelStyle = {engine::Font::SystemBold, 14}, .shape = engine::Button::Shape::RoundedRect, .cornerRadius = 8,
            .normal = {fill, {0, 0, 0, 0}, white, ""}, .pressed = {fill.scaled(0.8), {0, 0, 0, 0}, white, ""}});
        return b;
    };
    engine::Color theme = themeFill(g);
    prevBtn_ = &make("上一題", w / 2, theme);
    endBtn_ = &make("結束測驗", w * 1.5, engine::Color::grey(g.isLightMode() ? 0.6 : 0.35));
    nextBtn_ = &make("下一題", w * 2.5, theme);
    prevBtn_->name = "previousQuestion";
    nextBtn_->name = "nextQuestion";
    endBtn_->name = "endQuiz";
    // Checks for an open overlay at the moment of release, not when the button is made. The action
    // is captured by value because the handler outlives this function.
    auto guarded = [this](std::function<void()> fn) {
        return [this, fn](const engine::TouchEvent&) {
            if (!app_.g.formGroup) fn();
        };
    };
    prevBtn_->onRelease = guarded([this] { previous(); });
    nextBtn_->onRelease = guarded([this] { next(); });
    endBtn_->onRelease = guarded([this] { askEnd(); });

    if (windowsBuild_) {
        // At the bottom edge of the screen: over the band's outer buttons when the bottom
        // band is empty.
        auto& back50 = make("上50題", w / 2, theme);
        auto& fwd50 = make("下50題", w * 2.5, theme);
        back50.y = fwd50.y = engine::Stage::kHeight - kNavHeight / 2;
        back50.onRelease = guarded([this] {
            // From 60 this goes to 10; from 51 or lower the result would not be above 1, so it
            // goes to the first question.
            if (state_.position - 50 > 1) {
                moveTo(state_.position - 50, -50);
            } else {
                moveTo(1, 1);
            }
        });
        fwd50.onRelease = guarded([this] {
            // With 120 questions, 69 goes to 119, while 70 and later go to the last one.
            if (state_.position + 50 < count()) {
                moveTo(state_.position + 50, 50);
            } else {
                moveTo(count(), count());
            }
        });
    }
}

// Dimming is only a look: the buttons still respond, and at either end next() and previous()
// answer with a notice.
void Quiz::refreshNavigation() {
    auto dim = [](engine::Button* b, bool dimmed) {
        if (b) b->alpha = dimmed ? 0.4 : 1;
    };
    dim(prevBtn_, state_.position == 1);
    dim(nextBtn_, state_.position == count());
}

// The position is set before the question is shown, since record() reads it. A position outside
// 1..count() is ignored and the shown question stays.
void Quiz::moveTo(int position, std::optional<int> step) {
    if (position < 1 || position > count()) return;
    state_.position = position;
    showQuestion(step);
    refreshNavigation();
}

void Quiz::next() {
    if (state_.position < count()) {
        moveTo(state_.position + 1, 1);
    } else {
        alert2(app_, "已經是最後一題了");
    }
}

void Quiz::previous() {
    if (state_.position > 1) {
        moveTo(state_.position - 1, -1);
    } else {
        alert2(app_, "已經是第一題了");
    }
}

// Asks the same question as askLeave(), but a yes leads to the results screen instead of back to
// the previous page.
void Quiz::askEnd() {
    roundedAlert(app_, "提示", "是否要結束測驗?", nullptr, [this] { app_.gotoScene("gameover"); });
}

void Quiz::askLeave() {
    roundedAlert(app_, "提示", "是否要結束測驗?", nullptr,
                 [this] { app_.gotoScene(app_.g.previousPage.value_or("level1")); });
}

// Turns a touch on the content into at most one move. The start is noted when the touch begins,
// movement is tested against the limits, and the end arms the next swipe.
void Quiz::onContentTouch(const engine::TouchEvent& ev) {
    using P = engine::TouchPhase;
    if (ev.phase == P::Began) {
        beganTime_ = ev.timeMs;
        beganAt_ = ev.start;
        return;
    }
    if (ev.phase == P::Ended || ev.phase == P::Cancelled) {
        swipeArmed_ = true;
        beganTime_.reset();
        return;
    }
    if (!beganTime_) {
        // The start was missed: time the swipe from its first movement.
        beganTime_ = ev.timeMs;
        beganAt_ = ev.start;
    }
    // Sideways distance keeps its sign, negative for a finger going left; up and down count alike.
    double dx = ev.pos.x - ev.start.x;
    double dy = std::abs(ev.pos.y - ev.start.y);
    // A drag 45 left and 10 down after 300 ms passes; one at exactly 20 down or 500 ms does not.
    if (!swipeArmed_ || dy >= kSwipeMaxDown || ev.timeMs - *beganTime_ >= kSwipeMaxMs) return;
    if (dx < -kSwipeAcross) {
        // Disarmed before moving, because the same finger goes on sending movements that would
        // otherwise skip further questions.
        swipeArmed_ = false;
        beganTime_.reset();
        if (state_.position < count()) {
            moveTo(state_.position + 1, 1);
        } else {
            // Swiping past the last question offers to end the quiz, where the button only shows a
            // notice.
            askEnd();
        }
    } else if (dx > kSwipeAcross) {
        swipeArmed_ = false;
        beganTime_.reset();
        // On the first question a swipe to the right does nothing, yet it still uses up this
        // touch.
        if (state_.position > 1) moveTo(state_.position - 1, -1);
    }
}

}  // namespace app
