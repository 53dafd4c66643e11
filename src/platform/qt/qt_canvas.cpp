/*
 * Paints the stage into a QImage through QPainter. paintStage scales the painter from content
 * units to pixels, and QtCanvas turns the stage's drawing calls into painter calls under that
 * scale. Images come from ImageCache, which keeps finished rasters by path, tint and greyscale,
 * and by pixel size when an SVG is the source. The cache is passed in from outside, so its rasters
 * serve later frames too.
 */
#include "qt_canvas.h"

#include <QFileInfo>
#include <QPainterPath>
#include <QSvgRenderer>
#include <cmath>

#include "qt_platform.h"
#include "qt_text_measurer.h"
#include "stage.h"

namespace vornicqt {

QColor toQColor(engine::Color c) {
    auto ch = [](double v) { return std::clamp(v, 0.0, 1.0); };
    return QColor::fromRgbF(static_cast<float>(ch(c.r)), static_cast<float>(ch(c.g)), static_cast<float>(ch(c.b)),
                            static_cast<float>(ch(c.a)));
}

namespace {
QRectF toQRect(const engine::Rect& r) { return {r.x, r.y, r.w, r.h}; }
}  // namespace

namespace {
// Rasters of many window sizes are not kept: a window being resized would pile them up.
constexpr qsizetype kMaxImages = 600;
// Limits each side of an SVG raster on its own: 8192 x 1000 becomes 4096 x 1000, and drawImage
// stretches it back to the target rectangle.
constexpr int kMaxPixels = 4096;
}  // namespace

ImageCache::ImageCache(const QtPlatform& platform) : platform_(platform) {}
ImageCache::~ImageCache() = default;

// Finds an SVG of the same name beside a PNG, so "a/b.png" is drawn from "a/b.svg" if that exists
// and is valid. A null result is stored as well, so the disk is asked once per path and an SVG
// added later goes unnoticed.
QSvgRenderer* ImageCache::sourceFor(const std::string& path) {
    QString key = QString::fromStdString(path);
    auto it = sources_.find(key);
    if (it != sources_.end()) return it->get();
    std::shared_ptr<QSvgRenderer> renderer;
    if (key.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
        QString svg = platform_.resourcePath(path);
        svg.replace(svg.size() - 4, 4, QStringLiteral(".svg"));
        if (QFileInfo::exists(svg)) {
            renderer = std::make_shared<QSvgRenderer>(svg);
            if (!renderer->isValid()) renderer.reset();
        }
    }
    return sources_.insert(key, renderer)->get();
}

// The returned reference is good only until the next call, which may clear the cache or insert
// into it. An empty pixels size skips the SVG and loads the file itself.
const QImage& ImageCache::get(const std::string& path, engine::Color tint, bool greyscale, QSize pixels) {
    QSvgRenderer* source = pixels.isEmpty() ? nullptr : sourceFor(path);
    if (source) pixels = pixels.boundedTo({kMaxPixels, kMaxPixels});
    // Tints are keyed to three decimals, so 0.5001 and 0.5002 share one raster.
    QString key = QString::fromStdString(path) + QString("|%1|%2|%3|%4|%5")
                                                    .arg(tint.r, 0, 'f', 3)
                                                    .arg(tint.g, 0, 'f', 3)
                                                    .arg(tint.b, 0, 'f', 3)
                                                    .arg(tint.a, 0, 'f', 3)
                                                    .arg(greyscale);
    if (source) key += QString("|%1x%2").arg(pixels.width()).arg(pixels.height());
    auto it = images_.find(key);
    if (it != images_.end()) return *it;
    // The whole cache goes at once, but sources_ stays, so SVG files are not parsed again.
    if (images_.size() >= kMaxImages) images_.clear();
    QImage img;
    if (source) {
        img = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
        source->render(&p, QRectF(QPointF(0, 0), QSizeF(pixels)));
    } else {
        // A file that cannot be read gives a null image, which is cached too; QtCanvas::image then
        // draws nothing.
        img = QImage(platform_.resourcePath(path)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    bool plain = tint == engine::Color{1, 1, 1, 1};
    if (!img.isNull() && (greyscale || !plain)) {
        for (int y = 0; y < img.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                QRgb px = row[x];
                double r = qRed(px), g = qGreen(px), b = qBlue(px), a = qAlpha(px);
                // Grey comes before the tint, so a greyscale image can still be coloured. A
                // weighted sum of premultiplied channels is itself premultiplied.
                if (greyscale) r = g = b = 0.299 * r + 0.587 * g + 0.114 * b;
                // Premultiplied channels scale with the tint like the alpha does.
                row[x] = qRgba(static_cast<int>(r * tint.r), static_cast<int>(g * tint.g), static_cast<int>(b * tint.b),
                               static_cast<int>(a));
                // Colour and alpha shrink together to stay premultiplied: red 100 with alpha 200
                // at tint.a 0.5 becomes 50 with 100.
                if (tint.a < 1) {
                    row[x] = qRgba(static_cast<int>(qRed(row[x]) * tint.a), static_cast<int>(qGreen(row[x]) * tint.a),
                                   static_cast<int>(qBlue(row[x]) * tint.a), static_cast<int>(a * tint.a));
                }
            }
        }
    }
    return *images_.insert(key, img);
}

void QtCanvas::clip(const engine::Rect& r) { p_.setClipRect(toQRect(r), Qt::IntersectClip); }

// Sets both pen and brush each time, because the painter keeps those of the previous shape. Width
// 0 needs NoPen, since Qt draws a zero-width pen as a one-pixel line.
void QtCanvas::setPenBrush(engine::Color fill, engine::Color stroke, double strokeWidth) {
    p_.setBrush(fill.a > 0 ? QBrush(toQColor(fill)) : Qt::NoBrush);
    if (strokeWidth > 0 && stroke.a > 0) {
        QPen pen(toQColor(stroke));
        pen.setWidthF(strokeWidth);
        p_.setPen(pen);
    } else {
        p_.setPen(Qt::NoPen);
    }
}

void QtCanvas::rect(const engine::Rect& r, engine::Color fill, engine::Color stroke, double strokeWidth) {
    setPenBrush(fill, stroke, strokeWidth);
    p_.drawRect(toQRect(r));
}

void QtCanvas::roundedRect(const engine::Rect& r, double radius, engine::Color fill, engine::Color stroke,
                           double strokeWidth) {
    setPenBrush(fill, stroke, strokeWidth);
    // Keeps the corners from overlapping: a 40 x 20 rectangle with radius 15 gets 10.
    double rad = std::min({radius, r.w / 2, r.h / 2});
    p_.drawRoundedRect(toQRect(r), rad, rad);
}

void QtCanvas::circle(engine::Point c, double radius, engine::Color fill, engine::Color stroke, double strokeWidth) {
    setPenBrush(fill, stroke, strokeWidth);
    p_.drawEllipse(QPointF(c.x, c.y), radius, radius);
}

void QtCanvas::polyline(const std::vector<engine::Point>& pts, engine::Color color, double width) {
    if (pts.size() < 2) return;
    QPen pen(toQColor(color));
    pen.setWidthF(width);
    pen.setCapStyle(Qt::FlatCap);
    p_.setPen(pen);
    p_.setBrush(Qt::NoBrush);
    QPolygonF poly;
    for (auto pt : pts) poly << QPointF(pt.x, pt.y);
    p_.drawPolyline(poly);
}

void QtCanvas::image(const std::string& path, const engine::Rect& r, engine::Color tint, bool greyscale,
                     bool mirrored) {
    // The pixels the image covers: the painter's scale (window size, device pixel ratio and
    // any scaling in the display tree) applied to its size.
    QTransform t = p_.deviceTransform();
    // The lengths of the transformed axes give the scale even when the painter is rotated.
    double sx = std::hypot(t.m11(), t.m12()), sy = std::hypot(t.m21(), t.m22());
    // Taking off 0.01 before rounding up absorbs floating-point noise: 100.004 gives 100 pixels,
    // not 101, and so no extra raster.
    QSize pixels(static_cast<int>(std::ceil(r.w * sx - 0.01)), static_cast<int>(std::ceil(r.h * sy - 0.01)));
    const QImage& img = images_.get(path, tint, greyscale, pixels);
    if (img.isNull()) return;
    if (mirrored) {
        p_.save();
        // Maps x to 2 * r.x + r.w - x, which swaps the edges in place: with r.x 10 and r.w 20, 10
        // becomes 30 and 30 becomes 10.
        p_.translate(r.x * 2 + r.w, 0);
        p_.scale(-1, 1);
        p_.drawImage(toQRect(r), img);
        p_.restore();
    } else {
        p_.drawImage(toQRect(r), img);
    }
}

void QtCanvas::text(const std::string& utf8, engine::Point topLeft, const engine::TextStyle& style,
                    engine::Color color) {
    if (utf8.empty()) return;
    // Drawn at a reference size and scaled down, like it is measured, so that glyph
    // positions match the measured widths at every window size.
    constexpr double ref = QtTextMeasurer::kReferenceScale;
    QFont f = fontFor(style, style.size * ref);
    QFontMetricsF fm(f);
    p_.save();
    p_.translate(topLeft.x, topLeft.y);
    p_.scale(1 / ref, 1 / ref);
    p_.setFont(f);
    p_.setPen(toQColor(color));
    // drawText places the baseline, so the ascent moves it down to put the top of the line at
    // topLeft. The ascent is in reference units, as is the scaled painter.
    p_.drawText(QPointF(0, fm.ascent()), QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    p_.restore();
}

void paintStage(engine::Stage& stage, ImageCache& images, QImage& image) {
    image.fill(toQColor(stage.background));
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    // QtCanvas::image reads this scale back from the painter to choose its raster size, so it must
    // be set before the stage paints.
    p.scale(image.width() / engine::Stage::kWidth, image.height() / engine::Stage::kHeight);
    QtCanvas canvas(p, images);
    stage.paint(canvas);
}

}  // namespace vornicqt
