#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace artrender {

// One page showing every image with its name, for reviewing the set as a whole. Each cell
// has a light and a dark half, so white art meant for tinting shows as well as dark art.
// Names are the file paths relative to root (or the bare file names when root is empty).
QImage contactSheet(const QStringList& svgPaths, const QString& root, QStringList* problems);

}  // namespace artrender
