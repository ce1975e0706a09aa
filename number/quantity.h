#pragma once
// The kinds of quantity that inputs and results carry, as powers of force and length, with the
// unit the program writes for each. The core computes in N and mm only; whatever shows a unit
// (working, diagram, sheet, copy) and whatever scales a value by its dimensions reads this
// table.
#include <array>
#include <cstdint>
#include <string_view>

namespace zolk {

enum class Quantity : std::uint8_t {
    Length,          // mm
    Area,            // mm^2
    SecondMoment,    // mm^4
    SectionModulus,  // mm^3
    Force,           // N
    ForcePerLength,  // N/mm
    Moment,          // N mm
    Stress,          // N/mm^2, also Young's modulus
    Angle,           // degrees
    Ratio,           // a pure number
    PercentOfLength, // a place along the member, per cent of its length from the left end
    Percent,         // a utilisation
    Density,         // kg/m^3, as material tables give it
    MassPerLength,   // kg/m
};
inline constexpr int kQuantityCount = 14;

struct QuantityRow {
    Quantity kind;
    int forcePower;        // N^forcePower
    int lengthPower;       // mm^lengthPower
    std::string_view unit; // UTF-8, as written after a value; empty for a pure number
};

inline constexpr std::array<QuantityRow, kQuantityCount> kQuantities{{
    {Quantity::Length, 0, 1, "mm"},
    {Quantity::Area, 0, 2, "mm²"},
    {Quantity::SecondMoment, 0, 4, "mm⁴"},
    {Quantity::SectionModulus, 0, 3, "mm³"},
    {Quantity::Force, 1, 0, "N"},
    {Quantity::ForcePerLength, 1, -1, "N/mm"},
    {Quantity::Moment, 1, 1, "N·mm"},
    {Quantity::Stress, 1, -2, "N/mm²"},
    {Quantity::Angle, 0, 0, "°"},
    {Quantity::Ratio, 0, 0, ""},
    {Quantity::PercentOfLength, 0, 0, "% of L"},
    {Quantity::Percent, 0, 0, "%"},
    // Mass is no power of N and mm: these two are never scaled, only shown.
    {Quantity::Density, 0, 0, "kg/m³"},
    {Quantity::MassPerLength, 0, 0, "kg/m"},
}};

// The row of a quantity.
constexpr const QuantityRow& QuantityOf(Quantity q) {
    return kQuantities[static_cast<std::size_t>(q)];
}

// The unit of a quantity in N and mm: "N·mm", "mm⁴"; empty for a pure number.
constexpr std::string_view UnitOf(Quantity q) {
    return QuantityOf(q).unit;
}

// The rows stand at their kinds.
static_assert([] {
    for (std::size_t i = 0; i < kQuantities.size(); ++i)
        if (static_cast<std::size_t>(kQuantities[i].kind) != i)
            return false;
    return true;
}());

} // namespace zolk
