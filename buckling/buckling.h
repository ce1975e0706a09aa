#pragma once
// Euler critical load of a column for four end conditions.
#include "number/fault.h"
#include "number/working.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zolk {

// 0 clamped/free (k 4), 1 clamped/pinned (k 0.49), 2 pinned/pinned (k 1), 3 clamped/sliding (k
// 0.25).
inline constexpr int kBucklingCaseCount = 4;

// The four end conditions by code: the factor k of L^2, the effective length over L (its
// square root), and the ends in words.
struct BucklingCaseRow {
    std::uint8_t code;
    double lengthFactor;    // k
    double effectiveLength; // sqrt(k)
    std::string_view ends;
};
inline constexpr std::array<BucklingCaseRow, kBucklingCaseCount> kBucklingCases{{
    {0, 4, 2, "Clamped at one end, free at the other"},
    {1, 0.49, 0.7, "Clamped at one end, pinned at the other"},
    {2, 1, 1, "Pinned at both ends"},
    {3, 0.25, 0.5, "Clamped at both ends, one end free to slide along the axis"},
}};
static_assert([] {
    for (std::size_t i = 0; i < kBucklingCases.size(); ++i)
        if (kBucklingCases[i].code != i)
            return false;
    return true;
}());

struct BucklingResult {
    double criticalLoad = 0;   // N
    double stress = 0;         // N/mm^2
    Fault fault = Fault::None; // both 0 when set
};

// P = pi^2 E I / (k L^2) with pi^2 = 9.86960406437476 and S = P / A; both 0 unless L and A
// are at least 1e-10. A result beyond the double range is a fault, with zeros.
BucklingResult EvaluateEuler(std::uint8_t bucklingCase, double youngsModulus, double inertia,
                             double area, double length);

// Which axis of the section buckles first.
enum class WeakAxis : std::uint8_t {
    None,      // no column: L or A missing
    Indicated, // the bending axis of the Geometry page is (one of) the weakest
    Vertical,  // the vertical axis is weaker
    Inclined,  // a principal axis inclined to the sides (the angle) is the weakest
};

// What the column section offers: A, I about the horizontal axis, the least principal
// second moment with its axis, and the radii of gyration.
struct ColumnSection {
    double area = 0;
    double inertia = 0;
    double radiusY = 0;
    double principalMin = 0;
    double weakAxisAngle = 0; // degrees from the horizontal
    double radiusMin = 0;
};

struct SlendernessResult {
    double effectiveLength = 0; // sqrt(k) L: 2 L, 0.7 L, L, 0.5 L
    double gyration = 0;        // radius of gyration about the horizontal axis, mm
    double slenderness = 0;     // effective length over it
    double weakLoad = 0;        // Euler load about the weakest principal axis, N
    double weakStress = 0;      // that load over A, N/mm^2
    double weakSlenderness = 0; // effective length over the least radius of gyration
    WeakAxis governs = WeakAxis::None;
    Fault fault = Fault::None; // all values 0 when set
};

// The column's slenderness and its critical load about the weakest axis, by the same rule
// and order of work as EvaluateEuler: zeros when L or A is below 1e-10, the load 0 when E
// or the least second moment is 0, a slenderness 0 where its radius is 0.
SlendernessResult EvaluateSlenderness(std::uint8_t bucklingCase, double youngsModulus,
                                      const ColumnSection& section, double length);

// Which axis buckles first, in one line, as the Buckling page writes it under the slenderness;
// a blank where there is no column.
std::string GoverningAxisNote(const SlendernessResult& column, double weakAxisAngle);

// The working of P, P / A, the effective length, the radius of gyration, the slenderness, and
// the load, stress and slenderness about the weakest axis, in that order.
using BucklingWorking = std::array<Working, 8>;

struct ExplainedBuckling {
    BucklingResult euler;     // as EvaluateEuler gives it for the section's A and I
    SlendernessResult column; // as EvaluateSlenderness gives it
    BucklingWorking working;  // how each of the eight results came about
};

// Evaluates the column as EvaluateEuler and EvaluateSlenderness do and tells how: each
// result with its formula, k and the effective length, E, I, A and L, and its label text
// (FormatExponent), or, for a result that is 0, which input is missing, or the fault.
ExplainedBuckling ExplainBuckling(std::uint8_t bucklingCase, double youngsModulus,
                                  const ColumnSection& section, double length);

} // namespace zolk
