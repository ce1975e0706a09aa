// The checks from arbitrary values: the beam's ratios and the column's design stay finite and
// within their bounds. The numbers only; the working target builds their texts.
#include "checks.h"
#include "design/design.h"
#include "number/number.h"

#include <cmath>
#include <cstring>
#include <numbers>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kHead = 3;
    if (size < kHead + 8 * sizeof(double))
        return 0;
    const auto method = static_cast<zolk::DesignMethod>(data[0] % zolk::kDesignMethodCount);
    const std::uint8_t limit = data[1];
    const bool brittle = data[2] & 1, steel = data[2] & 2, loadGiven = data[2] & 4;
    double v[8];
    std::memcpy(v, data + kHead, sizeof v);
    // As the element state holds them: finite, and E, A, fy, L never negative.
    for (double& x : v)
        if (!std::isfinite(x))
            x = 0;
    const double lambda = std::fabs(v[0]), e = std::fabs(v[1]), area = std::fabs(v[2]);
    const double fy = std::fabs(v[3]), load = std::fabs(v[4]);
    const double stress = v[5], deflection = v[6], length = std::fabs(v[7]);

    (void)steel;
    const zolk::ColumnDesign d =
        zolk::DesignColumn(method, lambda, e, area, fy, brittle, loadGiven, load);
    for (const double x :
         {d.eulerLimit, d.relative, d.designStress, d.designLoad, d.reduction, d.utilisation})
        fuzzcheck::RequireFinite(x, "design value");
    if (d.applies) {
        fuzzcheck::Require(d.designStress <= fy * (1 + 1e-12), "design stress within fy");
        const double euler = std::numbers::pi * std::numbers::pi * (e / lambda) / lambda;
        // Where both underflow towards 0 their last digits differ: a subnormal's slack.
        fuzzcheck::Require(d.designStress <= euler * (1 + 1e-9) + 1e-290 || !std::isfinite(euler),
                           "design stress within the Euler stress");
        fuzzcheck::Require(d.designStress >= 0 && d.reduction >= 0 && d.reduction <= 1 + 1e-12,
                           "reduction between 0 and 1");
        fuzzcheck::Require(d.utilisation >= 0, "utilisation not negative");
    } else {
        fuzzcheck::Require(d.designLoad == 0 && d.utilisation == 0, "no design, zeros");
    }

    const zolk::BendingCheck check = zolk::CheckBending(stress, deflection, length, fy, limit);
    const zolk::BendingCheck& bc = check;
    for (const double x : {bc.utilisation, bc.safety, bc.spanRatio})
        fuzzcheck::RequireFinite(x, "check value");
    fuzzcheck::Require(bc.utilisation >= 0 && bc.safety >= 0, "ratios not negative");
    fuzzcheck::Require(!bc.deflectionChecked || bc.spanRatio > 0, "never L/0");
    // Where the ratio is clearly off 100 %, the verdict follows it; at 100 % its last digit
    // may go either way.
    if (bc.stressChecked && std::fabs(bc.utilisation - 100) > 1e-9)
        fuzzcheck::Require(bc.stressHolds == (bc.utilisation < 100),
                           "the verdict is the utilisation's");
    return 0;
}
