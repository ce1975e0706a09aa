// Which inputs are not valid, and why.
#include "calculation/input_check.h"

#include "calculation/choices.h"
#include "number/number.h"

#include <array>

namespace zolk {

// A valid field has no reason. An invalid field that still reads as a number failed its rule, so
// the rule is returned; otherwise NotANumberReason explains the text.
std::string FieldReason(std::string_view text, bool valid, std::string_view rule) {
    if (valid)
        return {};
    return ReadNumber(text) ? std::string(rule) : NotANumberReason(text);
}

std::vector<InvalidInput> InvalidInputs(const Calculation& c, const Evaluation& e) {
    std::vector<InvalidInput> invalid;
    // Adds an entry only for a non-empty reason, which happens only when the field is invalid.
    const auto check = [&](InputId id, bool valid) {
        const std::string why = FieldReason(InputText(c, id), valid, RuleOf(id));
        if (!why.empty())
            invalid.push_back({id, why});
    };
    // The modulus field is read only for the custom material.
    if (c.material == kCustomMaterial)
        check(InputId::CustomModulus, e.modulus.valid);
    // The fields the shape reads, in the order of InputId as the rest.
    const std::array<std::string, kSectionFieldCount> reasons = SectionReasons(c, e.section.result);
    for (int f = 0; f < kSectionFieldCount; ++f) {
        const auto field = static_cast<SectionField>(f);
        // SectionReasons gives a reason slot for every field. Only fields this shape reads are
        // reported, and a shape code out of range reports none, keeping ShapeReads within its
        // table.
        if (c.shape < kSectionCodeCount && ShapeReads(c.shape, field) && !reasons[f].empty())
            invalid.push_back({SectionInput(field), reasons[f]});
    }
    check(InputId::Length, e.length.valid);
    const BendingResult& beam = e.beam.bending.result;
    // Force, position and line load are checked only when the load case takes them.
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
    return invalid;
}

} // namespace zolk
