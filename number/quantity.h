#pragma once
// The kinds of quantity that inputs and results carry, as powers of force and length, with the
// unit each is shown in, in each of the three unit systems. The core computes in N and mm
// only (and kg and m for mass); a value is converted where its text is read or written, by
// the factor of its row: one of the shown unit is that many of the core's.
#include <array>
#include <cstdint>
#include <string_view>

namespace zolk {

enum class Quantity : std::uint8_t {
    Length,          // mm: a dimension of the section, a deflection, a radius, a centroid
    MemberLength,    // mm: the member's length and its effective length
    Area,            // mm^2
    SecondMoment,    // mm^4
    SectionModulus,  // mm^3
    Force,           // N
    ForcePerLength,  // N/mm
    Moment,          // N mm
    Stress,          // N/mm^2
    Modulus,         // N/mm^2: Young's modulus
    Angle,           // degrees
    Ratio,           // a pure number
    PercentOfLength, // a place along the member, per cent of its length from the left end
    Percent,         // a utilisation
    Density,         // kg/m^3, as material tables give it
    MassPerLength,   // kg/m
    Warping,         // mm^6: the warping constant
};
inline constexpr int kQuantityCount = 17;

// The systems a user can work in: the core's own, the structural engineer's, the US one.
enum class UnitSystem : std::uint8_t { NewtonMillimetre, KilonewtonMetre, KipInch };
inline constexpr int kUnitSystemCount = 3;

// The exact definitions every other factor is derived from.
inline constexpr double kInchInMm = 25.4;
inline constexpr double kFootInMm = 12 * kInchInMm;
inline constexpr double kPoundForceInN = 4.4482216152605;
inline constexpr double kKipInN = 1000 * kPoundForceInN;
inline constexpr double kPoundInKg = 0.45359237;

// A quantity's unit in one system.
struct Unit {
    double factor;            // one of this unit in the core's unit
    std::string_view text;    // UTF-8, as written after a value: "kN·m"; empty: a pure number
    std::string_view caption; // as a field's caption writes it: "kN m", "cm^4"
};

struct QuantityRow {
    Quantity kind;
    int forcePower;                           // N^forcePower
    int lengthPower;                          // mm^lengthPower
    std::array<Unit, kUnitSystemCount> units; // by UnitSystem
};

inline constexpr std::array<QuantityRow, kQuantityCount> kQuantities{{
    {Quantity::Length, 0, 1, {{{1, "mm", "mm"}, {1, "mm", "mm"}, {kInchInMm, "in", "in"}}}},
    {Quantity::MemberLength, 0, 1, {{{1, "mm", "mm"}, {1000, "m", "m"}, {kFootInMm, "ft", "ft"}}}},
    {Quantity::Area,
     0,
     2,
     {{{1, "mm²", "mm^2"}, {100, "cm²", "cm^2"}, {kInchInMm * kInchInMm, "in²", "in^2"}}}},
    {Quantity::SecondMoment,
     0,
     4,
     {{{1, "mm⁴", "mm^4"},
       {1e4, "cm⁴", "cm^4"},
       {kInchInMm * kInchInMm * kInchInMm * kInchInMm, "in⁴", "in^4"}}}},
    {Quantity::SectionModulus,
     0,
     3,
     {{{1, "mm³", "mm^3"},
       {1e3, "cm³", "cm^3"},
       {kInchInMm * kInchInMm * kInchInMm, "in³", "in^3"}}}},
    {Quantity::Force, 1, 0, {{{1, "N", "N"}, {1000, "kN", "kN"}, {kKipInN, "kip", "kip"}}}},
    {Quantity::ForcePerLength,
     1,
     -1,
     {{{1, "N/mm", "N/mm"}, {1, "kN/m", "kN/m"}, {kKipInN / kFootInMm, "kip/ft", "kip/ft"}}}},
    {Quantity::Moment,
     1,
     1,
     {{{1, "N·mm", "N mm"}, {1e6, "kN·m", "kN m"}, {kKipInN * kFootInMm, "kip·ft", "kip ft"}}}},
    {Quantity::Stress,
     1,
     -2,
     {{{1, "N/mm²", "N/mm^2"},
       {1, "N/mm²", "N/mm^2"},
       {kKipInN / (kInchInMm * kInchInMm), "ksi", "ksi"}}}},
    {Quantity::Modulus,
     1,
     -2,
     {{{1, "N/mm²", "N/mm^2"},
       {1000, "GPa", "GPa"},
       {kKipInN / (kInchInMm * kInchInMm), "ksi", "ksi"}}}},
    {Quantity::Angle, 0, 0, {{{1, "°", "deg"}, {1, "°", "deg"}, {1, "°", "deg"}}}},
    {Quantity::Ratio, 0, 0, {{{1, "", ""}, {1, "", ""}, {1, "", ""}}}},
    {Quantity::PercentOfLength,
     0,
     0,
     {{{1, "% of L", "%"}, {1, "% of L", "%"}, {1, "% of L", "%"}}}},
    {Quantity::Percent, 0, 0, {{{1, "%", "%"}, {1, "%", "%"}, {1, "%", "%"}}}},
    // Mass is no power of N and mm: these two are never rescued, only shown.
    {Quantity::Density,
     0,
     0,
     {{{1, "kg/m³", "kg/m^3"},
       {1, "kg/m³", "kg/m^3"},
       {kPoundInKg / (kFootInMm * kFootInMm * kFootInMm * 1e-9), "lb/ft³", "lb/ft^3"}}}},
    {Quantity::MassPerLength,
     0,
     0,
     {{{1, "kg/m", "kg/m"},
       {1, "kg/m", "kg/m"},
       {kPoundInKg / (kFootInMm / 1000), "lb/ft", "lb/ft"}}}},
    {Quantity::Warping,
     0,
     6,
     {{{1, "mm⁶", "mm^6"},
       {1e6, "cm⁶", "cm^6"},
       {kInchInMm * kInchInMm * kInchInMm * kInchInMm * kInchInMm * kInchInMm, "in⁶", "in^6"}}}},
}};

// The row of a quantity.
constexpr const QuantityRow& QuantityOf(Quantity q) {
    return kQuantities[static_cast<std::size_t>(q)];
}

// A quantity's unit in a system.
constexpr const Unit& UnitIn(Quantity q, UnitSystem system) {
    return QuantityOf(q).units[static_cast<std::size_t>(system)];
}

// The unit of a quantity in N and mm: "N·mm", "mm⁴"; empty for a pure number.
constexpr std::string_view UnitOf(Quantity q) {
    return UnitIn(q, UnitSystem::NewtonMillimetre).text;
}

// The rows stand at their kinds, and the core's own system converts nothing.
static_assert([] {
    for (std::size_t i = 0; i < kQuantities.size(); ++i)
        if (static_cast<std::size_t>(kQuantities[i].kind) != i ||
            kQuantities[i].units[0].factor != 1)
            return false;
    return true;
}());

} // namespace zolk
