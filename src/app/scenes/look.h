#pragma once

#include "globals.h"

namespace app {

// Colours the screens share, in light and dark mode.
struct Look {
    engine::Color page;       // behind everything
    engine::Color surface;    // cards and list rows
    engine::Color ink;        // main text
    engine::Color faintInk;   // secondary text
    engine::Color separator;  // lines between rows
    engine::Color pressed;    // a pressed row or card
};

Look lookFor(const Globals& g);

}  // namespace app
