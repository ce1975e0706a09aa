#pragma once
// The six load cases behind EvaluateBendingTexts.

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
using LoadCaseFunction = LoadResults (*)(const LoadInputs&);

LoadResults ClampedPointLoad(const LoadInputs& in);    // 0
LoadResults ClampedLineLoad(const LoadInputs& in);     // 1
LoadResults PinnedPointLoad(const LoadInputs& in);     // 2
LoadResults PinnedLineLoad(const LoadInputs& in);      // 3
LoadResults CantileverPointLoad(const LoadInputs& in); // 4
LoadResults CantileverLineLoad(const LoadInputs& in);  // 5

} // namespace zolk::bending
