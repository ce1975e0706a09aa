#pragma once
// The beam along its length: support reactions, shear force V(x), bending moment M(x) and
// deflection w(x) of the six load cases, in closed form, for drawing and for checking.
//
// Signs: a positive F or q acts downwards, as the pictures draw it. V(x) is the sum of the
// upward forces left of x; M(x) is positive when it sags (tension at the bottom); w(x) is
// positive downwards. x runs from 0 at the left end, where s is measured and where the
// cantilever is clamped, to L.
#include "bending/bending.h"

#include <cstdint>

namespace zolk {

struct BeamLine {
    std::uint8_t loadCase = 0;
    double force = 0;         // F, N
    double lineLoad = 0;      // q, N/mm
    double alpha = 0;         // where F acts between supports, as a fraction of L: s / 100
    double length = 0;        // L, mm
    double youngsModulus = 0; // E, N/mm^2
    double inertia = 0;       // I, mm^4
    bool forces = false;      // V, M and the reactions exist: the evaluation shows M
    bool deflection = false;  // w exists: the evaluation shows delta
};

struct Reactions {
    double left = 0;        // upward force at x = 0, N
    double right = 0;       // upward force at x = L, N (0 for the cantilever)
    double leftMoment = 0;  // clamping moment at x = 0, N mm, with the sign of M there
    double rightMoment = 0; // at x = L
};

struct BeamPoint {
    double shear = 0;      // V, N
    double moment = 0;     // M, N mm
    double deflection = 0; // w, mm
};

// The beam of a bending evaluation, from the same texts, case and member, read by the same
// rules: where the evaluation shows zeros (a missing L, I, W or E, an invalid s, a fault),
// the functions give zeros too.
BeamLine MakeBeamLine(const BendingTexts& texts, std::uint8_t loadCase,
                      const BendingMember& member);
// The same from the inputs an evaluation read (ExplainedBending::input) and its result.
BeamLine MakeBeamLine(const bending::LoadInputs& in, std::uint8_t loadCase,
                      const BendingResult& result);

Reactions BeamReactions(const BeamLine& beam);

// V, M and w at x (0 <= x <= L). At the point load V is the value just left of it; Right
// gives the value just right of it.
BeamPoint BeamAt(const BeamLine& beam, double x);
double ShearRightOf(const BeamLine& beam, double x);

// The largest magnitude of V, the largest magnitude of M and the largest w, each with the
// first place where it occurs; those of a function that is zero everywhere are 0 at 0.
struct BeamExtremes {
    double shear = 0, shearAt = 0;
    double moment = 0, momentAt = 0; // signed, with the largest magnitude
    double deflection = 0, deflectionAt = 0;
    // The largest sagging (positive) and hogging (negative) moment with their first places;
    // 0 at 0 where the beam has none of that sign.
    double sagging = 0, saggingAt = 0;
    double hogging = 0, hoggingAt = 0;
};
BeamExtremes BeamExtremesOf(const BeamLine& beam);

} // namespace zolk
