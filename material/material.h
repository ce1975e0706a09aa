#pragma once
// The material catalogue and the custom Young's modulus entry.
#include <array>
#include <cstdint>
#include <string_view>

namespace zolk {

// A material by its code: 0 steel, 1 aluminium, 2 brass, 3 bronze, 4 copper, 5 titanium,
// 6 nickel, 7 magnesium, 8 zinc, 9 glass (quartz), 10 the custom entry.
struct Material {
    std::uint8_t code;
    double modulus; // E, N/mm^2; 0 for the custom row, whose value is typed
    // An indicative, conservative strength of a named grade, N/mm^2: the yield strength, or
    // for a brittle material its design tensile strength; and the density, kg/m^3. 0 for the
    // custom row, whose fields keep what they hold.
    double strength = 0;
    double density = 0;
    bool brittle = false;        // no yield: the column design curves do not apply
    std::string_view grade = {}; // the grade the values belong to, as a note
};

inline constexpr std::uint8_t kCustomMaterial = 10;
extern const std::array<Material, 11> kMaterials; // indexed by code

struct ModulusResult {
    double value = 0;
    bool valid = false;
};
// The custom entry: value 0 and invalid unless the text is a number of at least 1e-10.
ModulusResult ReadCustomModulus(std::string_view text);

} // namespace zolk
