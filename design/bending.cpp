// The beam's check against strength and a span limit.
#include "design/design.h"
#include "number/usable.h"

#include <cmath>

namespace zolk {

BendingCheck CheckBending(double stress, double deflection, double length, double strength,
                          std::uint8_t limit) {
    BendingCheck c;
    c.limit = kDeflectionLimits[limit < kDeflectionLimits.size() ? limit : kDefaultDeflectionLimit];
    const double sigma = std::fabs(stress);
    const double utilisation = 100 * sigma / strength, safety = strength / sigma;
    // Ratios beyond the double range either way are no check to show.
    if (sigma > 0 && strength >= kUsable && std::isfinite(utilisation) && std::isfinite(safety) &&
        utilisation > 0 && safety > 0) {
        c.stressChecked = true;
        c.utilisation = utilisation;
        c.safety = safety;
        c.stressHolds = sigma <= strength;
    }
    const double delta = std::fabs(deflection);
    if (delta > 0 && length > 0) {
        const double exact = length / delta;
        // Rounded down, so that it never flatters: to a whole number, or where the deflection
        // exceeds the span to three significant digits, never to L/0.
        double ratio = std::floor(exact);
        if (exact < 1) {
            const double scale = std::pow(10.0, 2 - std::floor(std::log10(exact)));
            ratio = std::floor(exact * scale) / scale;
        }
        // A ratio beyond the double range either way: no ratio to show.
        if (std::isfinite(ratio) && ratio > 0) {
            c.deflectionChecked = true;
            c.spanRatio = ratio;
            c.deflectionHolds = exact >= c.limit;
        }
    }
    return c;
}

} // namespace zolk
