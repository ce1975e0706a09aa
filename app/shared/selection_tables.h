#pragma once
// What each choice of shape, load case and column case shows on its page.
#include "bending/bending.h"
#include "calculation/calculation.h"
#include "calculation/choices.h"
#include "calculation/file_schema.h"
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
    {"BuckFree", pictures::PictureId::BuckFree, ButtonGroup::Buckling, 0, kBucklingWords[0]},
    {"BuckPin1", pictures::PictureId::BuckPin1, ButtonGroup::Buckling, 1, kBucklingWords[1]},
    {"BuckPin2", pictures::PictureId::BuckPin2, ButtonGroup::Buckling, 2, kBucklingWords[2]},
    {"BuckSlide", pictures::PictureId::BuckSlide, ButtonGroup::Buckling, 3, kBucklingWords[3]},
    {"EXIT", pictures::PictureId::Exit, ButtonGroup::Exit, 0, "Close"},
}};

// The dimension fields of the Geometry page in four groups, in the order their
// visibility is set.
enum DimensionGroup : std::uint8_t { HeightWidth, Thicknesses, Radii, SingleSize, Fillet };
inline constexpr std::array<std::array<std::string_view, 4>, 5> kDimensionGroups{{
    {"hLabel", "h", "wLabel", "w"},
    {"t1Label", "t1", "t2Label", "t2"},
    {"r1Label", "r1", "r2Label", "r2"},
    {"sLabel", "s", "", ""},
    {"rfLabel", "rf", "", ""},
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
    std::array<bool, 5> groupShown; // by DimensionGroup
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
     kShapeWords[0],
     {true, false, false, false, false},
     {},
     true,
     "Approximation!",
     " "},
    {1,
     "Rectpipe",
     pictures::PictureId::Rectpipe,
     kShapeWords[1],
     {true, true, false, false, true},
     {},
     true,
     "Approximation!",
     kThinWalled},
    {2,
     "Triangle",
     pictures::PictureId::Triangle,
     kShapeWords[2],
     {true, false, false, false, false},
     {},
     true,
     "Approximation!",
     "Equilateral tri, h discarded"},
    {3,
     "Trapez",
     pictures::PictureId::Trapez,
     kShapeWords[3],
     {true, false, false, true, false},
     {{{"sLabel", 136}, {"s", 176}}},
     true,
     "Not available!",
     " "},
    {4,
     "DoubleT",
     pictures::PictureId::DoubleT,
     kShapeWords[4],
     {true, true, false, false, true},
     {},
     true,
     "Approximation!",
     kThinWalled},
    {5,
     "Hprofile",
     pictures::PictureId::Hprofile,
     kShapeWords[5],
     {true, true, false, false, true},
     {},
     true,
     "Approximation!",
     kThinWalled},
    {6,
     "Poly6",
     pictures::PictureId::Poly6,
     kShapeWords[6],
     {false, false, false, true, false},
     {{{"sLabel", 16}, {"s", 56}}},
     true,
     "Approximation!",
     " "},
    {7,
     "Poly8",
     pictures::PictureId::Poly8,
     kShapeWords[7],
     {false, false, false, true, false},
     {{{"sLabel", 16}, {"s", 56}}},
     true,
     "Approximation!",
     " "},
    {8,
     "Lprofile",
     pictures::PictureId::Lprofile,
     kShapeWords[8],
     {true, true, false, false, true},
     {},
     true,
     "Approximation!",
     kThinWalled},
    {9,
     "Cross",
     pictures::PictureId::Cross,
     kShapeWords[9],
     {true, true, false, false, false},
     {},
     true,
     "Approximation!",
     kThinWalled},
    {10,
     "Tprofile",
     pictures::PictureId::Tprofile,
     kShapeWords[10],
     {true, true, false, false, true},
     {},
     true,
     "Approximation!",
     kThinWalled},
    {11,
     "t2profile",
     pictures::PictureId::T2profile,
     kShapeWords[11],
     {true, true, false, false, true},
     {},
     true,
     "Approximation!",
     kThinWalled},
    {12,
     "Uprofile",
     pictures::PictureId::Uprofile,
     kShapeWords[12],
     {true, true, false, false, true},
     {},
     true,
     "Approximation!",
     kThinWalled},
    {13,
     "Cprofile",
     pictures::PictureId::Cprofile,
     kShapeWords[13],
     {true, true, false, false, true},
     {},
     true,
     "Approximation!",
     kThinWalled},
    {14,
     "Circle",
     pictures::PictureId::Circle,
     kShapeWords[14],
     {false, false, true, false, false},
     {{{"r1Label", 16}, {"r1", 56}, {"r2Label", 16}, {"r2", 56}}},
     false,
     "",
     ""},
    {15,
     "Oval",
     pictures::PictureId::Oval,
     kShapeWords[15],
     {true, true, false, false, false},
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
    {0, "BeamConc", pictures::PictureId::BeamConc, kLoadCaseWords[0], true, true, false, true,
     false},
    {1, "BeamLine", pictures::PictureId::BeamLine, kLoadCaseWords[1], false, false, true, false,
     true},
    {2, "BeampConc", pictures::PictureId::BeampConc, kLoadCaseWords[2], true, true, false, true,
     false},
    {3, "BeampLine", pictures::PictureId::BeampLine, kLoadCaseWords[3], false, false, true, false,
     true},
    {4, "CantiConc", pictures::PictureId::CantiConc, kLoadCaseWords[4], true, false, false, false,
     false},
    {5, "CantiLine", pictures::PictureId::CantiLine, kLoadCaseWords[5], false, false, true, false,
     true},
}};

// The material radio buttons by the code of their material.
struct MaterialRadioRow {
    std::uint8_t code;
    std::string_view radio;      // object name
    std::string_view valueLabel; // the fixed label of its E beside it; none for the custom row
};

inline constexpr std::array<MaterialRadioRow, kMaterials.size()> kMaterialRadios{{
    {0, "RSteel", "Label2"},
    {1, "RAluminum", "Label17"},
    {2, "RBrass", "Label19"},
    {3, "RBronze", "Label21"},
    {4, "RCopper", "Label4"},
    {5, "RTitanium", "Label6"},
    {6, "RNickel", "Label8"},
    {7, "RMagnesium", "Label9"},
    {8, "RZinc", "Label10"},
    {9, "RQuarz", "Label11"},
    {10, "RCustom", {}},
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

// The fields and controls each choice shows agree with what the core reads of it: a shape's
// dimension groups with its fields, a load case's controls with its inputs.
constexpr bool ShownAsTheCoreReads() {
    for (const SectionShapeRow& row : kSectionShapes) {
        const std::uint8_t c = row.code;
        const bool groups[] = {ShapeReads(c, FieldH) && ShapeReads(c, FieldW),
                               ShapeReads(c, FieldT1) && ShapeReads(c, FieldT2),
                               ShapeReads(c, FieldR1) && ShapeReads(c, FieldR2),
                               ShapeReads(c, FieldS), ShapeReads(c, FieldRf)};
        for (std::size_t g = 0; g < row.groupShown.size(); ++g)
            if (groups[g] != row.groupShown[g])
                return false;
    }
    for (const LoadCaseRow& row : kLoadCases) {
        const LoadCaseInputs inputs = InputsOf(row.code);
        if (inputs.force != row.force || inputs.position != row.position ||
            inputs.lineLoad != row.lineLoad || inputs.peakPosition != row.positionResult)
            return false;
    }
    return true;
}
static_assert(ShownAsTheCoreReads());

// Index into kPictureButtons of the button that stores `code` in `group`; -1 if none.
constexpr int PictureButtonIndex(ButtonGroup group, std::uint8_t code) {
    for (int i = 0; i < static_cast<int>(kPictureButtons.size()); ++i)
        if (kPictureButtons[i].group == group && kPictureButtons[i].code == code)
            return i;
    return -1;
}

// The choices at start.
inline constexpr std::uint8_t kStartSection = kStartShape;
inline constexpr std::uint8_t kStartBuckling = kStartBucklingCase;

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
