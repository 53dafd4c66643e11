#include "app_context.h"

namespace app {

App::~App() {
    stage.onKey = nullptr;
    stage.scenes().clear();
    stage.overlayLayer().clear();
    // Deleted now, while what their callbacks refer to still exists.
    stage.settle();
}

}  // namespace app
