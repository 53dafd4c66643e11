#pragma once

#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>

namespace vornicqt {

// A browser page shown in a widget. The browser engine is a module of its own, loaded when
// the first page opens, so a launch that never opens a page neither loads nor starts it.
class EnginePage {
public:
    virtual ~EnginePage() = default;
    virtual QWidget* widget() = 0;
    virtual void load(const QUrl& url) = 0;
    virtual void back() = 0;
    virtual void forward() = 0;
    virtual void reload() = 0;
    virtual QUrl url() const = 0;
    virtual bool canGoBack() const = 0;
    virtual bool canGoForward() const = 0;

    std::function<void(const QUrl&)> onUrlChanged;
    std::function<void(bool ok)> onLoadFinished;
};

// A new page in `parent`; the module is loaded the first time. Nothing when it cannot be.
std::unique_ptr<EnginePage> createEnginePage(QWidget* parent);

// The module's one entry point.
using CreateEnginePageFn = EnginePage* (*)(QWidget* parent);
inline constexpr const char* kCreateEnginePageSymbol = "vornicCreateEnginePage";

}  // namespace vornicqt
