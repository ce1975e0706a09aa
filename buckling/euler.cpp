#include "buckling/buckling.h"
#include "number/rescale.h"
#include "number/usable.h"

#include <array>
#include <cmath>

namespace zolk {
namespace {

// The square of 3.1415926, the value of pi the section formulas use.
constexpr double kPiSquared = 9.86960406437476;

struct Euler {
    double load = 0;
    double stress = 0;
};

// P = pi^2 E I / (k L^2) and P / A; zeros unless L and A are usable, which the caller judges.
Euler Formula(std::uint8_t bucklingCase, bool usable, double e, double i, double a, double l) {
    // E and I are not tested: a zero E or I gives zero results through P0.
    const double p0 = kPiSquared * e * i;
    Euler r;
    if (usable) {
        // k = 1 (pinned at both ends) gives L L exactly.
        const double divisor = kBucklingCases[bucklingCase].lengthFactor * l * l;
        r.load = p0 / divisor;
        r.stress = r.load / a;
    }
    return r;
}

// Runs the formula again on E, I, A and L scaled into [0.5, 1) by powers of two and scales
// the results back: P goes with E I / L^2 and the stress with P / A. Gives the results, or
// the fault of a result beyond the double range.
Fault Rescued(std::uint8_t bucklingCase, bool usable, double e, double i, double a, double l,
              Fault first, Euler& out) {
    const Split se = SplitExponent(e), si = SplitExponent(i), sa = SplitExponent(a),
                sl = SplitExponent(l);
    double e1 = se.mantissa, i1 = si.mantissa, a1 = sa.mantissa, l1 = sl.mantissa;
    ClearFloatFaults({&e1, &i1, &a1, &l1});
    const Euler small = Formula(bucklingCase, usable, e1, i1, a1, l1);
    const long long load = static_cast<long long>(se.exponent) + si.exponent - 2LL * sl.exponent;
    const double values[] = {small.load, small.stress};
    if (RaisedAnyFloatFlag(values))
        return first;
    const std::optional<double> p = Rescale(small.load, load);
    const std::optional<double> s = Rescale(small.stress, load - sa.exponent);
    if (!p || !s)
        return Fault::Overflow;
    out = {*p, *s};
    return Fault::None;
}

} // namespace

BucklingResult EvaluateEuler(std::uint8_t bucklingCase, double youngsModulus, double inertia,
                             double area, double length) {
    BucklingResult result;
    if (bucklingCase >= kBucklingCaseCount)
        return result;

    double e = youngsModulus, i = inertia, a = area, l = length;
    ClearFloatFaults({&e, &i, &a, &l});

    const bool usable = l >= kUsable && a >= kUsable;
    Euler r = Formula(bucklingCase, usable, e, i, a, l);
    const double results[] = {r.load, r.stress};
    result.fault = RaisedFloatFault(results);
    // A raised flag may come from an intermediate alone (L^2 of a very long column, whose
    // load is simply 0, or an underflow that left a result short of digits); only a result
    // that is itself out of range is a fault.
    if (RaisedAnyFloatFlag(results))
        result.fault = Rescued(bucklingCase, usable, e, i, a, l, result.fault, r);
    if (result.fault == Fault::None) {
        result.criticalLoad = r.load;
        result.stress = r.stress;
    }
    return result;
}

} // namespace zolk
