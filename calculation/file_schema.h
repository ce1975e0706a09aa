#pragma once
// The calculation file's format: every key and every choice token, in one place. The tokens
// are the file's own and never change with the window; a new one may be added, none renamed.
//
// Version 1, UTF-8 JSON, one object:
//   "format": "zolk-calculation", "version": 1,
//   "units": UNITS (the system the window showed), "page": PAGE (the page shown),
//   "length": INPUT,
//   "title":    {"project": TEXT, "member": TEXT, "engineer": TEXT},
//   "material": {"name": MATERIAL, "youngsModulus": INPUT, "strength": INPUT, "density": INPUT},
//   "section":  {"shape": SHAPE, "h", "w", "t1", "t2", "r1", "r2", "s", "rf": INPUT},
//   "beam":     {"loadCase": LOAD_CASE, "deflectionLimit": "L/250" (L/ and a limit of the
//                list), "force", "position", "lineLoad": INPUT},
//   "column":   {"case": END_CONDITIONS, "method": METHOD (a design method's name),
//                "axialLoad": INPUT}
// INPUT is the text as typed in the file's units, or {"text": TEXT, "units": UNITS} for a
// text typed in other units. A key a file lacks keeps its start value; a key unknown here is
// passed over.
#include "bending/bending.h"
#include "buckling/buckling.h"
#include "calculation/calculation.h"
#include "calculation/choices.h"
#include "material/material.h"
#include "section/section.h"

#include <array>
#include <string_view>
#include <utility>

namespace zolk::file {

inline constexpr std::string_view kFormat = "zolk-calculation";
inline constexpr int kVersion = 1;

// By UnitSystem.
inline constexpr std::array<std::string_view, kUnitSystemCount> kUnitTokens{"N, mm", "kN, m",
                                                                            "kip, in (US)"};
// By page, in the order of the tabs.
inline constexpr std::array<std::string_view, kPageCount> kPageTokens{
    "Material", "Geometry", "Bending", "Buckling", "Disclaimer"};
// By material code.
inline constexpr std::array<std::string_view, kMaterials.size()> kMaterialTokens{
    "Steel",  "Aluminum",  "Brass", "Bronze",         "Copper", "Titanium",
    "Nickel", "Magnesium", "Zinc",  "Glass (Quartz)", "Custom"};
// By section code.
inline constexpr std::array<std::string_view, kSectionCodeCount> kShapeTokens{
    "Rect",     "Rectpipe", "Triangle", "Trapez",    "DoubleT",  "Hprofile", "Poly6",  "Poly8",
    "Lprofile", "Cross",    "Tprofile", "t2profile", "Uprofile", "Cprofile", "Circle", "Oval"};
// By load case code.
inline constexpr std::array<std::string_view, kLoadCaseCount> kLoadCaseTokens{
    "BeamConc", "BeamLine", "BeampConc", "BeampLine", "CantiConc", "CantiLine"};
// By buckling case code.
inline constexpr std::array<std::string_view, kBucklingCaseCount> kBucklingTokens{
    "BuckFree", "BuckPin1", "BuckPin2", "BuckSlide"};

// The groups of the file; Top is the object itself.
enum class Group : std::uint8_t { Top, Title, Material, Section, Beam, Column };
inline constexpr std::array<std::string_view, 6> kGroupKeys{"",        "title", "material",
                                                            "section", "beam",  "column"};

struct Key {
    Group group;
    std::string_view key;
};

inline constexpr Key kUnitsKey{Group::Top, "units"};
inline constexpr Key kPageKey{Group::Top, "page"};
inline constexpr Key kMaterialKey{Group::Material, "name"};
inline constexpr Key kShapeKey{Group::Section, "shape"};
inline constexpr Key kLoadCaseKey{Group::Beam, "loadCase"};
inline constexpr Key kLimitKey{Group::Beam, "deflectionLimit"};
inline constexpr Key kBucklingKey{Group::Column, "case"};
inline constexpr Key kMethodKey{Group::Column, "method"};
// The title block's texts, by their member.
inline constexpr std::array<std::pair<Key, std::string TitleBlock::*>, 3> kTitleKeys{{
    {{Group::Title, "project"}, &TitleBlock::project},
    {{Group::Title, "member"}, &TitleBlock::member},
    {{Group::Title, "engineer"}, &TitleBlock::engineer},
}};
// Each input, by InputId.
inline constexpr std::array<Key, kInputCount> kInputKeys{{
    {Group::Material, "youngsModulus"},
    {Group::Section, "h"},
    {Group::Section, "w"},
    {Group::Section, "t1"},
    {Group::Section, "t2"},
    {Group::Section, "r1"},
    {Group::Section, "r2"},
    {Group::Section, "s"},
    {Group::Top, "length"},
    {Group::Beam, "force"},
    {Group::Beam, "position"},
    {Group::Beam, "lineLoad"},
    {Group::Material, "strength"},
    {Group::Material, "density"},
    {Group::Column, "axialLoad"},
    {Group::Section, "rf"},
}};

} // namespace zolk::file
