#include "headless_platform.h"

namespace vornicqt {

namespace {

class RecordingTextInput : public engine::NativeTextInput {
public:
    explicit RecordingTextInput(std::shared_ptr<Recorder::TextInput> rec) : rec_(std::move(rec)) { rec_->owner = this; }
    ~RecordingTextInput() override { rec_->alive = false, rec_->owner = nullptr, rec_->focused = false; }
    void setRect(const engine::Rect& r) override { rec_->rect = r; }
    std::string text() const override { return rec_->text; }
    void setText(const std::string& t) override { rec_->text = t; }
    void setFocus(bool f) override { rec_->focused = f; }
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
    void load(const std::string& url) override {
        rec_->loads.push_back(url);
        all_.lastUrl = url;
        if (onRequest) onRequest(url);
    }
    void back() override {}
    void forward() override {}
    void reload() override {}
    std::string url() const override { return rec_->loads.empty() ? std::string() : rec_->loads.back(); }

private:
    std::shared_ptr<Recorder::WebView> rec_;
    Recorder& all_;
};

}  // namespace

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

}  // namespace vornicqt
