#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace artrender {

// One page showing every image with its name and declared size, for reviewing the set as a
// whole. Each image stands on the light page, the default theme colour and the dark page, so
// white art meant for tinting shows as well as dark art. Names are the file paths relative to
// root (the bare file names when root is empty), in natural order (star2 before star11).
QImage contactSheet(QStringList svgPaths, const QString& root, QStringList* problems);

}  // namespace artrender
