#pragma once

#include <optional>
#include <set>
#include <string>

#include "lib/notebook/notebook.h"
#include "scenes/app_scene.h"
#include "scenes/quiz/continue_state.h"
#include "widgets/button.h"
#include "widgets/scroll_view.h"

namespace app {

// The quiz: one question of the set at a time, marked as it is answered, kept in the
// continue files so that it can be continued later; its results go to the results screen.
class Quiz : public AppScene {
public:
    using AppScene::AppScene;
    void create(engine::Group& view) override;
    void hide() override;
    // quiz_keys.cpp: the desktop keys, mapped to what the taps do.
    bool key(const engine::KeyEvent& ev) override;

private:
    // quiz.cpp: entry, frame, navigation.
    void enter();
    void buildFrame(engine::Group& view);
    void buildNavigation(engine::Group& view);
    void refreshNavigation();
    void moveTo(int position, std::optional<int> step);
    void next();
    void previous();
    void askEnd();
    void askLeave();
    void onContentTouch(const engine::TouchEvent& ev);
    void writeSetFiles();
    std::string newQuizId();

    // quiz_content.cpp: the question's content.
    void showQuestion(std::optional<int> step);
    double layOutOptions(engine::Group& c, const json::object& rec, double top);
    void buildButtonsRow(const json::object& rec);
    bool placeImage(engine::Group& c, const std::string& path, double& cursor);
    void openImageViewer(const std::string& path);

    // quiz_strip.cpp: the info strip.
    void fillStrip(const json::object& rec);

    // quiz_tools.cpp: the question report, the web search, the font buttons, the notebook.
    void addToolButtons(const json::object& rec);
    void addFontButtons(double y);
    // onHiddenMark: told whether the hidden-question mark shows, whenever it is redrawn.
    void addNotebookButton(const std::string& id, double y, std::function<void(bool)> onHiddenMark);
    void changeLabelSize(bool larger);

    // quiz_answer.cpp: answering, marks, effects and the reveals.
    void tapOption(int option);
    void submitSelection();
    void evaluate(bool fresh);
    quiz::AnswerRecord answerRecord(const quiz::AnswerEffects& e, const std::string& id);
    void answer(const quiz::AnswerEffects& e, const json::object& rec);
    void writeReplies();
    void writeSummary();
    void writeWrongList();
    void settleSoon();
    void settleAnswer();
    void drawMarks(const quiz::Marking& m);
    // quiz_accessible.cpp: the option rows as a screen reader reads them, with the marks.
    void describeOptions(const quiz::Marking& m);
    void showSelection();
    void showSubmit(bool shown);
    void showExplanationButton();
    void revealReference();
    void selfAssess(bool remembered);
    void showExplanation();
    void writeProgress();
    bool hasExplanation(const json::object& rec) const;

    const json::object& record() const { return state_.set[static_cast<size_t>(state_.position - 1)].as_object(); }
    int count() const { return static_cast<int>(state_.set.size()); }
    bool answered() const { return state_.replies.count(state_.position) > 0; }
    // The buttons in the middle of the buttons row ("送出", "顯示答案", "詳解"), side by side.
    engine::Button& middleButton(const std::string& label, engine::Handle<engine::Button>& slot);
    void arrangeMiddle();
    void growContent();

    engine::Group* view_ = nullptr;
    engine::ScrollView* scroll_ = nullptr;
    engine::Group* strip_ = nullptr;
    engine::Text* counter_ = nullptr;
    engine::Button* prevBtn_ = nullptr;
    engine::Button* nextBtn_ = nullptr;
    engine::Button* endBtn_ = nullptr;

    NoteMarks noteMarks_;
    quiz::QuizState state_;
    double labelSize_ = 16.5;
    bool windowsBuild_ = false;

    // The shown question's content and where its parts stand.
    engine::Handle<engine::Group> content_;
    struct RowPlace {
        double top = 0, height = 0, textY = 0;
    };
    std::vector<RowPlace> rows_;  // by option number - 1
    engine::Handle<engine::Group> marks_;
    engine::Handle<engine::Button> submitBtn_;
    engine::Handle<engine::Button> explanationBtn_;
    engine::Handle<engine::Button> referenceBtn_;
    engine::Handle<engine::Text> questionIdText_;  // the Windows build's
    engine::Button* rememberBtn_ = nullptr;
    engine::Button* forgetBtn_ = nullptr;
    double buttonsRowY_ = 0;
    double cursor_ = 0;  // below the buttons row: where the reveals go
    bool referenceShown_ = false;
    bool explanationShown_ = false;
    std::set<int> selection_;
    long long writtenWrong_ = -1;  // entries of the wrong list last written; -1 none yet
    std::string writtenReplies_;   // the reply map and the position file as last written
    std::string writtenQuiz_;
    bool settlePending_ = false;  // an answer's reply map and wrong list wait for the next frame

    // Swipes: one move per touch, within 500 ms of its start.
    bool swipeArmed_ = true;
    std::optional<double> beganTime_;
    engine::Point beganAt_;
};

}  // namespace app
