#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

#include "qt_platform.h"

namespace vornicqt {

class StageWidget;

// The platform of the desktop window: native controls are real Qt widgets kept above the
// canvas at their content rectangle.
class WindowPlatform : public QtPlatform {
public:
    explicit WindowPlatform(QtPlatformConfig config) : QtPlatform(std::move(config)) {}
    void attach(StageWidget* canvas) { canvas_ = canvas; }
    // Moves every native control to its content rectangle after the window changed size.
    void relayoutControls();
    // Widget pixels per content unit (the window keeps the stage's shape).
    double pixelsPerUnit() const;

    std::unique_ptr<engine::NativeTextInput> createTextInput(const engine::Rect& r, bool multiline) override;
    std::unique_ptr<engine::WebView> createWebView(const engine::Rect& r) override;
    void showAlert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                   std::function<void(int)> onButton) override;
    void quit() override;
    void saveFile(const std::string& suggestedName, const std::string& data,
                  std::function<void(bool)> onDone) override;
    void openFile(std::function<void(std::optional<std::string>)> onChosen) override;

    struct Placed {
        QPointer<QWidget> widget;
        engine::Rect rect;
        bool shown = true;
    };
    void place(QWidget* w, const engine::Rect& r);
    void show(QWidget* w, bool shown);

private:
    Placed& entry(QWidget* w);
    StageWidget* canvas_ = nullptr;
    std::vector<Placed> placed_;
};

}  // namespace vornicqt
