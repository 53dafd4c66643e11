// The info strip under the top bar: stars, the multiple-answer badge, the jump buttons and
// the heart of the shown question.
#include "lib/inputData/question_record.h"
#include "lib/savePastExam/save_past_exam.h"
#include "lib/saveProgress/save_progress.h"
#include "scenes/quiz/quiz.h"

namespace app {

namespace {
engine::DisplayObject* findBadge(engine::Group& strip) {
    for (const auto& c : strip.children()) {
        if (c->name == "multipleBadge") return c.get();
    }
    return nullptr;
}
}  // namespace

void Quiz::fillStrip(const json::object& rec) {
    const Globals& g = app_.g;
    const double y = g.topBgY0 + g.topBgY + 12.5 * app_.aspect();
    const std::string id = questionId(rec);
    engine::Group& s = *strip_;
    add(app_, id, 0, s, y);
    if (hasSeveralAnswers(rec)) {
        auto& badge = s.add<engine::Text>("(多選題)", 76, y, engine::TextStyle{engine::Font::SystemBold, 12});
        badge.anchorX = 0;
        badge.color = g.isLightMode() ? engine::Color{0.85, 0.25, 0.2, 1} : engine::Color{1, 0.55, 0.5, 1};
        badge.name = "multipleBadge";
    }
    // Jump to the first and to the last question.
    const std::string icon = g.isLightMode() ? "images/last1.png" : "images/last.png";
    auto jump = [&](double x, bool first) {
        auto& b = s.add<engine::Button>(engine::Button::Options{
            .x = x, .y = y, .width = 26, .height = 22, .shape = engine::Button::Shape::RoundedRect, .cornerRadius = 5,
            .normal = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, ""},
            .pressed = {g.theme(0.3), {0, 0, 0, 0}, {0, 0, 0, 0}, ""}});
        b.name = first ? "jumpFirst" : "jumpLast";
        auto& img = b.add<engine::Image>(icon, 0, 0, 18, 18);
        img.mirrored = first;
        b.onRelease = [this, first](const engine::TouchEvent&) {
            if (first && state_.position != 1) moveTo(1, 1);
            if (!first && state_.position != count()) moveTo(count(), count());
        };
    };
    jump(146, true);
    jump(172, false);
    addFontButtons(y);
    addNotebookButton(id, y);
    // The hidden-question mark sits just right of the stars, before the badge.
    if (auto* badge = s.children().empty() ? nullptr : findBadge(s); badge && app_.g.forbiddenImage) badge->x += 14;
    addBtn(app_, id, s, 296, y);
}

}  // namespace app
