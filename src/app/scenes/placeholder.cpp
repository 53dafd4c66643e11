#include "scenes/placeholder.h"

#include "lib/btn/btn.h"
#include "main/top_bar.h"

namespace app {

void PlaceholderScene::create(engine::Group& view) {
    app_.g.previousPage = previous_;
    addTopBar(app_, title_, 160, view);
    if (previous_) {
        backBtn(app_, [this] { app_.gotoScene(*app_.g.previousPage); }, view);
    }
}

}  // namespace app
