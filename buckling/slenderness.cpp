// The column's effective length, slenderness and the Euler load about its weakest axis.
#include "buckling/buckling.h"
#include "number/usable.h"

#include <cmath>

namespace zolk {
namespace {

// Ratio of a length to a radius, or 0 when the radius is 0 or negative, so a section without a
// radius gives a slenderness of 0 and never a division by zero.
double Over(double length, double radius) {
    return radius > 0 ? length / radius : 0;
}

} // namespace

SlendernessResult EvaluateSlenderness(std::uint8_t bucklingCase, double youngsModulus,
                                      const ColumnSection& section, double length) {
    SlendernessResult r;
    // Inputs out of range return the default result. The `!(x >= kUsable)` form also turns away
    // NaN, which fails every comparison.
    if (bucklingCase >= kBucklingCaseCount || !(length >= kUsable) || !(section.area >= kUsable))
        return r;
    const BucklingResult weak =
        EvaluateEuler(bucklingCase, youngsModulus, section.principalMin, section.area, length);
    double l = length, radiusY = section.radiusY, radiusMin = section.radiusMin;
    // Copies of the length and radii go to ClearFloatFaults. RaisedFloatFault below then judges
    // the three results made from them.
    ClearFloatFaults({&l, &radiusY, &radiusMin});
    SlendernessResult s;
    // The case's factor times L. For example, a factor of 2 on L = 1000 mm gives 2000 mm.
    s.effectiveLength = kBucklingCases[bucklingCase].effectiveLength * l;
    s.gyration = radiusY;
    s.slenderness = Over(s.effectiveLength, radiusY);
    s.weakSlenderness = Over(s.effectiveLength, radiusMin);
    const double results[] = {s.effectiveLength, s.slenderness, s.weakSlenderness};
    const Fault fault = RaisedFloatFault(results);
    // A fault from the Euler evaluation wins over one raised by this step's own results.
    r.fault = weak.fault != Fault::None ? weak.fault : fault;
    if (r.fault != Fault::None)
        return r;
    // Only a result without a fault is copied in. Otherwise r keeps its defaults and carries just
    // the fault.
    r = s;
    r.weakLoad = weak.criticalLoad;
    r.weakStress = weak.stress;
    // The indicated axis governs when the smallest principal moment is not below the section's I.
    // Otherwise an angle of exactly ±90 is vertical, and any other angle is inclined.
    if (section.principalMin >= section.inertia)
        r.governs = WeakAxis::Indicated;
    else if (std::fabs(section.weakAxisAngle) == 90)
        r.governs = WeakAxis::Vertical;
    else
        r.governs = WeakAxis::Inclined;
    return r;
}

} // namespace zolk
