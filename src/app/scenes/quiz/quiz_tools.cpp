// The quiz's tools: the question report, the web search for the question, the font buttons,
// and the notebook button of the info strip.
#include "scenes/quiz/quiz_tools.h"

#include <algorithm>
#include <cmath>

#include "accessibility.h"
#include "build_settings.h"
#include "lib/inputData/question_record.h"
#include "lib/libWebView/web_dictionary.h"
#include "lib/notebook/notebook.h"
#include "scenes/quiz/question_text.h"
#include "scenes/quiz/quiz.h"
#include "store_names.h"

namespace app {

namespace quiz {

namespace {
// Tenths: repeated steps of 0.8 would otherwise drift off the sizes they are meant to reach.
double tenths(double v) { return std::round(v * 10) / 10; }
}  // namespace

// The bound is tested before the step, so the last step may pass it: 8.5 is above 8 and becomes
// 7.7, where further calls leave it.
double smallerLabelSize(double size) { return size > 8 ? tenths(size - 0.8) : size; }
// The same holds upwards: 24.5 is below 25 and becomes 25.3, which then stays.
double largerLabelSize(double size) { return size < 25 ? tenths(size + 0.8) : size; }

std::string reportAddress(const std::string& form, const std::string& id, const std::string& version) {
    // The id comes from a bank or an update: encoded as looked-up words are, so that an id
    // holding "&" or "#" stays inside the form's field.
    return form + urlEncode(id).value_or("") + "(" + version + ")";
}

}  // namespace quiz

void Quiz::addToolButtons(const json::object& rec) {
    const Globals& g = app_.g;
    // The grey moves against the page: mainBgColor 1 gives 0.4, and 0.05 gives about 0.54.
    const engine::Color faint = engine::Color::grey(std::abs(0.55 - g.mainBgColor * 0.15), 0.8);
    auto textButton = [&](const std::string& label, double x, double anchorX) -> engine::Button& {
        auto& b = content_->add<engine::Button>(engine::Button::Options{
            .x = x, .y = buttonsRowY_, .anchorX = anchorX, .width = 60, .height = 24, .label = label,
            .labelStyle = {engine::Font::System, 11}, .shape = engine::Button::Shape::RoundedRect, .cornerRadius = 6,
            .normal = {{0, 0, 0, 0}, {0, 0, 0, 0}, faint, ""}, .pressed = {g.theme(0.15), {0, 0, 0, 0}, faint, ""}});
        return b;
    };
    auto& search = textButton("查詢問題", 4, 0);
    search.name = "searchQuestion";
    // Taken out as a string and copied into the handler, because rec is a reference that need not
    // live until the tap.
    const std::string question = quiz::fieldText(rec, field::kQuestion);
    search.onRelease = [this, question](const engine::TouchEvent&) {
        // A question that cannot be encoded still opens the search, with an empty query.
        std::string url = webSearchAddress(build::kWebSearch, urlEncode(question).value_or(""));
        // The Windows build hands the address to the platform; the others show the page in an
        // overlay above the quiz.
        if (windowsBuild_) {
            app_.platform.openUrl(url);
        } else {
            openPageOverlay(app_, url, {.historyButtons = true, .overBottomBand = true});
        }
    };
    auto& report = textButton("問題回報", engine::Stage::kWidth - 4, 1);
    report.name = "reportQuestion";
    const std::string id = questionId(rec);
    report.onRelease = [this, id](const engine::TouchEvent&) {
        Globals& gl = app_.g;
        // The fallback is stored in the globals, not just used here, so later readers of
        // dataVersion find "1.0" as well. It also makes the dereference below valid.
        if (!gl.dataVersion) gl.dataVersion = "1.0";
        openPageOverlay(app_, quiz::reportAddress(gl.input_quizReport, id, *gl.dataVersion));
    };
}

void Quiz::addFontButtons(double y) {
    engine::Group& s = *strip_;
    auto fontButton = [&](double x, bool larger) {
        auto& b = s.add<engine::Button>(engine::Button::Options{
            // 24 high at least: the smallest target a finger is promised.
            .x = x, .y = y, .width = 26, .height = 24, .shape = engine::Button::Shape::RoundedRect, .cornerRadius = 5,
            .normal = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, ""},
            .pressed = {app_.g.theme(0.3), {0, 0, 0, 0}, {0, 0, 0, 0}, ""}});
        b.name = larger ? "fontLarger" : "fontSmaller";
        engine::label(b, engine::Role::Button, larger ? "字體放大" : "字體縮小");
        b.add<engine::Image>(larger ? "images/fontSize2.png" : "images/fontSize1.png", 0, 0, 20, 20);
        b.onRelease = [this, larger](const engine::TouchEvent&) { changeLabelSize(larger); };
    };
    fontButton(204, true);
    fontButton(230, false);
}

void Quiz::changeLabelSize(bool larger) {
    labelSize_ = larger ? quiz::largerLabelSize(labelSize_) : quiz::smallerLabelSize(labelSize_);
    // Written on each tap, also when the bound left the size as it was.
    app_.keys.write(keys::kQuizLabelSize, labelSize_);
    // Shown again in place: the new size takes effect on the question being read.
    showQuestion(std::nullopt);
}

void Quiz::addNotebookButton(const std::string& id, double y, std::function<void(bool)> onHiddenMark) {
    engine::Group& s = *strip_;
    const Globals& g = app_.g;
    const double a = app_.aspect();
    const double x = 262, w = 20, h = 20;
    // In light mode an untinted copy lies underneath, so that the place always shows a book.
    if (g.isLightMode()) s.add<engine::Image>("lib/notebook/note00.png", x, y, w, h).name = "noteBase";
    auto& icon = s.add<engine::Image>("lib/notebook/note00.png", x, y, w, h);
    icon.tint = g.theme();
    icon.name = "noteIcon";
    noteMarks_ = NoteMarks{engine::Handle<engine::Image>(&icon), {}, engine::Handle<engine::Group>(&s), 80, y};
    noteMarks_.onHiddenMark = std::move(onHiddenMark);
    checkNotebook(app_, id, noteMarks_);
    auto& area = s.add<engine::Button>(engine::Button::Options{
        .x = x, .y = y, .width = 27, .height = std::max(24.0, 22.68 * a), .normal = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, ""},
        .pressed = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, ""}});
    area.name = "notebookButton";
    engine::label(area, engine::Role::Button, "筆記");
    area.onRelease = [this, id](const engine::TouchEvent&) { addNotebook(app_, id, noteMarks_); };
}

}  // namespace app
