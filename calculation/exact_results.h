#pragma once
// The exact section as results beside the formulas': each value by name, with its quantity
// and its working, for the copy, the sheet, the command line and the window's tooltips.
#include "calculation/calculation.h"
#include "section/exact.h"

#include <array>
#include <string>
#include <string_view>

namespace zolk {

enum class ExactId : std::uint8_t {
    TorsionConstant,
    TorsionModulus,
    ShearCentreY,
    ShearCentreZ,
    Warping,
    PlasticModulus,
    PlasticModulusZ,
};
inline constexpr int kExactCount = 7;

struct ExactRow {
    ExactId id;
    Quantity quantity;
    std::string_view name;   // as the copy and the sheet name it
    std::string_view symbol; // as its working writes it
    double ExactSection::*value;
};

inline constexpr std::array<ExactRow, kExactCount> kExactResults{{
    {ExactId::TorsionConstant, Quantity::SecondMoment, "Torsion Constant (exact)", "J",
     &ExactSection::torsionConstant},
    {ExactId::TorsionModulus, Quantity::SectionModulus, "Torsional Section Modulus (exact)", "Wt",
     &ExactSection::torsionModulus},
    {ExactId::ShearCentreY, Quantity::Length, "Shear Centre y", "ys", &ExactSection::shearCentreY},
    {ExactId::ShearCentreZ, Quantity::Length, "Shear Centre z", "zs", &ExactSection::shearCentreZ},
    {ExactId::Warping, Quantity::Warping, "Warping Constant", "Iw", &ExactSection::warping},
    {ExactId::PlasticModulus, Quantity::SectionModulus, "Plastic Section Modulus", "Wpl",
     &ExactSection::plasticModulus},
    {ExactId::PlasticModulusZ, Quantity::SectionModulus, "Plastic Section Modulus, vertical axis",
     "Wpl,z", &ExactSection::plasticModulusZ},
}};
static_assert([] {
    for (std::size_t i = 0; i < kExactResults.size(); ++i)
        if (static_cast<std::size_t>(kExactResults[i].id) != i)
            return false;
    return true;
}());

struct ExplainedExact {
    ExactSection section;
    std::array<Working, kExactCount> working; // by ExactId, in N and mm
};

// The exact section of the calculation's shape, from its dimensions as the section stage
// reads them, on a mesh of size meshSize (the shape's default when 0), each value with its
// working: how it was found, on how fine a mesh; "—" where the section has no values, no
// mesh was made, or (Wt) the stress has no bound at a sharp re-entrant corner.
ExplainedExact ExplainExact(const Calculation& calculation, double meshSize = 0);

// What the tooltip of a formula's value adds: the exact value in the system's units and how
// far the formula lies from it ("the formula gives 1.34× the exact value"); where the exact
// value has no bound, why. Empty when there is no exact value.
std::string FormulaAgainstExact(const Working& formula, const Working& exact, UnitSystem units);

} // namespace zolk
