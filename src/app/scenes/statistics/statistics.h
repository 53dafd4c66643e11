#pragma once

#include <vector>

#include "scenes/app_scene.h"
#include "scenes/gameover/quiz_record.h"
#include "widgets/button.h"
#include "widgets/table_view.h"

namespace app {

// The quiz records of the chosen category, newest first, and the way to clear them.
class Statistics : public AppScene {
public:
    using AppScene::AppScene;
    void create(engine::Group& view) override;

private:
    void renderRow(const engine::RowRenderEvent& e);
    void clearRecords();
    // With no record: the empty note shows and "清除紀錄" is faded and takes no touch.
    void showWhetherEmpty();

    engine::Group* view_ = nullptr;
    engine::Button* clear_ = nullptr;
    engine::Text* empty_ = nullptr;
    engine::TableView* table_ = nullptr;
    std::vector<QuizRecord> records_;
};

}  // namespace app
