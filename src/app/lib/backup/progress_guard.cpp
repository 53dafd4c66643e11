#include "progress_guard.h"

#include "lib/alert/alert.h"
#include "recovery.h"
#include "recovery_messages.h"
#include "snapshots.h"

namespace app {

namespace {
// After the first scene (400 ms), so the toast is not hidden behind the screen's first frame.
constexpr double kRestoredToastMs = 500;
}  // namespace

void protectProgress(App& app) {
    double now = app.platform.nowMs();
    // Recovery first: the snapshot then keeps the restored tables, not the broken ones.
    // The progress store's tables are checked as the store reads them, once per run.
    auto recoveries = recoverBrokenTables(app.platform, now, [&app](const std::string& n) { return app.progress.keeps(n); });
    app.progress.onBroken = [&app](const std::string& name) {
        auto r = recoverBrokenTable(app.platform, name, app.platform.nowMs());
        if (!r) return false;
        std::vector<Recovery> one{*r};
        if (auto toast = restoredToast(one)) app.stage.clock().timer(kRestoredToastMs, [&app, text = *toast] { alert2(app, text); });
        if (auto lost = lostTablesMessage(one)) app.platform.showAlert(kLostTablesTitle, *lost, {"確定"}, {});
        return r->snapshot.has_value();
    };
    auto daily = takeDailySnapshot(app.platform, now);
    auto restored = restoredNotice(recoveries);
    if (restored.toast) {
        app.stage.clock().timer(kRestoredToastMs, [&app, text = *restored.toast] { alert2(app, text); });
    }
    if (restored.alert) app.platform.showAlert(kRestoredTitle, *restored.alert, {"確定"}, {});
    // Told once, at the launch that met it, as a failed save is.
    if (auto lost = lostTablesMessage(recoveries)) app.platform.showAlert(kLostTablesTitle, *lost, {"確定"}, {});
    if (daily == DailySnapshot::Failed) app.platform.showAlert(kSnapshotFailedTitle, kSnapshotFailedMessage, {"確定"}, {});
}

}  // namespace app
