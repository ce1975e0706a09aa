#pragma once
// A member whose section has a product of inertia (the angle), bent by vertical loads and
// free to bend sideways: it bends about its principal axes, so that it deflects sideways
// too, and its peak stress and vertical deflection exceed those of bending about the
// horizontal axis alone, which hold only while the member is held against sideways bending.
#include "bending/bending.h"
#include "number/quantity.h"
#include "number/working.h"

#include <string>

namespace zolk {

// The section values the free member needs, as the section gives them.
struct UnsymmetricSection {
    double inertia = 0;      // I about the horizontal centroidal axis, mm^4
    double inertiaZ = 0;     // Iz about the vertical one, mm^4
    double product = 0;      // Iyz (x right, y up), mm^4
    double principalMax = 0; // I1, mm^4
    double principalMin = 0; // I2, mm^4; I1 I2 = I Iz - Iyz^2
    double freeModulus = 0;  // Wf, mm^3: the peak stress is |M| / Wf
};

struct FreeBending {
    bool applies = false; // the section has a product of inertia and usable I1, I2 and Iz
    Working stress;       // the peak |sigma| at the section's corners, N/mm^2
    Working vertical;     // the vertical deflection, mm, downwards positive as delta
    Working sideways;     // the sideways deflection, mm, positive to the right
};

// The free member's peak stress and deflections from the beam's largest moment and
// deflection (those of bending about the horizontal axis, with I): sigma = |M| / Wf,
// delta_v = delta I Iz / (I Iz - Iyz^2), delta_h = delta I Iyz / (I Iz - Iyz^2). A value
// is shown ("—" otherwise) where the beam shows its own: stressShown with sigma,
// deflectionShown with delta. Nothing applies for a section without a product.
FreeBending ExplainFreeBending(const UnsymmetricSection& section, double moment, bool stressShown,
                               double deflection, bool deflectionShown);

// The note under the beam's results: that they hold when the member is held against
// sideways bending, and the free member's three values in the system's units. Two lines;
// empty where nothing applies.
std::string FreeBendingNote(const FreeBending& free, UnitSystem system);

} // namespace zolk
