// The sixteen shapes by code: gate, thickness limits, formulas and their working.
#include "section/shapes.h"

namespace zolk::section {

namespace {

constexpr std::array<ShapeRow, kSectionCodeCount> kRows{{
    {0, Gate::HeightWidth, 0, 0, Rectangle, RectangleAxes, RectangleWorking},
    {1, Gate::Plates, 0.5, 0.5, RectangularTube, RectangularTubeAxes, RectangularTubeWorking},
    {2, Gate::HeightWidth, 0, 0, Triangle, TriangleAxes, TriangleWorking},
    {3, Gate::Trapezoid, 0, 0, Trapezoid, TrapezoidAxes, TrapezoidWorking},
    {4, Gate::Plates, 0.5, 1, DoubleT, DoubleTAxes, DoubleTWorking},
    {5, Gate::Plates, 1, 0.5, HProfile, HProfileAxes, HProfileWorking},
    {6, Gate::Size, 0, 0, Hexagon, HexagonAxes, HexagonWorking},
    {7, Gate::Size, 0, 0, Octagon, OctagonAxes, OctagonWorking},
    {8, Gate::Plates, 1, 1, LProfile, LProfileAxes, LProfileWorking},
    {9, Gate::Plates, 1, 1, Cross, CrossAxes, CrossWorking},
    {10, Gate::Plates, 1, 1, TProfile, TProfileAxes, TProfileWorking},
    {11, Gate::Plates, 1, 1, SideTProfile, SideTProfileAxes, SideTProfileWorking},
    {12, Gate::Plates, 1, 0.5, UProfile, UProfileAxes, UProfileWorking},
    {13, Gate::Plates, 0.5, 1, CProfile, CProfileAxes, CProfileWorking},
    {14, Gate::Radii, 0, 0, Circle, CircleAxes, CircleWorking},
    {15, Gate::Plates, 0.5, 0.5, Oval, OvalAxes, OvalWorking},
}};

// The fields a shape shows and the file and the sheet name are the ones its gate reads.
constexpr bool FieldsAsTheGateReads() {
    for (std::size_t code = 0; code < kRows.size(); ++code) {
        const ShapeFields gate = FieldsOf(kRows[code].gate);
        const ShapeFields& shown = kShapeFields[code];
        if (kRows[code].code != code || gate.count != shown.count || gate.fields != shown.fields)
            return false;
    }
    return true;
}
static_assert(FieldsAsTheGateReads());

} // namespace

const std::array<ShapeRow, kSectionCodeCount> kShapeRows = kRows;

} // namespace zolk::section
