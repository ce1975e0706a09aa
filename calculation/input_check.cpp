// Which inputs are not valid, and why.
#include "calculation/input_check.h"

#include "calculation/choices.h"
#include "number/number.h"

#include <algorithm>
#include <array>

namespace zolk {
namespace {

constexpr std::array<std::string_view, kInputCount> kRules{
    "E must be at least 1e-10.", // custom modulus
    "",
    "",
    "",
    "",
    "",
    "",
    "",                              // the dimensions: by the shape's rules
    "L must be greater than 1e-10.", // length
    "",                              // force: any number
    "s must be a number from 0 to 100 (per cent of L).",
    "", // line load: any number
    "The strength must be greater than 0.",
    "The density must be greater than 0.",
    "N must be 0 or more (a compressive load), or empty for no check.",
};

} // namespace

std::string_view RuleOf(InputId id) {
    return kRules[static_cast<std::size_t>(id)];
}

std::string FieldReason(std::string_view text, bool valid, std::string_view rule) {
    if (valid)
        return {};
    return ReadNumber(text) ? std::string(rule) : NotANumberReason(text);
}

std::vector<InvalidInput> InvalidInputs(const Calculation& c, const Evaluation& e) {
    std::vector<InvalidInput> invalid;
    const auto check = [&](InputId id, bool valid) {
        const std::string why = FieldReason(InputText(c, id), valid, RuleOf(id));
        if (!why.empty())
            invalid.push_back({id, why});
    };
    if (c.material == kCustomMaterial)
        check(InputId::CustomModulus, e.modulus.valid);
    if (c.shape < kSectionCodeCount) {
        const std::array<std::string, kSectionFieldCount> read = SectionCoreTexts(c);
        SectionTexts texts;
        for (int f = 0; f < kSectionFieldCount; ++f)
            texts[f] = read[f];
        const auto reasons = SectionFieldReasons(texts, c.shape, e.section.result.valid);
        const ShapeFields& shape = kShapeFields[c.shape];
        for (int i = 0; i < shape.count; ++i) {
            const SectionField field = shape.fields[static_cast<std::size_t>(i)];
            if (!reasons[field].empty())
                invalid.push_back({SectionInput(field), reasons[field]});
        }
    }
    check(InputId::Length, e.length.valid);
    const BendingResult& beam = e.beam.bending.result;
    const LoadCaseInputs loads = InputsOf(c.loadCase);
    if (loads.force)
        check(InputId::Force, beam.forceValid);
    if (loads.position)
        check(InputId::Position, beam.positionValid);
    if (loads.lineLoad)
        check(InputId::LineLoad, beam.lineLoadValid);
    check(InputId::Strength, e.strength.strengthValid);
    check(InputId::Density, e.strength.densityValid);
    check(InputId::AxialLoad, e.column.axialLoadValid);
    // In the order of InputId, as the list of fields reads.
    std::stable_sort(invalid.begin(), invalid.end(),
                     [](const InvalidInput& a, const InvalidInput& b) { return a.id < b.id; });
    return invalid;
}

} // namespace zolk
