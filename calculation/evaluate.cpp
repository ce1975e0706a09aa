// The stages of a calculation and their chain.
#include "calculation/calculation.h"

namespace zolk {

const std::string& InputText(const Calculation& calculation, InputId id) {
    const InputRow& row = kInputs[static_cast<std::size_t>(id)];
    return row.text ? calculation.*row.text : calculation.dimensions[row.dimension];
}

std::string& InputText(Calculation& calculation, InputId id) {
    const InputRow& row = kInputs[static_cast<std::size_t>(id)];
    return row.text ? calculation.*row.text : calculation.dimensions[row.dimension];
}

ModulusResult EvaluateMaterial(const Calculation& calculation) {
    if (calculation.material >= kMaterials.size())
        return {0, true};
    if (calculation.material == kCustomMaterial)
        return ReadCustomModulus(calculation.customModulus);
    return {kMaterials[calculation.material].modulus, true};
}

ExplainedSection EvaluateSection(const Calculation& calculation) {
    SectionTexts texts;
    for (int field = 0; field < kSectionFieldCount; ++field)
        texts[field] = calculation.dimensions[field];
    return ExplainSectionTexts(texts, calculation.shape);
}

LengthResult EvaluateLength(const Calculation& calculation) {
    return ReadLength(calculation.length);
}

BeamEvaluation EvaluateBeam(const Calculation& calculation, const ElementState& element) {
    const BendingTexts texts{calculation.force, calculation.position, calculation.lineLoad};
    const BendingMember member{element.youngsModulus, element.section.inertia,
                               element.section.modulus, element.length};
    BeamEvaluation beam;
    beam.bending = ExplainBendingTexts(texts, calculation.loadCase, member);
    beam.line = MakeBeamLine(beam.bending.input, calculation.loadCase, beam.bending.result);
    return beam;
}

ExplainedBuckling EvaluateColumn(const Calculation& calculation, const ElementState& element) {
    const AxisValues& axes = element.axes;
    const ColumnSection column{element.section.area, element.section.inertia, axes.radiusY,
                               axes.principalMin,    axes.weakAxisAngle,      axes.radiusMin};
    return ExplainBuckling(calculation.bucklingCase, element.youngsModulus, column, element.length);
}

ElementState ElementOf(const ModulusResult& modulus, const SectionResult& section,
                       const LengthResult& length) {
    return {modulus.value, section.values, section.axes, length.value};
}

Evaluation Evaluate(const Calculation& calculation) {
    Evaluation e;
    e.modulus = EvaluateMaterial(calculation);
    e.section = EvaluateSection(calculation);
    e.length = EvaluateLength(calculation);
    e.element = ElementOf(e.modulus, e.section.result, e.length);
    e.beam = EvaluateBeam(calculation, e.element);
    e.column = EvaluateColumn(calculation, e.element);
    return e;
}

namespace {

// The first result of each stage: a stage's working lists its results in the order of
// kResults.
constexpr ResultId kFirst[] = {ResultId::Area, ResultId::Moment, ResultId::CriticalLoad};

template <std::size_t N>
const Working& Slot(const std::array<Working, N>& working, ResultStage stage, ResultId id) {
    static const Working kNone;
    const std::size_t row = static_cast<std::size_t>(id);
    const std::size_t first = static_cast<std::size_t>(kFirst[static_cast<std::size_t>(stage)]);
    if (kResults[row].stage != stage || row - first >= N)
        return kNone;
    return working[row - first];
}

// Each stage's results stand together in kResults, as many as its working has.
static_assert([] {
    int count[3] = {};
    for (std::size_t i = 0; i < kResults.size(); ++i) {
        const auto stage = static_cast<std::size_t>(kResults[i].stage);
        if (static_cast<std::size_t>(kResults[i].id) != i ||
            i != static_cast<std::size_t>(kFirst[stage]) + count[stage]++)
            return false;
    }
    return count[0] == std::tuple_size_v<SectionWorking> &&
           count[1] == std::tuple_size_v<BendingWorking> &&
           count[2] == std::tuple_size_v<BucklingWorking>;
}());

} // namespace

const Working& ResultOf(const ExplainedSection& section, ResultId id) {
    return Slot(section.working, ResultStage::Section, id);
}

const Working& ResultOf(const ExplainedBending& bending, ResultId id) {
    return Slot(bending.working, ResultStage::Beam, id);
}

const Working& ResultOf(const ExplainedBuckling& column, ResultId id) {
    return Slot(column.working, ResultStage::Column, id);
}

const Working& ResultOf(const Evaluation& evaluation, ResultId id) {
    switch (kResults[static_cast<std::size_t>(id)].stage) {
    case ResultStage::Section:
        return ResultOf(evaluation.section, id);
    case ResultStage::Beam:
        return ResultOf(evaluation.beam.bending, id);
    case ResultStage::Column:
        break;
    }
    return ResultOf(evaluation.column, id);
}

} // namespace zolk
