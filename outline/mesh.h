#pragma once
// A mesh of quadratic triangles on an outline, made here: a conforming Delaunay
// triangulation of points on the boundary and on a triangular lattice inside it.
#include "outline/outline.h"

#include <array>
#include <optional>
#include <vector>

namespace zolk::outline {

// Six-node triangles: corners 0, 1, 2 counter-clockwise, then the middles of the sides 0-1,
// 1-2 and 2-0. A side on a curved piece has its middle node on the curve.
struct Mesh {
    std::vector<Point> nodes;
    std::vector<std::array<int, 6>> triangles;
};

// Meshes the outline with triangles of about size h (mm): the boundary divided into pieces
// no longer than h (arcs also into at most 15-degree steps), each split further until no
// other point lies in the circle on it as diameter, so that every boundary piece is a
// Delaunay edge; lattice points inside, clear of those circles and half an h from the
// boundary. Gives nothing when the outline is empty or not closed, h is not above 0, the
// boundary or the bounding box would need more than maxNodes points (a sliver far thinner
// than long), or the triangulation does not recover the boundary (which does not happen for
// outlines whose loops neither cross nor touch).
std::optional<Mesh> MeshOutline(const Outline& o, double h, int maxNodes = 20000);

} // namespace zolk::outline
