#pragma once
// The sixteen shapes behind EvaluateSectionTexts, one row each: what the shape requires of
// its dimensions (its gate and its thickness limits, applied by the frame), and its
// formulas as pure functions of dimensions that passed them.
#include "number/usable.h"
#include "outline/outline.h"
#include "section/section.h"

#include <algorithm>
#include <optional>

namespace zolk::section {

// Each of h, w, t1, t2 and s is above 1e-10 or exactly 0; either r1 >= 1e-10 and
// r1 > r2 >= 0, or r1 = 0 and r2 = -1; rf is at least 0, or -1 when rejected.
struct Dimensions {
    double h = 0, w = 0, t1 = 0, t2 = 0, r1 = 0, r2 = 0, s = 0, rf = 0; // in the fields' order
};

using FieldValidity = std::array<bool, kSectionFieldCount>;

// The number in a field's text, if it holds one; an empty root fillet field is no fillet, 0.
std::optional<double> ReadField(const SectionTexts& texts, SectionField field);

// The eight fields as every shape reads them: a text that is no number takes its fallback
// (1e-10, and -1 for r2 and rf) and is marked, then the radius rule and the lower bounds apply,
// marking what they reject. Gives dimensions that meet the promise of Dimensions.
Dimensions ReadDimensions(const SectionTexts& texts, FieldValidity& valid);

// Evaluates shape code 0..15 on dimensions ReadDimensions gave, into result: the values and
// the second axis, a broken thickness marked in result.valid, or the fault. Codes out of
// range leave result as it is.
void EvaluateDimensions(const Dimensions& read, std::uint8_t code, SectionResult& result);

// The four dimensions of a shape built from plates, to unpack in one line.
struct PlateDimensions {
    double h, w, t1, t2;
};
inline PlateDimensions Plates(const Dimensions& d) {
    return {d.h, d.w, d.t1, d.t2};
}

// J = factor · (the sum of b t³ over the plates) and Wt = J / tmax: the torsion of a
// profile of straight plates, t1 and t2 thick.
inline void SetPlateTorsion(SectionValues& v, double factor, double sumBt3, double t1, double t2) {
    v.polarInertia = factor * sumBt3;
    v.polarModulus = v.polarInertia / std::max(t1, t2);
}

// The five values of a shape whose dimensions passed its gate and limits.
using ShapeValuesOf = SectionValues(const Dimensions& d);
using ShapeFunction = ShapeValuesOf*;

ShapeValuesOf Rectangle, RectangularTube, Triangle, Trapezoid, DoubleT, HProfile, Hexagon, Octagon,
    LProfile, Cross, TProfile, SideTProfile, UProfile, CProfile, Circle, Oval;

// The centroid, Iz, Wz and the product of inertia of a shape whose five values passed its
// gate and limits; the principal values and radii follow from these and I and A.
struct SecondAxis {
    double centroidFromBottom = 0;
    double centroidFromLeft = 0;
    double inertiaZ = 0;
    double modulusZ = 0;
    double product = 0;
    // With a product: the largest |y - (Iyz / Iz) x| over the section's corners, x and y from
    // the centroid (x right, y up); the stress of bending about the horizontal axis, free to
    // bend sideways, peaks where this does. mm; 0 without a product.
    double reach = 0;
};
using SecondAxisOf = SecondAxis(const Dimensions& d);
using SecondAxisFunction = SecondAxisOf*;

SecondAxisOf RectangleAxes, RectangularTubeAxes, TriangleAxes, TrapezoidAxes, DoubleTAxes,
    HProfileAxes, HexagonAxes, OctagonAxes, LProfileAxes, CrossAxes, TProfileAxes, SideTProfileAxes,
    UProfileAxes, CProfileAxes, CircleAxes, OvalAxes;

// How a shape whose dimensions passed its gate and limits made its five values v: fills the
// formula and terms of each slot of w and the notes on its approximations.
using ShapeWorkingOf = void(const Dimensions& d, const SectionValues& v, SectionWorking& w);
using ShapeWorkingFunction = ShapeWorkingOf*;

ShapeWorkingOf RectangleWorking, RectangularTubeWorking, TriangleWorking, TrapezoidWorking,
    DoubleTWorking, HProfileWorking, HexagonWorking, OctagonWorking, LProfileWorking, CrossWorking,
    TProfileWorking, SideTProfileWorking, UProfileWorking, CProfileWorking, CircleWorking,
    OvalWorking;

// The exact outline of a shape whose dimensions passed its gate and limits, as its picture
// stands (the bottom left corner of its bounding box at the origin), with root fillets of
// radius d.rf where it has them and d.rf fits.
using ShapeOutlineOf = outline::Outline(const Dimensions& d);
using ShapeOutlineFunction = ShapeOutlineOf*;

ShapeOutlineOf RectangleOutline, RectangularTubeOutline, TriangleOutline, TrapezoidOutline,
    DoubleTOutline, HProfileOutline, HexagonOutline, OctagonOutline, LProfileOutline, CrossOutline,
    TProfileOutline, SideTProfileOutline, UProfileOutline, CProfileOutline, CircleOutline,
    OvalOutline;

// The exact values of an outline in place of a shape's formulas: its area, I and W into v
// (J and Wt stay), and its second axis. A product of inertia below rounding is 0. near: a
// second axis whose centroid lies near the outline's (the sharp shape's), about which the
// integrals keep their digits; null for the middle of the bounding box.
SecondAxis OutlineAxes(const outline::Outline& o, SectionValues& v,
                       const SecondAxis* near = nullptr);

// The largest root fillet radius a shape built from plates has room for: the fillet must end
// on the plates it joins, before a flange's tip or the middle of a web.
using FilletRoomOf = double(const Dimensions& d);
using FilletRoomFunction = FilletRoomOf*;

FilletRoomOf RectangularTubeFilletRoom, DoubleTFilletRoom, HProfileFilletRoom, LProfileFilletRoom,
    TProfileFilletRoom, SideTProfileFilletRoom, UProfileFilletRoom, CProfileFilletRoom;

// Which dimensions a shape needs, all of them above 0 unless said otherwise.
enum class Gate : std::uint8_t {
    HeightWidth, // h and w
    Plates,      // h, w, t1 and t2
    Trapezoid,   // h and w, and s at least 0
    Size,        // s
    Radii,       // r1, and r2 at least 0
};

// The fields each gate reads, in the order they stand on the page.
constexpr ShapeFields FieldsOf(Gate gate) {
    switch (gate) {
    case Gate::HeightWidth:
        return kWidthHeight;
    case Gate::Plates:
        return kWalled;
    case Gate::Trapezoid:
        return {{FieldW, FieldS, FieldH}, 3};
    case Gate::Size:
        return {{FieldS}, 1};
    case Gate::Radii:
        return {{FieldR1, FieldR2}, 2};
    }
    return {};
}

struct ShapeRow {
    std::uint8_t code;
    Gate gate;
    // The strict thickness limits t1 < t1OfHeight h and t2 < t2OfWidth w; 0 for none. A
    // thickness that breaks its limit is marked and the shape gives zeros.
    double t1OfHeight;
    double t2OfWidth;
    ShapeFunction values;
    SecondAxisFunction secondAxis;
    ShapeWorkingFunction working;
    ShapeOutlineFunction outline;
    FilletRoomFunction filletRoom = nullptr; // for a shape with root fillets (field rf)
};

// Indexed by section code.
extern const std::array<ShapeRow, kSectionCodeCount> kShapeRows;

using zolk::Cube;
using zolk::Fourth;
using zolk::Square;

} // namespace zolk::section
