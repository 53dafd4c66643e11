// The shown question's content: passage, question, images, option rows and the buttons row.
#include <cmath>

#include "accessibility.h"
#include "lib/inputData/question_record.h"
#include "lib/libWebView/web_dictionary.h"
#include "lib/showBtnWords/show_btn_words.h"
#include "main/top_bar.h"
#include "scenes/quiz/question_images.h"
#include "scenes/quiz/question_text.h"
#include "scenes/quiz/quiz.h"
#include "widgets/button.h"

namespace app {

namespace {

// Builds the scrolling content of the current question, from nothing each time showQuestion runs.
// A running cursor works down the page through passage, question, images, option rows and buttons
// row. layOutOptions records in rows_ where each option landed, and the marks are drawn from that.
// buttonsRowY_ and cursor_ outlive the build: the reference answer and the explanation are
// appended at cursor_, and growContent then lengthens the scroll area. evaluate runs after the
// rows and buttons exist, because it restores a stored reply onto them.
engine::Color separatorColour(const Globals& g) {
    return g.isLightMode() ? engine::Color::grey(0.91, 0.2) : engine::Color::grey(0.28);
}

}  // namespace

void Quiz::showQuestion(std::optional<int> step) {
    const int p = state_.position;
    auto passageOf = [this](int pos) { return quiz::passageText(state_.set[static_cast<size_t>(pos - 1)].as_object()); };
    bool toTop = passageOf(p).empty();
    // The question left behind is taken to be at p - step. With step 1 at question 5 of 10,
    // passages 5 and 4 are compared: if they are the same text, toTop stays false and the reader
    // keeps their place in the passage.
    if (step && p != 1 && p + *step >= 1 && p + *step <= count() && p - *step >= 1 && p - *step <= count()) {
        std::string here = passageOf(p), before = passageOf(p - *step);
        if (here != before || (here.empty() && before.empty())) toTop = true;
    }
    if (auto* old = content_.get()) old->removeSelf();
    strip_->clear();
    counter_->setText(std::to_string(p) + "/" + std::to_string(count()));
    counter_->accessibility().name = "第 " + std::to_string(p) + " 題，共 " + std::to_string(count()) + " 題";
    selection_.clear();
    referenceShown_ = explanationShown_ = false;
    // The old content lives on until the frame ends: forget its buttons now.
    submitBtn_.reset();
    explanationBtn_.reset();
    referenceBtn_.reset();
    marks_.reset();
    // Plain pointers into the old content. key() tests them for null before use, so they must be
    // cleared on each rebuild.
    rememberBtn_ = forgetBtn_ = nullptr;

    // The record as the quiz shows it: blanks collapsed, numbered-blank questions spelt out.
    json::object& rec = state_.set[static_cast<size_t>(p - 1)].as_object();
    // Changes the record inside state_.set, so it must come before the passage and question are
    // read below. It runs again each time the question is shown, on text that is already prepared.
    quiz::prepareQuestionText(rec);

    const Globals& g = app_.g;
    const double a = app_.aspect();
    auto& c = scroll_->content().add<engine::Group>();
    c.name = "question";
    content_ = engine::Handle<engine::Group>(&c);
    double cursor = 0;
    std::string passage = quiz::passageText(rec);
    std::string question = quiz::fieldText(rec, field::kQuestion);
    std::string id = questionId(rec);
    if (!passage.empty()) {
        // A passage of one or two blanks prints nothing, yet still counts as a passage: the
        // question gets its "Q: " prefix and the smaller type.
        if (passage == " " || passage == "  ") {
            cursor = 10 * a;
        } else {
            double last = showBtnWords2(app_, passage, 8, cursor + 14 * a, 310, c, scroll_, 0.8 * labelSize_);
            cursor = last + 18 * a;
        }
        // This image goes between passage and question, and is looked for only when there is a
        // passage. The figure further down is looked for either way.
        if (auto img = quiz::findQuestionImage(quiz::ImageKind::Question, id,
                                               [this](const std::string& f) { return app_.platform.resourceExists(f); })) {
            placeImage(c, *img, cursor);
        }
        std::string prefixed = "Q: ";
        prefixed += question;
        double last = showBtnWords2(app_, prefixed, 10, cursor + 25 * a, 308, c, scroll_, 0.8 * labelSize_);
        cursor = last + 18 * a;
    } else {
        double last = showBtnWords2(app_, question, 10, cursor + 15 * a, 308, c, scroll_, 0.9 * labelSize_);
        cursor = last + 18 * a;
    }
    if (auto img = quiz::findQuestionImage(quiz::ImageKind::Figure, id,
                                           [this](const std::string& f) { return app_.platform.resourceExists(f); })) {
        placeImage(c, *img, cursor);
    }
    double separator = cursor + 8 * a;
    auto& line = c.add<engine::Line>(std::vector<engine::Point>{{0, separator}, {engine::Stage::kWidth, separator}});
    line.color = separatorColour(g);
    line.name = "separator";
    double blockBottom = layOutOptions(c, rec, separator);

    buttonsRowY_ = blockBottom + 7 * a + 15;
    // revealReference compares cursor_ with this exact value to tell whether anything has been
    // appended below the buttons yet. With a = 1 and the block ending at 300, the row is at 322
    // and cursor_ at 337.
    cursor_ = buttonsRowY_ + 15;
    scroll_->setScrollHeight(buttonsRowY_ + 150);
    buildButtonsRow(rec);
    fillStrip(rec);
    // False means the reply is only being shown again, so no counts or stars change. It must
    // follow buildButtonsRow: for an answered question it reveals the reference and removes the
    // button just made for it.
    evaluate(false);
    // An offset kept from a longer question of the passage is brought inside the new content
    // now, before the frame is drawn: it would show an empty page below the question.
    scroll_->contentChanged();
    // Only when not at the top already: a running scroll makes the first tap only stop it.
    if (toTop && scroll_->contentPosition().y != 0) scroll_->scrollToY(0, 250);
}

// Works in two passes, because a row's top depends on the heights of the rows shown above it.
// order maps a shown slot to a 1-based option number, while rows_ is indexed by option. Returns
// the bottom of the last row, or top itself when there are no options.
double Quiz::layOutOptions(engine::Group& c, const json::object& rec, double top) {
    const Globals& g = app_.g;
    const double a = app_.aspect();
    const auto& order = state_.orders[static_cast<size_t>(state_.position - 1)];
    const size_t k = order.size();
    rows_.assign(k, {});
    std::vector<engine::Group*> groups(k, nullptr);
    double grey = std::abs(0.9 - g.mainBgColor);
    engine::Color ink{grey, grey, grey, 0.8};
    engine::Color mode{std::abs(0.88 - g.mainBgColor), std::abs(0.88 - g.mainBgColor), std::abs(0.88 - g.mainBgColor), 1};
    std::string id = questionId(rec);
    auto exists = [this](const std::string& f) { return app_.platform.resourceExists(f); };

    // Rows are built in letter order, then stacked in the shown order.
    for (size_t i = 0; i < k; ++i) {
        const int option = static_cast<int>(i) + 1;
        auto& row = c.add<engine::Group>();
        row.name = "optionRow";
        groups[i] = &row;
        // The least height of a row; longer text stretches it. With a = 1 the floor is 41, and
        // text 40 high gives 56, with its middle at 28.
        double h = a > 1 ? 46 * std::sqrt(a) : 41 * a;
        std::string text = quiz::fieldText(rec, optionField(i));
        auto& label = row.add<engine::Text>(text, 30, 0, engine::TextStyle{engine::Font::System, 0.92 * labelSize_}, 281);
        label.anchorX = 0;
        label.color = ink;
        label.name = "optionText";
        if (label.contentHeight() + 16 > h) h = label.contentHeight() + 16;
        double textY = h / 2;
        label.y = textY;
        // Looked up by the option's own letter, not the letter shown, so the picture stays with
        // its option when the order is shuffled.
        if (auto file = quiz::findQuestionImage(quiz::ImageKind::Option, id, exists, kOptionLetters[i])) {
            if (auto px = app_.platform.imageSize(*file); px && px->w > 0) {
                engine::Size s = quiz::fittedImageSize(*px, 1.75, 250, 150, a);
                auto& img = row.add<engine::Image>(*file, 33, 0, s.w, s.h);
                img.anchorX = 0;
                img.anchorY = 0;
                img.name = "optionImage";
                // Below text, the picture extends the row. Alone, it either stretches the row or
                // is centred in it: with a = 1 and h = 41 the limit is about 27, so a picture 100
                // high makes the row 118, while one 20 high sits at 10.5 and leaves h alone.
                bool noText = text.empty() || text == " ";
                if (!noText) {
                    img.y = h;
                    h = img.y + s.h + 10 * a;
                } else {
                    img.y = 10 * a;
                    if (s.h > h * 2 / 3) {
                        h = img.y + s.h + 8 * a;
                    } else {
                        img.y = textY - s.h / 2;
                    }
                }
            }
        }
        auto& bottomLine = row.add<engine::Line>(std::vector<engine::Point>{{0, h}, {engine::Stage::kWidth, h}});
        bottomLine.color = separatorColour(g);
        auto& area = row.add<engine::Button>(engine::Button::Options{
            .x = 0, .y = 0, .anchorX = 0, .anchorY = 0, .width = engine::Stage::kWidth, .height = h,
            .shape = engine::Button::Shape::Rect,
            .normal = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, ""},
            .pressed = {engine::Color::grey(0.5, 0.3), {0, 0, 0, 0}, {0, 0, 0, 0}, ""}});
        area.name = "option" + std::string(1, kOptionLetters[i]);
        // Passes the option number, not the slot, so stored replies do not depend on the shown
        // order.
        area.onRelease = [this, option](const engine::TouchEvent&) { tapOption(option); };
        // The touch area lies under the text so that the text stays readable while pressed.
        row.toFront(label);
        // top is a placeholder and textY is still relative to the row; the stacking loop turns
        // both into content coordinates.
        rows_[i] = {0, h, textY};
    }
    double y = top;
    for (size_t slot = 0; slot < k; ++slot) {
        // With order {3, 1, 2}, top 200 and rows 41 high, option 3 becomes (A) at 200, option 1
        // (B) at 241 and option 2 (C) at 282, and 323 is returned.
        const size_t i = static_cast<size_t>(order[slot] - 1);
        groups[i]->y = y;
        rows_[i].top = y;
        rows_[i].textY = y + rows_[i].textY;
        std::string letter{'(', static_cast<char>('A' + slot), ')'};
        auto& slotLetter = groups[i]->add<engine::Text>(letter, 16, rows_[i].textY - y, engine::TextStyle{engine::Font::System, 11.5});
        slotLetter.color = mode;
        slotLetter.name = "slotLetter";
        y += rows_[i].height;
    }
    // Names the rows of an unanswered question, for which evaluate draws no marks. It counts the
    // children called "optionRow" in the order they were added, so that name and the letter order
    // of building must be kept.
    describeOptions({});
    if (k > 0) {
        auto& shadowTop = c.add<engine::Image>("images/lineShadow.png", 160, top, engine::Stage::kWidth, 4 * a);
        shadowTop.anchorY = 0;
        shadowTop.alpha = 0.08;
        auto& shadowBottom = c.add<engine::Image>("images/lineShadow.png", 160, y, engine::Stage::kWidth, 4 * a);
        shadowBottom.anchorY = 0;
        shadowBottom.yScale = -1;
        shadowBottom.alpha = 0.08;
    }
    // Added after the rows so that marks lie over them, and kept apart so that drawMarks can clear
    // it without touching a row.
    auto& marks = c.add<engine::Group>();
    marks.name = "marks";
    marks_ = engine::Handle<engine::Group>(&marks);
    return y;
}

// Moves cursor past the image only on success. An image that cannot be measured leaves it alone
// and returns false, which makes showExplanation fall back to the text.
bool Quiz::placeImage(engine::Group& c, const std::string& path, double& cursor) {
    auto px = app_.platform.imageSize(path);
    if (!px || px->w <= 0 || px->h <= 0) return false;
    const double a = app_.aspect();
    engine::Size s = quiz::fittedImageSize(*px, 1.8, 306, 180, a);
    double top = cursor == 0 ? 8 * a : cursor;
    auto& img = c.add<engine::Image>(path, 160, top, s.w, s.h);
    img.anchorY = 0;
    img.name = "questionImage";
    auto& area = c.add<engine::Button>(engine::Button::Options{
        .x = 160, .y = top, .anchorX = 0.5, .anchorY = 0, .width = s.w, .height = s.h,
        .shape = engine::Button::Shape::Rect,
        .normal = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, ""},
        .pressed = {{0, 0, 0, 0.25}, {0, 0, 0, 0}, {0, 0, 0, 0}, ""}});
    area.name = "imageArea";
    // path is captured by value, since the caller's string may be gone by the time of the tap.
    area.onRelease = [this, path](const engine::TouchEvent&) { openImageViewer(path); };
    cursor = top + s.h + 8 * a;
    return true;
}

void Quiz::openImageViewer(const std::string& path) {
    // The page shows the image file itself, so that it zooms and pans like a page.
    openPageOverlay(app_, path);
}

void Quiz::buildButtonsRow(const json::object& rec) {
    questionIdText_.reset();
    if (windowsBuild_) {
        // The question id, for telling a question apart while checking the banks.
        auto& id = content_->add<engine::Text>(questionId(rec), 160, buttonsRowY_,
                                               engine::TextStyle{engine::Font::System, 0.6 * labelSize_});
        double grey = std::abs(0.6 - app_.g.mainBgColor * 0.2);
        id.color = engine::Color::grey(grey);
        id.name = "questionId";
        // Between "查詢問題" and "問題回報", which end 64 units from either edge.
        fitTextWidth(id, engine::Stage::kWidth - 2 * 64 - 8, 0.5, 8);
        questionIdText_ = engine::Handle<engine::Text>(&id);
    }
    addToolButtons(rec);
    if (!quiz::fieldText(rec, field::kReference).empty()) {
        auto& b = middleButton("顯示答案", referenceBtn_);
        b.onRelease = [this](const engine::TouchEvent&) { revealReference(); };
    }
    arrangeMiddle();
}

// Replaces whatever button slot holds, so asking twice for the explanation button leaves just one.
// Each is created at the same x, so callers must run arrangeMiddle afterwards.
engine::Button& Quiz::middleButton(const std::string& label, engine::Handle<engine::Button>& slot) {
    if (auto* old = slot.get()) old->removeSelf();
    const Globals& g = app_.g;
    engine::Color fill = themeFill(g);
    engine::Color white{1, 1, 1, 1};
    auto& b = content_->add<engine::Button>(engine::Button::Options{
        .x = 160, .y = buttonsRowY_, .width = 84, .height = 24, .label = label,
        .labelStyle = {engine::Font::SystemBold, 13}, .shape = engine::Button::Shape::RoundedRect, .cornerRadius = 12,
        .normal = {fill, {0, 0, 0, 0}, white, ""}, .pressed = {fill.scaled(0.8), {0, 0, 0, 0}, white, ""}});
    b.name = "middleButton";
    slot = engine::Handle<engine::Button>(&b);
    return b;
}

void Quiz::arrangeMiddle() {
    std::vector<engine::Button*> shown;
    for (auto* h : {&submitBtn_, &referenceBtn_, &explanationBtn_}) {
        if (auto* b = h->get(); b && b->visible) shown.push_back(b);
    }
    double step = 92;
    // Centres the group on 160: one button stands at 160, two at 114 and 206, three at 68, 160 and
    // 252. The inner test keeps the unsigned size from wrapping below zero when none is shown.
    double x = 160 - step * static_cast<double>(shown.size() - (shown.empty() ? 0 : 1)) / 2;
    for (auto* b : shown) {
        b->x = x;
        x += step;
    }
    // The id stands between the two tool buttons on the row; while buttons take the middle
    // of the row, just under them.
    if (auto* id = questionIdText_.get()) id->y = shown.empty() ? buttonsRowY_ : buttonsRowY_ + 22;
}

void Quiz::growContent() {
    // Never shorter than showQuestion made it. With the row at 322, a cursor_ of 400 keeps 472,
    // and 500 gives 560.
    scroll_->setScrollHeight(std::max(buttonsRowY_ + 150, cursor_ + 60));
    scroll_->contentChanged();
}

}  // namespace app
