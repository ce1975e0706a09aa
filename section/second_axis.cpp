// Each shape about its vertical axis: where its centroid lies, Iz, Wz and, for the angle,
// the product of inertia. The shapes are those their pictures draw, built from the same
// plates and outlines as their I; constants as the section formulas use them.
#include "section/shapes.h"

#include <algorithm>
#include <cmath>

namespace zolk::section {
namespace {

constexpr double kPi = 3.1415926;
constexpr double kQuarterPi = 0.78539815;

// A rectangle of the section: its area, its centre, and its own second moment about the
// vertical axis through that centre.
struct Plate {
    double x0, y0, x1, y1; // from the left and from the bottom
    double area() const { return (x1 - x0) * (y1 - y0); }
    double cx() const { return 0.5 * (x0 + x1); }
    double cy() const { return 0.5 * (y0 + y1); }
};

// Centroid, Iz, Wz and product of plates that do not overlap, by the parallel-axis rule.
template <std::size_t N> SecondAxis FromPlates(const Plate (&plates)[N], double w) {
    double area = 0, sx = 0, sy = 0;
    for (const Plate& p : plates) {
        area += p.area();
        sx += p.area() * p.cx();
        sy += p.area() * p.cy();
    }
    SecondAxis a;
    a.centroidFromLeft = sx / area;
    a.centroidFromBottom = sy / area;
    for (const Plate& p : plates) {
        const double dx = p.cx() - a.centroidFromLeft;
        const double dy = p.cy() - a.centroidFromBottom;
        a.inertiaZ += (p.y1 - p.y0) * Cube(p.x1 - p.x0) / 12 + p.area() * Square(dx);
        a.product += p.area() * dx * dy;
    }
    a.modulusZ = a.inertiaZ / std::max(a.centroidFromLeft, w - a.centroidFromLeft);
    // A linear function of x and y peaks over the plates at one of their corners.
    if (a.product != 0) {
        const double slope = a.product / a.inertiaZ;
        for (const Plate& p : plates)
            for (const double x : {p.x0, p.x1})
                for (const double y : {p.y0, p.y1})
                    a.reach = std::max(a.reach, std::fabs((y - a.centroidFromBottom) -
                                                          slope * (x - a.centroidFromLeft)));
    }
    return a;
}

// A shape symmetric about its vertical middle: centroid in the middle, Wz = 2 Iz / w.
SecondAxis Symmetric(double w, double fromBottom, double inertiaZ) {
    SecondAxis a;
    a.centroidFromLeft = 0.5 * w;
    a.centroidFromBottom = fromBottom;
    a.inertiaZ = inertiaZ;
    a.modulusZ = 2 * inertiaZ / w;
    return a;
}

// The depth of the centroid below the top edge of a top plate b by t1 and vertical plates of
// total thickness tv over the height h, as the angle, T and channel formulas take it.
double DepthBelowTop(double b, double t1, double tv, double h) {
    return (tv * Square(h) + b * Square(t1)) * 0.5 / (tv * h + b * t1);
}

} // namespace

SecondAxis RectangleAxes(const Dimensions& d) {
    return Symmetric(d.w, 0.5 * d.h, Cube(d.w) * d.h / 12);
}

SecondAxis RectangularTubeAxes(const Dimensions& d) {
    const double w = d.w, h = d.h, t1 = d.t1, t2 = d.t2;
    return Symmetric(w, 0.5 * h, (h * Cube(w) - (h - 2 * t1) * Cube(w - 2 * t2)) * (1.0 / 12));
}

// Isosceles on its base w, apex over the middle.
SecondAxis TriangleAxes(const Dimensions& d) {
    return Symmetric(d.w, d.h / 3, d.h * Cube(d.w) / 48);
}

// Base w at the bottom, side s centred on top.
SecondAxis TrapezoidAxes(const Dimensions& d) {
    const double w = d.w, h = d.h, s = d.s;
    SecondAxis a =
        Symmetric(w, h * (w + 2 * s) / (3 * (w + s)), h * (w + s) * (Square(w) + Square(s)) / 48);
    // The wider of the two sides holds the farthest fibre.
    a.modulusZ = 2 * a.inertiaZ / std::max(w, s);
    return a;
}

// Regular, with flats top and bottom: as wide as two sides across its corners. Its second
// moment is the same about every centroidal axis.
SecondAxis HexagonAxes(const Dimensions& d) {
    const double side = std::tan(kPi / 6) * d.s;
    const double inertia = Fourth(side) * 5 * std::sqrt(3.0) / 16;
    SecondAxis a = Symmetric(2 * side, 0.5 * d.s, inertia);
    return a;
}

// Regular, with flats top, bottom, left and right: s by s across them.
SecondAxis OctagonAxes(const Dimensions& d) {
    const double circumradius = 0.5 * d.s / std::cos(kPi / 8);
    return Symmetric(d.s, 0.5 * d.s, Fourth(circumradius) * (2 * std::sqrt(2.0) + 1) / 6);
}

SecondAxis CrossAxes(const Dimensions& d) {
    const double w = d.w, h = d.h, t1 = d.t1, t2 = d.t2;
    return Symmetric(w, 0.5 * h, (t1 * Cube(w) + (h - t1) * Cube(t2)) / 12);
}

SecondAxis CircleAxes(const Dimensions& d) {
    const double r1 = d.r1, r2 = d.r2;
    return Symmetric(2 * r1, r1, kPi * (Fourth(2 * r1) - Fourth(2 * r2)) / 64);
}

SecondAxis OvalAxes(const Dimensions& d) {
    const double w = d.w, h = d.h, t1 = d.t1, t2 = d.t2;
    return Symmetric(w, 0.5 * h,
                     kQuarterPi * ((h / 2) * Cube(w / 2) - (h / 2 - t1) * Cube(w / 2 - t2)));
}

// Flanges w by t1 at top and bottom, web between them in the middle.
SecondAxis DoubleTAxes(const Dimensions& d) {
    const double w = d.w, h = d.h, t1 = d.t1, t2 = d.t2;
    return Symmetric(w, 0.5 * h, (2 * t1 * Cube(w) + (h - 2 * t1) * Cube(t2)) * (1.0 / 12));
}

// Flanges h by t2 at left and right, web between them at mid-height.
SecondAxis HProfileAxes(const Dimensions& d) {
    const double w = d.w, h = d.h, t1 = d.t1, t2 = d.t2;
    const double inner = Cube(w - 2 * t2);
    return Symmetric(w, 0.5 * h, (h * (Cube(w) - inner) + t1 * inner) * (1.0 / 12));
}

// Leg h by t2 down the left, leg (w - t2) by t1 along the top.
SecondAxis LProfileAxes(const Dimensions& d) {
    const double w = d.w, h = d.h, t1 = d.t1, t2 = d.t2;
    const Plate plates[] = {{0, 0, t2, h}, {t2, h - t1, w, h}};
    return FromPlates(plates, w);
}

// Flange w by t1 along the top, stem t2 wide below its middle.
SecondAxis TProfileAxes(const Dimensions& d) {
    const double w = d.w, h = d.h, t1 = d.t1, t2 = d.t2;
    return Symmetric(w, h - DepthBelowTop(w - t2, t1, t2, h),
                     (t1 * Cube(w) + (h - t1) * Cube(t2)) / 12);
}

// Plate h by t2 down the left, plate (w - t2) by t1 at mid-height.
SecondAxis SideTProfileAxes(const Dimensions& d) {
    const double w = d.w, h = d.h, t1 = d.t1, t2 = d.t2;
    const Plate plates[] = {{0, 0, t2, h}, {t2, 0.5 * (h - t1), w, 0.5 * (h + t1)}};
    SecondAxis a = FromPlates(plates, w);
    // Symmetric about the bending axis: no product, the centroid at mid-height.
    a.centroidFromBottom = 0.5 * h;
    a.product = 0;
    a.reach = 0;
    return a;
}

// Legs h by t2 at left and right, top plate between them.
SecondAxis UProfileAxes(const Dimensions& d) {
    const double w = d.w, h = d.h, t1 = d.t1, t2 = d.t2;
    const double inner = Cube(w - 2 * t2);
    return Symmetric(w, h - DepthBelowTop(w - 2 * t2, t1, 2 * t2, h),
                     (h * (Cube(w) - inner) + t1 * inner) * (1.0 / 12));
}

// Web down the left between flanges w by t1 at top and bottom.
SecondAxis CProfileAxes(const Dimensions& d) {
    const double w = d.w, h = d.h, t1 = d.t1, t2 = d.t2;
    const Plate plates[] = {{0, 0, w, t1}, {0, t1, t2, h - t1}, {0, h - t1, w, h}};
    SecondAxis a = FromPlates(plates, w);
    a.centroidFromBottom = 0.5 * h;
    a.product = 0;
    a.reach = 0;
    return a;
}

} // namespace zolk::section
