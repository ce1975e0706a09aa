#include "material/material.h"

namespace zolk {

// The window shows E in units of 1e5 N/mm^2 in fixed captions; the stored moduli are the
// exact numbers. Strengths are minimum or conservative values of one named grade each, a
// starting point for a check and no substitute for the grade actually used.
const std::array<Material, 11> kMaterials{{
    {0, 210000, 235, 7850, false,
     "S235 steel (EN 10025-2, t ≤ 16 mm), minimum yield: indicative, check your grade"},
    {1, 71000, 240, 2700, false, "6061-T6 aluminium, minimum yield: indicative, check your grade"},
    {2, 98000, 124, 8490, false,
     "C36000 free-cutting brass, soft temper, yield: indicative, check your grade"},
    {3, 110000, 130, 8860, false,
     "C51000 phosphor bronze, annealed, yield: indicative, check your grade"},
    {4, 123000, 70, 8940, false, "C11000 copper, annealed, yield: indicative, check your grade"},
    {5, 110000, 275, 4510, false, "Grade 2 titanium, minimum yield: indicative, check your grade"},
    {6, 210000, 105, 8800, false,
     "Nickel 200, annealed, minimum yield: indicative, check your grade"},
    {7, 44000, 120, 1770, false, "AZ31B-O magnesium, yield: indicative, check your grade"},
    {8, 98000, 208, 6600, false, "Zamak 3 zinc, yield: indicative, check your grade"},
    {9, 75000, 48, 2200, true,
     "Fused quartz, brittle, no yield: design tensile strength, indicative"},
    {kCustomMaterial, 0},
}};

} // namespace zolk
