#pragma once

#include <memory>
#include <vector>

#include "scenes/app_scene.h"
#include "scenes/setting/check_box.h"
#include "scenes/setting/setting_options.h"
#include "widgets/button.h"

namespace app {

// The settings screen: theme colour, star icon, dark mode, the order and choice of questions,
// the quiz options and the way to the achievements, all on one panel.
class Setting : public AppScene {
public:
    using AppScene::AppScene;
    void create(engine::Group& view) override;
    bool back() override;

private:
    void addTopControls(engine::Group& view);
    void layoutRows();
    double rowY(int row) const;
    engine::Button& addRowButton(engine::Group& view, int row, double left, double width);
    engine::Text& addRowText(engine::Group& view, int row, const std::string& text);
    void addLinkRow(engine::Group& view, int row, const std::string& text, std::function<void()> onTap);
    CheckBox& addCheckBox(engine::Group& view, int row, const CheckOption& option);
    void addCheckRow(engine::Group& view, int row, const CheckOption& option);
    void addYearRangeRow(engine::Group& view, int row);
    void toggle(CheckBox& box, const CheckOption& option);
    void setDarkMode(bool dark);
    void openAppearance(int list);
    // The panel behind the rows: the white card, or its dark-mode tint.
    engine::Color panelColour() const;

    engine::Group* view_ = nullptr;
    std::vector<std::unique_ptr<CheckBox>> boxes_;
    engine::Text* yearText_ = nullptr;
    engine::Handle<engine::Group> wheel_;
    double panelTop_ = 0, rowH_ = 0;
};

}  // namespace app
