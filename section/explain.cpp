// The working of the five section values: the shape's formulas for values it made, or why a
// value is 0.
#include "number/number.h"
#include "number/usable.h"
#include "section/shapes.h"

#include <cstdio>
#include <string>

namespace zolk {
namespace {

using section::Gate;

constexpr std::array<const char*, kSectionFieldCount> kFieldSymbol{"h",  "w",  "t1", "t2",
                                                                   "r1", "r2", "s",  "rf"};

std::string Exp(double value) {
    return FormatExponent(value);
}

// The fields a shape's gate reads, other than the radii.
std::vector<SectionField> GateFields(Gate gate) {
    switch (gate) {
    case Gate::HeightWidth:
    case Gate::Trapezoid: // s may be 0 or missing: the shape is then a triangle
        return {FieldH, FieldW};
    case Gate::Plates:
        return {FieldH, FieldW, FieldT1, FieldT2};
    case Gate::Size:
        return {FieldS};
    case Gate::Radii:
        return {};
    }
    return {};
}

// Why a root fillet has no room, with the room there is.
std::string FilletRoomReason(const SectionTexts& texts, const section::ShapeRow& row) {
    section::FieldValidity unused{};
    const double room = row.filletRoom(section::ReadDimensions(texts, unused));
    char at[32];
    std::snprintf(at, sizeof at, "%.4g", room);
    return room > 0 ? "rf is larger than the room for the fillet: at most " + std::string(at) +
                          " mm between the plates it joins."
                    : "rf must be 0: the plates leave no room for a fillet.";
}

// Why a shape whose values are all 0 made none: each dimension its gate needs that is not a
// number or too small, the radius rule, or a broken thickness limit.
std::vector<std::string> WhyZero(const SectionTexts& texts, const section::ShapeRow& row) {
    std::vector<std::string> why;
    std::array<std::optional<double>, kSectionFieldCount> read;
    for (int f = 0; f < kSectionFieldCount; ++f)
        read[f] = section::ReadField(texts, SectionField(f));
    const auto name = [](SectionField f) { return std::string(kFieldSymbol[f]); };
    for (const SectionField f : GateFields(row.gate)) {
        if (!read[f])
            why.push_back(name(f) + " is not a number.");
        else if (!(*read[f] > kUsable))
            why.push_back(name(f) + " must be greater than 1e-10.");
    }
    if (row.gate == Gate::Radii) {
        if (!read[FieldR1])
            why.push_back("r1 is not a number.");
        if (!read[FieldR2])
            why.push_back("r2 is not a number.");
        if (read[FieldR1] && read[FieldR2]) {
            const double r1 = *read[FieldR1], r2 = *read[FieldR2];
            if (r2 < 0)
                why.push_back("r2 must not be negative (0 for a solid circle).");
            if (!(r1 > r2))
                why.push_back("r1 must be greater than r2.");
            if (r1 < kUsable)
                why.push_back("r1 must be at least 1e-10.");
        }
    }
    if (row.filletRoom) {
        if (!read[FieldRf])
            why.push_back("rf is not a number.");
        else if (*read[FieldRf] < 0)
            why.push_back("rf must not be negative (0 for sharp corners).");
    }
    if (!why.empty())
        return why;
    const auto limit = [](double factor, const char* of) {
        return factor == 1 ? std::string(of) : std::string(of) + " / 2";
    };
    const double h = *read[FieldH], w = *read[FieldW];
    if (row.t1OfHeight != 0 && !(*read[FieldT1] < row.t1OfHeight * h))
        why.push_back("t1 must be less than " + limit(row.t1OfHeight, "h") + " for this shape.");
    if (row.t2OfWidth != 0 && !(*read[FieldT2] < row.t2OfWidth * w))
        why.push_back("t2 must be less than " + limit(row.t2OfWidth, "w") + " for this shape.");
    if (why.empty() && row.filletRoom)
        why.push_back(FilletRoomReason(texts, row));
    return why;
}

// A value about the section's axes in the result format, with the unit of its quantity.
std::string WithUnit(SectionValue id, const AxisValues& a) {
    const std::string_view unit = UnitOf(kSectionValues[static_cast<std::size_t>(id)].quantity);
    return Exp(ValueOf(id, SectionValues{}, a)) + " " + std::string(unit);
}

// The values about the vertical axis, where they belong: the centroid and radii under A,
// Iz and the principal values under I, Wz under W.
void AxisNotes(const AxisValues& a, SectionWorking& w) {
    using V = SectionValue;
    w[0].notes.push_back("Centroid: " + WithUnit(V::CentroidFromBottom, a) +
                         " above the bottom edge, " + WithUnit(V::CentroidFromLeft, a) +
                         " from the left edge.");
    w[0].notes.push_back("Radii of gyration: iy = √(I / A) = " + WithUnit(V::RadiusY, a) +
                         ", iz = √(Iz / A) = " + WithUnit(V::RadiusZ, a) + ".");
    w[1].notes.push_back("About the vertical axis: Iz = " + WithUnit(V::InertiaZ, a) + ".");
    if (a.product != 0)
        w[1].notes.push_back("Product of inertia: Iyz = " + WithUnit(V::Product, a) + ".");
    w[1].notes.push_back("Principal: I1 = " + WithUnit(V::PrincipalMax, a) +
                         ", I2 = " + WithUnit(V::PrincipalMin, a) + ", the weak axis at " +
                         FormatFixed(a.weakAxisAngle) + std::string(UnitOf(Quantity::Angle)) +
                         " to the horizontal; imin = √(I2 / A) = " + WithUnit(V::RadiusMin, a) +
                         ".");
    w[2].notes.push_back("About the vertical axis: Wz = " + WithUnit(V::ModulusZ, a) + ".");
}

// A, I and W of a shape with root fillets are integrals over its exact outline, not its
// formulas: the working says so and keeps the formulas' J and Wt.
void FilletedWorking(const section::Dimensions& d, const SectionValues& v, SectionWorking& w) {
    const std::string how =
        "the exact integral over the outline with root fillets rf = " + EnteredText(d.rf) +
        " mm (Green's theorem on its lines and arcs)";
    const char* integrand[] = {"∫ dA", "∫ (y − ȳ)² dA", "I / e"};
    for (int k = 0; k < 3; ++k) {
        w[k].formula = integrand[k];
        w[k].terms.clear();
        if (k == 2)
            w[k].terms = {{"I", v.inertia, false, Quantity::SecondMoment, ""}};
        w[k].notes = {"By " + how + "."};
    }
    for (int k = 3; k < kShownSectionValueCount; ++k)
        w[k].notes.push_back("By the formula of the sharp shape: the fillets are left out.");
}

} // namespace

ExplainedSection ExplainSectionTexts(const SectionTexts& texts, std::uint8_t code) {
    // The evaluation of EvaluateSectionTexts, keeping the dimensions it read.
    ExplainedSection out;
    const section::Dimensions d = section::ReadDimensions(texts, out.result.valid);
    section::EvaluateDimensions(d, code, out.result);
    const SectionValues& v = out.result.values;
    for (std::size_t k = 0; k < out.working.size(); ++k) {
        const SectionValueRow& row = kSectionValues[k];
        const double value = ValueOf(row.id, v, out.result.axes);
        out.working[k] =
            ResultWorking(std::string(row.symbol), row.quantity, value, FormatExponent(value));
    }
    if (code >= kSectionCodeCount)
        return out;
    const section::ShapeRow& row = section::kShapeRows[code];

    // No values: a fault (which leaves zeros too), or a dimension missing or out of its limits.
    if (v.area == 0) {
        const std::vector<std::string> why =
            out.result.fault != Fault::None
                ? std::vector<std::string>{"No value: the section's values are beyond the range "
                                           "of numbers (" +
                                           std::string(FaultMessage(out.result.fault)) + ")."}
                : WhyZero(texts, row);
        for (Working& w : out.working)
            w.notes = why;
        return out;
    }

    // Only r1 can be used while its text is no number: its fallback passes the radius rule.
    row.working(d, v, out.working);
    if (row.filletRoom && d.rf > 0)
        FilletedWorking(d, v, out.working);
    if (row.gate == Gate::Radii && !ReadNumber(texts[FieldR1]))
        for (Working& w : out.working)
            w.notes.push_back("r1 is not a number: taken as 1e-10.");
    AxisNotes(out.result.axes, out.working);
    return out;
}

std::array<std::string, kSectionFieldCount>
SectionFieldReasons(const SectionTexts& texts, std::uint8_t code,
                    const std::array<bool, kSectionFieldCount>& valid) {
    std::array<std::string, kSectionFieldCount> why;
    for (int f = 0; f < kSectionFieldCount; ++f) {
        if (valid[f])
            continue;
        const std::optional<double> number = section::ReadField(texts, SectionField(f));
        const std::string name = kFieldSymbol[f];
        if (!number) {
            why[f] = NotANumberReason(texts[f]);
        } else if (f == FieldRf) {
            why[f] = *number < 0 || code >= kSectionCodeCount
                         ? std::string("rf must not be negative (0 for sharp corners).")
                         : FilletRoomReason(texts, section::kShapeRows[code]);
        } else if (f == FieldR1 || f == FieldR2) {
            why[f] = "r1 must be at least 1e-10 and greater than r2, and r2 not negative (0 for "
                     "a solid circle).";
        } else if (!(*number > kUsable)) {
            why[f] = name + " must be greater than 1e-10.";
        } else if (code < kSectionCodeCount) {
            // Marked by the shape's thickness limit.
            const section::ShapeRow& row = section::kShapeRows[code];
            const bool t1 = f == FieldT1;
            const double factor = t1 ? row.t1OfHeight : row.t2OfWidth;
            const char* of = t1 ? "h" : "w";
            why[f] = name + " must be less than " +
                     (factor == 1 ? std::string(of) : std::string(of) + " / 2") +
                     " for this shape.";
        }
    }
    return why;
}

} // namespace zolk
