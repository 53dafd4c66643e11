#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app_context.h"

namespace app {

// A modal confirmation with "NO" and "YES". Without a group it sits above every scene and
// outlives a scene change until one of its buttons is released. While one is open, another
// of the same title and message does not open.
void roundedAlert(App& app, const std::string& title, const std::string& message, engine::Group* group,
                  std::function<void()> onYes);
// A one-line message in the middle of the screen that fades away by itself.
void alert2(App& app, const std::string& message);
// The hint a list row shows while held; no text removes the current hint.
void alert3(App& app, const std::optional<std::string>& text, engine::Group* group = nullptr, double x = 160);

// Answers the newest open rounded alert as its "YES" or "NO" would; false when none is open.
bool answerNewestAlert(App& app, bool yes);

// Lowers a message's font size by 0.5 while it is taller than 40 units, at most 20 times.
void fitMessage(engine::Text& message);

}  // namespace app
