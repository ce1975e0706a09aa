#pragma once
// Does the member hold? The bending stress against the material's strength and the deflection
// against a span limit; the column's design stress by the Johnson parabola, the buckling
// curves of EN 1993-1-1 or AISC 360, against an applied axial load.
#include "number/working.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zolk {

// The span limits a deflection is checked against: L over the divisor.
inline constexpr std::array<int, 7> kDeflectionLimits{180, 200, 240, 250, 300, 360, 500};
inline constexpr std::uint8_t kDefaultDeflectionLimit = 3; // L/250

struct BendingCheck {
    bool stressChecked = false;     // sigma and fy are there: utilisation and safety exist
    double utilisation = 0;         // |sigma| / fy, per cent
    double safety = 0;              // fy / |sigma|
    bool stressHolds = false;       // |sigma| <= fy
    bool deflectionChecked = false; // delta and L are there: the span ratio exists
    double spanRatio = 0;           // L / |delta|, rounded down (below 1 to three
                                    // significant digits): never flatters, never 0
    int limit = 250;                // the divisor of the limit checked against
    bool deflectionHolds = false;   // L / |delta| >= the limit's divisor
};

// The beam's check: stress and strength in N/mm^2, deflection and length in mm, the limit by
// its index in kDeflectionLimits (out of range: the default). A stress of 0 or a strength
// below 1e-10 leaves the stress unchecked; a deflection of 0 or a length that is not
// above 0 leaves the deflection unchecked.
BendingCheck CheckBending(double stress, double deflection, double length, double strength,
                          std::uint8_t limit);

// The column design methods, by code.
enum class DesignMethod : std::uint8_t { Johnson, EnA0, EnA, EnB, EnC, EnD, Aisc };
inline constexpr int kDesignMethodCount = 7;

struct DesignMethodRow {
    DesignMethod id;
    std::string_view name;
    double alpha;         // the imperfection factor of an EN buckling curve; 0 otherwise
    bool calibratedSteel; // the curve was fitted to steel columns
};

inline constexpr std::array<DesignMethodRow, kDesignMethodCount> kDesignMethods{{
    {DesignMethod::Johnson, "Johnson parabola", 0, false},
    {DesignMethod::EnA0, "EN 1993-1-1, curve a0", 0.13, true},
    {DesignMethod::EnA, "EN 1993-1-1, curve a", 0.21, true},
    {DesignMethod::EnB, "EN 1993-1-1, curve b", 0.34, true},
    {DesignMethod::EnC, "EN 1993-1-1, curve c", 0.49, true},
    {DesignMethod::EnD, "EN 1993-1-1, curve d", 0.76, true},
    {DesignMethod::Aisc, "AISC 360, E3", 0, true},
}};

// The curves themselves, each a stress in N/mm^2 of the slenderness lambda >= 0, Young's
// modulus E > 0 and the yield strength fy > 0.
// Johnson: fy - (fy lambda / (2 pi))^2 / E below lambda_c = pi sqrt(2 E / fy), the Euler
// stress pi^2 E / lambda^2 from there on.
double JohnsonStress(double lambda, double youngsModulus, double strength);
// EN 1993-1-1, 6.3.1.2: the reduction chi of the relative slenderness lambdaBar for the
// imperfection factor alpha, at most 1 (gamma_M1 = 1).
double BucklingReduction(double relativeSlenderness, double alpha);
// AISC 360-16, E3: Fcr = 0.658^(fy / Fe) fy where fy / Fe <= 2.25, else 0.877 Fe, with
// Fe = pi^2 E / lambda^2; the nominal value, without a resistance factor.
double AiscStress(double lambda, double youngsModulus, double strength);

struct ColumnDesign {
    bool beyondRange = false; // a value left the double range: no design, all 0
    bool applies = false;     // fy, E, A and a column are there, and the material yields
    double eulerLimit = 0;    // lambda_c = pi sqrt(2 E / fy): Euler holds from here on
    bool eulerHolds = false;  // lambda >= lambda_c
    double relative = 0;      // lambdaBar = (lambda / pi) sqrt(fy / E)
    double designStress = 0;  // N/mm^2
    double designLoad = 0;    // N: designStress A
    double reduction = 0;     // designStress / fy
    bool loadGiven = false;   // an axial load N was entered
    double utilisation = 0;   // N / designLoad, per cent
    bool holds = false;       // N <= designLoad
};

// The column's design by the method, from its weakest-axis slenderness lambda, E, A and the
// strength fy (all in N and mm), and the axial load N when given. A brittle material, a
// slenderness not above 0, or a modulus, area or strength below 1e-10 give no design
// (applies false, the limit still where E and fy allow it).
ColumnDesign DesignColumn(DesignMethod method, double lambda, double youngsModulus, double area,
                          double strength, bool brittle, bool loadGiven, double axialLoad);

} // namespace zolk

namespace zolk {

// The beam's check as the window shows it: each ratio with its working ("—" where it is
// not checked), and the verdict in words.
struct ExplainedBendingCheck {
    BendingCheck check;
    Working utilisation; // per cent, one decimal: "19.1"
    Working safety;      // three significant digits: "5.22"
    Working spanRatio;   // "L/1234"
    std::string verdict;
};

// Checks the beam as CheckBending does and tells how. The strength is the material's yield
// strength, or for a brittle one its tensile strength, which the texts then name.
ExplainedBendingCheck ExplainBendingCheck(double stress, double deflection, double length,
                                          double strength, bool brittle, std::uint8_t limit);

// The column's design as the window shows it.
struct ExplainedColumnDesign {
    ColumnDesign design;
    Working eulerLimit;   // lambda_c, result format
    std::string validity; // whether Euler holds
    Working designStress; // N/mm^2
    Working designLoad;   // N
    Working reduction;    // three decimals: "0.741"
    Working utilisation;  // per cent, one decimal
    std::string verdict;
};

// Designs the column as DesignColumn does and tells how; steel: whether the material is the
// one the EN and AISC curves were calibrated for, else the texts say so.
ExplainedColumnDesign ExplainColumnDesign(DesignMethod method, double lambda, double youngsModulus,
                                          double area, double strength, bool brittle, bool steel,
                                          bool loadGiven, double axialLoad);

} // namespace zolk
