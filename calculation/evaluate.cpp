// The stages of a calculation and their chain.
#include "bending/load_cases.h"
#include "calculation/calculation.h"
#include "number/number.h"

#include <cmath>
#include <optional>
#include <tuple>

namespace zolk {

// With a text member pointer in the row, that field is used. With a null pointer, the dimension
// array is read at the row's SectionField.
const std::string& InputText(const Calculation& calculation, InputId id) {
    const InputRow& row = kInputs[static_cast<std::size_t>(id)];
    return row.text ? calculation.*row.text : calculation.dimensions[row.dimension];
}

// Same choice of field, writable, so a caller can set any input through its id.
std::string& InputText(Calculation& calculation, InputId id) {
    const InputRow& row = kInputs[static_cast<std::size_t>(id)];
    return row.text ? calculation.*row.text : calculation.dimensions[row.dimension];
}

std::string CoreText(const Calculation& calculation, InputId id) {
    const auto k = static_cast<std::size_t>(id);
    // The text is converted from the unit system recorded for this input in typedIn, whatever
    // system is shown now.
    return ToCoreText(InputText(calculation, id), kInputs[k].quantity, calculation.typedIn[k]);
}

std::string ShownText(const Calculation& calculation, InputId id, UnitSystem shown) {
    const auto k = static_cast<std::size_t>(id);
    const std::string& text = InputText(calculation, id);
    const UnitSystem typedIn = calculation.typedIn[k];
    const std::optional<double> number = ReadNumber(text);
    // The text is returned unchanged when it was typed in the shown system or is no number. A
    // non-number thus keeps its typed spelling.
    if (typedIn == shown || !number)
        return text;
    const Quantity quantity = kInputs[k].quantity;
    // The number times the factor of the unit it was typed in, written short in the shown system.
    return ShortText(*number * UnitIn(quantity, typedIn).factor, quantity, shown);
}

ModulusResult EvaluateMaterial(const Calculation& calculation) {
    // The range check comes before any index into kMaterials.
    if (calculation.material >= kMaterials.size())
        return {0, true};
    // The custom modulus is read through CoreText, so a value typed in another system is converted
    // before the number-field rule is applied.
    if (calculation.material == kCustomMaterial)
        return ReadCustomModulus(CoreText(calculation, InputId::CustomModulus));
    return {kMaterials[calculation.material].modulus, true};
}

namespace {

// A strength or a density: valid when a number above 0, else 0.
std::pair<double, bool> Positive(const std::string& text) {
    const std::optional<double> number = ReadNumber(text);
    // `!(*number > 0)` rejects 0, negatives and NaN alike.
    if (!number || !(*number > 0))
        return {0, false};
    return {*number, true};
}

} // namespace

StrengthTexts PresetStrengthTexts(std::uint8_t material) {
    // An out-of-range code is treated like the custom material: no preset texts.
    if (material >= kMaterials.size() || material == kCustomMaterial)
        return {};
    return {EnteredText(kMaterials[material].strength), EnteredText(kMaterials[material].density)};
}

StrengthEvaluation EvaluateStrength(const Calculation& calculation) {
    StrengthEvaluation e;
    // Both fields are read before the code is checked, so an out-of-range material still gets
    // them, with brittle and steel left false.
    std::tie(e.strength, e.strengthValid) = Positive(CoreText(calculation, InputId::Strength));
    std::tie(e.density, e.densityValid) = Positive(CoreText(calculation, InputId::Density));
    if (calculation.material >= kMaterials.size())
        return e;
    const Material& material = kMaterials[calculation.material];
    e.brittle = material.brittle;
    // Only code 0 counts as steel.
    e.steel = calculation.material == 0;
    const StrengthTexts preset = PresetStrengthTexts(calculation.material);
    // The grade is shown only while both numbers equal the preset values exactly. The custom
    // material has empty preset texts and so always gets "value entered". Steel with an edited
    // strength also gets "value entered".
    const bool presetValues = !preset.strength.empty() && e.strength == material.strength &&
                              e.density == material.density;
    e.grade = presetValues ? std::string(material.grade) : "value entered";
    return e;
}

Working MassPerLength(double density, double area) {
    // kg/m^3 times mm^2, and 10^6 mm^2 to the m^2: the area in m^2 first, so that a density
    // near the largest number does not overflow on the way to a mass that is in range.
    const double mass = density * (area * 1e-6);
    // A non-finite mass yields a working with value 0 and the text "—".
    if (!std::isfinite(mass)) {
        Working none = ResultWorking("m", Quantity::MassPerLength, 0, "—");
        none.notes.push_back("No value: ρ·A is beyond the range of numbers.");
        return none;
    }
    // For example, ρ = 7850 kg/m³ and A = 1000 mm² give 7850 · 0.001 = 7.85 kg/m.
    Working w = ResultWorking("m", Quantity::MassPerLength, mass, FormatExponent(mass));
    w.formula = "ρ·A / 10⁶";
    w.terms = {{"ρ", density, true, Quantity::Density, ""},
               {"A", area, false, Quantity::Area, "the section's area as last evaluated"}};
    w.notes.push_back("10⁶ mm² make one m².");
    return w;
}

std::array<std::string, kSectionFieldCount> SectionCoreTexts(const Calculation& calculation) {
    std::array<std::string, kSectionFieldCount> read;
    for (int field = 0; field < kSectionFieldCount; ++field)
        read[field] = CoreText(calculation, SectionInput(SectionField(field)));
    return read;
}

namespace {

// The dimension texts as the core reads them, and views of them for the section's functions.
struct SectionRead {
    std::array<std::string, kSectionFieldCount> read;
    SectionTexts texts;
    // read is filled in the initialiser list before texts is set to views of it.
    explicit SectionRead(const Calculation& calculation) : read(SectionCoreTexts(calculation)) {
        for (int field = 0; field < kSectionFieldCount; ++field)
            texts[field] = read[field];
    }
    // A copy's views would still point into the source's read.
    SectionRead(const SectionRead&) = delete; // the views point into read
};

} // namespace

ExplainedSection EvaluateSection(const Calculation& calculation) {
    // The temporary SectionRead lives to the end of this full expression, so its views stay valid
    // during the call.
    return ExplainSectionTexts(SectionRead(calculation).texts, calculation.shape);
}

std::array<std::string, kSectionFieldCount> SectionReasons(const Calculation& calculation,
                                                           const SectionResult& section) {
    // The texts are read the same way as in EvaluateSection, so each reason matches the validity
    // that section gave.
    return SectionFieldReasons(SectionRead(calculation).texts, calculation.shape, section.valid);
}

LengthResult EvaluateLength(const Calculation& calculation) {
    return ReadLength(CoreText(calculation, InputId::Length));
}

BeamEvaluation EvaluateBeam(const Calculation& calculation, const ElementState& element) {
    const std::string force = CoreText(calculation, InputId::Force);
    const std::string position = CoreText(calculation, InputId::Position);
    const std::string lineLoad = CoreText(calculation, InputId::LineLoad);
    const BendingTexts texts{force, position, lineLoad};
    const BendingMember member{element.youngsModulus, element.section.inertia,
                               element.section.modulus, element.length};
    BeamEvaluation beam;
    beam.bending = ExplainBendingTexts(texts, calculation.loadCase, member);
    beam.line = MakeBeamLine(beam.bending.input, calculation.loadCase, beam.bending.result);
    const BendingResult& r = beam.bending.result;
    beam.check = ExplainBendingCheck(r.stress, r.deflection, element.length, element.strength,
                                     element.brittle, calculation.deflectionLimit);
    // The stage reached is asked for only when the bending had no fault. Free bending then uses
    // the moment only from Stage::Stress on, and the deflection only at Stage::Deflection.
    const bending::Stage stage =
        r.fault == Fault::None ? bending::Reached(FactsOf(calculation.loadCase), beam.bending.input)
                               : bending::Stage::None;
    const AxisValues& a = element.axes;
    beam.free = ExplainFreeBending({element.section.inertia, a.inertiaZ, a.product, a.principalMax,
                                    a.principalMin, a.freeModulus},
                                   r.moment, stage >= bending::Stage::Stress, r.deflection,
                                   stage == bending::Stage::Deflection);
    return beam;
}

ColumnEvaluation EvaluateColumn(const Calculation& calculation, const ElementState& element) {
    const AxisValues& axes = element.axes;
    // The fields are filled in the order ColumnSection declares them: A, I, radiusY, principalMin,
    // weakAxisAngle, radiusMin.
    const ColumnSection section{element.section.area, element.section.inertia, axes.radiusY,
                                axes.principalMin,    axes.weakAxisAngle,      axes.radiusMin};
    ColumnEvaluation column;
    column.buckling =
        ExplainBuckling(calculation.bucklingCase, element.youngsModulus, section, element.length);
    // Empty: no load to check; else a number of at least 0, compression.
    const std::string axial = CoreText(calculation, InputId::AxialLoad);
    // Only spaces and tabs count as empty, so "  " means no check.
    const bool given = axial.find_first_not_of(" \t") != std::string::npos;
    const std::optional<double> load = ReadNumber(axial);
    // A negative number or a non-number is invalid and not checked. For example, "-5" is invalid
    // and unchecked.
    column.axialLoadValid = !given || (load && *load >= 0);
    const bool checked = given && column.axialLoadValid;
    // The design is based on the weakest-axis slenderness. An unchecked load is passed as 0.
    column.design =
        ExplainColumnDesign(calculation.designMethod, column.buckling.column.weakSlenderness,
                            element.youngsModulus, element.section.area, element.strength,
                            element.brittle, element.steel, checked, checked ? *load : 0);
    return column;
}

ElementState ElementOf(const ModulusResult& modulus, const StrengthEvaluation& strength,
                       const SectionResult& section, const LengthResult& length) {
    return {modulus.value,  strength.strength, strength.brittle, strength.steel,
            section.values, section.axes,      length.value};
}

Evaluation Evaluate(const Calculation& calculation) {
    Evaluation e;
    // Order matters. The mass needs the density and the section's area, the element state needs
    // material, section and length, and the beam and column both read that element state.
    e.modulus = EvaluateMaterial(calculation);
    e.strength = EvaluateStrength(calculation);
    e.section = EvaluateSection(calculation);
    // An invalid density has become 0 here, which gives a mass of 0.
    e.mass = MassPerLength(e.strength.density, e.section.result.values.area);
    e.length = EvaluateLength(calculation);
    e.element = ElementOf(e.modulus, e.strength, e.section.result, e.length);
    e.beam = EvaluateBeam(calculation, e.element);
    e.column = EvaluateColumn(calculation, e.element);
    return e;
}

namespace {

// The empty working returned for a result outside the stage asked.
const Working kNone;

// The results of a stage's working, in their order.
template <std::size_t N>
const Working& Among(const std::array<Working, N>& working, ResultId first, ResultId id) {
    // The subtraction is unsigned, so an id before first wraps to a huge k. The one `k < N` test
    // then rejects ids on both sides. For example, Area against first = Moment gives kNone.
    const auto k = static_cast<std::size_t>(id) - static_cast<std::size_t>(first);
    return k < N ? working[k] : kNone;
}

} // namespace

const Working& ResultOf(const ExplainedSection& section, ResultId id) {
    return Among(section.working, ResultId::Area, id);
}

const Working& ResultOf(const BeamEvaluation& beam, ResultId id) {
    // The check's three results are kept apart from the bending working array and are picked out
    // first.
    switch (id) {
    case ResultId::Utilisation:
        return beam.check.utilisation;
    case ResultId::Safety:
        return beam.check.safety;
    case ResultId::SpanRatio:
        return beam.check.spanRatio;
    default:
        return Among(beam.bending.working, ResultId::Moment, id);
    }
}

// The design's five results are picked out first; the rest come from the buckling working.
const Working& ResultOf(const ColumnEvaluation& column, ResultId id) {
    const ExplainedColumnDesign& d = column.design;
    switch (id) {
    case ResultId::EulerLimit:
        return d.eulerLimit;
    case ResultId::DesignStress:
        return d.designStress;
    case ResultId::DesignLoad:
        return d.designLoad;
    case ResultId::Reduction:
        return d.reduction;
    case ResultId::ColumnUtilisation:
        return d.utilisation;
    default:
        return Among(column.buckling.working, ResultId::CriticalLoad, id);
    }
}

const Working& ResultOf(const Evaluation& evaluation, ResultId id) {
    // kResults tells which evaluation holds the result.
    switch (kResults[static_cast<std::size_t>(id)].stage) {
    case ResultStage::Section:
        return ResultOf(evaluation.section, id);
    case ResultStage::Beam:
        return ResultOf(evaluation.beam, id);
    case ResultStage::Column:
        return ResultOf(evaluation.column, id);
    case ResultStage::Material:
        break;
    }
    // The Material stage has only the mass.
    return id == ResultId::Mass ? evaluation.mass : kNone;
}

// The results of each stage stand where their lookups find them: the first ones of the
// section, beam and column in the order of their working.
static_assert([] {
    // Ids must equal their table indices. The gaps between each stage's first id must equal its
    // working tuple's size, so Among maps every id to its own slot. For example, Moment − Area
    // must equal the size of SectionWorking.
    for (std::size_t i = 0; i < kResults.size(); ++i)
        if (static_cast<std::size_t>(kResults[i].id) != i)
            return false;
    return std::size_t(ResultId::Moment) - std::size_t(ResultId::Area) ==
               std::tuple_size_v<SectionWorking> &&
           std::size_t(ResultId::CriticalLoad) - std::size_t(ResultId::Moment) ==
               std::tuple_size_v<BendingWorking> &&
           std::size_t(ResultId::Mass) - std::size_t(ResultId::CriticalLoad) ==
               std::tuple_size_v<BucklingWorking>;
}());

} // namespace zolk
