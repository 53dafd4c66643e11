// Answering: option taps, "送出", the marks, the effects of an answer, the reference answer
// with its self-assessment, and the explanation.
#include <cmath>

#include "lib/alert/alert.h"
#include "lib/colours/theme_colours.h"
#include "lib/inputData/question_record.h"
#include "lib/libWebView/web_dictionary.h"
#include "lib/savePastExam/save_past_exam.h"
#include "lib/saveProgress/save_progress.h"
#include "lib/showBtnWords/show_btn_words.h"
#include "scenes/quiz/question_images.h"
#include "scenes/quiz/question_text.h"
#include "scenes/quiz/quiz.h"
#include "store_names.h"

namespace app {

namespace {
// Carries an answer from the tap to the stored reply, the marks, the counters and the saved files.
// Option questions put their reply in state_.replies and then go through evaluate(true); a
// question shown again goes through evaluate(false), which redraws the marks but counts nothing.
// Self-assessed questions go from revealReference to selfAssess instead. An entry in
// state_.replies for the position is what makes a question final. The reference and the
// explanation can open in either order, since both start at cursor_ and move it down for the next
// one.
engine::Color tintColour(quiz::Tint t) {
    switch (t) {
        case quiz::Tint::Green: return {0.25, 0.75, 0, 0.12};
        case quiz::Tint::Red: return {0.9, 0, 0, 0.12};
        case quiz::Tint::Grey: return {0.5, 0.5, 0.5, 0.27};
        case quiz::Tint::None: break;
    }
    return {0, 0, 0, 0};
}
}  // namespace

// option is the 1-based number in the record's own letter order, not the place on the screen;
// layOutOptions binds it to each row that way. It indexes the record's fields as option - 1.
void Quiz::tapOption(int option) {
    const json::object& rec = record();
    quiz::QuestionKind kind = quiz::kindOf(rec);
    if (answered() || kind == quiz::QuestionKind::SelfAssessed) {
        // A reply is final: the option's text is looked up instead.
        std::string text = quiz::fieldText(rec, optionField(static_cast<size_t>(option - 1)));
        if (!text.empty()) webDictionary(app_, text);
        return;
    }
    if (kind == quiz::QuestionKind::Single) {
        // The reply is stored before evaluate runs, because evaluate looks it up in the map and
        // marks nothing without it.
        state_.replies[state_.position] = {option};
        evaluate(true);
        return;
    }
    // erase returns how many entries it removed, so a second tap on an option unticks it: tapping
    // 2, 4 and 2 again leaves {4}.
    if (!selection_.erase(option)) selection_.insert(option);
    showSelection();
    // The submit button exists only while something is ticked. The Confirm key tests submitBtn_
    // too, so the handle is reset together with the button.
    if (selection_.empty()) {
        if (auto* b = submitBtn_.get()) b->removeSelf();
        submitBtn_.reset();
    } else if (!submitBtn_) {
        auto& b = middleButton("送出", submitBtn_);
        b.onRelease = [this](const engine::TouchEvent&) { submitSelection(); };
    }
    arrangeMiddle();
}

// The set is ordered, so the reply comes out ascending whatever the order of the taps: 3 then 1 is
// stored as {1, 3}. An empty selection is never stored, as any entry would make the question
// final.
void Quiz::submitSelection() {
    if (answered() || selection_.empty()) return;
    state_.replies[state_.position] = quiz::Reply(selection_.begin(), selection_.end());
    // The ticks and the button are cleared before evaluate, since evaluate may move on to the next
    // question, and a later cleanup would then act on that question's state.
    selection_.clear();
    if (auto* b = submitBtn_.get()) b->removeSelf();
    submitBtn_.reset();
    evaluate(true);
}

// Ticks are drawn in the same layer as the final marks, so the marks of the evaluated reply
// replace them without a separate cleanup.
void Quiz::showSelection() {
    quiz::Marking m;
    for (int option : selection_) m.rows.push_back({option, quiz::Tint::Grey, quiz::Icon::None});
    drawMarks(m);
}

void Quiz::drawMarks(const quiz::Marking& m) {
    auto* marks = marks_.get();
    if (!marks) return;
    marks->clear();
    for (const auto& r : m.rows) {
        if (r.option < 1 || static_cast<size_t>(r.option) > rows_.size()) continue;
        const RowPlace& row = rows_[static_cast<size_t>(r.option - 1)];
        if (r.tint != quiz::Tint::None) {
            auto& tint = marks->add<engine::RectShape>(0, row.top, engine::Stage::kWidth, row.height);
            tint.anchorX = tint.anchorY = 0;
            tint.fill = tintColour(r.tint);
            tint.name = r.tint == quiz::Tint::Green ? "rightTint" : (r.tint == quiz::Tint::Red ? "wrongTint" : "tickedTint");
        }
        if (r.icon != quiz::Icon::None) {
            bool right = r.icon == quiz::Icon::Right;
            auto& icon = marks->add<engine::Image>(right ? "images/right.png" : "images/wrong.png", 16, row.textY, 18, 18);
            icon.name = right ? "rightIcon" : "wrongIcon";
        }
    }
    describeOptions(m);
}

// Either a text or an image file named after the question id is enough. The text is tried first,
// which spares the resource lookup.
bool Quiz::hasExplanation(const json::object& rec) const {
    if (!quiz::fieldText(rec, field::kExplanation).empty()) return true;
    return quiz::findQuestionImage(quiz::ImageKind::Explanation, questionId(rec),
                                   [this](const std::string& f) { return app_.platform.resourceExists(f); })
        .has_value();
}

// This may run twice for one question, from evaluate and from revealReference; middleButton
// replaces the button in the slot, so there is still one. Once the explanation is open the button
// stays away.
void Quiz::showExplanationButton() {
    if (explanationShown_) return;
    auto& b = middleButton("詳解", explanationBtn_);
    b.onRelease = [this](const engine::TouchEvent&) { showExplanation(); };
    arrangeMiddle();
}

void Quiz::evaluate(bool fresh) {
    const json::object& rec = record();
    quiz::QuestionKind kind = quiz::kindOf(rec);
    auto it = state_.replies.find(state_.position);
    if (it != state_.replies.end()) {
        if (hasExplanation(rec)) showExplanationButton();
        if (kind != quiz::QuestionKind::SelfAssessed && !rows_.empty()) {
            quiz::Marking m = quiz::markReply(kind, answerKey(rec), it->second);
            drawMarks(m);
            if (fresh) answer(quiz::effectsOfAnswer(kind, m.right, app_.keys.readNumberOr0(keys::kAutoSaveWrong) == 1), rec);
        }
        if (!fresh && !quiz::fieldText(rec, field::kReference).empty()) revealReference();
    }
    if (fresh && state_.lastAnswer) {
        // The answer's own writes end with its changes; the files that only follow from them
        // wait for the next frame (a stop before it leaves the answer for start-up to complete).
        settleSoon();
    } else {
        writeProgress();
    }
    if (fresh && app_.keys.readNumberOr0(keys::kAutoNextQuestion) == 1) {
        if (state_.position < count()) {
            moveTo(state_.position + 1, 1);
        } else {
            alert2(app_, "已經是最後一題了");
        }
    }
}

quiz::AnswerRecord Quiz::answerRecord(const quiz::AnswerEffects& e, const std::string& id) {
    quiz::AnswerRecord r;
    r.quiz = state_.quizId;
    r.position = state_.position;
    r.id = id;
    // A damaged count starts again from 0, as the achievements screen reads it.
    auto counter = [this](const char* key, int by) -> std::optional<quiz::Change> {
        if (by == 0) return std::nullopt;
        double before = storedCount(app_.keys.readNumber(key)).value_or(0);
        return quiz::Change{before, before + by};
    };
    r.answered = counter(keys::kSumAllNum, e.answeredCount);
    r.right = counter(keys::kSumRightNum, e.rightCount);
    // A record without an id has nowhere to keep stars or a heart.
    if (!id.empty()) {
        int before = starsOf(app_.progress.stars(), id);
        r.stars = quiz::Change{static_cast<double>(before), static_cast<double>(quiz::starsAfter(before, e.starChange))};
        r.addStar = r.stars->after - r.stars->before;
        if (e.storeHeart) r.heart = quiz::Change{hasHeart(app_.progress.hearts(), id) ? 1.0 : 0.0, 1.0};
    }
    return r;
}

void Quiz::answer(const quiz::AnswerEffects& e, const json::object& rec) {
    Globals& g = app_.g;
    const std::string id = questionId(rec);
    // The reply map, with what the answer changes, goes first: it is the answer's commit.
    state_.lastAnswer = answerRecord(e, id);
    const quiz::AnswerRecord& r = *state_.lastAnswer;
    writeReplies();
    if (r.answered) {
        app_.keys.write(keys::kSumAllNum, r.answered->after);
        g.sumAllNum = formatNumber(r.answered->after);
    }
    if (r.right) {
        app_.keys.write(keys::kSumRightNum, r.right->after);
        g.sumRightNum = formatNumber(r.right->after);
    }
    state_.rightNum += e.rightNum;
    state_.wrongNum += e.wrongNum;
    const double stripY = g.topBgY0 + g.topBgY + 12.5 * app_.aspect();
    state_.addStar += add(app_, id, r.stars ? e.starChange : 0, *strip_, stripY);
    if (e.addToWrongList) state_.wrong.push_back(rec);
    if (r.heart) {
        // A heart already there needs no write of the table.
        if (r.heart->before != r.heart->after) storeHeart(app_, id);
        addBtn(app_, id, *strip_, 296, stripY);
    }
    g.rightNum = state_.rightNum;
    g.wrongNum = state_.wrongNum;
    g.addStar = state_.addStar;
    g.wrongQuizArray = state_.wrong;
    // The summary written next names this answer: its changes are all stored.
    state_.appliedAnswer = state_.position;
}

void Quiz::settleSoon() {
    settlePending_ = true;
    timers().timer(0, [this] { settleAnswer(); });
}

void Quiz::settleAnswer() {
    settlePending_ = false;
    // The summary names the answer as complete; then the reply map goes back to replies
    // alone, and the wrong list (which a continue can also work out from the replies) follows.
    writeSummary();
    if (state_.lastAnswer && state_.appliedAnswer == state_.lastAnswer->position) {
        state_.lastAnswer.reset();
        writeReplies();
    }
    writeWrongList();
}

void Quiz::writeReplies() {
    json::value replies = quiz::repliesJson(state_);
    std::string text = json::serialize(replies);
    if (text == writtenReplies_) return;
    if (app_.tables.save(tables::kRepliedOptions, replies)) writtenReplies_ = std::move(text);
}

void Quiz::writeProgress() {
    // Each file is written only when what it holds changed: moving to another question
    // changes only the position, and the automatic move after an answer changes nothing else.
    // A write that fails is tried again next time.
    // The reply map first: continuing trusts it over the counts written after it.
    writeReplies();
    writeSummary();
    writeWrongList();
}

void Quiz::writeSummary() {
    const Globals& g = app_.g;
    json::value summary = quiz::quizJson(state_, g.select0.value_or(""), g.select1);
    std::string text = json::serialize(summary);
    if (text == writtenQuiz_) return;
    if (app_.tables.save(tables::kContinueQuiz, summary)) writtenQuiz_ = std::move(text);
}

void Quiz::writeWrongList() {
    // The wrong list only grows, and it is the largest of the three (whole records): it is
    // written when it changed, and once on entry over whatever an older quiz left.
    if (static_cast<long long>(state_.wrong.size()) != writtenWrong_) {
        if (app_.tables.save(tables::kWrongQuizArray, json::value(state_.wrong))) {
            writtenWrong_ = static_cast<long long>(state_.wrong.size());
        }
    }
}

void Quiz::revealReference() {
    if (referenceShown_ || !content_) return;
    referenceShown_ = true;
    if (auto* b = referenceBtn_.get()) b->removeSelf();
    referenceBtn_.reset();
    const json::object& rec = record();
    if (hasExplanation(rec)) showExplanationButton();
    arrangeMiddle();
    const double a = app_.aspect();
    double y = cursor_ <= buttonsRowY_ + 15 ? buttonsRowY_ + 23 * a : cursor_ + 14 * a;
    double last = showBtnWords2(app_, quiz::fieldText(rec, field::kReference), 8, y, 310, *content_.get(), scroll_, 0.8 * labelSize_);
    cursor_ = last + 20 * a;
    if (quiz::kindOf(rec) == quiz::QuestionKind::SelfAssessed) {
        const Globals& g = app_.g;
        double by = last + 40 * a;
        engine::Color fill = themeFill(g);
        engine::Color white{1, 1, 1, 1};
        auto make = [&](const std::string& label, double x) -> engine::Button& {
            auto& b = content_->add<engine::Button>(engine::Button::Options{
                .x = x, .y = by, .width = 96, .height = 30, .label = label, .labelStyle = {engine::Font::SystemBold, 15},
                .shape = engine::Button::Shape::RoundedRect, .cornerRadius = 9,
                .normal = {fill, {0, 0, 0, 0}, white, ""}, .pressed = {fill.scaled(0.8), {0, 0, 0, 0}, white, ""}});
            return b;
        };
        rememberBtn_ = &make("記得", 95);
        forgetBtn_ = &make("不記得", 225);
        rememberBtn_->name = "remembered";
        forgetBtn_->name = "forgotten";
        rememberBtn_->onRelease = [this](const engine::TouchEvent&) { selfAssess(true); };
        forgetBtn_->onRelease = [this](const engine::TouchEvent&) { selfAssess(false); };
        cursor_ = by + 25 * a;
        auto it = state_.replies.find(state_.position);
        if (it != state_.replies.end() && !it->second.empty()) {
            // Already assessed: shown as it was chosen, and final.
            rememberBtn_->enabled = forgetBtn_->enabled = false;
            rememberBtn_->alpha = forgetBtn_->alpha = 0.15;
            engine::Button* chosen = it->second.front() == quiz::kRemembered ? rememberBtn_ : forgetBtn_;
            chosen->alpha = 1;
            auto& frame = content_->add<engine::RoundedRect>(chosen->x, chosen->y, 104, 38, 12);
            frame.fill = {0, 0, 0, 0};
            frame.stroke = g.theme(0.6);
            frame.strokeWidth = 2;
            frame.name = "chosenFrame";
        }
    }
    growContent();
}

void Quiz::selfAssess(bool remembered) {
    if (answered()) return;
    state_.replies[state_.position] = {remembered ? quiz::kRemembered : quiz::kForgotten};
    // The reply and what it changes are written before the changes, as for any answer.
    answer(quiz::effectsOfSelfAssessment(remembered), record());
    settleSoon();
    rememberBtn_->enabled = forgetBtn_->enabled = false;
    rememberBtn_->alpha = forgetBtn_->alpha = 0.15;
    engine::Button* chosen = remembered ? rememberBtn_ : forgetBtn_;
    chosen->alpha = 1;
    auto& frame = content_->add<engine::RoundedRect>(chosen->x, chosen->y, 104, 38, 12);
    frame.fill = {0, 0, 0, 0};
    frame.stroke = app_.g.theme(0.6);
    frame.strokeWidth = 2;
    frame.name = "chosenFrame";
}

void Quiz::showExplanation() {
    const json::object& rec = record();
    std::string link = quiz::fieldText(rec, field::kExplanation);
    if (link.find("http") != std::string::npos) return;
    if (explanationShown_ || !content_) return;
    explanationShown_ = true;
    if (auto* b = explanationBtn_.get()) b->removeSelf();
    explanationBtn_.reset();
    arrangeMiddle();
    const double a = app_.aspect();
    auto exists = [this](const std::string& f) { return app_.platform.resourceExists(f); };
    double cursor = cursor_ + 8 * a;
    bool image = false;
    if (auto file = quiz::findQuestionImage(quiz::ImageKind::Explanation, questionId(rec), exists)) {
        // placeImage moves cursor below the image. If the size cannot be read it returns false,
        // and the text below is used instead.
        image = placeImage(*content_.get(), *file, cursor);
    }
    if (!image && !link.empty()) {
        const Globals& g = app_.g;
        auto& text = content_->add<engine::Text>(link, 160, cursor, engine::TextStyle{engine::Font::System, 0.8 * labelSize_}, 300);
        text.anchorY = 0;
        // The grey keeps its distance from the background: about 0.12 on a background of 1 and
        // 0.88 on a background of 0.
        double grey = std::abs(0.88 - g.mainBgColor);
        text.color = {grey, grey, grey, 1};
        text.name = "explanationText";
        cursor += text.contentHeight() + 12 * a;
    }
    if (app_.platform.resourceExists("dataImage/logo.png")) placeImage(*content_.get(), "dataImage/logo.png", cursor);
    // Handing the end back through cursor_ lets a reference revealed later start below the
    // explanation.
    cursor_ = cursor;
    growContent();
}

}  // namespace app
