#include "lib/colours/contrast.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace app {

namespace {

double linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

engine::Color mix(engine::Color c, engine::Color toward, double share) {
    return {c.r + (toward.r - c.r) * share, c.g + (toward.g - c.g) * share, c.b + (toward.b - c.b) * share, c.a};
}

// The least share (to a hundredth) of `toward` mixed into c for which `reaches` holds, or
// none; `reaches` must hold for every share beyond the first that does.
template <typename Test>
std::optional<double> leastShare(engine::Color c, engine::Color toward, Test reaches) {
    if (reaches(c)) return 0.0;
    if (!reaches(toward)) return std::nullopt;
    double lo = 0, hi = 1;
    for (int i = 0; i < 30; ++i) {
        double mid = (lo + hi) / 2;
        (reaches(mix(c, toward, mid)) ? hi : lo) = mid;
    }
    return std::min(1.0, std::ceil(hi * 100 - 1e-9) / 100);
}

const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kBlack{0, 0, 0, 1};

}  // namespace

double relativeLuminance(engine::Color c) {
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double contrastRatio(engine::Color a, engine::Color b) {
    double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

engine::Color over(engine::Color top, engine::Color below) {
    double t = std::clamp(top.a, 0.0, 1.0);
    return {top.r * t + below.r * (1 - t), top.g * t + below.g * (1 - t), top.b * t + below.b * (1 - t), 1};
}

double contrastWithWhite(engine::Color c) { return contrastRatio(c, kWhite); }

double darkeningForWhite(engine::Color fill, double minContrast) {
    // Darker is always more contrast, so the least share of black is found by halving.
    auto share = leastShare(fill, kBlack, [&](engine::Color c) { return contrastWithWhite(c) >= minContrast; });
    return share.value_or(1.0);
}

engine::Color readableOn(engine::Color c, engine::Color background, double minContrast) {
    const bool darkBackground = relativeLuminance(background) < 0.18;
    const engine::Color toward = darkBackground ? kWhite : kBlack;
    auto share = leastShare(c, toward, [&](engine::Color m) { return contrastRatio(m, background) >= minContrast; });
    return share ? mix(c, toward, *share) : toward;
}

engine::Color fillForWhiteLabel(engine::Color fill, engine::Color page, double labelContrast, double edgeContrast) {
    fill.a = 1;
    engine::Color f = fill.scaled(1 - darkeningForWhite(fill, labelContrast));
    if (contrastRatio(f, page) >= edgeContrast) return f;
    // Only a dark page gets here: the least lightening that lifts the fill off it, unless
    // that would take the label below its contrast.
    auto share = leastShare(f, kWhite, [&](engine::Color m) { return contrastRatio(m, page) >= edgeContrast; });
    if (share) {
        engine::Color lighter = mix(f, kWhite, *share);
        if (contrastWithWhite(lighter) >= labelContrast) return lighter;
    }
    return f;
}

}  // namespace app
