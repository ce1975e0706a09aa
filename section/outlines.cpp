// Each shape as its exact outline, as its picture stands: the bottom left corner of its
// bounding box at the origin, root fillets of radius rf in the corners between plates.
#include "outline/outline.h"
#include "section/shapes.h"

#include <algorithm>
#include <cmath>

namespace zolk::section {
namespace {

using outline::Loop;
using outline::Outline;
using outline::Point;

constexpr double kPi = 3.14159265358979323846;

// A polygon whose corners marked `true` are rounded with the root fillet.
Outline Filleted(const std::vector<std::pair<Point, bool>>& corners, double rf) {
    std::vector<Point> at;
    std::vector<double> radii;
    for (const auto& [point, fillet] : corners) {
        at.push_back(point);
        radii.push_back(fillet ? rf : 0);
    }
    return {{outline::RoundedPolygon(at, radii)}};
}

// A rectangle, counter-clockwise, its corners quarter ellipses rx wide and ry high (sharp
// when both are 0).
Loop RoundedRectangle(double x0, double y0, double x1, double y1, double rx, double ry) {
    if (rx <= 0 || ry <= 0)
        return outline::Polygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
    const Point centres[] = {
        {x1 - rx, y0 + ry}, {x1 - rx, y1 - ry}, {x0 + rx, y1 - ry}, {x0 + rx, y0 + ry}};
    Loop loop;
    for (int k = 0; k < 4; ++k) {
        const double start = -kPi / 2 + k * kPi / 2;
        loop.push_back(outline::EllipseArc(centres[k], rx, ry, start, start + kPi / 2));
        const Point from = loop.back().to;
        const outline::Piece next =
            outline::EllipseArc(centres[(k + 1) % 4], rx, ry, start + kPi / 2, start + kPi);
        if (std::hypot(next.from.x - from.x, next.from.y - from.y) > 1e-12 * (x1 - x0 + y1 - y0))
            loop.push_back(outline::Line(from, next.from));
    }
    return loop;
}

} // namespace

Outline RectangleOutline(const Dimensions& d) {
    return {{outline::Polygon({{0, 0}, {d.w, 0}, {d.w, d.h}, {0, d.h}})}};
}

// The inner corners round with rf, the outer ones about the same centres, so that the walls
// keep their thickness round the corners.
Outline RectangularTubeOutline(const Dimensions& d) {
    const double rf = d.rf;
    Outline o;
    o.loops.push_back(RoundedRectangle(0, 0, d.w, d.h, rf > 0 ? rf + d.t2 : 0, rf + d.t1));
    o.loops.push_back(
        outline::Reversed(RoundedRectangle(d.t2, d.t1, d.w - d.t2, d.h - d.t1, rf, rf)));
    return o;
}

Outline TriangleOutline(const Dimensions& d) {
    return {{outline::Polygon({{0, 0}, {d.w, 0}, {0.5 * d.w, d.h}})}};
}

Outline TrapezoidOutline(const Dimensions& d) {
    const double w = d.w, s = d.s, h = d.h;
    if (s == 0)
        return TriangleOutline(d);
    return {{outline::Polygon({{0, 0}, {w, 0}, {0.5 * (w + s), h}, {0.5 * (w - s), h}})}};
}

Outline DoubleTOutline(const Dimensions& d) {
    const auto [h, w, t1, t2] = Plates(d);
    const double a = 0.5 * (w - t2), b = 0.5 * (w + t2);
    return Filleted({{{0, 0}, false},
                     {{w, 0}, false},
                     {{w, t1}, false},
                     {{b, t1}, true},
                     {{b, h - t1}, true},
                     {{w, h - t1}, false},
                     {{w, h}, false},
                     {{0, h}, false},
                     {{0, h - t1}, false},
                     {{a, h - t1}, true},
                     {{a, t1}, true},
                     {{0, t1}, false}},
                    d.rf);
}

Outline HProfileOutline(const Dimensions& d) {
    const auto [h, w, t1, t2] = Plates(d);
    const double a = 0.5 * (h - t1), b = 0.5 * (h + t1);
    return Filleted({{{0, 0}, false},
                     {{t2, 0}, false},
                     {{t2, a}, true},
                     {{w - t2, a}, true},
                     {{w - t2, 0}, false},
                     {{w, 0}, false},
                     {{w, h}, false},
                     {{w - t2, h}, false},
                     {{w - t2, b}, true},
                     {{t2, b}, true},
                     {{t2, h}, false},
                     {{0, h}, false}},
                    d.rf);
}

Outline HexagonOutline(const Dimensions& d) {
    const double side = std::tan(kPi / 6) * d.s, s = d.s;
    return {{outline::Polygon({{0.5 * side, 0},
                               {1.5 * side, 0},
                               {2 * side, 0.5 * s},
                               {1.5 * side, s},
                               {0.5 * side, s},
                               {0, 0.5 * s}})}};
}

Outline OctagonOutline(const Dimensions& d) {
    const double s = d.s, a = s * std::tan(kPi / 8);
    const double lo = 0.5 * (s - a), hi = 0.5 * (s + a);
    return {{outline::Polygon(
        {{lo, 0}, {hi, 0}, {s, lo}, {s, hi}, {hi, s}, {lo, s}, {0, hi}, {0, lo}})}};
}

Outline LProfileOutline(const Dimensions& d) {
    const auto [h, w, t1, t2] = Plates(d);
    return Filleted({{{0, 0}, false},
                     {{t2, 0}, false},
                     {{t2, h - t1}, true},
                     {{w, h - t1}, false},
                     {{w, h}, false},
                     {{0, h}, false}},
                    d.rf);
}

Outline CrossOutline(const Dimensions& d) {
    const auto [h, w, t1, t2] = Plates(d);
    const double a = 0.5 * (w - t2), b = 0.5 * (w + t2);
    const double lo = 0.5 * (h - t1), hi = 0.5 * (h + t1);
    return {{outline::Polygon({{a, 0},
                               {b, 0},
                               {b, lo},
                               {w, lo},
                               {w, hi},
                               {b, hi},
                               {b, h},
                               {a, h},
                               {a, hi},
                               {0, hi},
                               {0, lo},
                               {a, lo}})}};
}

Outline TProfileOutline(const Dimensions& d) {
    const auto [h, w, t1, t2] = Plates(d);
    const double a = 0.5 * (w - t2), b = 0.5 * (w + t2);
    return Filleted({{{a, 0}, false},
                     {{b, 0}, false},
                     {{b, h - t1}, true},
                     {{w, h - t1}, false},
                     {{w, h}, false},
                     {{0, h}, false},
                     {{0, h - t1}, false},
                     {{a, h - t1}, true}},
                    d.rf);
}

Outline SideTProfileOutline(const Dimensions& d) {
    const auto [h, w, t1, t2] = Plates(d);
    const double lo = 0.5 * (h - t1), hi = 0.5 * (h + t1);
    return Filleted({{{0, 0}, false},
                     {{t2, 0}, false},
                     {{t2, lo}, true},
                     {{w, lo}, false},
                     {{w, hi}, false},
                     {{t2, hi}, true},
                     {{t2, h}, false},
                     {{0, h}, false}},
                    d.rf);
}

Outline UProfileOutline(const Dimensions& d) {
    const auto [h, w, t1, t2] = Plates(d);
    return Filleted({{{0, 0}, false},
                     {{t2, 0}, false},
                     {{t2, h - t1}, true},
                     {{w - t2, h - t1}, true},
                     {{w - t2, 0}, false},
                     {{w, 0}, false},
                     {{w, h}, false},
                     {{0, h}, false}},
                    d.rf);
}

Outline CProfileOutline(const Dimensions& d) {
    const auto [h, w, t1, t2] = Plates(d);
    return Filleted({{{0, 0}, false},
                     {{w, 0}, false},
                     {{w, t1}, false},
                     {{t2, t1}, true},
                     {{t2, h - t1}, true},
                     {{w, h - t1}, false},
                     {{w, h}, false},
                     {{0, h}, false}},
                    d.rf);
}

Outline CircleOutline(const Dimensions& d) {
    const Point c{d.r1, d.r1};
    Outline o{{{outline::CircleArc(c, d.r1, 0, 2 * kPi)}}};
    if (d.r2 > 0)
        o.loops.push_back({outline::CircleArc(c, d.r2, 2 * kPi, 0)});
    return o;
}

Outline OvalOutline(const Dimensions& d) {
    const auto [h, w, t1, t2] = Plates(d);
    const Point c{0.5 * w, 0.5 * h};
    return {{{outline::EllipseArc(c, 0.5 * w, 0.5 * h, 0, 2 * kPi)},
             {outline::EllipseArc(c, 0.5 * w - t2, 0.5 * h - t1, 2 * kPi, 0)}}};
}

double RectangularTubeFilletRoom(const Dimensions& d) {
    return 0.5 * std::min(d.w - 2 * d.t2, d.h - 2 * d.t1);
}
double DoubleTFilletRoom(const Dimensions& d) {
    return std::min(0.5 * (d.w - d.t2), 0.5 * d.h - d.t1);
}
double HProfileFilletRoom(const Dimensions& d) {
    return std::min(0.5 * (d.h - d.t1), 0.5 * d.w - d.t2);
}
double LProfileFilletRoom(const Dimensions& d) {
    return std::min(d.w - d.t2, d.h - d.t1);
}
double TProfileFilletRoom(const Dimensions& d) {
    return std::min(0.5 * (d.w - d.t2), d.h - d.t1);
}
double SideTProfileFilletRoom(const Dimensions& d) {
    return std::min(0.5 * (d.h - d.t1), d.w - d.t2);
}
double UProfileFilletRoom(const Dimensions& d) {
    return std::min(0.5 * d.w - d.t2, d.h - d.t1);
}
double CProfileFilletRoom(const Dimensions& d) {
    return std::min(d.w - d.t2, 0.5 * d.h - d.t1);
}

} // namespace zolk::section
