// The beam's check against strength and a span limit.
#include "design/design.h"

#include <cmath>

namespace zolk {

BendingCheck CheckBending(double stress, double deflection, double length, double strength,
                          std::uint8_t limit) {
    BendingCheck c;
    c.limit = kDeflectionLimits[limit < kDeflectionLimits.size() ? limit : kDefaultDeflectionLimit];
    const double sigma = std::fabs(stress);
    if (sigma > 0 && strength > 0) {
        c.stressChecked = true;
        c.utilisation = 100 * sigma / strength;
        c.safety = strength / sigma;
        c.stressHolds = sigma <= strength;
    }
    const double delta = std::fabs(deflection);
    if (delta > 0 && length > 0) {
        const double ratio = std::floor(length / delta);
        // A deflection so small that the ratio leaves the double range: far within any limit.
        if (std::isfinite(ratio)) {
            c.deflectionChecked = true;
            c.spanRatio = ratio;
            c.deflectionHolds = length / delta >= c.limit;
        }
    }
    return c;
}

} // namespace zolk
