#pragma once

#include <memory>
#include <string>
#include <vector>

#include "scenes/app_scene.h"
#include "scenes/level1/paper_list.h"
#include "scenes/level1/quiz_set.h"
#include "widgets/table_view.h"

namespace app {

// The paper list: the random set and each listed paper of the chosen category, with their
// hearts, notes and stars; a row starts its set, its figures open the review panels.
class Level1 : public AppScene {
public:
    using AppScene::AppScene;
    void create(engine::Group& view) override;
    bool key(const engine::KeyEvent& ev) override;
    bool back() override;

private:
    // Rows count from 0, the random set; row k is the k-th listed paper.
    const RowFigures& figuresOf(int row) const;
    std::span<const RecordRef> rowRecords(int row) const;
    std::string rowTitle(int row) const;

    void addTopControls(engine::Group& view);
    void addContinueBar(engine::Group& view, double y, double h);
    void renderRow(const engine::RowRenderEvent& e);
    void addFigureArea(engine::Group& cell, int row, double x, double width, double height, int kind);

    void rememberRow(int row);
    // Starts the row's set in the mode; an empty set shows a toast and stays on the list.
    void startSet(int row, SetMode mode, int starLevel = 0);

    // The busy flag: while set, rows ignore taps. Released 100 ms after a panel closes so
    // that the touch which closed it never also opens a row.
    void releaseBusySoon();

    // review_panels.cpp
    enum class MarkKind { Hearts, Notes };
    void openMarksPanel(int row, MarkKind kind);
    void openStarPanel(int row);
    engine::Group& openPanel(double boxHeight, const std::string& title, double& boxTop);
    void closePanel();
    void confirmReset(int row, ProgressStore::Table table);

    engine::Group* view_ = nullptr;
    engine::TableView* table_ = nullptr;
    engine::Handle<engine::Group> panel_;
    PaperList list_;
    QuestionMarks marks_;
    std::string selectionKey_;
    int remembered_ = 0;
    bool busy_ = false;
};

}  // namespace app
