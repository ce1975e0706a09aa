#pragma once
// What each choice of shape, load case and column case shows on its page.
#include "picture_names.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace zolk {

// The picture buttons in the order their pairs are made; each has an UP and a DN picture,
// loaded from the base name of its pictures with "_UP" and "_DN".
enum class ButtonGroup : std::uint8_t { Section, LoadCase, Buckling, Exit };

struct PictureButtonRow {
    std::string_view button;      // object name
    pictures::PictureId pictures; // its UP and DN pictures
    ButtonGroup group;
    std::uint8_t code;       // the code its selector stores
    std::string_view spoken; // its accessible name and tooltip: the choice in words
};

inline constexpr std::array<PictureButtonRow, 27> kPictureButtons{{
    {"Rect", pictures::PictureId::Rect, ButtonGroup::Section, 0, "Rectangle"},
    {"Rectpipe", pictures::PictureId::Rectpipe, ButtonGroup::Section, 1, "Rectangular tube"},
    {"DoubleT", pictures::PictureId::DoubleT, ButtonGroup::Section, 4, "I-section"},
    {"Hprofile", pictures::PictureId::Hprofile, ButtonGroup::Section, 5, "H-section"},
    {"Poly6", pictures::PictureId::Poly6, ButtonGroup::Section, 6, "Hexagon"},
    {"Poly8", pictures::PictureId::Poly8, ButtonGroup::Section, 7, "Octagon"},
    {"Lprofile", pictures::PictureId::Lprofile, ButtonGroup::Section, 8, "Angle"},
    {"Tprofile", pictures::PictureId::Tprofile, ButtonGroup::Section, 10, "T-section"},
    {"t2profile", pictures::PictureId::T2profile, ButtonGroup::Section, 11,
     "T-section on its side"},
    {"Uprofile", pictures::PictureId::Uprofile, ButtonGroup::Section, 12, "Channel open downwards"},
    {"Cprofile", pictures::PictureId::Cprofile, ButtonGroup::Section, 13,
     "Channel open to the right"},
    {"Circle", pictures::PictureId::Circle, ButtonGroup::Section, 14, "Circular ring"},
    {"Oval", pictures::PictureId::Oval, ButtonGroup::Section, 15, "Elliptical ring"},
    {"Triangle", pictures::PictureId::Triangle, ButtonGroup::Section, 2, "Triangle"},
    {"Trapez", pictures::PictureId::Trapez, ButtonGroup::Section, 3, "Trapezoid"},
    {"Cross", pictures::PictureId::Cross, ButtonGroup::Section, 9, "Cross"},
    {"BeamConc", pictures::PictureId::BeamConc, ButtonGroup::LoadCase, 0,
     "Both ends clamped, point load"},
    {"BeamLine", pictures::PictureId::BeamLine, ButtonGroup::LoadCase, 1,
     "Both ends clamped, line load"},
    {"BeampConc", pictures::PictureId::BeampConc, ButtonGroup::LoadCase, 2,
     "Both ends pinned, point load"},
    {"BeampLine", pictures::PictureId::BeampLine, ButtonGroup::LoadCase, 3,
     "Both ends pinned, line load"},
    {"CantiConc", pictures::PictureId::CantiConc, ButtonGroup::LoadCase, 4,
     "Cantilever, point load at the free end"},
    {"CantiLine", pictures::PictureId::CantiLine, ButtonGroup::LoadCase, 5,
     "Cantilever, line load"},
    {"BuckFree", pictures::PictureId::BuckFree, ButtonGroup::Buckling, 0, "Clamped base, free top"},
    {"BuckPin1", pictures::PictureId::BuckPin1, ButtonGroup::Buckling, 1,
     "Clamped base, pinned top"},
    {"BuckPin2", pictures::PictureId::BuckPin2, ButtonGroup::Buckling, 2, "Both ends pinned"},
    {"BuckSlide", pictures::PictureId::BuckSlide, ButtonGroup::Buckling, 3,
     "Clamped base, top guided"},
    {"EXIT", pictures::PictureId::Exit, ButtonGroup::Exit, 0, "Close"},
}};

// Index into kPictureButtons of the button that stores `code` in `group`; -1 if none.
constexpr int PictureButtonIndex(ButtonGroup group, std::uint8_t code) {
    for (int i = 0; i < static_cast<int>(kPictureButtons.size()); ++i)
        if (kPictureButtons[i].group == group && kPictureButtons[i].code == code)
            return i;
    return -1;
}

// The choices at start.
inline constexpr std::uint8_t kStartSection = 2;  // triangle
inline constexpr std::uint8_t kStartLoadCase = 4; // cantilever, point load
inline constexpr std::uint8_t kStartBuckling = 0; // clamped, free

constexpr std::uint8_t StartCode(ButtonGroup group) {
    switch (group) {
    case ButtonGroup::Section:
        return kStartSection;
    case ButtonGroup::LoadCase:
        return kStartLoadCase;
    case ButtonGroup::Buckling:
        return kStartBuckling;
    case ButtonGroup::Exit:
        break;
    }
    return 0;
}

// The dimension fields of the Geometry page in four groups, in the order their
// visibility is set.
enum DimensionGroup : std::uint8_t { HeightWidth, Thicknesses, Radii, SingleSize };
inline constexpr std::array<std::array<std::string_view, 4>, 4> kDimensionGroups{{
    {"hLabel", "h", "wLabel", "w"},
    {"t1Label", "t1", "t2Label", "t2"},
    {"r1Label", "r1", "r2Label", "r2"},
    {"sLabel", "s", "", ""},
}};

struct XMove {
    std::string_view control;
    int x;
};

struct SectionShapeRow {
    std::uint8_t code;
    std::string_view button;
    std::array<bool, 4> groupShown; // by DimensionGroup
    std::array<XMove, 4> moves;     // in order; empty names end the list
    bool notesShown;
    std::string_view approx1;
    std::string_view approx2;
};

inline constexpr std::string_view kThinWalled = "Thin walled only!";

// Indexed by section code.
inline constexpr std::array<SectionShapeRow, 16> kSectionShapes{{
    {0, "Rect", {true, false, false, false}, {}, true, "Approximation!", " "},
    {1, "Rectpipe", {true, true, false, false}, {}, true, "Approximation!", kThinWalled},
    {2,
     "Triangle",
     {true, false, false, false},
     {},
     true,
     "Approximation!",
     "Equilateral tri, h discarded"},
    {3,
     "Trapez",
     {true, false, false, true},
     {{{"sLabel", 136}, {"s", 176}}},
     true,
     "Not available!",
     " "},
    {4, "DoubleT", {true, true, false, false}, {}, true, "Approximation!", kThinWalled},
    {5, "Hprofile", {true, true, false, false}, {}, true, "Approximation!", kThinWalled},
    {6,
     "Poly6",
     {false, false, false, true},
     {{{"sLabel", 16}, {"s", 56}}},
     true,
     "Approximation!",
     " "},
    {7,
     "Poly8",
     {false, false, false, true},
     {{{"sLabel", 16}, {"s", 56}}},
     true,
     "Approximation!",
     " "},
    {8, "Lprofile", {true, true, false, false}, {}, true, "Approximation!", kThinWalled},
    {9, "Cross", {true, true, false, false}, {}, true, "Approximation!", kThinWalled},
    {10, "Tprofile", {true, true, false, false}, {}, true, "Approximation!", kThinWalled},
    {11, "t2profile", {true, true, false, false}, {}, true, "Approximation!", kThinWalled},
    {12, "Uprofile", {true, true, false, false}, {}, true, "Approximation!", kThinWalled},
    {13, "Cprofile", {true, true, false, false}, {}, true, "Approximation!", kThinWalled},
    {14,
     "Circle",
     {false, false, true, false},
     {{{"r1Label", 16}, {"r1", 56}, {"r2Label", 16}, {"r2", 56}}},
     false,
     "",
     ""},
    {15,
     "Oval",
     {true, true, false, false},
     {},
     true,
     "Approximation!",
     "h/w = (h-2*t1)/(w-2*t2)!"},
}};

// The controls of the Bending page that depend on the load case, in the order their
// visibility is set, as label/edit pairs: force, position, line load, position result.
inline constexpr std::array<std::string_view, 8> kLoadCaseControls{
    "FLabel", "Bending_F", "PosLabel",  "Bending_s",
    "qLabel", "Bending_q", "Pos2Label", "Bending_xm"};

struct LoadCaseRow {
    std::uint8_t code;
    std::string_view button;
    bool force, position, lineLoad, positionResult;
    bool lineLoadInForceRow; // the line-load row moves up into the hidden force row
};

inline constexpr int kForceRowTop = 192;

inline constexpr std::array<LoadCaseRow, 6> kLoadCases{{
    {0, "BeamConc", true, true, false, true, false},
    {1, "BeamLine", false, false, true, false, true},
    {2, "BeampConc", true, true, false, true, false},
    {3, "BeampLine", false, false, true, false, true},
    {4, "CantiConc", true, false, false, false, false},
    {5, "CantiLine", false, false, true, false, true},
}};

// The material radio buttons by the code of their material.
struct MaterialRadioRow {
    std::uint8_t code;
    std::string_view radio; // object name
};

inline constexpr std::array<MaterialRadioRow, 11> kMaterialRadios{{
    {0, "RSteel"},
    {1, "RAluminum"},
    {2, "RBrass"},
    {3, "RBronze"},
    {4, "RCopper"},
    {5, "RTitanium"},
    {6, "RNickel"},
    {7, "RMagnesium"},
    {8, "RZinc"},
    {9, "RQuarz"},
    {10, "RCustom"},
}};

} // namespace zolk
