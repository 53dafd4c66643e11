#pragma once

#include "app_context.h"

namespace app {

// What a stop of the process can leave half done, completed: run at start-up before anything
// reads the counters or the tables, and again before a quiz is continued.
// - A quiz whose record the results screen already kept: its stored quiz is cleared, so it is
//   neither continued nor recorded twice.
// - An answer whose reply was written but not all its changes: each change still at its
//   value before the answer is set to its value after; one already stored, or changed since,
//   is left. The quiz's summary then names the answer as complete.
// Returns whether anything was completed.
bool completeInterruptedQuiz(App& app);

// The results screen's clearing of the stored quiz: the reply map first (it is what an
// answer's completion reads), then the summary, the wrong list and the option orders.
void clearStoredQuiz(App& app);

}  // namespace app
