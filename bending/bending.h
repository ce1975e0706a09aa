#pragma once
// Largest moment, stress and deflection of a beam in one of six load cases.
#include "number/fault.h"
#include "number/working.h"

#include <array>

#include <cstdint>
#include <string_view>

namespace zolk {

// 0 clamped/clamped point load, 1 clamped/clamped line load, 2 pinned/pinned point load,
// 3 pinned/pinned line load, 4 cantilever point load, 5 cantilever line load.
inline constexpr int kLoadCaseCount = 6;

// How an end of the beam is held, and how the beam is loaded.
enum class Support : std::uint8_t { Clamped, Pinned, Free };
enum class LoadKind : std::uint8_t { Point, Line };

// The facts of a load case that the beam line, the working and a drawing need.
struct LoadCaseFacts {
    Support left = Support::Clamped;
    Support right = Support::Free;
    LoadKind load = LoadKind::Point;
    // A point load between two supports stands at s per cent of L; the cantilever's stands
    // at its free end.
    bool positioned = false;
    // The moment itself needs L: only the clamped beam's point load, whose clamping moments
    // are ratios of a and b to L.
    bool momentNeedsLength = false;
};

// The facts of load case 0..5; a case out of range gives the defaults above.
LoadCaseFacts FactsOf(std::uint8_t loadCase);

struct BendingTexts {
    std::string_view force;    // F, N
    std::string_view position; // s, per cent of L
    std::string_view lineLoad; // q, N/mm
};

struct BendingMember {
    double youngsModulus = 0; // E, N/mm^2
    double inertia = 0;       // I, mm^4
    double modulus = 0;       // W, mm^3
    double length = 0;        // L, mm
};

struct BendingResult {
    double moment = 0;     // M, N mm
    double stress = 0;     // sigma, N/mm^2
    double deflection = 0; // delta, mm
    double position = 0;   // 100 x_m: per cent of L from the left end
    bool forceValid = false;
    bool positionValid = false;
    bool lineLoadValid = false;
    Fault fault = Fault::None; // all four values 0 when set
};

// Whether load case 0..5 carries a point load F (0, 2 and 4) rather than a line load q.
bool CarriesPointLoad(std::uint8_t loadCase);

// Reads the three fields (a text that is no number counts as 0 and is marked; s outside
// 0..100 is marked too) and runs load case 0..5 on the member: M always, sigma when I, W
// and L are usable, delta when E is too; the point loads between supports need a valid s
// (and the clamped one a usable L) for anything. A result beyond the double range is a
// fault, with zeros; an intermediate beyond it is not. Cases out of range give zeros.
BendingResult EvaluateBendingTexts(const BendingTexts& texts, std::uint8_t loadCase,
                                   const BendingMember& member);

namespace bending {

// The loads and the member as a load case reads them.
struct LoadInputs {
    double force = 0;    // F, N
    double position = 0; // s, per cent of L
    bool positionValid = false;
    double lineLoad = 0; // q, N/mm
    double youngsModulus = 0;
    double inertia = 0;
    double modulus = 0;
    double length = 0;
    // Whether E, I, W and L are usable (at least 1e-10), judged on the values as entered:
    // a case may run again on copies of them scaled by powers of two.
    bool youngsUsable = false;
    bool inertiaUsable = false;
    bool modulusUsable = false;
    bool lengthUsable = false;
};

} // namespace bending

// The working of M, sigma, delta and x_m, in that order.
using BendingWorking = std::array<Working, 4>;

struct ExplainedBending {
    BendingResult result;      // as EvaluateBendingTexts gives it
    BendingWorking working;    // how each of its four results came about
    bending::LoadInputs input; // the loads and the member as the evaluation read them
};

// Evaluates as EvaluateBendingTexts and tells how: each result with the case's formula, the
// loads, a and b, E, I, W and L that went into it and its label text (FormatExponent, x_m
// FormatFixed), the case in words, or, for a result that is 0, which input is missing or out
// of range, or the fault.
ExplainedBending ExplainBendingTexts(const BendingTexts& texts, std::uint8_t loadCase,
                                     const BendingMember& member);

} // namespace zolk
