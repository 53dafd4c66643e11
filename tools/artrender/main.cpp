// vornic-artrender: the artwork pipeline's renderer.
//   vornic-artrender [--scale S] IN.svg OUT.png     one image at S times its declared size
//   vornic-artrender --sheet OUT.png [--root DIR] IN.svg...   a contact sheet of many
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

#include "contact_sheet.h"
#include "svg_render.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: vornic-artrender [--scale S] IN.svg OUT.png\n"
                 "       vornic-artrender --sheet OUT.png [--root DIR] IN.svg...\n");
    return 2;
}

int fail(const QStringList& problems) {
    for (const QString& p : problems) std::fprintf(stderr, "vornic-artrender: %s\n", qPrintable(p));
    return 1;
}

int renderOne(const QStringList& args) {
    double scale = 1;
    QStringList files;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--scale") && i + 1 < args.size()) {
            bool ok = false;
            scale = args[++i].toDouble(&ok);
            if (!ok || scale <= 0) return usage();
        } else {
            files << args[i];
        }
    }
    if (files.size() != 2) return usage();
    artrender::Rendered r = artrender::renderSvg(files[0], scale);
    if (!r.problems.isEmpty()) {
        for (QString& p : r.problems) p.prepend(files[0] + ": ");
        return fail(r.problems);
    }
    QString error;
    if (!artrender::savePng(r.image, files[1], &error)) return fail({files[1] + ": " + error});
    return 0;
}

int renderSheet(const QStringList& args) {
    QString out;
    QString root;
    QStringList files;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--sheet") && i + 1 < args.size()) {
            out = args[++i];
        } else if (args[i] == QLatin1String("--root") && i + 1 < args.size()) {
            root = args[++i];
        } else {
            files << args[i];
        }
    }
    if (out.isEmpty() || files.isEmpty()) return usage();
    QStringList problems;
    const QImage sheet = artrender::contactSheet(files, root, &problems);
    QString error;
    if (!artrender::savePng(sheet, out, &error)) problems << out + ": " + error;
    return problems.isEmpty() ? 0 : fail(problems);
}

// The offscreen platform warns about a missing XDG_RUNTIME_DIR on every run; a build
// prints this tool's output once per image, so that line is dropped.
void quietStartup(QtMsgType type, const QMessageLogContext&, const QString& msg) {
    if (msg.startsWith(QLatin1String("QStandardPaths:"))) return;
    if (type != QtDebugMsg) std::fprintf(stderr, "%s\n", qPrintable(msg));
}

}  // namespace

int main(int argc, char** argv) {
    // Builds run on machines without a display; text in SVGs still needs a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietStartup);
    QGuiApplication app(argc, argv);
    QStringList args = QGuiApplication::arguments();
    args.removeFirst();
    if (args.contains(QLatin1String("--sheet"))) return renderSheet(args);
    return renderOne(args);
}
