// The native controls of the browser: a <textarea> (or <input>) and a framed resource page,
// laid over the canvas by the page at their content rectangles.
#include <cstdlib>
#include <map>

#include "web_js.h"
#include "web_platform.h"
#include "web_controls.h"

namespace vornicweb {

namespace {

// Maps the page's id to the live control, so an event that carries just a number can find its
// object. The pointers do not own: constructors add the entry and destructors erase it, which
// keeps stale ones out.
std::map<int, engine::NativeTextInput*>& inputs() {
    static std::map<int, engine::NativeTextInput*> m;
    return m;
}
std::map<int, engine::WebView*>& webViews() {
    static std::map<int, engine::WebView*> m;
    return m;
}

class PageTextInput : public engine::NativeTextInput {
public:
    // The id comes first, in the initialiser list, because both the registration and setRect need
    // it.
    PageTextInput(const engine::Rect& r, bool multiline) : id_(vw_input_create(multiline ? 1 : 0)) {
        inputs()[id_] = this;
        setRect(r);
    }
    ~PageTextInput() override {
        // Unregistered before the page removes the element, so an event raised during the removal
        // finds no entry and is dropped.
        inputs().erase(id_);
        vw_input_destroy(id_);
    }
    void setRect(const engine::Rect& r) override { vw_input_rect(id_, r.x, r.y, r.w, r.h); }
    void setVisible(bool shown) override { vw_input_visible(id_, shown ? 1 : 0); }
    std::string text() const override {
        // The text lives in the page and is fetched on each call. The buffer is copied before it
        // is freed, and null reads as an empty text.
        char* p = vw_input_text(id_);
        if (!p) return {};
        std::string s(p);
        std::free(p);
        return s;
    }
    void setText(const std::string& utf8) override { vw_input_set_text(id_, utf8.c_str()); }
    void setFocus(bool focused) override { vw_input_focus(id_, focused ? 1 : 0); }
    void setFontSize(double size) override { vw_input_font_size(id_, size); }

private:
    int id_;
};

// Dictionary, search and form sites refuse to be framed: their addresses open in a new tab,
// and the page says so where the web view would be. Resource names (a question image) show
// in the frame.
class PageWebView : public engine::WebView {
public:
    explicit PageWebView(const engine::Rect& r) : id_(vw_web_create()) {
        webViews()[id_] = this;
        setRect(r);
    }
    ~PageWebView() override {
        webViews().erase(id_);
        vw_web_destroy(id_);
    }
    void setRect(const engine::Rect& r) override { vw_web_rect(id_, r.x, r.y, r.w, r.h); }
    void setVisible(bool shown) override { vw_web_visible(id_, shown ? 1 : 0); }
    void load(const std::string& url) override {
        // Stored before onRequest runs, so a callback that asks for url() gets the new address.
        url_ = url;
        if (onRequest) {
            auto cb = onRequest;
            cb(url);
        }
        vw_web_load(id_, url.c_str());
    }
    // A tab opened elsewhere keeps its own history.
    void back() override {}
    void forward() override {}
    void reload() override {
        // Goes straight to the page without onRequest, since the address was announced by load().
        // Before the first load there is nothing to repeat.
        if (!url_.empty()) vw_web_load(id_, url_.c_str());
    }
    std::string url() const override { return url_; }
    bool canGoBack() const override { return false; }
    bool canGoForward() const override { return false; }

private:
    int id_;
    std::string url_;
};

}  // namespace

std::unique_ptr<engine::NativeTextInput> WebPlatform::createTextInput(const engine::Rect& r, bool multiline) {
    return std::make_unique<PageTextInput>(r, multiline);
}

std::unique_ptr<engine::WebView> WebPlatform::createWebView(const engine::Rect& r) {
    return std::make_unique<PageWebView>(r);
}

// Hands a page event to the control's callback. An id that is no longer registered is ignored, as
// an event can arrive after its control is gone. Each callback is copied before the call, because
// the handler may replace it or destroy the control, which would otherwise end the function while
// it runs.
void inputEvent(int id, int kind, const char* text) {
    auto it = inputs().find(id);
    if (it == inputs().end()) return;
    engine::NativeTextInput* in = it->second;
    switch (kind) {
        case 0:
            if (in->onEditingBegan) {
                auto cb = in->onEditingBegan;
                cb();
            }
            break;
        case 1:
            if (in->onEditingEnded) {
                auto cb = in->onEditingEnded;
                cb();
            }
            break;
        // Kinds other than 0 and 1 count as a text change; a null text is passed on as an empty
        // string.
        default:
            if (in->onTextChanged) {
                auto cb = in->onTextChanged;
                cb(text ? std::string(text) : std::string());
            }
            break;
    }
}

void webViewEvent(int id, bool ok, const char* url, const char* error) {
    auto it = webViews().find(id);
    if (it == webViews().end()) return;
    engine::WebView* v = it->second;
    // Copied into a string, with null as empty, so both callbacks get a valid address. A missing
    // error text becomes "failed".
    std::string address = url ? url : "";
    if (ok && v->onLoadFinished) {
        auto cb = v->onLoadFinished;
        cb(address);
    } else if (!ok && v->onLoadFailed) {
        auto cb = v->onLoadFailed;
        cb(address, error ? error : "failed");
    }
}

}  // namespace vornicweb
