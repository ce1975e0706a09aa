// Reading the seven dimension fields, the range rules, and dispatch to the shapes.
#include "number/number.h"
#include "number/rescale.h"
#include "section/shapes.h"

#include <algorithm>
#include <cmath>

namespace zolk {
namespace {

using section::Dimensions;
using section::ShapeFunction;

// Dimensions at or below this are missing.
constexpr double kUsable = 1e-10;

// What a field holds when its text is not a number. The -1 of r2 breaks the radius rule,
// so both radius fields are marked then.
constexpr std::array<double, kSectionFieldCount> kFallback{1e-10, 1e-10, 1e-10, 1e-10,
                                                           1e-10, -1,    1e-10};

// Indexed by section code.
constexpr std::array<ShapeFunction, kSectionCodeCount> kShapes{
    section::Rectangle, section::RectangularTube, section::Triangle, section::Trapezoid,
    section::DoubleT,   section::HProfile,        section::Hexagon,  section::Octagon,
    section::LProfile,  section::Cross,           section::TProfile, section::SideTProfile,
    section::UProfile,  section::CProfile,        section::Circle,   section::Oval,
};

// The five values in the order A, I, W, J, Wt, with the power of length each carries.
constexpr std::array<int, 5> kLengthPower{2, 4, 3, 4, 3};

std::array<double, 5> AsArray(const SectionValues& v) {
    return {v.area, v.inertia, v.modulus, v.polarInertia, v.polarModulus};
}

// Runs the shape again on dimensions scaled by a power of two that brings the largest into
// [0.5, 1), and scales the values back: exact, since every value of every shape is a
// homogeneous function of the dimensions and every limit a ratio of them. Gives the
// values, or the fault of a value that is beyond the double range or undefined. When the
// scaled run itself leaves the range (dimensions so unequal that a small one's fourth power
// underflows), its values could be short of digits, and the first fault stands.
Fault Rescued(ShapeFunction shape, const Dimensions& d, Fault first, SectionValues& values) {
    const double largest = std::max({std::fabs(d.h), std::fabs(d.w), std::fabs(d.t1),
                                     std::fabs(d.t2), std::fabs(d.r1), std::fabs(d.s)});
    const int k = SplitExponent(largest).exponent;
    const auto down = [k](double x) { return std::ldexp(x, -k); };
    // r2 = -1 marks a rejected radius pair; scaled it stays negative and stays rejected.
    std::array<double, kSectionFieldCount> inputs{down(d.h),  down(d.w),  down(d.t1), down(d.t2),
                                                  down(d.r1), down(d.r2), down(d.s)};
    ClearFloatFaults(inputs);
    const Dimensions scaled{inputs[0], inputs[1], inputs[2], inputs[3],
                            inputs[4], inputs[5], inputs[6]};
    section::FieldValidity unused{};
    const std::array<double, 5> small = AsArray(shape(scaled, unused));
    if (RaisedAnyFloatFlag(small))
        return first;
    std::array<double, 5> full{};
    for (std::size_t i = 0; i < small.size(); ++i) {
        if (std::isnan(small[i]))
            return Fault::InvalidOperation;
        const std::optional<double> value =
            Rescale(small[i], static_cast<long long>(kLengthPower[i]) * k);
        if (!value)
            return Fault::Overflow;
        full[i] = *value;
    }
    values = {full[0], full[1], full[2], full[3], full[4]};
    return Fault::None;
}

} // namespace

SectionResult EvaluateSectionTexts(const SectionTexts& texts, std::uint8_t code) {
    SectionResult result;
    std::array<double, kSectionFieldCount> value{};
    for (int field = 0; field < kSectionFieldCount; ++field) {
        const std::optional<double> number = ReadNumber(texts[field]);
        result.valid[field] = number.has_value();
        value[field] = number.value_or(kFallback[field]);
    }

    // Radius rule: r1 at least 1e-10 and above r2, r2 not negative; else both are marked.
    double& r1 = value[FieldR1];
    double& r2 = value[FieldR2];
    if (!(r1 > r2) || r1 < kUsable || r2 < 0) {
        result.valid[FieldR1] = false;
        r1 = 0;
        result.valid[FieldR2] = false;
        r2 = -1;
    }

    // Lower bounds: a missing dimension becomes 0, which every shape's gate rejects.
    for (const SectionField field : {FieldH, FieldW, FieldT1, FieldT2, FieldS}) {
        if (!(value[field] > kUsable)) {
            result.valid[field] = false;
            value[field] = 0;
        }
    }

    if (code >= kSectionCodeCount)
        return result;

    ClearFloatFaults(value);
    const Dimensions dimensions{value[FieldH],  value[FieldW],  value[FieldT1], value[FieldT2],
                                value[FieldR1], value[FieldR2], value[FieldS]};
    SectionValues values = kShapes[code](dimensions, result.valid);
    const std::array<double, 5> results = AsArray(values);
    result.fault = RaisedFloatFault(results);
    // A raised flag may come from an intermediate alone (h^3 of a tall, thin section);
    // only a value that is itself out of range is a fault.
    if (result.fault != Fault::None)
        result.fault = Rescued(kShapes[code], dimensions, result.fault, values);
    if (result.fault == Fault::None)
        result.values = values;
    return result;
}

} // namespace zolk
