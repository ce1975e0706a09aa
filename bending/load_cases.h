#pragma once
// The six load cases behind EvaluateBendingTexts.
#include "bending/bending.h"

#include <array>

namespace zolk::bending {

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

struct LoadResults {
    double moment = 0;
    double stress = 0;
    double deflection = 0;
    double xm = 0; // position of the largest deflection as a fraction of L
};

// Each case gives M, sigma and delta for its inputs and usable flags: zero where a needed
// value is missing. M grows with F L (point loads) or q L^2 (line loads), sigma with M / W,
// delta with M L^2 / (E I); xm is a fraction of L.
using LoadCaseOf = LoadResults(const LoadInputs& in);
using LoadCaseFunction = LoadCaseOf*;

// In the order of their codes, 0 to 5.
LoadCaseOf ClampedPointLoad, ClampedLineLoad, PinnedPointLoad, PinnedLineLoad, CantileverPointLoad,
    CantileverLineLoad;

// How a case made its results r from its inputs: fills formula and terms of the slots of w
// (M, sigma, delta, x_m) whose results it computed, and the case's description. Slots of
// results it did not compute are left without a formula.
using LoadCaseWorkingOf = void(const LoadInputs& in, const LoadResults& r, BendingWorking& w);
using LoadCaseWorkingFunction = LoadCaseWorkingOf*;

LoadCaseWorkingOf ClampedPointLoadWorking, ClampedLineLoadWorking, PinnedPointLoadWorking,
    PinnedLineLoadWorking, CantileverPointLoadWorking, CantileverLineLoadWorking;

// The six load cases by code: their formulas, whether they carry a point load F (or a line
// load q), and their working.
struct LoadCaseRow {
    std::uint8_t code;
    LoadCaseFunction run;
    bool pointLoad;
    LoadCaseWorkingFunction working;
};
inline constexpr std::array<LoadCaseRow, kLoadCaseCount> kLoadCaseRows{{
    {0, ClampedPointLoad, true, ClampedPointLoadWorking},
    {1, ClampedLineLoad, false, ClampedLineLoadWorking},
    {2, PinnedPointLoad, true, PinnedPointLoadWorking},
    {3, PinnedLineLoad, false, PinnedLineLoadWorking},
    {4, CantileverPointLoad, true, CantileverPointLoadWorking},
    {5, CantileverLineLoad, false, CantileverLineLoadWorking},
}};

// Reads the three fields into the validity flags of result (a text that is no number counts
// as 0; s outside 0..100 is marked) and joins them with the member, judging E, I, W and L
// usable at 1e-10 and above.
LoadInputs ReadLoadInputs(const BendingTexts& texts, const BendingMember& member,
                          BendingResult& result);

// Runs load case 0..5 on inputs ReadLoadInputs gave, into result: M, sigma, delta and x_m, or
// the fault with zeros. Cases out of range leave result as it is.
void EvaluateLoadInputs(const LoadInputs& in, std::uint8_t loadCase, BendingResult& result);

} // namespace zolk::bending
