/*
 * Fills a simple screen with a title bar, an optional line of text and, if a previous page is
 * given, a back button.
 */
#include "scenes/placeholder.h"

#include "lib/btn/btn.h"
#include "main/top_bar.h"

namespace app {

void PlaceholderScene::create(engine::Group& view) {
    app_.g.previousPage = previous_;
    addTopBar(app_, title_, 160, view);
    if (!body_.empty()) {
        auto& body = view.add<engine::Text>(body_, 160, 240, engine::TextStyle{engine::Font::System, 16});
        body.color = app_.g.isLightMode() ? engine::Color::grey(0.2) : engine::Color::grey(0.9);
        body.name = "placeholderBody";
    }
    if (previous_) {
        // The target is read from the globals at the tap, not from previous_.
        backBtn(app_, [this] { app_.gotoScene(*app_.g.previousPage); }, view);
    }
}

}  // namespace app
