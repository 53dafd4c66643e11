/*
 * Stands in for the native controls and system services when the app runs offscreen, and writes
 * what the app asks of them into one Recorder. Each control shares its record with the Recorder,
 * which keeps that record after the control is destroyed; owner leads back from the record to the
 * control while it lives. Calls from the app update the records, while tapControl and finishLoad
 * go the other way, through owner, to reach the control's handlers.
 */
#include "headless_platform.h"

namespace vornicqt {

namespace {

class RecordingTextInput : public engine::NativeTextInput {
public:
    explicit RecordingTextInput(std::shared_ptr<Recorder::TextInput> rec) : rec_(std::move(rec)) { rec_->owner = this; }
    // Clearing owner keeps tapControl from calling a destroyed control through the surviving
    // record. No onEditingEnded is sent here, even when the input had the focus.
    ~RecordingTextInput() override { rec_->alive = false, rec_->owner = nullptr, rec_->focused = false; }
    void setRect(const engine::Rect& r) override { rec_->rect = r; }
    void setVisible(bool shown) override {
        rec_->visible = shown;
        // A hidden control cannot keep the keyboard.
        if (!shown) setFocus(false);
    }
    std::string text() const override { return rec_->text; }
    void setText(const std::string& t) override { rec_->text = t; }
    void setFocus(bool f) override {
        if (f == rec_->focused) return;
        // Set before the handler runs, so a handler that asks for the same focus again stops at
        // the check above instead of recursing.
        rec_->focused = f;
        auto cb = f ? onEditingBegan : onEditingEnded;
        if (cb) cb();
    }
    void setFontSize(double) override {}

private:
    std::shared_ptr<Recorder::TextInput> rec_;
};

class RecordingWebView : public engine::WebView {
public:
    RecordingWebView(std::shared_ptr<Recorder::WebView> rec, Recorder& all) : rec_(std::move(rec)), all_(all) {
        rec_->owner = this;
    }
    ~RecordingWebView() override { rec_->alive = false, rec_->owner = nullptr; }
    void setRect(const engine::Rect& r) override { rec_->rect = r; }
    void setVisible(bool shown) override { rec_->visible = shown; }
    void load(const std::string& url) override {
        rec_->loads.push_back(url);
        all_.lastUrl = url;
        // A new address drops the entries ahead of the shown one: with three entries and at 0, the
        // resize leaves one, the push makes two and at becomes 1.
        if (!rec_->history.empty()) rec_->history.resize(rec_->at + 1);
        rec_->history.push_back(url);
        rec_->at = rec_->history.size() - 1;
        request();
    }
    void back() override {
        if (!rec_->canGoBack()) return;
        --rec_->at;
        request();
    }
    void forward() override {
        if (!rec_->canGoForward()) return;
        ++rec_->at;
        request();
    }
    void reload() override {
        if (!rec_->history.empty()) request();
    }
    std::string url() const override { return rec_->history.empty() ? std::string() : rec_->history[rec_->at]; }
    bool canGoBack() const override { return rec_->canGoBack(); }
    bool canGoForward() const override { return rec_->canGoForward(); }

private:
    // Moving through the history and reloading come here too, but only load adds to loads and
    // lastUrl. loading is set before the handler, so that finishLoad can already find the load
    // pending from inside it.
    void request() {
        rec_->loading = true;
        if (auto cb = onRequest) cb(url());
    }
    std::shared_ptr<Recorder::WebView> rec_;
    Recorder& all_;
};

}  // namespace

bool Recorder::tapControl(engine::Point p) {
    std::shared_ptr<TextInput> hit;
    for (auto& in : inputs) {
        // Where inputs overlap, the one created last wins, since hit is overwritten.
        if (in->alive && in->visible && in->rect.contains(p)) hit = in;
    }
    bool onWeb = false;
    for (auto& w : webViews) onWeb = onWeb || (w->alive && w->visible && w->rect.contains(p));
    if (!hit) {
        // The canvas, or a web page, takes the keyboard focus from a text input.
        for (auto& in : inputs) {
            if (in->focused && in->owner) in->owner->setFocus(false);
        }
        return onWeb;
    }
    for (auto& in : inputs) {
        // The old input loses the focus first, so its onEditingEnded comes before the new one's
        // onEditingBegan.
        if (in != hit && in->focused && in->owner) in->owner->setFocus(false);
    }
    // Checked this late because a handler run above may have destroyed the hit input.
    if (hit->owner) hit->owner->setFocus(true);
    return true;
}

bool Recorder::finishLoad(bool ok, const std::string& error) {
    for (auto it = webViews.rbegin(); it != webViews.rend(); ++it) {
        auto& w = **it;
        if (!w.alive || !w.visible || !w.loading || !w.owner) continue;
        // Cleared before the handler, so that a load the handler starts stays pending; url is a
        // copy because such a load changes history.
        w.loading = false;
        std::string url = w.history[w.at];
        if (ok) {
            if (auto cb = w.owner->onLoadFinished) cb(url);
        } else if (auto cb = w.owner->onLoadFailed) {
            cb(url, error);
        }
        return true;
    }
    return false;
}

void HeadlessPlatform::log(const std::string& line) {
    rec_.logLines.push_back(line);
    QtPlatform::log(line);
}

std::unique_ptr<engine::NativeTextInput> HeadlessPlatform::createTextInput(const engine::Rect& r, bool multiline) {
    auto rec = std::make_shared<Recorder::TextInput>();
    rec->rect = r;
    rec->multiline = multiline;
    rec_.inputs.push_back(rec);
    return std::make_unique<RecordingTextInput>(rec);
}

std::unique_ptr<engine::WebView> HeadlessPlatform::createWebView(const engine::Rect& r) {
    auto rec = std::make_shared<Recorder::WebView>();
    rec->rect = r;
    rec_.webViews.push_back(rec);
    // The view keeps a reference to rec_, so it must not outlive this platform.
    return std::make_unique<RecordingWebView>(rec, rec_);
}

void HeadlessPlatform::showAlert(const std::string& title, const std::string& message,
                                 const std::vector<std::string>& buttons, std::function<void(int)> onButton) {
    rec_.alert = Recorder::Alert{title, message, buttons, std::move(onButton)};
}

void HeadlessPlatform::showRatingPrompt(const std::string& iosAppId, const std::string& androidPackage) {
    rec_.ratingPrompts.push_back(iosAppId + " " + androidPackage);
}

void HeadlessPlatform::openUrl(const std::string& url) {
    rec_.browserUrls.push_back(url);
    rec_.lastUrl = url;
}

void HeadlessPlatform::saveFile(const std::string& suggestedName, const std::string& data,
                                std::function<void(bool)> onDone) {
    rec_.savedFiles.emplace_back(suggestedName, data);
    if (onDone) onDone(true);
}

void HeadlessPlatform::openFile(std::function<void(std::optional<std::string>)> onChosen) {
    ++rec_.fileChoices;
    std::optional<std::string> chosen = std::move(rec_.fileToChoose);
    // A moved-from optional still holds a value; without the reset the next choice would give a
    // leftover string instead of a cancel.
    rec_.fileToChoose.reset();
    if (onChosen) onChosen(std::move(chosen));
}

}  // namespace vornicqt
