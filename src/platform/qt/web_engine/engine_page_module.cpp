// The browser engine's side of a page: the one place that includes the web engine, built as a
// module the window loads when it opens its first page.
#include <QPointer>
#include <QWebEngineHistory>
#include <QWebEngineView>

#include "engine_page.h"

namespace {

// Wraps a view that the Qt parent also owns. If the parent deletes it first, the QPointer turns
// null, the commands do nothing, and url() returns an empty address.
class WebEnginePage : public vornicqt::EnginePage {
public:
    explicit WebEnginePage(QWidget* parent) : view_(new QWebEngineView(parent)) {
        // The handlers are looked up when the signal fires, so the owner may set them after
        // construction.
        QObject::connect(view_, &QWebEngineView::urlChanged, view_, [this](const QUrl& u) {
            if (onUrlChanged) onUrlChanged(u);
        });
        QObject::connect(view_, &QWebEngineView::loadFinished, view_, [this](bool ok) {
            if (onLoadFinished) onLoadFinished(ok);
        });
    }
    // The lambdas hold this object's address, so they are disconnected before it goes. The view
    // itself is deleted from the event loop, as one of its signals may still be running.
    ~WebEnginePage() override {
        if (view_) {
            QObject::disconnect(view_, nullptr, nullptr, nullptr);
            view_->hide();
            view_->deleteLater();
        }
    }
    QWidget* widget() override { return view_; }
    void load(const QUrl& url) override {
        if (view_) view_->load(url);
    }
    void back() override {
        if (view_) view_->back();
    }
    void forward() override {
        if (view_) view_->forward();
    }
    void reload() override {
        if (view_) view_->reload();
    }
    QUrl url() const override { return view_ ? view_->url() : QUrl(); }
    bool canGoBack() const override { return view_ && view_->history()->canGoBack(); }
    bool canGoForward() const override { return view_ && view_->history()->canGoForward(); }

private:
    QPointer<QWebEngineView> view_;
};

}  // namespace

// C linkage keeps the exported name unmangled, so it can be looked up by plain name. The caller
// owns the returned page.
extern "C" Q_DECL_EXPORT vornicqt::EnginePage* vornicCreateEnginePage(QWidget* parent) {
    return new WebEnginePage(parent);
}
