#include "scenes/setting/check_box.h"

#include "lib/colours/contrast.h"
#include "lib/colours/dark_frame.h"

namespace app {

namespace {
constexpr double kSide = 20;
}

CheckBox::CheckBox(engine::Group& parent, double x, double y, engine::Color theme, bool on) : theme_(theme) {
    box_ = &parent.add<engine::RoundedRect>(x, y, kSide, kSide, 4);
    box_->stroke = theme;
    box_->strokeWidth = 2;
    box_->name = "checkBox";
    tick_ = &parent.add<engine::Line>(std::vector<engine::Point>{{-5, 0.5}, {-1.5, 4}, {5.5, -4}});
    tick_->x = x;
    tick_->y = y;
    // White where it reads on the fill (3:1, a mark), the page's ink on the lighter fills.
    tick_->color = contrastWithWhite(theme) >= kGraphicContrast ? engine::Color{1, 1, 1, 1} : kDarkPage;
    tick_->width = 2.4;
    set(on);
}

void CheckBox::set(bool on) {
    on_ = on;
    // Off keeps the theme colour at alpha 0, leaving just the outline.
    box_->fill = on ? theme_ : theme_.withAlpha(0);
    // The name carries the state as well.
    box_->name = on ? "checkBox:on" : "checkBox:off";
    tick_->visible = on;
}

}  // namespace app
