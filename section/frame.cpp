// Reading the eight dimension fields, the range rules, and dispatch to the shapes.
#include "number/number.h"
#include "number/rescale.h"
#include "number/usable.h"
#include "section/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zolk {
namespace {

using section::Dimensions;

// What a field holds when its text is not a number. The -1 of r2 breaks the radius rule,
// so both radius fields are marked then.
// A root fillet that is no number reads as -1: rejected, like a negative one.
constexpr std::array<double, kSectionFieldCount> kFallback{1e-10, 1e-10, 1e-10, 1e-10,
                                                           1e-10, -1,    1e-10, -1};

// Clears the fault flags with every dimension fenced where it stands.
void FenceDimensions(Dimensions& d) {
    ClearFloatFaults({&d.h, &d.w, &d.t1, &d.t2, &d.r1, &d.r2, &d.s, &d.rf});
}

using section::Gate;
using section::kShapeRows;

bool PassesGate(Gate gate, const Dimensions& d) {
    switch (gate) {
    case Gate::HeightWidth:
        return d.h > 0 && d.w > 0;
    case Gate::Plates:
        return d.h > 0 && d.w > 0 && d.t1 > 0 && d.t2 > 0;
    case Gate::Trapezoid:
        return d.h > 0 && d.w > 0 && d.s >= 0;
    case Gate::Size:
        return d.s > 0;
    case Gate::Radii:
        return d.r1 > 0 && d.r2 >= 0;
    }
    return false;
}

// The strict thickness limits of a shape; a thickness that breaks its limit is marked, t1
// first. True when both hold.
bool WithinLimits(const section::ShapeRow& row, const Dimensions& d,
                  section::FieldValidity& valid) {
    const bool t1Holds = row.t1OfHeight == 0 || d.t1 < row.t1OfHeight * d.h;
    const bool t2Holds = row.t2OfWidth == 0 || d.t2 < row.t2OfWidth * d.w;
    if (!t1Holds)
        valid[FieldT1] = false;
    if (!t2Holds)
        valid[FieldT2] = false;
    return t1Holds && t2Holds;
}

// The principal second moments, the weakest axis and the radii of gyration from the
// second axis of a shape and its I and A.
AxisValues Complete(const section::SecondAxis& s, const SectionValues& v) {
    AxisValues a;
    a.centroidFromBottom = s.centroidFromBottom;
    a.centroidFromLeft = s.centroidFromLeft;
    a.inertiaZ = s.inertiaZ;
    a.modulusZ = s.modulusZ;
    a.product = s.product;
    if (s.product == 0) {
        // Symmetric: the principal axes are the horizontal and the vertical one.
        a.principalMax = std::max(v.inertia, s.inertiaZ);
        a.principalMin = std::min(v.inertia, s.inertiaZ);
        a.weakAxisAngle = v.inertia <= s.inertiaZ ? 0 : 90;
    } else {
        // I(theta) = mean + r cos(2 theta + phi) about an axis theta above the horizontal.
        const double mean = 0.5 * (v.inertia + s.inertiaZ);
        const double half = 0.5 * (v.inertia - s.inertiaZ);
        const double r = std::hypot(half, s.product);
        a.principalMax = mean + r;
        // The smaller root from the product of the two (I Iz - Iyz^2), not from mean - r,
        // which loses its digits for a wide, thin angle; and never above I or Iz.
        const double product = v.inertia * s.inertiaZ - s.product * s.product;
        a.principalMin = std::clamp(product / a.principalMax, 0.0, std::min(v.inertia, s.inertiaZ));
        double degrees = (180 - std::atan2(s.product, half) * (180 / std::numbers::pi)) / 2;
        if (degrees > 90)
            degrees -= 180;
        a.weakAxisAngle = degrees;
        // (I Iz - Iyz^2) / (Iz reach), with I1 I2 for the numerator as above.
        if (s.reach > 0)
            a.freeModulus = a.principalMax / s.inertiaZ * a.principalMin / s.reach;
    }
    a.radiusY = std::sqrt(v.inertia / v.area);
    a.radiusZ = std::sqrt(s.inertiaZ / v.area);
    a.radiusMin = std::sqrt(a.principalMin / v.area);
    return a;
}

struct Evaluated {
    SectionValues values;
    AxisValues axes;
};

// Whether the root fillet of a shape that has one fits; one with no room is marked. A
// rejected rf (not a number, negative) reads below 0.
bool FilletFits(const section::ShapeRow& row, const Dimensions& d, section::FieldValidity& valid) {
    if (!row.filletRoom)
        return true;
    if (d.rf > row.filletRoom(d)) {
        valid[FieldRf] = false;
        return false;
    }
    return d.rf >= 0;
}

// The five values and the second axis of a shape, or zeros where its dimensions do not pass
// its gate and limits. With root fillets, A, I, W and the second axis are those of the exact
// outline; J and Wt stay the formula's.
Evaluated Evaluate(std::uint8_t code, const Dimensions& d, section::FieldValidity& valid) {
    const section::ShapeRow& row = kShapeRows[code];
    Evaluated e;
    if (!PassesGate(row.gate, d) || !WithinLimits(row, d, valid) || !FilletFits(row, d, valid))
        return e;
    e.values = row.values(d);
    section::SecondAxis second = row.secondAxis(d);
    if (row.filletRoom && d.rf > 0) {
        const section::SecondAxis sharp = second;
        second = section::OutlineAxes(row.outline(d), e.values, &sharp);
    }
    e.axes = Complete(second, e.values);
    return e;
}

// Every value of the evaluation, in the order of the section value table.
std::array<double, kSectionValueCount> AsArray(const Evaluated& e) {
    std::array<double, kSectionValueCount> out{};
    for (const SectionValueRow& row : kSectionValues)
        out[static_cast<std::size_t>(row.id)] = ValueOf(row.id, e.values, e.axes);
    return out;
}

// Runs the shape again on dimensions scaled by a power of two that brings the largest into
// [0.5, 1), and scales the values back: exact, since every value of every shape is a
// homogeneous function of the dimensions and every limit a ratio of them. Gives the
// values, or the fault of a value that is beyond the double range or undefined. When the
// scaled run itself leaves the range (dimensions so unequal that a small one's fourth power
// underflows), its values could be short of digits, and the first fault stands.
Fault Rescued(std::uint8_t code, const Dimensions& d, Fault first, Evaluated& values) {
    const double largest =
        std::max({std::fabs(d.h), std::fabs(d.w), std::fabs(d.t1), std::fabs(d.t2), std::fabs(d.r1),
                  std::fabs(d.s), std::fabs(d.rf)});
    const int k = SplitExponent(largest).exponent;
    const auto down = [k](double x) { return std::ldexp(x, -k); };
    // r2 = -1 marks a rejected radius pair, rf = -1 a rejected fillet; scaled they stay
    // negative and stay rejected.
    Dimensions scaled{down(d.h),  down(d.w),  down(d.t1), down(d.t2),
                      down(d.r1), down(d.r2), down(d.s),  down(d.rf)};
    FenceDimensions(scaled);
    section::FieldValidity unused{};
    Evaluated small = Evaluate(code, scaled, unused);
    if (RaisedAnyFloatFlag(AsArray(small)))
        return first;
    // Each value carries its quantity's power of length.
    for (const SectionValueRow& row : kSectionValues) {
        double& value = ValueOf(row.id, small.values, small.axes);
        const std::optional<double> full =
            Rescale(value, static_cast<long long>(QuantityOf(row.quantity).lengthPower) * k);
        if (!full)
            return Fault::Overflow;
        value = *full;
    }
    values = small;
    return Fault::None;
}

} // namespace

namespace section {

std::optional<double> ReadField(const SectionTexts& texts, SectionField field) {
    const std::string_view text = texts[field];
    if (field == FieldRf && text.find_first_not_of(" \t") == std::string_view::npos)
        return 0.0;
    return ReadNumber(text);
}

Dimensions ReadDimensions(const SectionTexts& texts, FieldValidity& valid) {
    std::array<double, kSectionFieldCount> value{};
    for (int field = 0; field < kSectionFieldCount; ++field) {
        const std::optional<double> number = ReadField(texts, SectionField(field));
        valid[field] = number.has_value();
        value[field] = number.value_or(kFallback[field]);
    }

    // Radius rule: r1 at least 1e-10 and above r2, r2 not negative; else both are marked.
    double& r1 = value[FieldR1];
    double& r2 = value[FieldR2];
    if (!(r1 > r2) || r1 < kUsable || r2 < 0) {
        valid[FieldR1] = false;
        r1 = 0;
        valid[FieldR2] = false;
        r2 = -1;
    }

    // A root fillet is 0 (sharp) or more; a tiny one is sharp.
    double& rf = value[FieldRf];
    if (!(rf >= 0)) {
        valid[FieldRf] = false;
        rf = -1;
    } else if (rf < kUsable) {
        rf = 0;
    }

    // Lower bounds: a missing dimension becomes 0, which every shape's gate rejects.
    for (const SectionField field : {FieldH, FieldW, FieldT1, FieldT2, FieldS}) {
        if (!(value[field] > kUsable)) {
            valid[field] = false;
            value[field] = 0;
        }
    }
    return {value[FieldH],  value[FieldW],  value[FieldT1], value[FieldT2],
            value[FieldR1], value[FieldR2], value[FieldS],  value[FieldRf]};
}

} // namespace section

namespace section {

void EvaluateDimensions(const Dimensions& read, std::uint8_t code, SectionResult& result) {
    if (code >= kSectionCodeCount)
        return;
    Dimensions dimensions = read;
    FenceDimensions(dimensions);
    Evaluated evaluated = Evaluate(code, dimensions, result.valid);
    const std::array<double, kSectionValueCount> results = AsArray(evaluated);
    result.fault = RaisedFloatFault(results);
    // A raised flag may come from an intermediate alone (h^3 of a tall, thin section, or
    // an underflow that left a value short of digits); only a value that is itself out of
    // range is a fault.
    if (RaisedAnyFloatFlag(results))
        result.fault = Rescued(code, dimensions, result.fault, evaluated);
    if (result.fault == Fault::None) {
        result.values = evaluated.values;
        result.axes = evaluated.axes;
    }
}

} // namespace section

SectionResult EvaluateSectionTexts(const SectionTexts& texts, std::uint8_t code) {
    SectionResult result;
    section::EvaluateDimensions(section::ReadDimensions(texts, result.valid), code, result);
    return result;
}

} // namespace zolk
