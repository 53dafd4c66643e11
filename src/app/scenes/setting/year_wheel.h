#pragma once

#include <functional>

#include "app_context.h"

namespace app {

// The number wheel of the year filter, over the whole screen: a wheel of 3 to 10 that opens
// at 3, whose top edge stands 160 units above the bottom band, on a transparent layer. The
// first touch on the layer closes both and hands the value the wheel shows to onClose; that
// touch reaches nothing else.
engine::Handle<engine::Group> openYearWheel(App& app, engine::Group& view, std::function<void(int years)> onClose);

}  // namespace app
