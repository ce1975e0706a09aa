#pragma once
// A cross-section as its exact boundary: closed loops of straight segments and arcs of
// axis-parallel ellipses (circles when both semi-axes agree). Coordinates in mm, x to the
// right and y up, in any origin.
#include <vector>

namespace zolk::outline {

struct Point {
    double x = 0, y = 0;
};

// One piece of a boundary. A line runs from `from` to `to`. An arc runs over the angles
// `start` to `end` (radians; counter-clockwise when end > start) of the ellipse
// (centre.x + rx cos t, centre.y + ry sin t); its `from` and `to` are its end points.
struct Piece {
    bool arc = false;
    Point from, to;
    Point centre;
    double rx = 0, ry = 0, start = 0, end = 0;
};

// A closed chain of pieces, each starting where the one before ends. Counter-clockwise
// loops bound material, clockwise loops bound holes.
using Loop = std::vector<Piece>;

// The section: its loops, which neither cross nor touch one another.
struct Outline {
    std::vector<Loop> loops;
};

// A straight piece from a to b.
Piece Line(Point a, Point b);

// An arc of the circle about c with radius r, from angle start to angle end (radians).
Piece CircleArc(Point c, double r, double start, double end);

// An arc of the ellipse about c with semi-axes rx, ry, from angle start to angle end.
Piece EllipseArc(Point c, double rx, double ry, double start, double end);

// The point at parameter s in [0, 1] along the piece.
Point PointAt(const Piece& p, double s);

// The length of the piece (for an elliptic arc by quadrature, to 1e-9).
double LengthOf(const Piece& p);

// The loop reversed: the same points, run the other way.
Loop Reversed(const Loop& loop);

// The outline turned a quarter counter-clockwise about the origin: (x, y) -> (-y, x).
Outline QuarterTurned(const Outline& o);

// The outline moved by (dx, dy).
Outline Shifted(const Outline& o, double dx, double dy);

struct Box {
    double left = 0, bottom = 0, right = 0, top = 0;
};
// The smallest axis-parallel box around every piece.
Box BoundsOf(const Outline& o);

// A closed polygon from its corners in order (counter-clockwise for material).
Loop Polygon(const std::vector<Point>& corners);

// A polygon whose corners may be rounded: corner i with radius radii[i] > 0 becomes a
// circular arc tangent to both of its edges; radius 0 leaves it sharp. The caller keeps each
// radius small enough for its edges. Corners counter-clockwise for material.
Loop RoundedPolygon(const std::vector<Point>& corners, const std::vector<double>& radii);

} // namespace zolk::outline
