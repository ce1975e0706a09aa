#pragma once
// St Venant torsion and warping of a section by finite elements on its exact outline: the
// warping function solved on a mesh of quadratic triangles.
#include "outline/mesh.h"
#include "outline/outline.h"

#include <vector>

namespace zolk::outline {

struct Torsion {
    bool solved = false; // false: no mesh could be made; every value below is 0
    double constant = 0; // J, the St Venant torsion constant, mm^4
    double polar = 0;    // the polar moment about the centroid of the same mesh, mm^4
    // The largest shear stress per unit torque, 1/mm^3, found at the mesh's nodes; and
    // whether it is bounded: at a sharp re-entrant corner the exact stress is infinite and
    // the mesh's value only grows as it refines.
    double peakStressPerTorque = 0;
    bool peakBounded = true;
    Point peakAt;       // where that stress was found, in the outline's own origin
    Point shearCentre;  // from the centroid, mm (x right, y up)
    double warping = 0; // Iw about the shear centre, mm^6
    int elements = 0, nodes = 0;
    // The mesh (in the outline's own origin) and the shear stress per unit torque at each of
    // its nodes, for drawing.
    Mesh mesh;
    std::vector<double> nodeStress;
};

// Solves the outline's torsion on a mesh of size h (see MeshOutline). The warping function
// about the centroid solves Laplace's equation with the boundary condition of free warping;
// J = Ip - (its energy), the shear centre is the pole that makes the warping orthogonal to x
// and y (Trefftz), and Iw is the integral of the squared warping about it, less its mean.
// maxNodes bounds the mesh as MeshOutline's does.
Torsion SolveTorsion(const Outline& o, double h, int maxNodes = 20000);

// Whether the outline has a sharp corner where the material turns round more than half a
// turn (a re-entrant corner), where the torsion stress has no bound.
bool HasSharpReentrantCorner(const Outline& o);

} // namespace zolk::outline
