#include "contact_sheet.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "svg_render.h"

namespace artrender {
namespace {

constexpr int tile = 112;  // one backdrop square, in sheet pixels
constexpr int gap = 10;
constexpr int labelHeight = 22;
constexpr int columns = 6;
constexpr int cellWidth = 2 * tile + 3 * gap;
constexpr int cellHeight = tile + labelHeight + 2 * gap;

const QColor lightBackdrop(0xF4, 0xF6, 0xFA);
const QColor darkBackdrop(0x19, 0x1C, 0x28);

QString nameOf(const QString& path, const QString& root) {
    QString name = root.isEmpty() ? QFileInfo(path).fileName() : QDir(root).relativeFilePath(path);
    if (name.endsWith(QLatin1String(".svg"))) name.chop(4);
    return name;
}

// Fits the art into a tile, never past the 3x the app uses, so small icons stay honest.
QImage fitted(const QString& path, QStringList* problems) {
    Rendered probe = renderSvg(path, 1.0);
    if (!probe.problems.isEmpty()) {
        for (const QString& p : probe.problems) problems->append(path + ": " + p);
        if (probe.image.isNull()) return {};
    }
    const QSize natural = probe.image.size();
    const double fit = std::min(double(tile - 12) / natural.width(), double(tile - 12) / natural.height());
    return renderSvg(path, std::min(fit, 3.0)).image;
}

}  // namespace

QImage contactSheet(const QStringList& svgPaths, const QString& root, QStringList* problems) {
    const int rows = int((svgPaths.size() + columns - 1) / columns);
    QImage sheet(columns * cellWidth + gap, rows * cellHeight + gap, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QFont font(QStringLiteral("Noto Sans CJK TC"));
    font.setPixelSize(13);
    p.setFont(font);

    for (int i = 0; i < svgPaths.size(); ++i) {
        const int x = gap + (i % columns) * cellWidth;
        const int y = gap + (i / columns) * cellHeight;
        const QRect light(x, y, tile, tile);
        const QRect dark(x + tile + gap, y, tile, tile);
        p.fillRect(light, lightBackdrop);
        p.fillRect(dark, darkBackdrop);
        const QImage art = fitted(svgPaths[i], problems);
        for (const QRect& r : {light, dark}) {
            if (art.isNull()) continue;
            p.drawImage(QPointF(r.center().x() + 0.5 - art.width() / 2.0, r.center().y() + 0.5 - art.height() / 2.0), art);
        }
        p.setPen(QColor(0x2B, 0x34, 0x45));
        p.drawText(QRect(x, y + tile + 2, 2 * tile + gap, labelHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   nameOf(svgPaths[i], root));
    }
    return sheet;
}

}  // namespace artrender
