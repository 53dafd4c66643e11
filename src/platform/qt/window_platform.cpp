/*
 * Puts native Qt widgets over the canvas and carries their events back to the app. A control is
 * created as a child of the canvas and registers its content rectangle through place(), so that
 * relayoutControls() can set it again after a resize; a text box then also picks its font anew.
 * Control events go through reportEvent, while alerts and file dialogs keep the same order
 * themselves: the app's handler first, then afterCallback. attach() has to come first, since
 * place() ignores calls made without a canvas.
 */
#include "window_platform.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QSaveFile>
#include <QStandardPaths>
#include <QKeyEvent>
#include <QPointer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "engine_page.h"
#include "qt_text_measurer.h"
#include "stage_widget.h"

namespace vornicqt {

namespace {

// Events of a native control arrive from outside a frame: the handler is copied (it may
// replace itself), then what it changed is settled and painted.
template <typename F, typename... A>
void reportEvent(WindowPlatform& platform, const F& handler, const A&... args) {
    // A missing handler skips only the call: afterCallback still runs.
    if (handler) {
        auto cb = handler;
        cb(args...);
    }
    if (platform.afterCallback) platform.afterCallback();
}
// The length is passed along, so a zero byte inside the string does not cut it short.
QString q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Focus in and out of a native widget, as editing begun and ended; and its resizes, after
// which its text is set again at the window's new scale.
class FocusWatch : public QObject {
public:
    FocusWatch(QObject* parent, std::function<void(bool)> onFocus, std::function<void()> onResize)
        : QObject(parent), onFocus_(std::move(onFocus)), onResize_(std::move(onResize)) {}

protected:
    // Only listens: the event goes on to the widget, whatever was reported.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) onFocus_(e->type() == QEvent::FocusIn);
        if (e->type() == QEvent::Resize) onResize_();
        return QObject::eventFilter(watched, e);
    }

private:
    std::function<void(bool)> onFocus_;
    std::function<void()> onResize_;
};

// Tab and Shift+Tab leave a text box for the app's focus ring: the canvas takes the keyboard
// focus and the key, so that the controls beside the box are reached without the mouse.
class TabOut : public QObject {
public:
    TabOut(QObject* parent, QWidget* canvas) : QObject(parent), canvas_(canvas) {}

protected:
    // Handles the Tab press in place of the box, which would otherwise insert a tab or let Qt
    // choose the next widget. Other keys pass through.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && canvas_) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
                // Focus moves before the key is sent, so the box's focus-out, and with it
                // onEditingEnded, is reported before the canvas handles the Tab.
                canvas_->setFocus(Qt::TabFocusReason);
                // A fresh event is sent because the original is still being delivered to the box.
                QKeyEvent copy(QEvent::KeyPress, k->key(), k->modifiers());
                QCoreApplication::sendEvent(canvas_, &copy);
                return true;
            }
        }
        return QObject::eventFilter(watched, e);
    }

private:
    QPointer<QWidget> canvas_;
};

// One class serves both kinds of box: widget_ is a QPlainTextEdit when multiline and a QLineEdit
// otherwise, and methods that need the difference find it with qobject_cast. The canvas is the Qt
// parent, so widget_ can become null before this object goes.
class WidgetTextInput : public engine::NativeTextInput {
public:
    WidgetTextInput(WindowPlatform& platform, QWidget* parent, const engine::Rect& r, bool multiline)
        : platform_(platform) {
        if (multiline) {
            auto* edit = new QPlainTextEdit(parent);
            // textChanged also fires for setPlainText, so settingText_ keeps the app's own setText
            // from coming back as typing.
            QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this] {
                if (!settingText_) report(onTextChanged, text());
            });
            widget_ = edit;
        } else {
            auto* edit = new QLineEdit(parent);
            // textEdited fires for the user's edits only, so the single-line box needs no such
            // flag.
            QObject::connect(edit, &QLineEdit::textEdited, edit, [this] { report(onTextChanged, text()); });
            // Return counts as the end of editing although the box may keep the focus; losing it
            // later reports the end again.
            QObject::connect(edit, &QLineEdit::returnPressed, edit, [this] { report(onEditingEnded); });
            widget_ = edit;
        }
        watch_ = new FocusWatch(
            widget_, [this](bool in) { report(in ? onEditingBegan : onEditingEnded); }, [this] { applyFont(); });
        widget_->installEventFilter(watch_);
        // Qt asks the filter installed last first, so TabOut sees a key before FocusWatch does.
        widget_->installEventFilter(new TabOut(widget_, parent));
        widget_->setAttribute(Qt::WA_InputMethodEnabled);
        platform_.place(widget_, r);
        widget_->show();
    }
    // Later: the node may go while the widget is still inside one of its own signals.
    ~WidgetTextInput() override {
        if (widget_) {
            delete watch_.data();  // its handler points here
            QObject::disconnect(widget_, nullptr, nullptr, nullptr);
            widget_->hide();
            widget_->deleteLater();
        }
    }

    void setRect(const engine::Rect& r) override { platform_.place(widget_, r); }
    void setVisible(bool shown) override { platform_.show(widget_, shown); }
    // Empty when the widget is already gone.
    std::string text() const override {
        if (auto* e = qobject_cast<QPlainTextEdit*>(widget_)) return e->toPlainText().toStdString();
        if (auto* e = qobject_cast<QLineEdit*>(widget_)) return e->text().toStdString();
        return {};
    }
    // Replaces the text without reporting a change. The flag is raised around both casts, of which
    // at most one matches.
    void setText(const std::string& t) override {
        settingText_ = true;
        if (auto* e = qobject_cast<QPlainTextEdit*>(widget_)) {
            e->setPlainText(q(t));
            e->moveCursor(QTextCursor::End);  // typing goes on from the end of a note
        }
        if (auto* e = qobject_cast<QLineEdit*>(widget_)) e->setText(q(t));
        settingText_ = false;
    }
    void setFocus(bool focused) override {
        if (!widget_) return;
        if (focused) {
            widget_->setFocus();
        } else {
            widget_->clearFocus();
        }
    }
    void setAccessibleName(const std::string& name) override {
        if (widget_) widget_->setAccessibleName(q(name));
    }
    void setFontSize(double size) override {
        fontSize_ = size;
        applyFont();
    }

private:
    // The size is in content units, as every text of the canvas, in the canvas's own face.
    void applyFont() {
        if (!widget_ || fontSize_ <= 0) return;
        QFont f = fontFor(engine::TextStyle{engine::Font::System, fontSize_}, fontSize_ * platform_.pixelsPerUnit());
        // An equal font is not set again, which spares the widget a new layout on resizes that
        // leave the scale alone.
        if (f != widget_->font()) widget_->setFont(f);
    }
    template <typename F, typename... A>
    void report(const F& handler, const A&... args) {
        reportEvent(platform_, handler, args...);
    }
    WindowPlatform& platform_;
    QPointer<QWidget> widget_;
    QPointer<QObject> watch_;
    bool settingText_ = false;
    double fontSize_ = 0;
};

// Works without a browser engine too: page_ is then null, navigation does nothing, and load()
// reports a failure.
class WidgetWebView : public engine::WebView {
public:
    WidgetWebView(WindowPlatform& platform, QWidget* parent, const engine::Rect& r)
        : platform_(platform), page_(createEnginePage(parent)) {
        if (!page_) return;
        page_->onUrlChanged = [this](const QUrl& u) { report(onRequest, u.toString().toStdString()); };
        page_->onLoadFinished = [this](bool ok) {
            // The address is read before any handler runs. The local variable hides the method of
            // the same name, hence the explicit this.
            std::string url = this->url();
            if (ok) {
                report(onLoadFinished, url);
            } else {
                report(onLoadFailed, url, std::string("the page did not load"));
            }
        };
        platform_.place(page_->widget(), r);
        page_->widget()->show();
    }
    ~WidgetWebView() override {
        if (!page_) return;
        // The page goes first, so the trim timer starts after its destruction. The timer belongs
        // to the application and captures nothing, so it can outlive this object.
        page_.reset();
#ifdef __GLIBC__
        // The browser engine frees most of what a page took once its processes are gone;
        // the heap hands the freed pages back a few seconds later.
        QTimer::singleShot(3000, QCoreApplication::instance(), [] { malloc_trim(0); });
#endif
    }
    void setRect(const engine::Rect& r) override {
        if (page_) platform_.place(page_->widget(), r);
    }
    void setVisible(bool shown) override {
        if (page_) platform_.show(page_->widget(), shown);
    }
    // Failures found here, no engine or no such resource, are reported before load() returns; the
    // outcome of a real load arrives later by signal.
    void load(const std::string& url) override {
        if (!page_) {
            report(onLoadFailed, url, std::string("no web engine"));
            return;
        }
        QUrl address(q(url));
        if (address.scheme().isEmpty()) {
            // A name without a scheme is a shipped resource (a question image), kept inside
            // the resource folder.
            QString file = platform_.resourcePath(url);
            if (file.isEmpty()) {
                report(onLoadFailed, url, std::string("not a resource"));
                return;
            }
            address = QUrl::fromLocalFile(file);
        }
        page_->load(address);
    }
    void back() override {
        if (page_) page_->back();
    }
    void forward() override {
        if (page_) page_->forward();
    }
    void reload() override {
        if (page_) page_->reload();
    }
    std::string url() const override { return page_ ? page_->url().toString().toStdString() : std::string(); }
    bool canGoBack() const override { return page_ && page_->canGoBack(); }
    bool canGoForward() const override { return page_ && page_->canGoForward(); }
    void setAccessibleName(const std::string& name) override {
        if (page_ && page_->widget()) page_->widget()->setAccessibleName(q(name));
    }

private:
    template <typename F, typename... A>
    void report(const F& handler, const A&... args) {
        reportEvent(platform_, handler, args...);
    }
    WindowPlatform& platform_;
    std::unique_ptr<EnginePage> page_;
};
}  // namespace

// Finds the widget's record or adds one. The widget must not be null, as null would match a record
// whose widget has been deleted. The reference holds only until the next record is added, because
// the vector may move its contents.
WindowPlatform::Placed& WindowPlatform::entry(QWidget* w) {
    for (auto& p : placed_) {
        if (p.widget == w) return p;
    }
    return placed_.emplace_back(Placed{w, {}, true});
}

// The rectangle is stored in content units, not pixels, so it can be converted again at another
// window size. Raising puts the widget placed last above its siblings.
void WindowPlatform::place(QWidget* w, const engine::Rect& r) {
    if (!w || !canvas_) return;
    entry(w).rect = r;
    w->setGeometry(canvas_->toWidget(r));
    w->raise();
}

void WindowPlatform::show(QWidget* w, bool shown) {
    if (!w) return;
    entry(w).shown = shown;
    w->setVisible(shown);
}

// Uses the height of the drawn stage rather than of the widget, so empty bands around the stage do
// not enlarge the text. Without a canvas the scale is 1.
double WindowPlatform::pixelsPerUnit() const {
    return canvas_ ? canvas_->stageRect().height() / engine::Stage::kHeight : 1.0;
}

void WindowPlatform::relayoutControls() {
    // Records of deleted widgets go first, since the loop below uses each pointer unchecked.
    std::erase_if(placed_, [](const Placed& p) { return p.widget.isNull(); });
    for (auto& p : placed_) p.widget->setGeometry(canvas_->toWidget(p.rect));
}

std::unique_ptr<engine::NativeTextInput> WindowPlatform::createTextInput(const engine::Rect& r, bool multiline) {
    return std::make_unique<WidgetTextInput>(*this, canvas_, r, multiline);
}

std::unique_ptr<engine::WebView> WindowPlatform::createWebView(const engine::Rect& r) {
    return std::make_unique<WidgetWebView>(*this, canvas_, r);
}

// Returns at once; the answer comes through onButton as an index into buttons. With "YES" and
// "NO", a click on "NO" calls onButton(1).
void WindowPlatform::showAlert(const std::string& title, const std::string& message,
                               const std::vector<std::string>& buttons, std::function<void(int)> onButton) {
    auto* box = new QMessageBox(QMessageBox::NoIcon, q(title), q(message), QMessageBox::NoButton, canvas_);
    // Kept in the order of buttons, because the position of a button here is the index reported to
    // the app.
    std::vector<QAbstractButton*> made;
    for (const auto& b : buttons) made.push_back(box->addButton(q(b), QMessageBox::AcceptRole));
    // The box frees itself once closed, and its click connection ends with it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Escape (the back key) answers as the app's rule says: "NO", or the only button.
    if (int back = engine::alertBackButton(buttons); back >= 0) box->setEscapeButton(made[static_cast<size_t>(back)]);
    QObject::connect(box, &QMessageBox::buttonClicked, box, [this, made, onButton](QAbstractButton* clicked) {
        for (size_t i = 0; i < made.size(); ++i) {
            if (made[i] == clicked && onButton) onButton(static_cast<int>(i));
        }
        if (afterCallback) afterCallback();
    });
    box->open();
}

void WindowPlatform::quit() { QApplication::quit(); }

// Blocks in the dialog. A cancelled dialog and a failed write both give onDone(false), but only
// the failed write is logged.
void WindowPlatform::saveFile(const std::string& suggestedName, const std::string& data,
                              std::function<void(bool)> onDone) {
    QString start = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(q(suggestedName));
    QString path = QFileDialog::getSaveFileName(canvas_, QStringLiteral("匯出進度"), start,
                                                QStringLiteral("JSON (*.json)"));
    bool saved = false;
    if (!path.isEmpty()) {
        // Whole or nothing, as every documents write: a full disk leaves no half archive.
        QSaveFile f(path);
        // The order matters: commit() is reached only after a full write, and without it an
        // existing file at that path stays as it was. Unbuffered writing lets write() itself show
        // a disk error.
        saved = f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                f.write(data.data(), static_cast<qint64>(data.size())) == static_cast<qint64>(data.size()) &&
                f.commit();
        if (!saved) log("Could not write " + path.toStdString());
    }
    if (onDone) onDone(saved);
    if (afterCallback) afterCallback();
}

// onChosen gets no value when the dialog is cancelled or the content exceeds kMaxDocumentBytes;
// content of exactly that size is passed on.
void WindowPlatform::openFile(std::function<void(std::optional<std::string>)> onChosen) {
    QString path = QFileDialog::getOpenFileName(canvas_, QStringLiteral("匯入進度"),
                                                QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                                QStringLiteral("JSON (*.json);;*"));
    std::optional<std::string> content;
    if (!path.isEmpty()) content = readFile(path.toStdString());
    if (content && content->size() > engine::kMaxDocumentBytes) content.reset();
    if (onChosen) onChosen(std::move(content));
    if (afterCallback) afterCallback();
}

}  // namespace vornicqt
