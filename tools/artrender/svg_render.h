#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace artrender {

// An SVG drawn into a transparent image of its declared size times scale. Parser warnings
// count as failures: Qt Svg silently drops what it does not support, and a dropped element
// is a wrong picture.
struct Rendered {
    QImage image;
    QStringList problems;  // empty when the image is good
};

Rendered renderSvg(const QString& svgPath, double scale);

// Writes the whole file or nothing, creating missing folders.
bool savePng(const QImage& image, const QString& pngPath, QString* error);

}  // namespace artrender
