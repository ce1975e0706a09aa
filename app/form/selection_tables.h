#pragma once
// What each choice of shape, load case and column case shows on its page.
#include "bending/bending.h"
#include "material/material.h"
#include "picture_names.h"
#include "section/section.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace zolk {

// Each picture button has an UP and a DN picture, loaded from the base name of its pictures
// with "_UP" and "_DN". A shape or a load case is one row of its own table below, which
// names its button and pictures; kPictureButtons gathers every button from those rows.
enum class ButtonGroup : std::uint8_t { Section, LoadCase, Buckling, Exit };

struct PictureButtonRow {
    std::string_view button;      // object name
    pictures::PictureId pictures; // its UP and DN pictures
    ButtonGroup group;
    std::uint8_t code;       // the code its selector stores
    std::string_view spoken; // its accessible name and tooltip: the choice in words
};

// The column buttons and the exit button, which no other table describes.
inline constexpr std::array<PictureButtonRow, 5> kOtherButtons{{
    {"BuckFree", pictures::PictureId::BuckFree, ButtonGroup::Buckling, 0, "Clamped base, free top"},
    {"BuckPin1", pictures::PictureId::BuckPin1, ButtonGroup::Buckling, 1,
     "Clamped base, pinned top"},
    {"BuckPin2", pictures::PictureId::BuckPin2, ButtonGroup::Buckling, 2, "Both ends pinned"},
    {"BuckSlide", pictures::PictureId::BuckSlide, ButtonGroup::Buckling, 3,
     "Clamped base, top guided"},
    {"EXIT", pictures::PictureId::Exit, ButtonGroup::Exit, 0, "Close"},
}};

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
    std::string_view button;        // object name
    pictures::PictureId pictures;   // its UP and DN pictures
    std::string_view spoken;        // its accessible name and tooltip: the shape in words
    std::array<bool, 4> groupShown; // by DimensionGroup
    std::array<XMove, 4> moves;     // in order; empty names end the list
    bool notesShown;
    std::string_view approx1;
    std::string_view approx2;
};

inline constexpr std::string_view kThinWalled = "Thin walled only!";

// Indexed by section code.
inline constexpr std::array<SectionShapeRow, kSectionCodeCount> kSectionShapes{{
    {0,
     "Rect",
     pictures::PictureId::Rect,
     "Rectangle",
     {true, false, false, false},
     {},
     true,
     "Approximation!",
     " "},
    {1,
     "Rectpipe",
     pictures::PictureId::Rectpipe,
     "Rectangular tube",
     {true, true, false, false},
     {},
     true,
     "Approximation!",
     kThinWalled},
    {2,
     "Triangle",
     pictures::PictureId::Triangle,
     "Triangle",
     {true, false, false, false},
     {},
     true,
     "Approximation!",
     "Equilateral tri, h discarded"},
    {3,
     "Trapez",
     pictures::PictureId::Trapez,
     "Trapezoid",
     {true, false, false, true},
     {{{"sLabel", 136}, {"s", 176}}},
     true,
     "Not available!",
     " "},
    {4,
     "DoubleT",
     pictures::PictureId::DoubleT,
     "I-section",
     {true, true, false, false},
     {},
     true,
     "Approximation!",
     kThinWalled},
    {5,
     "Hprofile",
     pictures::PictureId::Hprofile,
     "H-section",
     {true, true, false, false},
     {},
     true,
     "Approximation!",
     kThinWalled},
    {6,
     "Poly6",
     pictures::PictureId::Poly6,
     "Hexagon",
     {false, false, false, true},
     {{{"sLabel", 16}, {"s", 56}}},
     true,
     "Approximation!",
     " "},
    {7,
     "Poly8",
     pictures::PictureId::Poly8,
     "Octagon",
     {false, false, false, true},
     {{{"sLabel", 16}, {"s", 56}}},
     true,
     "Approximation!",
     " "},
    {8,
     "Lprofile",
     pictures::PictureId::Lprofile,
     "Angle",
     {true, true, false, false},
     {},
     true,
     "Approximation!",
     kThinWalled},
    {9,
     "Cross",
     pictures::PictureId::Cross,
     "Cross",
     {true, true, false, false},
     {},
     true,
     "Approximation!",
     kThinWalled},
    {10,
     "Tprofile",
     pictures::PictureId::Tprofile,
     "T-section",
     {true, true, false, false},
     {},
     true,
     "Approximation!",
     kThinWalled},
    {11,
     "t2profile",
     pictures::PictureId::T2profile,
     "T-section on its side",
     {true, true, false, false},
     {},
     true,
     "Approximation!",
     kThinWalled},
    {12,
     "Uprofile",
     pictures::PictureId::Uprofile,
     "Channel open downwards",
     {true, true, false, false},
     {},
     true,
     "Approximation!",
     kThinWalled},
    {13,
     "Cprofile",
     pictures::PictureId::Cprofile,
     "Channel open to the right",
     {true, true, false, false},
     {},
     true,
     "Approximation!",
     kThinWalled},
    {14,
     "Circle",
     pictures::PictureId::Circle,
     "Circular ring",
     {false, false, true, false},
     {{{"r1Label", 16}, {"r1", 56}, {"r2Label", 16}, {"r2", 56}}},
     false,
     "",
     ""},
    {15,
     "Oval",
     pictures::PictureId::Oval,
     "Elliptical ring",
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
    std::string_view button; // object name
    pictures::PictureId pictures;
    std::string_view spoken; // the case in words
    bool force, position, lineLoad, positionResult;
    bool lineLoadInForceRow; // the line-load row moves up into the hidden force row
};

inline constexpr int kForceRowTop = 192;

inline constexpr std::array<LoadCaseRow, kLoadCaseCount> kLoadCases{{
    {0, "BeamConc", pictures::PictureId::BeamConc, "Both ends clamped, point load", true, true,
     false, true, false},
    {1, "BeamLine", pictures::PictureId::BeamLine, "Both ends clamped, line load", false, false,
     true, false, true},
    {2, "BeampConc", pictures::PictureId::BeampConc, "Both ends pinned, point load", true, true,
     false, true, false},
    {3, "BeampLine", pictures::PictureId::BeampLine, "Both ends pinned, line load", false, false,
     true, false, true},
    {4, "CantiConc", pictures::PictureId::CantiConc, "Cantilever, point load at the free end", true,
     false, false, false, false},
    {5, "CantiLine", pictures::PictureId::CantiLine, "Cantilever, line load", false, false, true,
     false, true},
}};

// The material radio buttons by the code of their material.
struct MaterialRadioRow {
    std::uint8_t code;
    std::string_view radio;      // object name
    std::string_view valueLabel; // the fixed label of its E beside it; none for the custom row
    std::string_view name;       // as a calculation file names it
};

inline constexpr std::array<MaterialRadioRow, kMaterials.size()> kMaterialRadios{{
    {0, "RSteel", "Label2", "Steel"},
    {1, "RAluminum", "Label17", "Aluminum"},
    {2, "RBrass", "Label19", "Brass"},
    {3, "RBronze", "Label21", "Bronze"},
    {4, "RCopper", "Label4", "Copper"},
    {5, "RTitanium", "Label6", "Titanium"},
    {6, "RNickel", "Label8", "Nickel"},
    {7, "RMagnesium", "Label9", "Magnesium"},
    {8, "RZinc", "Label10", "Zinc"},
    {9, "RQuarz", "Label11", "Glass (Quartz)"},
    {10, "RCustom", {}, "Custom"},
}};

// Every picture button, at the place of its pictures in the picture list: the order in which
// the pairs are made. The shapes and load cases come from their own tables.
constexpr std::array<PictureButtonRow, pictures::kButtons.size()> MakePictureButtons() {
    std::array<PictureButtonRow, pictures::kButtons.size()> rows{};
    for (const SectionShapeRow& shape : kSectionShapes)
        rows[static_cast<std::size_t>(shape.pictures)] = {
            shape.button, shape.pictures, ButtonGroup::Section, shape.code, shape.spoken};
    for (const LoadCaseRow& c : kLoadCases)
        rows[static_cast<std::size_t>(c.pictures)] = {c.button, c.pictures, ButtonGroup::LoadCase,
                                                      c.code, c.spoken};
    for (const PictureButtonRow& other : kOtherButtons)
        rows[static_cast<std::size_t>(other.pictures)] = other;
    return rows;
}

inline constexpr std::array<PictureButtonRow, pictures::kButtons.size()> kPictureButtons =
    MakePictureButtons();

// Each picture pair belongs to exactly one button, and each table is indexed by its codes.
constexpr bool EveryPictureHasItsButton() {
    for (std::size_t i = 0; i < kSectionShapes.size(); ++i)
        if (kSectionShapes[i].code != i)
            return false;
    for (std::size_t i = 0; i < kLoadCases.size(); ++i)
        if (kLoadCases[i].code != i)
            return false;
    for (std::size_t i = 0; i < kPictureButtons.size(); ++i)
        if (kPictureButtons[i].button.empty() ||
            static_cast<std::size_t>(kPictureButtons[i].pictures) != i)
            return false;
    return kSectionShapes.size() + kLoadCases.size() + kOtherButtons.size() ==
           kPictureButtons.size();
}
static_assert(EveryPictureHasItsButton());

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

} // namespace zolk
