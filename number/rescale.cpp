#include "number/rescale.h"

#include <cfloat>
#include <cmath>

namespace zolk {

Split SplitExponent(double x) {
    Split split;
    split.mantissa = std::frexp(x, &split.exponent);
    return split;
}

std::optional<double> Rescale(double mantissa, long long exponent) {
    if (!std::isfinite(mantissa))
        return std::nullopt;
    if (mantissa == 0)
        return mantissa;
    // Bring the mantissa to [0.5, 1) first, so that the exponent alone decides the range.
    int own = 0;
    const double m = std::frexp(mantissa, &own);
    const long long total = exponent + own;
    if (total > DBL_MAX_EXP)
        return std::nullopt;
    if (total < DBL_MIN_EXP - DBL_MANT_DIG - 1)
        return std::copysign(0.0, m);
    return std::ldexp(m, static_cast<int>(total));
}

} // namespace zolk
