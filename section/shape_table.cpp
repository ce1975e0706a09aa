// The sixteen shapes by code: gate, thickness limits and formulas.
#include "section/shapes.h"

namespace zolk::section {

const std::array<ShapeRow, kSectionCodeCount> kShapeRows{{
    {0, Gate::HeightWidth, 0, 0, Rectangle, RectangleAxes},
    {1, Gate::Plates, 0.5, 0.5, RectangularTube, RectangularTubeAxes},
    {2, Gate::HeightWidth, 0, 0, Triangle, TriangleAxes},
    {3, Gate::Trapezoid, 0, 0, Trapezoid, TrapezoidAxes},
    {4, Gate::Plates, 0.5, 1, DoubleT, DoubleTAxes},
    {5, Gate::Plates, 1, 0.5, HProfile, HProfileAxes},
    {6, Gate::Size, 0, 0, Hexagon, HexagonAxes},
    {7, Gate::Size, 0, 0, Octagon, OctagonAxes},
    {8, Gate::Plates, 1, 1, LProfile, LProfileAxes},
    {9, Gate::Plates, 1, 1, Cross, CrossAxes},
    {10, Gate::Plates, 1, 1, TProfile, TProfileAxes},
    {11, Gate::Plates, 1, 1, SideTProfile, SideTProfileAxes},
    {12, Gate::Plates, 1, 0.5, UProfile, UProfileAxes},
    {13, Gate::Plates, 0.5, 1, CProfile, CProfileAxes},
    {14, Gate::Radii, 0, 0, Circle, CircleAxes},
    {15, Gate::Plates, 0.5, 0.5, Oval, OvalAxes},
}};

} // namespace zolk::section
