#pragma once

#include <functional>

#include "app_context.h"
#include "widgets/button.h"

namespace app {

// The back arrow at the left end of the top bar; its release runs the action.
engine::Button& backBtn(App& app, std::function<void()> onRelease, engine::Group& group);

// What the device back key does, in this order: offer to quit where there is no page to go
// back to; close the quiz's overlay; close the notebook editor; ask before leaving a quiz;
// otherwise go back to the previous page.
enum class BackAction { OfferQuit, CloseOverlay, CloseNotebook, AskEndQuiz, GoBack };
BackAction backActionFor(const Globals& g, const std::string& currentScene);

// Handles the release of the back key (its press is left to the platform); other keys go
// to lib/keys.
void installBackKeyHandler(App& app);

}  // namespace app
