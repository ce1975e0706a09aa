#pragma once
// One calculation as a value: the inputs as the user gave them, the element state that the
// section, beam and column pass to one another, and the evaluation of it all. The stage
// functions are the one chain from inputs to results: a window evaluates one page through
// its stage, a sheet or a copy evaluates the whole calculation through Evaluate.
#include "bending/beam_line.h"
#include "bending/bending.h"
#include "bending/free_bending.h"
#include "buckling/buckling.h"
#include "design/design.h"
#include "material/material.h"
#include "number/convert.h"
#include "number/quantity.h"
#include "number/working.h"
#include "section/section.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zolk {

// The calculation sheet's title block, as entered: free texts, each may be empty.
struct TitleBlock {
    std::string project;
    std::string member;
    std::string engineer;
};

// The inputs, exactly as typed: a text need not be a number.
struct Calculation {
    std::uint8_t material = 0;                              // code 0..10 of kMaterials
    std::string customModulus;                              // E of the custom material, N/mm^2
    std::uint8_t shape = 0;                                 // section code 0..15
    std::array<std::string, kSectionFieldCount> dimensions; // by SectionField, mm
    std::string length;                                     // L, mm
    std::uint8_t loadCase = 0;                              // 0..5
    std::string force;                                      // F, N
    std::string position;                                   // s, per cent of L
    std::string lineLoad;                                   // q, N/mm
    std::uint8_t bucklingCase = 0;                          // 0..3
    std::string strength;                                   // fy (ft if brittle), N/mm^2
    std::string density;                                    // kg/m^3
    std::uint8_t deflectionLimit = kDefaultDeflectionLimit; // index of kDeflectionLimits
    std::string axialLoad;                                  // N, N; empty: none to check
    DesignMethod designMethod = DesignMethod::Johnson;
    // The system the results are shown in, and the one each input was typed in (by InputId):
    // a text is read in the unit it was typed in, whatever is shown now.
    UnitSystem units = UnitSystem::NewtonMillimetre;
    std::array<UnitSystem, 16> typedIn{};
    TitleBlock title; // names the calculation; no input of any result
};

// The choices a new calculation starts with: steel, the triangle, the cantilever with its
// point load at the free end, the column clamped at its base and free at its top.
inline constexpr std::uint8_t kStartMaterial = 0;
inline constexpr std::uint8_t kStartShape = 2;
inline constexpr std::uint8_t kStartLoadCase = 4;
inline constexpr std::uint8_t kStartBucklingCase = 0;

// A new calculation: the start choices, and each field's start text, typed in N and mm; no
// axial load to check and an empty title block.
Calculation StartCalculation();

// Every input by name, with its quantity.
enum class InputId : std::uint8_t {
    CustomModulus,
    H,
    W,
    T1,
    T2,
    R1,
    R2,
    S,
    Length,
    Force,
    Position,
    LineLoad,
    Strength,
    Density,
    AxialLoad,
    Rf,
};
inline constexpr int kInputCount = 16;

struct InputRow {
    InputId id;
    Quantity quantity;
    std::string_view name;                    // as its caption says it, without the unit
    std::string Calculation::*text = nullptr; // the text of the input, or
    SectionField dimension = FieldH;          // with text null: its dimension
    // The rule a number in its field must meet, as the field's tooltip says it; empty where
    // any number will do, and for the dimensions, whose rules are their shape's.
    std::string_view rule = {};
};

inline constexpr std::array<InputRow, kInputCount> kInputs{{
    {InputId::CustomModulus,
     Quantity::Modulus,
     "Young's Modulus",
     &Calculation::customModulus,
     {},
     "E must be at least 1e-10."},
    {InputId::H, Quantity::Length, "h", nullptr, FieldH},
    {InputId::W, Quantity::Length, "w", nullptr, FieldW},
    {InputId::T1, Quantity::Length, "t1", nullptr, FieldT1},
    {InputId::T2, Quantity::Length, "t2", nullptr, FieldT2},
    {InputId::R1, Quantity::Length, "r1", nullptr, FieldR1},
    {InputId::R2, Quantity::Length, "r2", nullptr, FieldR2},
    {InputId::S, Quantity::Length, "s", nullptr, FieldS},
    {InputId::Length,
     Quantity::MemberLength,
     "Length, L",
     &Calculation::length,
     {},
     "L must be greater than 1e-10."},
    {InputId::Force, Quantity::Force, "Force, F", &Calculation::force},
    {InputId::Position,
     Quantity::PercentOfLength,
     "Position, s",
     &Calculation::position,
     {},
     "s must be a number from 0 to 100 (per cent of L)."},
    {InputId::LineLoad, Quantity::ForcePerLength, "Line Load, q", &Calculation::lineLoad},
    {InputId::Strength,
     Quantity::Stress,
     "Yield Strength, fy",
     &Calculation::strength,
     {},
     "The strength must be greater than 0."},
    {InputId::Density,
     Quantity::Density,
     "Density",
     &Calculation::density,
     {},
     "The density must be greater than 0."},
    {InputId::AxialLoad,
     Quantity::Force,
     "Axial Load, N",
     &Calculation::axialLoad,
     {},
     "N must be 0 or more (a compressive load), or empty for no check."},
    {InputId::Rf, Quantity::Length, "rf", nullptr, FieldRf},
}};

// The input of a dimension field: the first seven stand in the order of SectionField from H
// on, the root fillet, added later, last.
constexpr InputId SectionInput(SectionField field) {
    return field == FieldRf ? InputId::Rf
                            : static_cast<InputId>(static_cast<int>(InputId::H) + field);
}
static_assert([] {
    for (int f = 0; f < kSectionFieldCount; ++f) {
        const InputRow& row = kInputs[static_cast<std::size_t>(SectionInput(SectionField(f)))];
        if (row.text || row.dimension != f)
            return false;
    }
    return true;
}());

// The name of an input or a result, as its caption says it without the unit.
constexpr std::string_view NameOf(InputId id) {
    return kInputs[static_cast<std::size_t>(id)].name;
}

// The rule a number in an input's field must meet; empty where any number will do.
constexpr std::string_view RuleOf(InputId id) {
    return kInputs[static_cast<std::size_t>(id)].rule;
}

// The text of one input of the calculation, to read or to set.
const std::string& InputText(const Calculation& calculation, InputId id);
std::string& InputText(Calculation& calculation, InputId id);

// The text of one input as the core reads it: a number converted from the unit it was typed
// in to N and mm; anything else as typed.
std::string CoreText(const Calculation& calculation, InputId id);

// The typed inputs stand in typedIn by their ids.
static_assert(std::tuple_size_v<decltype(Calculation::typedIn)> == kInputCount);

// What the pages pass to one another: Young's modulus, the section about both axes and the
// length, each as last evaluated.
struct ElementState {
    double youngsModulus = 0; // N/mm^2
    double strength = 0;      // fy, or ft of a brittle material, N/mm^2; 0 when missing
    bool brittle = false;     // the material does not yield
    bool steel = true;        // steel: the material the design curves were made for
    SectionValues section;    // A, I, W, J, Wt
    AxisValues axes;          // the section about its vertical and principal axes
    double length = 0;        // L, mm
};

// Stage: the material. Young's modulus of a preset, or the custom text read by the
// number-field rule (0 and invalid unless a number of at least 1e-10). A code out of range
// gives 0 and valid.
ModulusResult EvaluateMaterial(const Calculation& calculation);

// The material's strength and density as the fields hold them: each valid when a number
// above 0 (else 0), the grade of the preset while both fields hold its values, else
// "value entered"; brittle and steel by the chosen material.
struct StrengthEvaluation {
    double strength = 0; // N/mm^2
    bool strengthValid = false;
    double density = 0; // kg/m^3
    bool densityValid = false;
    bool brittle = false;
    bool steel = false;
    std::string grade;
};

// Stage: the material's strength and density.
StrengthEvaluation EvaluateStrength(const Calculation& calculation);

// The preset strength and density texts of a material, as choosing it fills the fields; empty
// for the custom material, which keeps what the fields hold.
struct StrengthTexts {
    std::string strength, density;
};
StrengthTexts PresetStrengthTexts(std::uint8_t material);

// The mass per length of the section as last evaluated: density times A, kg/m.
Working MassPerLength(double density, double area);

// The text of one input as a field shows it in the system `shown`: as typed where it was
// typed in that system or is no number, else its value converted, in short.
std::string ShownText(const Calculation& calculation, InputId id, UnitSystem shown);

// The seven dimension texts as the core reads them (CoreText), by SectionField.
std::array<std::string, kSectionFieldCount> SectionCoreTexts(const Calculation& calculation);

// Why each dimension field shows the invalid colour, by SectionField, as its tooltip says it:
// SectionFieldReasons of the texts the section was read from and the validity it gave.
std::array<std::string, kSectionFieldCount> SectionReasons(const Calculation& calculation,
                                                           const SectionResult& section);

// Stage: the section, from the dimension texts and the shape code, with its working.
ExplainedSection EvaluateSection(const Calculation& calculation);

// Stage: the length field.
LengthResult EvaluateLength(const Calculation& calculation);

// The beam's results with their working, and the beam along its length to draw.
struct BeamEvaluation {
    ExplainedBending bending;
    BeamLine line;
    ExplainedBendingCheck check; // against the strength and the chosen span limit
    FreeBending free;            // the angle free to bend sideways
};

// Stage: the beam, from the load texts, case and span limit of the calculation and E, I, W,
// L, the strength and, for a section with a product of inertia, its axes of the element state.
BeamEvaluation EvaluateBeam(const Calculation& calculation, const ElementState& element);

// The column: Euler about both axes, and its design by the chosen method.
struct ColumnEvaluation {
    ExplainedBuckling buckling;
    ExplainedColumnDesign design;
    bool axialLoadValid = true; // empty or a number of at least 0
};

// Stage: the column, from the buckling case, design method and axial load of the calculation
// and E, A, I, the axes, L and the strength of the element state.
ColumnEvaluation EvaluateColumn(const Calculation& calculation, const ElementState& element);

// Every result shown anywhere, by name.
enum class ResultId : std::uint8_t {
    Area,
    Inertia,
    Modulus,
    PolarInertia,
    PolarModulus,
    Moment,
    Stress,
    Deflection,
    DeflectionPosition,
    CriticalLoad,
    BucklingStress,
    EffectiveLength,
    Gyration,
    Slenderness,
    WeakLoad,
    WeakStress,
    WeakSlenderness,
    Mass,
    Utilisation,
    Safety,
    SpanRatio,
    EulerLimit,
    DesignStress,
    DesignLoad,
    Reduction,
    ColumnUtilisation,
};
inline constexpr int kResultCount = 26;

// Which evaluation makes a result.
enum class ResultStage : std::uint8_t { Section, Beam, Column, Material };

struct ResultRow {
    ResultId id;
    ResultStage stage;
    Quantity quantity;
    std::string_view name; // as its caption says it, without the unit
};

inline constexpr std::array<ResultRow, kResultCount> kResults{{
    {ResultId::Area, ResultStage::Section, Quantity::Area, "Area"},
    {ResultId::Inertia, ResultStage::Section, Quantity::SecondMoment, "Moment of Inertia"},
    {ResultId::Modulus, ResultStage::Section, Quantity::SectionModulus, "Section Modulus"},
    {ResultId::PolarInertia, ResultStage::Section, Quantity::SecondMoment,
     "Polar Moment of Inertia"},
    {ResultId::PolarModulus, ResultStage::Section, Quantity::SectionModulus,
     "Polar Section Modulus"},
    {ResultId::Moment, ResultStage::Beam, Quantity::Moment, "Bending Moment"},
    {ResultId::Stress, ResultStage::Beam, Quantity::Stress, "Stress"},
    {ResultId::Deflection, ResultStage::Beam, Quantity::Length, "Deflection"},
    {ResultId::DeflectionPosition, ResultStage::Beam, Quantity::PercentOfLength, "at position"},
    {ResultId::CriticalLoad, ResultStage::Column, Quantity::Force, "Critical Load"},
    {ResultId::BucklingStress, ResultStage::Column, Quantity::Stress, "Buckling Stress"},
    {ResultId::EffectiveLength, ResultStage::Column, Quantity::MemberLength, "Effective Length"},
    {ResultId::Gyration, ResultStage::Column, Quantity::Length, "Radius of Gyration"},
    {ResultId::Slenderness, ResultStage::Column, Quantity::Ratio, "Slenderness"},
    {ResultId::WeakLoad, ResultStage::Column, Quantity::Force, "Weakest-Axis Load"},
    {ResultId::WeakStress, ResultStage::Column, Quantity::Stress, "Weakest-Axis Stress"},
    {ResultId::WeakSlenderness, ResultStage::Column, Quantity::Ratio, "Weakest-Axis Slenderness"},
    {ResultId::Mass, ResultStage::Material, Quantity::MassPerLength, "Mass per Length"},
    {ResultId::Utilisation, ResultStage::Beam, Quantity::Percent, "Utilisation"},
    {ResultId::Safety, ResultStage::Beam, Quantity::Ratio, "Safety Factor"},
    {ResultId::SpanRatio, ResultStage::Beam, Quantity::Ratio, "Span / Deflection"},
    {ResultId::EulerLimit, ResultStage::Column, Quantity::Ratio, "Euler Limit"},
    {ResultId::DesignStress, ResultStage::Column, Quantity::Stress, "Design Stress"},
    {ResultId::DesignLoad, ResultStage::Column, Quantity::Force, "Design Load"},
    {ResultId::Reduction, ResultStage::Column, Quantity::Ratio, "Reduction"},
    {ResultId::ColumnUtilisation, ResultStage::Column, Quantity::Percent, "Utilisation"},
}};

constexpr std::string_view NameOf(ResultId id) {
    return kResults[static_cast<std::size_t>(id)].name;
}

// The whole calculation evaluated: each stage as a window evaluates it when every page has
// been visited, the element state it passed on, and every result by name.
struct Evaluation {
    ModulusResult modulus;
    StrengthEvaluation strength;
    ExplainedSection section;
    Working mass; // of the section, from the density
    LengthResult length;
    ElementState element; // E, the strength, the section and L the beam and column used
    BeamEvaluation beam;
    ColumnEvaluation column;
};

// Evaluates the material, the section and the length, then the beam and the column on them.
Evaluation Evaluate(const Calculation& calculation);

// The element state after the material, section and length stages of these results.
ElementState ElementOf(const ModulusResult& modulus, const StrengthEvaluation& strength,
                       const SectionResult& section, const LengthResult& length);

// The working of one result of a stage's evaluation: its value, its label text and how it
// was made. A result of another stage than the one given is not there (an empty working):
// the section's results for ResultStage::Section and so on, as kResults says.
const Working& ResultOf(const ExplainedSection& section, ResultId id);
const Working& ResultOf(const BeamEvaluation& beam, ResultId id);
const Working& ResultOf(const ColumnEvaluation& column, ResultId id);
const Working& ResultOf(const Evaluation& evaluation, ResultId id);

} // namespace zolk
