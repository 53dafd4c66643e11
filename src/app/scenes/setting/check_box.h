#pragma once

#include "display_object.h"

namespace app {

// The settings screen's check box: an outlined square in the theme colour, filled (with a
// white tick) while on. It only draws; the row it sits on takes the touches.
class CheckBox {
public:
    CheckBox(engine::Group& parent, double x, double y, engine::Color theme, bool on);
    void set(bool on);
    bool on() const { return on_; }

private:
    engine::RoundedRect* box_;
    engine::Line* tick_;
    engine::Color theme_;
    bool on_;
};

}  // namespace app
