/*
 * Draws a grid of cells, five to a row, each with one SVG repeated on three backdrops and a
 * caption below. The paths are sorted first, so position in the list decides the cell; each file
 * is then rendered once to learn its declared size and again at the scale that suits a tile.
 * Render problems go to the caller's list and don't stop the sheet.
 */
#include "contact_sheet.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QPainter>
#include <algorithm>
#include <array>

#include "svg_render.h"

namespace artrender {
namespace {

constexpr int tile = 104;  // one backdrop square, in sheet pixels
constexpr int gap = 8;
constexpr int labelHeight = 22;
constexpr int columns = 5;
// Three tiles take 312 pixels and the gaps 32, so cells repeat every 344 pixels and the sheet is 5
// * 344 + 8 = 1728 wide.
constexpr int cellWidth = 3 * tile + 4 * gap;
constexpr int cellHeight = tile + labelHeight + 2 * gap;

// The light page, the default theme colour (the top bar) and the dark page.
const std::array<QColor, 3> backdrops{QColor(0xFF, 0xFF, 0xFF), QColor(0x59, 0x9D, 0xDE), QColor(0x19, 0x1C, 0x28)};

// Natural order: runs of digits compare by value, so star2 comes before star11.
bool naturalLess(const QString& a, const QString& b) {
    int i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            int ei = i, ej = j;
            while (ei < a.size() && a[ei].isDigit()) ++ei;
            while (ej < b.size() && b[ej].isDigit()) ++ej;
            // Both runs are read whole before comparing: for star2 and star11 that gives 2 < 11,
            // where comparing characters would put '1' first. Equal values, such as 01 and 1,
            // count as a tie and the scan goes on after both runs.
            const qulonglong na = a.mid(i, ei - i).toULongLong(), nb = b.mid(j, ej - j).toULongLong();
            if (na != nb) return na < nb;
            i = ei, j = ej;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i, ++j;
        }
    }
    // At least one name is used up here, so the one with less left sorts first: star before star2.
    return a.size() - i < b.size() - j;
}

QString nameOf(const QString& path, const QString& root) {
    QString name = root.isEmpty() ? QFileInfo(path).fileName()
                                  : QDir(root).relativeFilePath(QFileInfo(path).absoluteFilePath());
    if (name.endsWith(QLatin1String(".svg"))) name.chop(4);
    return name;
}

// Fits the art into a tile, never past the 3x the app uses, so small icons stay honest.
QImage fitted(const QString& path, QSize* declared, QStringList* problems) {
    // At scale 1 the image has the declared size. Problems are taken from this pass alone, since
    // the second render reads the same file and would report them twice.
    const Rendered probe = renderSvg(path, 1.0);
    for (const QString& p : probe.problems) problems->append(path + ": " + p);
    if (probe.image.isNull()) return {};
    *declared = probe.image.size();
    const double room = tile - 12;
    // The tighter side decides: 200 x 100 gives min(0.46, 0.92), so 92 x 46. A 24 x 24 icon could
    // grow 3.83 times but stops at 72 x 72.
    const double fit = std::min(room / declared->width(), room / declared->height());
    return renderSvg(path, std::min(fit, 3.0)).image;
}

}  // namespace

QImage contactSheet(QStringList svgPaths, const QString& root, QStringList* problems) {
    std::sort(svgPaths.begin(), svgPaths.end(), naturalLess);

    // Rounds up, so 11 images get 3 rows.
    const int rows = int((svgPaths.size() + columns - 1) / columns);
    QImage sheet(columns * cellWidth + gap, rows * cellHeight + gap, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0xE9, 0xEC, 0xF1));
    QPainter p(&sheet);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QFont font(QStringLiteral("Noto Sans CJK TC"));
    font.setPixelSize(13);
    p.setFont(font);

    for (int i = 0; i < svgPaths.size(); ++i) {
        const int x = gap + (i % columns) * cellWidth;
        const int y = gap + (i / columns) * cellHeight;
        QSize declared;
        // An unreadable file still keeps its cell: the tiles stay bare and the caption shows Qt's
        // unset size, -1 x -1.
        const QImage art = fitted(svgPaths[i], &declared, problems);
        for (int b = 0; b < int(backdrops.size()); ++b) {
            const QRect r(x + b * (tile + gap), y, tile, tile);
            p.fillRect(r, backdrops[b]);
            if (!art.isNull())
                p.drawImage(QPointF(r.x() + (tile - art.width()) / 2.0, r.y() + (tile - art.height()) / 2.0), art);
        }
        p.setPen(QColor(0x2B, 0x34, 0x45));
        const QString label = QStringLiteral("%1   %2 x %3").arg(nameOf(svgPaths[i], root)).arg(declared.width()).arg(declared.height());
        p.drawText(QRect(x, y + tile + 2, cellWidth - gap, labelHeight), Qt::AlignLeft | Qt::AlignVCenter, label);
    }
    return sheet;
}

}  // namespace artrender
