// The sixteen shapes by code: gate, thickness limits, formulas and their working, outline
// and room for root fillets.
#include "section/shapes.h"

namespace zolk::section {

namespace {

constexpr std::array<ShapeRow, kSectionCodeCount> kRows{{
    {0, Gate::HeightWidth, 0, 0, Rectangle, RectangleAxes, RectangleWorking, RectangleOutline},
    {1, Gate::Plates, 0.5, 0.5, RectangularTube, RectangularTubeAxes, RectangularTubeWorking,
     RectangularTubeOutline, RectangularTubeFilletRoom},
    {2, Gate::HeightWidth, 0, 0, Triangle, TriangleAxes, TriangleWorking, TriangleOutline},
    {3, Gate::Trapezoid, 0, 0, Trapezoid, TrapezoidAxes, TrapezoidWorking, TrapezoidOutline},
    {4, Gate::Plates, 0.5, 1, DoubleT, DoubleTAxes, DoubleTWorking, DoubleTOutline,
     DoubleTFilletRoom},
    {5, Gate::Plates, 1, 0.5, HProfile, HProfileAxes, HProfileWorking, HProfileOutline,
     HProfileFilletRoom},
    {6, Gate::Size, 0, 0, Hexagon, HexagonAxes, HexagonWorking, HexagonOutline},
    {7, Gate::Size, 0, 0, Octagon, OctagonAxes, OctagonWorking, OctagonOutline},
    {8, Gate::Plates, 1, 1, LProfile, LProfileAxes, LProfileWorking, LProfileOutline,
     LProfileFilletRoom},
    {9, Gate::Plates, 1, 1, Cross, CrossAxes, CrossWorking, CrossOutline},
    {10, Gate::Plates, 1, 1, TProfile, TProfileAxes, TProfileWorking, TProfileOutline,
     TProfileFilletRoom},
    {11, Gate::Plates, 1, 1, SideTProfile, SideTProfileAxes, SideTProfileWorking,
     SideTProfileOutline, SideTProfileFilletRoom},
    {12, Gate::Plates, 1, 0.5, UProfile, UProfileAxes, UProfileWorking, UProfileOutline,
     UProfileFilletRoom},
    {13, Gate::Plates, 0.5, 1, CProfile, CProfileAxes, CProfileWorking, CProfileOutline,
     CProfileFilletRoom},
    {14, Gate::Radii, 0, 0, Circle, CircleAxes, CircleWorking, CircleOutline},
    {15, Gate::Plates, 0.5, 0.5, Oval, OvalAxes, OvalWorking, OvalOutline},
}};

// The fields a shape shows and the file and the sheet name are the ones its gate reads, and
// rf after them for a shape with root fillets. (That those are the shapes with a fillet room
// is checked by the tests: a function's address is no constant under every sanitizer.)
constexpr bool FieldsAsTheGateReads() {
    for (std::size_t code = 0; code < kRows.size(); ++code) {
        ShapeFields gate = FieldsOf(kRows[code].gate);
        const ShapeFields& shown = kShapeFields[code];
        if (shown.count == gate.count + 1 && shown.fields[gate.count] == FieldRf)
            gate.fields[gate.count++] = FieldRf;
        if (kRows[code].code != code || gate.count != shown.count || gate.fields != shown.fields)
            return false;
    }
    return true;
}
static_assert(FieldsAsTheGateReads());

} // namespace

const std::array<ShapeRow, kSectionCodeCount> kShapeRows = kRows;

} // namespace zolk::section
