#include "app/shared/contrast.h"

#include "app/shared/colours.h"

#include <algorithm>
#include <cmath>

namespace zolk {

namespace {

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
    return 0.2126 * Linear(c.redF()) + 0.7152 * Linear(c.greenF()) + 0.0722 * Linear(c.blueF());
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOnPage(const QColor& colour) {
    constexpr double kLeast = 4.5;
    if (Luminance(colour) <= Luminance(colours::kPage) ||
        ContrastRatio(colour, colours::kPage) >= kLeast)
        return colour;
    // In steps of 1/255 towards white: the first that reads.
    for (int step = 1; step <= 255; ++step) {
        const auto mix = [step](int channel) { return channel + (255 - channel) * step / 255; };
        const QColor tint(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
        if (ContrastRatio(tint, colours::kPage) >= kLeast)
            return tint;
    }
    return Qt::white;
}

} // namespace zolk
