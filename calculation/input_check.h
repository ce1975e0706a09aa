#pragma once
// Which inputs of a calculation are not valid, and why, in the words of their fields'
// tooltips: what the command line reports and the window shows on a red field.
#include "calculation/calculation.h"

#include <string>
#include <string_view>
#include <vector>

namespace zolk {

// Why a field shows the invalid colour: not a number (with the hint for a comma), else its
// rule; empty when valid.
std::string FieldReason(std::string_view text, bool valid, std::string_view rule);

struct InvalidInput {
    InputId id;
    std::string reason; // as the field's tooltip says it
};

// The inputs the calculation uses that are not valid, in the order of InputId: the custom
// modulus of the custom material, the dimensions the shape reads, the length, the strength
// and the density, the loads the load case takes and the axial load. evaluation: Evaluate of
// the calculation.
std::vector<InvalidInput> InvalidInputs(const Calculation& calculation,
                                        const Evaluation& evaluation);

} // namespace zolk
