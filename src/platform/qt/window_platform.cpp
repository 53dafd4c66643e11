#include "window_platform.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "stage_widget.h"

namespace vornicqt {

namespace {
QString q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

class WidgetTextInput : public engine::NativeTextInput {
public:
    WidgetTextInput(WindowPlatform& platform, QWidget* parent, const engine::Rect& r, bool multiline)
        : platform_(platform) {
        if (multiline) {
            auto* edit = new QPlainTextEdit(parent);
            QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this] { edited(); });
            widget_ = edit;
        } else {
            auto* edit = new QLineEdit(parent);
            QObject::connect(edit, &QLineEdit::textEdited, edit, [this] { edited(); });
            widget_ = edit;
        }
        widget_->setAttribute(Qt::WA_InputMethodEnabled);
        platform_.place(widget_, r);
        widget_->show();
    }
    ~WidgetTextInput() override { delete widget_.data(); }

    void setRect(const engine::Rect& r) override { platform_.place(widget_, r); }
    std::string text() const override {
        if (auto* e = qobject_cast<QPlainTextEdit*>(widget_)) return e->toPlainText().toStdString();
        if (auto* e = qobject_cast<QLineEdit*>(widget_)) return e->text().toStdString();
        return {};
    }
    void setText(const std::string& t) override {
        if (auto* e = qobject_cast<QPlainTextEdit*>(widget_)) e->setPlainText(q(t));
        if (auto* e = qobject_cast<QLineEdit*>(widget_)) e->setText(q(t));
    }
    void setFocus(bool focused) override {
        if (!widget_) return;
        if (focused) {
            widget_->setFocus();
        } else {
            widget_->clearFocus();
        }
    }
    void setFontSize(double size) override {
        if (!widget_) return;
        QFont f = widget_->font();
        f.setPointSizeF(size);
        widget_->setFont(f);
    }

private:
    // Typing arrives from outside a frame: what it changed is settled and painted.
    void edited() {
        if (onEdited) onEdited(text());
        if (platform_.afterCallback) platform_.afterCallback();
    }
    WindowPlatform& platform_;
    QPointer<QWidget> widget_;
};

class WidgetWebView : public engine::WebView {
public:
    WidgetWebView(WindowPlatform& platform, QWidget* parent, const engine::Rect& r) : platform_(platform) {
        view_ = new QWebEngineView(parent);
        QObject::connect(view_, &QWebEngineView::urlChanged, view_, [this](const QUrl& u) {
            if (onRequest) onRequest(u.toString().toStdString());
        });
        platform_.place(view_, r);
        view_->show();
    }
    ~WidgetWebView() override { delete view_.data(); }
    void setRect(const engine::Rect& r) override { platform_.place(view_, r); }
    void load(const std::string& url) override {
        if (view_) view_->load(QUrl(q(url)));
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
    std::string url() const override { return view_ ? view_->url().toString().toStdString() : std::string(); }

private:
    WindowPlatform& platform_;
    QPointer<QWebEngineView> view_;
};
}  // namespace

void WindowPlatform::place(QWidget* w, const engine::Rect& r) {
    if (!w || !canvas_) return;
    bool known = false;
    for (auto& p : placed_) {
        if (p.widget == w) p.rect = r, known = true;
    }
    if (!known) placed_.push_back({w, r});
    w->setGeometry(canvas_->toWidget(r));
    w->raise();
}

void WindowPlatform::relayoutControls() {
    std::erase_if(placed_, [](const Placed& p) { return p.widget.isNull(); });
    for (auto& p : placed_) p.widget->setGeometry(canvas_->toWidget(p.rect));
}

std::unique_ptr<engine::NativeTextInput> WindowPlatform::createTextInput(const engine::Rect& r, bool multiline) {
    return std::make_unique<WidgetTextInput>(*this, canvas_, r, multiline);
}

std::unique_ptr<engine::WebView> WindowPlatform::createWebView(const engine::Rect& r) {
    return std::make_unique<WidgetWebView>(*this, canvas_, r);
}

void WindowPlatform::showAlert(const std::string& title, const std::string& message,
                               const std::vector<std::string>& buttons, std::function<void(int)> onButton) {
    auto* box = new QMessageBox(QMessageBox::NoIcon, q(title), q(message), QMessageBox::NoButton, canvas_);
    std::vector<QAbstractButton*> made;
    for (const auto& b : buttons) made.push_back(box->addButton(q(b), QMessageBox::AcceptRole));
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QMessageBox::buttonClicked, box, [this, made, onButton](QAbstractButton* clicked) {
        for (size_t i = 0; i < made.size(); ++i) {
            if (made[i] == clicked && onButton) onButton(static_cast<int>(i));
        }
        if (afterCallback) afterCallback();
    });
    box->open();
}

void WindowPlatform::quit() { QApplication::quit(); }

}  // namespace vornicqt
