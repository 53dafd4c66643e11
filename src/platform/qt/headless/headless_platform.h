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
        bool visible = true;
        bool alive = true;
        engine::NativeTextInput* owner = nullptr;
    };
    struct WebView {
        std::vector<std::string> loads;  // every address sent, in order
        std::vector<std::string> history;
        size_t at = 0;  // the shown entry of history
        bool loading = false;
        engine::Rect rect;
        bool visible = true;
        bool alive = true;
        engine::WebView* owner = nullptr;
        bool canGoBack() const { return at > 0; }
        bool canGoForward() const { return at + 1 < history.size(); }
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
    // Files handed to the user (name, content), and what the next chosen file holds (none:
    // the user cancels the choice).
    std::vector<std::pair<std::string, std::string>> savedFiles;
    std::optional<std::string> fileToChoose;
    int fileChoices = 0;
    std::vector<std::string> logLines;

    // What a finger does to native controls: one on a text input gives it the focus, one
    // anywhere else takes the focus away (the canvas takes it). Returns true when a shown
    // control lies at the point: then the stage never sees the finger.
    bool tapControl(engine::Point p);
    // Ends the load of the top-most shown web view, well or with an error.
    bool finishLoad(bool ok, const std::string& error);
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
    void saveFile(const std::string& suggestedName, const std::string& data,
                  std::function<void(bool)> onDone) override;
    void openFile(std::function<void(std::optional<std::string>)> onChosen) override;

private:
    Recorder rec_;
};

}  // namespace vornicqt
