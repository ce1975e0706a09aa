#pragma once
// Area integrals of an outline, exact on its lines and arcs, by Green's theorem: each is a
// sum of line integrals along the pieces.
#include "outline/outline.h"

namespace zolk::outline {

// The integrals of 1, x, y, x^2, y^2 and xy over the section, in the outline's own origin.
struct Moments {
    double area = 0; // mm^2
    double sx = 0;   // integral of x, mm^3
    double sy = 0;   // integral of y, mm^3
    double xx = 0;   // integral of x^2, mm^4
    double yy = 0;   // integral of y^2, mm^4
    double xy = 0;   // integral of x y, mm^4
};

// The moments of the outline. On arcs the integrands are smooth trigonometric terms,
// integrated by Gauss-Legendre rules on quarter turns to rounding error.
Moments MomentsOf(const Outline& o);

// The same moments about the centroid: sx and sy are 0 up to rounding.
Moments CentroidalMoments(const Moments& m);

// The part of the section below the line y = c: its area and the integral of (c - y) over it.
struct PartBelow {
    double area = 0;
    double firstMoment = 0;
};
PartBelow PartBelowLine(const Outline& o, double c);

// The plastic section modulus for bending about a horizontal axis: the integral of |y - c|
// over the section, c the line that halves the area (the equal-area axis), found by bisection
// to rounding error. An outline of no area gives zeros.
struct Plastic {
    double modulus = 0; // mm^3
    double axis = 0;    // c, in the outline's own origin, mm
};
Plastic PlasticAboutHorizontal(const Outline& o);

} // namespace zolk::outline
