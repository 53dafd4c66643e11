#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <cstdio>

#include "engine_page.h"

// Exported by Qt GUI: the context every later one shares with. QApplication makes it only
// when told to share contexts before it starts; here it is made when the first page needs it.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace vornicqt {

namespace {

// The browser engine shares its GL context with the window's. Made at the first page, this
// costs the launch nothing; the window paints without GL, so no context came before it.
void shareGlContexts() {
    if (QOpenGLContext::globalShareContext()) return;
    auto* context = new QOpenGLContext(QCoreApplication::instance());
    context->setFormat(QSurfaceFormat::defaultFormat());
    context->create();
    qt_gl_set_global_share_context(context);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

CreateEnginePageFn loadModule() {
    // Beside the program as built and installed; the build tree's copy for tests elsewhere.
    const QString name = QStringLiteral(VORNIC_WEB_ENGINE_MODULE_NAME);
    for (const QString& path : {QDir(QCoreApplication::applicationDirPath()).filePath(name),
                                QStringLiteral(VORNIC_WEB_ENGINE_MODULE_PATH)}) {
        if (!QFileInfo::exists(path)) continue;
        shareGlContexts();
        // Kept loaded for the rest of the run: the engine cannot be started twice.
        auto* module = new QLibrary(path, QCoreApplication::instance());
        if (auto fn = reinterpret_cast<CreateEnginePageFn>(module->resolve(kCreateEnginePageSymbol))) return fn;
        std::fprintf(stderr, "The web engine module %s does not load: %s\n", qPrintable(path),
                     qPrintable(module->errorString()));
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<EnginePage> createEnginePage(QWidget* parent) {
    static CreateEnginePageFn create = loadModule();
    if (!create) return nullptr;
    return std::unique_ptr<EnginePage>(create(parent));
}

}  // namespace vornicqt
