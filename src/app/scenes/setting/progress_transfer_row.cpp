/*
 * Adds a settings row with one button that saves the user's progress to a file and one that
 * replaces it from a file. Export builds the archive first and opens the save dialog only if that
 * worked. Import goes through three steps: pick a file, confirm, then import and quit. The steps
 * are chained by callbacks that hold the app by reference, so it must outlive them.
 */
#include "scenes/setting/progress_transfer_row.h"

#include "lib/alert/alert.h"
#include "lib/backup/snapshots.h"
#include "lib/backup/transfer.h"
#include "scenes/look.h"
#include "widgets/button.h"

namespace app {

namespace {
constexpr double kPanelWidth = 300;
constexpr double kTextX = 26;

// An empty archive means failure, and the alert then shows the reason left in `result`. If the
// file is not saved, nothing is shown.
void exportNow(App& app) {
    TransferResult result;
    std::optional<std::string> archive = exportProgress(app.platform, result);
    if (!archive) {
        app.platform.showAlert("無法匯出進度", result.message, {"確定"}, {});
        return;
    }
    app.platform.saveFile(progressFileName(app.platform.nowMs()), *archive, [&app](bool saved) {
        if (saved) alert2(app, "已匯出進度");
    });
}

// A refused import leaves the app running with the message on screen; only a successful one
// reaches the quit.
void importChosen(App& app, const std::string& text) {
    TransferResult result = importProgress(app.platform, text, app.platform.nowMs());
    if (!result.ok) {
        app.platform.showAlert("無法匯入進度", result.message, {"確定"}, {});
        return;
    }
    // What this run holds in memory is the old progress, and it would write it back over the
    // imported files: the app closes at once, and opens with the imported progress.
    app.platform.quit();
}

void importNow(App& app) {
    app.platform.openFile([&app](std::optional<std::string> content) {
        if (!content) return;
        // The callback owns the file's text, so nothing depends on `content` once this function
        // returns. Progress stays untouched until the user confirms.
        roundedAlert(app, "提示", "匯入會取代目前的進度，\n完成後 App 會關閉，是否繼續?", nullptr,
                     [&app, text = std::move(*content)] { importChosen(app, text); });
    });
}

engine::Button& addButton(App& app, engine::Group& view, double x, double y, double h, const std::string& label) {
    const Globals& g = app.g;
    engine::Color fill = g.isLightMode() ? g.theme() : engine::Color::rgb255(37, 53, 78);
    // The height leaves 4 units above and below in a low row, capped at 28: a row of 30 gives 22,
    // one of 54 gives 28.
    auto& b = view.add<engine::Button>(engine::Button::Options{
        .x = x,
        .y = y,
        .width = 56,
        .height = std::min(28.0, h - 8),
        .label = label,
        .labelStyle = {engine::Font::SystemBold, 14},
        .shape = engine::Button::Shape::RoundedRect,
        .cornerRadius = 12,
        .normal = {fill, {0, 0, 0, 0}, {1, 1, 1, 1}, ""},
        .pressed = {fill.withAlpha(0.6), {0, 0, 0, 0}, {1, 1, 1, 1}, ""}});
    b.name = label;
    return b;
}
}  // namespace

std::string progressFileName(double nowMs) { return "vornic-progress-" + snapshotName(nowMs); }

void addProgressTransferRow(App& app, engine::Group& view, double centreY, double height) {
    const Globals& g = app.g;
    // The main panel's look, drawn as a shape: its image's corners do not keep at this height.
    auto& panel = view.add<engine::RoundedRect>(160, centreY, kPanelWidth, height, 12);
    panel.fill = g.isLightMode() ? engine::Color{1, 1, 1, 1} : engine::Color::rgb255(63, 75, 91);
    // Dark mode keeps the stroke but makes it fully transparent.
    panel.stroke = g.isLightMode() ? lookFor(g).separator : engine::Color{0, 0, 0, 0};
    panel.strokeWidth = 1;
    auto& label = view.add<engine::Text>("進度備份", kTextX, centreY, engine::TextStyle{engine::Font::System, 15});
    label.anchorX = 0;
    label.color = lookFor(g).ink;
    addButton(app, view, 206, centreY, height, "匯出").onRelease = [&app](const engine::TouchEvent&) { exportNow(app); };
    addButton(app, view, 270, centreY, height, "匯入").onRelease = [&app](const engine::TouchEvent&) { importNow(app); };
}

}  // namespace app
