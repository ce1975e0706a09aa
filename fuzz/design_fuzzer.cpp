// The checks from arbitrary values: the beam's ratios and the column's design stay finite,
// within their bounds, and show "—" rather than a made-up number.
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

    const zolk::ExplainedColumnDesign c =
        zolk::ExplainColumnDesign(method, lambda, e, area, fy, brittle, steel, loadGiven, load);
    const zolk::ColumnDesign& d = c.design;
    for (const double x :
         {d.eulerLimit, d.relative, d.designStress, d.designLoad, d.reduction, d.utilisation})
        fuzzcheck::RequireFinite(x, "design value");
    if (d.applies) {
        fuzzcheck::Require(d.designStress <= fy * (1 + 1e-12), "design stress within fy");
        const double euler = std::numbers::pi * std::numbers::pi * e / (lambda * lambda);
        // Where both underflow towards 0 their last digits differ: a subnormal's slack.
        fuzzcheck::Require(d.designStress <= euler * (1 + 1e-9) + 1e-290 || !std::isfinite(euler),
                           "design stress within the Euler stress");
        fuzzcheck::Require(d.designStress >= 0 && d.reduction >= 0 && d.reduction <= 1 + 1e-12,
                           "reduction between 0 and 1");
        fuzzcheck::Require(d.utilisation >= 0, "utilisation not negative");
    } else {
        fuzzcheck::Require(d.designLoad == 0 && d.utilisation == 0, "no design, zeros");
        fuzzcheck::Require(c.designStress.result == "—", "no design shows a dash");
    }
    for (const zolk::Working* w :
         {&c.eulerLimit, &c.designStress, &c.designLoad, &c.reduction, &c.utilisation})
        fuzzcheck::RequireWorking(*w, w->result);
    fuzzcheck::Require(fuzzcheck::IsUtf8(c.verdict) && fuzzcheck::IsUtf8(c.validity),
                       "verdicts are UTF-8");

    const zolk::ExplainedBendingCheck b =
        zolk::ExplainBendingCheck(stress, deflection, length, fy, brittle, limit);
    for (const double x : {b.check.utilisation, b.check.safety, b.check.spanRatio})
        fuzzcheck::RequireFinite(x, "check value");
    fuzzcheck::Require(b.check.utilisation >= 0 && b.check.safety >= 0, "ratios not negative");
    fuzzcheck::Require(b.spanRatio.result != "L/0", "never L/0", b.spanRatio.result);
    for (const zolk::Working* w : {&b.utilisation, &b.safety, &b.spanRatio}) {
        fuzzcheck::RequireWorking(*w, w->result);
        for (const char* bad : {"inf", "nan", "INF", "NAN"})
            fuzzcheck::Require(w->result.find(bad) == std::string::npos, "no inf or nan",
                               w->result);
    }
    // Where the ratio is clearly off 100 %, the verdict follows it; at 100 % its last digit
    // may go either way.
    if (b.check.stressChecked && std::fabs(b.check.utilisation - 100) > 1e-9)
        fuzzcheck::Require(b.check.stressHolds == (b.check.utilisation < 100),
                           "the verdict is the utilisation's");
    return 0;
}
