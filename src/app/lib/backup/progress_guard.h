#pragma once

#include "app_context.h"

namespace app {

// Start-up's care of the progress files, run before anything reads them: a table that does
// not decode comes back from the newest snapshot (the user is told once the first screen is
// up), then the day's snapshot is taken.
void protectProgress(App& app);
// The progress store's tables read and checked (start-up runs it before the first screen);
// what came back from a snapshot, or could not, is told once for all of them.
void checkKeptTables(App& app);

}  // namespace app
