#pragma once

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QString>
#include <memory>

#include "canvas.h"

namespace engine {
class Stage;
}

class QSvgRenderer;

namespace vornicqt {

class QtPlatform;

// Loads interface and question images once, and keeps their tinted and greyed variants.
// An image whose vector source ships beside it ("images/star1.svg" beside "images/star1.png")
// is drawn from the source at the pixel size it covers on the screen, so that it is as crisp
// on a dense screen as the text; a picture without one is the picture.
class ImageCache {
public:
    explicit ImageCache(const QtPlatform& platform);
    ~ImageCache();
    // pixels: the size the image covers on the device, for images drawn from a source.
    const QImage& get(const std::string& path, engine::Color tint, bool greyscale, QSize pixels = {});

private:
    QSvgRenderer* sourceFor(const std::string& path);
    const QtPlatform& platform_;
    QHash<QString, QImage> images_;
    QHash<QString, std::shared_ptr<QSvgRenderer>> sources_;  // null: the image has no source
};

// Paints the display tree with QPainter. The painter arrives scaled so that one content unit
// is the right number of pixels in each direction.
class QtCanvas : public engine::Canvas {
public:
    QtCanvas(QPainter& painter, ImageCache& images) : p_(painter), images_(images) {}

    void save() override { p_.save(); }
    void restore() override { p_.restore(); }
    void translate(double dx, double dy) override { p_.translate(dx, dy); }
    void scale(double sx, double sy) override { p_.scale(sx, sy); }
    void setOpacity(double alpha) override { p_.setOpacity(p_.opacity() * alpha); }
    void clip(const engine::Rect& r) override;

    void rect(const engine::Rect& r, engine::Color fill, engine::Color stroke, double strokeWidth) override;
    void roundedRect(const engine::Rect& r, double radius, engine::Color fill, engine::Color stroke,
                     double strokeWidth) override;
    void circle(engine::Point c, double radius, engine::Color fill, engine::Color stroke, double strokeWidth) override;
    void polyline(const std::vector<engine::Point>& pts, engine::Color color, double width) override;
    void image(const std::string& path, const engine::Rect& r, engine::Color tint, bool greyscale,
               bool mirrored) override;
    void text(const std::string& utf8, engine::Point topLeft, const engine::TextStyle& style,
              engine::Color color) override;

private:
    void setPenBrush(engine::Color fill, engine::Color stroke, double strokeWidth);
    QPainter& p_;
    ImageCache& images_;
};

QColor toQColor(engine::Color c);

// The whole stage painted into `image` (sized for the stage at some scale), over the stage's
// background colour, with the window's render hints: for screenshots and paint benchmarks.
void paintStage(engine::Stage& stage, ImageCache& images, QImage& image);

}  // namespace vornicqt
