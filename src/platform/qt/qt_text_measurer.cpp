/*
 * Turns the engine's text styles into Qt fonts and measures text with them. Both measurements take
 * their metrics from one cache, which builds a missing entry through fontFor at the reference
 * scale, and then divide the scale out again. Drawing code can call fontFor with its own pixel
 * size.
 */
#include "qt_text_measurer.h"

#include <QFontMetricsF>
#include <QString>
#include <map>
#include <mutex>
#include <tuple>

namespace vornicqt {

QFont fontFor(const engine::TextStyle& style, double pixelSize) {
    QFont f;
    switch (style.font) {
        case engine::Font::System:
        case engine::Font::SystemBold:
            f.setFamilies({"Noto Sans CJK TC", "Noto Sans CJK JP", "DejaVu Sans"});
            f.setBold(style.font == engine::Font::SystemBold);
            break;
        case engine::Font::SerifBold:
        case engine::Font::SerifItalic:
            f.setFamilies({"Liberation Serif", "DejaVu Serif", "Noto Serif CJK TC", "Noto Sans CJK TC"});
            f.setBold(style.font == engine::Font::SerifBold);
            f.setItalic(style.font == engine::Font::SerifItalic);
            break;
    }
    // Qt takes whole pixel sizes above zero, so 0.3, which rounds to 0, becomes 1.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

namespace {
// Metrics of one face at one size, at the reference scale.
const QFontMetricsF& metricsFor(const engine::TextStyle& style) {
    using Key = std::tuple<int, long>;
    // Map entries stay in place as others are added, so a reference returned earlier remains
    // valid.
    static std::map<Key, QFontMetricsF> cache;
    // Sizes are told apart to a hundredth: 16 and 16.004 both give 1600 and share the metrics of
    // whichever was asked first.
    Key key{static_cast<int>(style.font), std::lround(style.size * 100)};
    auto it = cache.find(key);
    if (it == cache.end()) {
        QFont f = fontFor(style, style.size * QtTextMeasurer::kReferenceScale);
        it = cache.emplace(key, QFontMetricsF(f)).first;
    }
    return it->second;
}
}  // namespace

double QtTextMeasurer::width(const engine::TextStyle& style, const std::string& utf8) const {
    // At size 16 the font is 128 pixels high; an advance of 800 pixels there is a width of 100
    // units.
    return metricsFor(style).horizontalAdvance(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))) /
           kReferenceScale;
}

double QtTextMeasurer::lineHeight(const engine::TextStyle& style) const {
    return metricsFor(style).height() / kReferenceScale;
}

}  // namespace vornicqt
