#pragma once
// The six load cases behind EvaluateBendingTexts.
#include "bending/bending.h"

#include <array>

namespace zolk::bending {

struct LoadResults {
    double moment = 0;
    double stress = 0;
    double deflection = 0;
    double xm = 0; // position of the largest deflection as a fraction of L
};

// How far a case gets with its inputs: nothing (a positioned load needs a valid s, and the
// clamped point load a usable L, for its moment), the moment, the stress (I, W and L usable),
// the deflection (E usable too).
enum class Stage : std::uint8_t { None, Moment, Stress, Deflection };

// The one rule of which inputs a case needs, from its facts and the usable flags of in.
Stage Reached(const LoadCaseFacts& facts, const LoadInputs& in);

// Each case gives M, sigma and delta for its inputs up to the stage reached: zero beyond it.
// M grows with F L (point loads) or q L^2 (line loads), sigma with M / W, delta with
// M L^2 / (E I); xm is a fraction of L.
using LoadCaseOf = LoadResults(const LoadInputs& in, Stage stage);
using LoadCaseFunction = LoadCaseOf*;

// In the order of their codes, 0 to 5.
LoadCaseOf ClampedPointLoad, ClampedLineLoad, PinnedPointLoad, PinnedLineLoad, CantileverPointLoad,
    CantileverLineLoad;

// How a case made its results r from its inputs: fills formula and terms of the slots of w
// (M, sigma, delta, x_m) whose results it computed, and the case's description. Slots of
// results it did not compute are left without a formula.
using LoadCaseWorkingOf = void(const LoadInputs& in, Stage stage, const LoadResults& r,
                               BendingWorking& w);
using LoadCaseWorkingFunction = LoadCaseWorkingOf*;

LoadCaseWorkingOf ClampedPointLoadWorking, ClampedLineLoadWorking, PinnedPointLoadWorking,
    PinnedLineLoadWorking, CantileverPointLoadWorking, CantileverLineLoadWorking;

// The beam along its length, over its scales (see BeamLine): V, M and w at xi = x / L with
// the point load at alpha = a / L (ignored by a line load and by the cantilever's end load);
// rightOfLoad gives V just right of the load.
struct LineShape {
    double shear = 0, moment = 0, deflection = 0;
};
using BeamShapeOf = LineShape(double xi, double alpha, bool rightOfLoad);

// The ends of the beam over their scales: the upward reactions at x = 0 and x = L, and the
// clamping moments there with the sign of M; and where w peaks, as a fraction of L.
struct LineEnds {
    double left = 0, right = 0, leftMoment = 0, rightMoment = 0;
    double peak = 0.5;
};
using BeamEndsOf = LineEnds(double alpha);

BeamShapeOf ClampedPointLoadLine, ClampedLineLoadLine, PinnedPointLoadLine, PinnedLineLoadLine,
    CantileverPointLoadLine, CantileverLineLoadLine;
BeamEndsOf ClampedPointLoadEnds, ClampedLineLoadEnds, PinnedPointLoadEnds, PinnedLineLoadEnds,
    CantileverPointLoadEnds, CantileverLineLoadEnds;

// The six load cases by code: their facts, their formulas, their working and the beam along
// its length.
struct LoadCaseRow {
    std::uint8_t code;
    LoadCaseFacts facts;
    LoadCaseFunction run;
    LoadCaseWorkingFunction working;
    BeamShapeOf* line;
    BeamEndsOf* ends;
};
inline constexpr std::array<LoadCaseRow, kLoadCaseCount> kLoadCaseRows{{
    {0,
     {Support::Clamped, Support::Clamped, LoadKind::Point, true, true},
     ClampedPointLoad,
     ClampedPointLoadWorking,
     ClampedPointLoadLine,
     ClampedPointLoadEnds},
    {1,
     {Support::Clamped, Support::Clamped, LoadKind::Line, false, false},
     ClampedLineLoad,
     ClampedLineLoadWorking,
     ClampedLineLoadLine,
     ClampedLineLoadEnds},
    {2,
     {Support::Pinned, Support::Pinned, LoadKind::Point, true, false},
     PinnedPointLoad,
     PinnedPointLoadWorking,
     PinnedPointLoadLine,
     PinnedPointLoadEnds},
    {3,
     {Support::Pinned, Support::Pinned, LoadKind::Line, false, false},
     PinnedLineLoad,
     PinnedLineLoadWorking,
     PinnedLineLoadLine,
     PinnedLineLoadEnds},
    {4,
     {Support::Clamped, Support::Free, LoadKind::Point, false, false},
     CantileverPointLoad,
     CantileverPointLoadWorking,
     CantileverPointLoadLine,
     CantileverPointLoadEnds},
    {5,
     {Support::Clamped, Support::Free, LoadKind::Line, false, false},
     CantileverLineLoad,
     CantileverLineLoadWorking,
     CantileverLineLoadLine,
     CantileverLineLoadEnds},
}};
static_assert([] {
    for (std::size_t i = 0; i < kLoadCaseRows.size(); ++i) {
        const LoadCaseFacts& f = kLoadCaseRows[i].facts;
        // A point load stands at s exactly when it has a support on either side.
        const bool between = f.load == LoadKind::Point && f.right != Support::Free;
        if (kLoadCaseRows[i].code != i || f.positioned != between)
            return false;
    }
    return true;
}());

// Reads the three fields into the validity flags of result (a text that is no number counts
// as 0; s outside 0..100 is marked) and joins them with the member, judging E, I, W and L
// usable at 1e-10 and above.
LoadInputs ReadLoadInputs(const BendingTexts& texts, const BendingMember& member,
                          BendingResult& result);

// Runs load case 0..5 on inputs ReadLoadInputs gave, into result: M, sigma, delta and x_m, or
// the fault with zeros. Cases out of range leave result as it is.
void EvaluateLoadInputs(const LoadInputs& in, std::uint8_t loadCase, BendingResult& result);

} // namespace zolk::bending
