#include "progress_guard.h"

#include "lib/alert/alert.h"
#include "recovery.h"
#include "recovery_messages.h"
#include "snapshots.h"

namespace app {

namespace {
// After the first scene (400 ms), so the toast is not hidden behind the screen's first frame.
constexpr double kRestoredToastMs = 500;

void tellRecoveries(App& app, const std::vector<Recovery>& recoveries) {
    auto restored = restoredNotice(recoveries);
    if (restored.toast) {
        app.stage.clock().timer(kRestoredToastMs, [&app, text = *restored.toast] { alert2(app, text); });
    }
    if (restored.alert) app.platform.showAlert(kRestoredTitle, *restored.alert, {"確定"}, {});
    // Told once, at the launch that met it, as a failed save is.
    if (auto lost = lostTablesMessage(recoveries)) app.platform.showAlert(kLostTablesTitle, *lost, {"確定"}, {});
}

// A kept table that does not decode, as the store met it: true when it came back.
bool recoverKept(App& app, const std::string& name, std::vector<Recovery>& found) {
    auto r = recoverBrokenTable(app.platform, name, app.platform.nowMs());
    if (!r) return false;
    found.push_back(*r);
    return r->snapshot.has_value();
}
}  // namespace

void protectProgress(App& app) {
    double now = app.platform.nowMs();
    // Recovery first: the snapshot then keeps the restored tables, not the broken ones.
    // The progress store's tables are checked as the store reads them, once per run.
    auto recoveries = recoverBrokenTables(app.platform, now, [&app](const std::string& n) { return app.progress.keeps(n); });
    app.progress.onBroken = [&app](const std::string& name) {
        std::vector<Recovery> found;
        bool restored = recoverKept(app, name, found);
        tellRecoveries(app, found);
        return restored;
    };
    KnownProgress known;
    if (dailySnapshotDue(app.platform, now)) {
        // The day's snapshot keeps the store's tables as the store reads them (after their
        // recovery): read and parsed once in the run, here rather than before the first screen.
        auto one = std::move(app.progress.onBroken);
        app.progress.onBroken = [&app, &recoveries](const std::string& name) { return recoverKept(app, name, recoveries); };
        app.progress.keepTexts = true;
        app.progress.preload();
        app.progress.keepTexts = false;
        app.progress.onBroken = std::move(one);
        for (auto t : {ProgressStore::Table::Stars, ProgressStore::Table::Hearts, ProgressStore::Table::Notes}) {
            known[ProgressStore::fileOf(t)] = app.progress.takeText(t);
        }
    }
    auto daily = takeDailySnapshot(app.platform, now, std::move(known));
    tellRecoveries(app, recoveries);
    if (daily == DailySnapshot::Failed) app.platform.showAlert(kSnapshotFailedTitle, kSnapshotFailedMessage, {"確定"}, {});
}

void checkKeptTables(App& app) {
    // Read together, the tables are told together, as start-up tells the others.
    std::vector<Recovery> found;
    auto one = std::move(app.progress.onBroken);
    app.progress.onBroken = [&app, &found](const std::string& name) { return recoverKept(app, name, found); };
    app.progress.preload();
    app.progress.onBroken = std::move(one);
    tellRecoveries(app, found);
}

}  // namespace app
