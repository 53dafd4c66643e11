#pragma once

#include <QFont>
#include <QHash>

#include "text_style.h"

namespace vornicqt {

// Fonts for the engine's faces: a Traditional Chinese CJK family first; the serif faces map to
// an installed serif family.
QFont fontFor(const engine::TextStyle& style, double pixelSize);

// Measures text at a fixed reference scale with hinting off, so the same text has the same
// width in content units whatever the window size.
class QtTextMeasurer : public engine::TextMeasurer {
public:
    static constexpr double kReferenceScale = 8.0;
    double width(const engine::TextStyle& style, const std::string& utf8) const override;
    double lineHeight(const engine::TextStyle& style) const override;
};

}  // namespace vornicqt
