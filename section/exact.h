#pragma once
// The exact section: torsion, shear centre, warping and plastic moduli of a shape's outline,
// solved numerically beside the formulas' values, never in their place.
#include "outline/torsion.h"
#include "section/section.h"

namespace zolk {

struct ExactSection {
    bool solved = false;        // false: the section has no values, or no mesh was made
    double torsionConstant = 0; // J of St Venant, mm^4
    // T / tau max, mm^3; 0 where the stress has no bound (a sharp re-entrant corner).
    double torsionModulus = 0;
    bool modulusBounded = true;
    double shearCentreY = 0;    // from the centroid, to the right, mm
    double shearCentreZ = 0;    // from the centroid, up, mm
    double warping = 0;         // Iw about the shear centre, mm^6
    double plasticModulus = 0;  // Wpl for bending about the horizontal axis, mm^3
    double plasticModulusZ = 0; // Wpl about the vertical axis, mm^3
    outline::Outline outline;   // as the shape's picture stands, origin at its bottom left
    outline::Torsion torsion;   // the solve itself, with its mesh and nodal stresses
};

// The mesh size a shape is solved with by default: a third of its thinnest wall (a twelfth
// of the smaller overall size for a solid shape), never so fine that the lattice passes
// about 4,000 points or the boundary 3,000 steps. mm; 0 for a code out of range.
double DefaultMeshSize(std::uint8_t code, const SectionTexts& texts);

// Solves the shape's exact section from the fields' texts as EvaluateSectionTexts reads them,
// on a mesh of size h (DefaultMeshSize when h is 0). Unsolved (all 0) where the section
// evaluation gives no values, or the section is too slender for a mesh of 8,000 points.
// Takes 1 to 8 ms at the default size.
ExactSection SolveExactSection(const SectionTexts& texts, std::uint8_t code, double h = 0);

} // namespace zolk
