// The column design curves.
#include "design/design.h"
#include "number/usable.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zolk {

using std::numbers::pi;

namespace {

// pi^2 E / lambda^2, divided twice by lambda so that a long column's lambda^2 cannot
// overflow where the stress itself is in range.
double EulerStress(double lambda, double youngsModulus) {
    return pi * pi * (youngsModulus / lambda) / lambda;
}

} // namespace

double JohnsonStress(double lambda, double youngsModulus, double strength) {
    const double limit = pi * std::sqrt(2 * youngsModulus / strength);
    if (lambda < limit)
        return strength - Square(strength * lambda / (2 * pi)) / youngsModulus;
    return EulerStress(lambda, youngsModulus);
}

double BucklingReduction(double relativeSlenderness, double alpha) {
    const double l = relativeSlenderness;
    // So slender that Phi^2 (of order l^4) could leave the range: chi is 1 / l^2, the Euler
    // stress over fy, to a relative 1e-50.
    if (l > 1e50)
        return 1 / l / l;
    const double phi = 0.5 * (1 + alpha * (l - 0.2) + Square(l));
    return std::min(1.0, 1 / (phi + std::sqrt(Square(phi) - Square(l))));
}

double AiscStress(double lambda, double youngsModulus, double strength) {
    if (lambda <= 0)
        return strength;
    const double euler = EulerStress(lambda, youngsModulus);
    const double ratio = strength / euler;
    return ratio <= 2.25 ? std::pow(0.658, ratio) * strength : 0.877 * euler;
}

ColumnDesign DesignColumn(DesignMethod method, double lambda, double youngsModulus, double area,
                          double strength, bool brittle, bool loadGiven, double axialLoad) {
    ColumnDesign d;
    // A modulus or strength below 1e-10 is missing, as everywhere in the calculator.
    if (!(youngsModulus >= kUsable) || !(strength >= kUsable))
        return d;
    d.eulerLimit = pi * std::sqrt(2 * youngsModulus / strength);
    if (!std::isfinite(d.eulerLimit))
        return {.beyondRange = true};
    if (brittle || !(lambda > 0) || !(area >= kUsable))
        return d;
    d.applies = true;
    d.eulerHolds = lambda >= d.eulerLimit;
    d.relative = lambda / pi * std::sqrt(strength / youngsModulus);
    const DesignMethodRow& row = kDesignMethods[static_cast<std::size_t>(method)];
    switch (method) {
    case DesignMethod::Johnson:
        d.designStress = JohnsonStress(lambda, youngsModulus, strength);
        break;
    case DesignMethod::Aisc:
        d.designStress = AiscStress(lambda, youngsModulus, strength);
        break;
    default:
        // So slender that chi = 1 / lambdaBar^2 itself would lose its digits below the
        // smallest normal double: the same stress from E and lambda, the Euler stress.
        d.designStress = d.relative > 1e50 ? EulerStress(lambda, youngsModulus)
                                           : BucklingReduction(d.relative, row.alpha) * strength;
        break;
    }
    d.designLoad = d.designStress * area;
    d.reduction = d.designStress / strength;
    d.loadGiven = loadGiven;
    if (loadGiven) {
        d.utilisation = 100 * axialLoad / d.designLoad;
        d.holds = axialLoad <= d.designLoad;
    }
    // Inputs at the ends of the double range can leave it on the way: no design then.
    for (const double v :
         {d.eulerLimit, d.relative, d.designStress, d.designLoad, d.reduction, d.utilisation})
        if (!std::isfinite(v) || (d.designLoad == 0 && loadGiven))
            return {.beyondRange = true};
    return d;
}

} // namespace zolk
