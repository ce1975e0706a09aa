#pragma once
// What the program calls each choice, its pages and its inputs and results: the words the
// window, the copy and the calculation sheet show, one table each, indexed by code or id.
#include "bending/bending.h"
#include "bending/load_cases.h"
#include "buckling/buckling.h"
#include "calculation/calculation.h"
#include "material/material.h"
#include "section/section.h"

#include <array>
#include <string_view>

namespace zolk {

// The materials by code, as their buttons name them.
inline constexpr std::array<std::string_view, kMaterials.size()> kMaterialWords{
    "Steel",  "Aluminum",  "Brass", "Bronze",         "Copper",         "Titanium",
    "Nickel", "Magnesium", "Zinc",  "Glass (Quartz)", "Custom Material"};

// The shapes by section code.
inline constexpr std::array<std::string_view, kSectionCodeCount> kShapeWords{
    "Rectangle",
    "Rectangular tube",
    "Triangle",
    "Trapezoid",
    "I-section",
    "H-section",
    "Hexagon",
    "Octagon",
    "Angle",
    "Cross",
    "T-section",
    "T-section on its side",
    "Channel open downwards",
    "Channel open to the right",
    "Circular ring",
    "Elliptical ring",
};

// The load cases by code.
inline constexpr std::array<std::string_view, kLoadCaseCount> kLoadCaseWords{
    "Both ends clamped, point load",          "Both ends clamped, line load",
    "Both ends pinned, point load",           "Both ends pinned, line load",
    "Cantilever, point load at the free end", "Cantilever, line load"};

// The column's end conditions by code.
inline constexpr std::array<std::string_view, kBucklingCaseCount> kBucklingWords{
    "Clamped base, free top", "Clamped base, pinned top", "Both ends pinned",
    "Clamped base, top guided"};

// The pages, in the order of their tabs.
inline constexpr int kPageCount = 5;
inline constexpr std::array<std::string_view, kPageCount> kPageTitles{
    "Material", "Geometry", "Bending", "Buckling", "Disclaimer"};

// The Disclaimer page's sentences, top to bottom.
inline constexpr std::array<std::string_view, 3> kDisclaimer{
    "This is a beta version that should only be used for verification purposes!",
    "It comes as is with no warranties whatsoever!", "Use it at your own risk!"};

// The inputs of the Bending page a load case shows, and whether it shows where the
// deflection peaks: the force and its position for a point load (the position only between
// two supports), the line load for a line load.
struct LoadCaseInputs {
    bool force, position, lineLoad, peakPosition;
};
constexpr LoadCaseInputs InputsOf(std::uint8_t loadCase) {
    const LoadCaseFacts& f = bending::kLoadCaseRows[loadCase % kLoadCaseCount].facts;
    const bool point = f.load == LoadKind::Point;
    return {point, point && f.positioned, !point, point && f.positioned};
}

} // namespace zolk
