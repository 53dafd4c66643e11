#pragma once

#include <optional>
#include <string>
#include <vector>

#include "qt_platform.h"

namespace vornicqt {

// What the headless stand-ins saw: the driver's expectations and dumps read it.
struct Recorder {
    struct TextInput {
        std::string text;
        engine::Rect rect;
        bool multiline = false;
        bool focused = false;
        bool alive = true;
        engine::NativeTextInput* owner = nullptr;
    };
    struct WebView {
        std::vector<std::string> loads;
        engine::Rect rect;
        bool alive = true;
        engine::WebView* owner = nullptr;
    };
    struct Alert {
        std::string title, message;
        std::vector<std::string> buttons;
        std::function<void(int)> onButton;
    };
    std::vector<std::shared_ptr<TextInput>> inputs;
    std::vector<std::shared_ptr<WebView>> webViews;
    std::optional<Alert> alert;  // the native alert on screen
    std::vector<std::string> browserUrls;
    std::vector<std::string> ratingPrompts;
    std::string lastUrl;  // last address sent to a web view or the system browser
    bool quitRequested = false;
    std::vector<std::string> logLines;
};

// The Qt platform offscreen: real files, fonts and network; recording stand-ins for the web
// view, system browser, native alert, rating prompt and quit.
class HeadlessPlatform : public QtPlatform {
public:
    explicit HeadlessPlatform(QtPlatformConfig config) : QtPlatform(std::move(config)) {}
    Recorder& recorder() { return rec_; }

    void log(const std::string& line) override;
    std::unique_ptr<engine::NativeTextInput> createTextInput(const engine::Rect& r, bool multiline) override;
    std::unique_ptr<engine::WebView> createWebView(const engine::Rect& r) override;
    void showAlert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                   std::function<void(int)> onButton) override;
    void showRatingPrompt(const std::string& iosAppId, const std::string& androidPackage) override;
    void openUrl(const std::string& url) override;
    void quit() override { rec_.quitRequested = true; }

private:
    Recorder rec_;
};

}  // namespace vornicqt
