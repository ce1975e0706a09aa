// The exact section of a shape: its outline handed to the integrals and the torsion solve.
#include "section/exact.h"

#include "outline/integrals.h"
#include "section/shapes.h"

#include <algorithm>
#include <cmath>

namespace zolk {
namespace {

// The thinnest part of a shape whose dimensions passed its gate.
double Thinnest(std::uint8_t code, const section::Dimensions& d) {
    switch (section::kShapeRows[code].gate) {
    case section::Gate::Plates: {
        double t = std::min(d.t1, d.t2);
        if (d.rf > 0)
            t = std::min(t, 2 * d.rf);
        return t;
    }
    case section::Gate::Radii:
        return d.r2 > 0 ? d.r1 - d.r2 : d.r1 / 2;
    case section::Gate::Size:
        return d.s / 4;
    case section::Gate::HeightWidth:
    case section::Gate::Trapezoid:
        return std::min(d.h, d.w) / 4;
    }
    return 0;
}

// The default mesh size of a shape with these dimensions, area and outline: no finer than
// about 4,000 lattice points inside or 3,000 steps round the boundary.
double MeshSizeFor(std::uint8_t code, const section::Dimensions& d, double area,
                   const outline::Outline& o) {
    double perimeter = 0;
    for (const outline::Loop& loop : o.loops)
        for (const outline::Piece& p : loop)
            perimeter += outline::LengthOf(p);
    return std::max({Thinnest(code, d) / 3, std::sqrt(area / 4000), perimeter / 3000});
}

} // namespace

double DefaultMeshSize(std::uint8_t code, const SectionTexts& texts) {
    if (code >= kSectionCodeCount)
        return 0;
    section::FieldValidity valid{};
    const section::Dimensions d = section::ReadDimensions(texts, valid);
    const SectionResult result = EvaluateSectionTexts(texts, code);
    if (!(result.values.area > 0))
        return 0;
    return MeshSizeFor(code, d, result.values.area, section::kShapeRows[code].outline(d));
}

ExactSection SolveExactSection(const SectionTexts& texts, std::uint8_t code, double h) {
    ExactSection e;
    if (code >= kSectionCodeCount)
        return e;
    const SectionResult result = EvaluateSectionTexts(texts, code);
    if (!(result.values.area > 0) || result.fault != Fault::None)
        return e;
    section::FieldValidity valid{};
    const section::Dimensions d = section::ReadDimensions(texts, valid);
    e.outline = section::kShapeRows[code].outline(d);
    if (!(h > 0))
        h = MeshSizeFor(code, d, result.values.area, e.outline);
    // A section too slender to mesh in a few milliseconds (the boundary's steps split on until
    // they pass 8,000 points) has no exact values rather than a long wait.
    e.torsion = outline::SolveTorsion(e.outline, h, 8000);
    if (!e.torsion.solved)
        return e;
    e.solved = true;
    e.torsionConstant = e.torsion.constant;
    e.modulusBounded = e.torsion.peakBounded;
    e.torsionModulus = e.modulusBounded ? 1 / e.torsion.peakStressPerTorque : 0;
    // An offset below a ten-thousandth of the section's size is the mesh's own asymmetry.
    const outline::Box box = outline::BoundsOf(e.outline);
    const double size = std::max(box.right - box.left, box.top - box.bottom);
    const auto snapped = [size](double offset) {
        return std::fabs(offset) < 1e-4 * size ? 0 : offset;
    };
    e.shearCentreY = snapped(e.torsion.shearCentre.x);
    e.shearCentreZ = snapped(e.torsion.shearCentre.y);
    e.warping = e.torsion.warping;
    e.plasticModulus = outline::PlasticAboutHorizontal(e.outline).modulus;
    e.plasticModulusZ = outline::PlasticAboutHorizontal(outline::QuarterTurned(e.outline)).modulus;
    return e;
}

} // namespace zolk
