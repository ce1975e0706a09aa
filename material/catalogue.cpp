#include "material/material.h"

namespace zolk {

// The window shows E in units of 1e5 N/mm^2 in fixed captions; the stored moduli are the
// exact numbers.
const std::array<Material, 11> kMaterials{{
    {0, 210000}, // steel
    {1, 71000},  // aluminium
    {2, 98000},  // brass
    {3, 110000}, // bronze
    {4, 123000}, // copper
    {5, 110000}, // titanium
    {6, 210000}, // nickel
    {7, 44000},  // magnesium
    {8, 98000},  // zinc
    {9, 75000},  // glass (quartz)
    {kCustomMaterial, 0},
}};

} // namespace zolk
