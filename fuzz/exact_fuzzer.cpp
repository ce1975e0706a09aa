// The exact section from arbitrary texts and codes: no hang, and a solved section keeps the
// bounds every section keeps: finite values, 0 < J <= the polar moment about the shear
// centre, Iw >= 0, the shear centre near the section (a channel's lies outside its outline,
// so within the bounding box grown by half its size), the plastic modulus at least the
// elastic one.
#include "checks.h"
#include "outline/integrals.h"
#include "section/exact.h"
#include "split.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const std::uint8_t code = data[0] % zolk::kSectionCodeCount;
    const auto texts =
        fuzzcheck::SplitTexts(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1),
                              zolk::kSectionFieldCount);
    zolk::SectionTexts fields;
    for (int i = 0; i < zolk::kSectionFieldCount; ++i)
        fields[i] = texts[i];
    const zolk::ExactSection e = zolk::SolveExactSection(fields, code);
    if (!e.solved)
        return 0;
    const double values[] = {e.torsionConstant, e.torsionModulus, e.shearCentreY,   e.shearCentreZ,
                             e.warping,         e.plasticModulus, e.plasticModulusZ};
    for (const double v : values)
        fuzzcheck::RequireFinite(v, "exact value");
    // About the middle of the box, so that the centroidal moments keep their digits.
    const zolk::outline::Box box = zolk::outline::BoundsOf(e.outline);
    const double mx = 0.5 * (box.left + box.right), my = 0.5 * (box.bottom + box.top);
    const zolk::outline::Moments raw =
        zolk::outline::MomentsOf(zolk::outline::Shifted(e.outline, -mx, -my));
    const zolk::outline::Moments m = zolk::outline::CentroidalMoments(raw);
    const double polar =
        m.xx + m.yy + m.area * (e.shearCentreY * e.shearCentreY + e.shearCentreZ * e.shearCentreZ);
    fuzzcheck::Require(e.torsionConstant > 0, "J > 0");
    fuzzcheck::Require(e.torsionConstant <= polar * (1 + 1e-6), "J <= Ip about the shear centre");
    fuzzcheck::Require(e.warping >= 0, "Iw >= 0");
    fuzzcheck::Require(!e.modulusBounded || e.torsionModulus > 0, "a bounded Wt is positive");
    const double w = box.right - box.left, h = box.top - box.bottom;
    const double x = mx + raw.sx / raw.area, y = my + raw.sy / raw.area;
    fuzzcheck::Require(
        x + e.shearCentreY >= box.left - w / 2 && x + e.shearCentreY <= box.right + w / 2 &&
            y + e.shearCentreZ >= box.bottom - h / 2 && y + e.shearCentreZ <= box.top + h / 2,
        "the shear centre near the section");
    const double elastic = m.yy / std::max(box.top - y, y - box.bottom);
    fuzzcheck::Require(e.plasticModulus >= elastic * (1 - 1e-9), "Wpl >= Wel");
    return 0;
}
