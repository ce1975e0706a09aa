// Euler buckling from arbitrary cases and member values.
#include "buckling/buckling.h"
#include "checks.h"
#include "number/number.h"

#include <algorithm>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 + 4 * sizeof(double))
        return 0;
    // E, I, A, L, and where the input is long enough the radius about y, the least second
    // moment and the least radius; those missing are 0.
    double v[7] = {};
    std::memcpy(v, data + 1, std::min(sizeof v, size - 1));
    for (double& x : v)
        if (!std::isfinite(x))
            x = 0;
    // The weakest axis: E, A, I, L as above, then the radius about y, the least second
    // moment and the least radius, as a section would give them.
    const zolk::ColumnSection column{v[2], v[1],           std::fabs(v[4]), std::fabs(v[5]),
                                     0,    std::fabs(v[6])};
    const zolk::BucklingResult r = zolk::EvaluateEuler(data[0], v[0], v[1], v[2], v[3]);
    for (double x : {r.criticalLoad, r.stress}) {
        fuzzcheck::RequireFinite(x, "buckling value");
        const std::string e = zolk::FormatExponent(x);
        fuzzcheck::Require(fuzzcheck::IsExponentText(e), "buckling label", e);
        if (r.fault != zolk::Fault::None)
            fuzzcheck::Require(x == 0, "a fault leaves zeros");
    }
    const zolk::SlendernessResult s = zolk::EvaluateSlenderness(data[0], v[0], column, v[3]);
    for (double x : {s.effectiveLength, s.gyration, s.slenderness, s.weakLoad, s.weakStress,
                     s.weakSlenderness}) {
        fuzzcheck::RequireFinite(x, "slenderness value");
        const std::string e = zolk::FormatExponent(x);
        fuzzcheck::Require(fuzzcheck::IsExponentText(e), "slenderness label", e);
        if (s.fault != zolk::Fault::None)
            fuzzcheck::Require(x == 0, "a fault leaves zeros");
    }
    fuzzcheck::Require(s.effectiveLength >= 0 && s.slenderness >= 0 && s.weakSlenderness >= 0,
                       "lengths and slenderness are not negative");
    if (!(v[3] >= 1e-10) || !(v[2] >= 1e-10) || data[0] >= zolk::kBucklingCaseCount)
        fuzzcheck::Require(s.effectiveLength == 0 && s.weakLoad == 0 &&
                               s.governs == zolk::WeakAxis::None,
                           "no column, zeros");
    return 0;
}
