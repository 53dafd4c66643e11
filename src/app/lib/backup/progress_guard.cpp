#include "progress_guard.h"

#include "lib/alert/alert.h"
#include "snapshots.h"

namespace app {

namespace {
// After the first scene (400 ms), so the toast is not hidden behind the screen's first frame.
constexpr double kRestoredToastMs = 500;
}  // namespace

void protectProgress(App& app) {
    double now = app.platform.nowMs();
    // Recovery first: the snapshot then keeps the restored tables, not the broken ones.
    auto restored = recoverBrokenTables(app.platform, now);
    takeDailySnapshot(app.platform, now);
    if (!restored.empty()) {
        app.stage.clock().timer(kRestoredToastMs, [&app] { alert2(app, "已從備份還原"); });
    }
}

}  // namespace app
