/*
 * Renders an SVG to an image while catching what Qt Svg logs, and writes images as PNG. Qt's
 * message handler is process-wide, so renderSvg swaps in its own for the length of one call and
 * puts the previous one back before returning.
 */
#include "svg_render.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QtGlobal>
#include <cmath>

namespace artrender {
namespace {

// The handler is a plain function and can't carry state, so it finds the current render's list
// here; null between renders.
QStringList* collected = nullptr;

void collectSvgWarnings(QtMsgType type, const QMessageLogContext& ctx, const QString& msg) {
    const bool fromSvg = ctx.category && QByteArray(ctx.category).startsWith("qt.svg");
    if (collected && fromSvg && type != QtDebugMsg && type != QtInfoMsg) {
        collected->append(msg);
        return;
    }
    fprintf(stderr, "%s\n", qPrintable(msg));
}

}  // namespace

Rendered renderSvg(const QString& svgPath, double scale) {
    Rendered out;
    collected = &out.problems;
    const QtMessageHandler previous = qInstallMessageHandler(collectSvgWarnings);
    // Parsing happens in this constructor, so the handler must already be installed to catch its
    // warnings.
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid()) {
        out.problems.append(QStringLiteral("not a readable SVG"));
    } else {
        const QSizeF declared = renderer.defaultSize();
        // Rounds to the nearest pixel: 25 units at scale 1.5 make 38.
        const QSize px(int(std::lround(declared.width() * scale)), int(std::lround(declared.height() * scale)));
        if (px.isEmpty()) {
            out.problems.append(QStringLiteral("declares no width and height"));
        } else {
            out.image = QImage(px, QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds uninitialised pixels, which would show wherever the art doesn't
            // paint.
            out.image.fill(Qt::transparent);
            QPainter painter(&out.image);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                                   QPainter::TextAntialiasing);
            renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(px)));
        }
    }
    qInstallMessageHandler(previous);
    collected = nullptr;
    return out;
}

bool savePng(const QImage& image, const QString& pngPath, QString* error) {
    QDir().mkpath(QFileInfo(pngPath).absolutePath());
    QSaveFile file(pngPath);
    // QSaveFile writes to a temporary file that replaces the target only on commit; a failure
    // before that leaves an existing PNG untouched.
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

}  // namespace artrender
