// The calculation a new window starts with.
#include "calculation/calculation.h"

namespace zolk {

Calculation StartCalculation() {
    Calculation c;
    c.material = kStartMaterial;
    c.shape = kStartShape;
    c.loadCase = kStartLoadCase;
    c.bucklingCase = kStartBucklingCase;
    c.customModulus = "2.10E+5";
    c.dimensions = {"10", "10", "1", "1", "10", "0", "10", "0"}; // by SectionField
    c.length = "100";
    c.force = "100";
    c.position = "50";
    c.lineLoad = "10";
    c.strength = "235";
    c.density = "7850";
    return c;
}

} // namespace zolk
