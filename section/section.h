#pragma once
// Section values of the sixteen shapes, from the texts of the eight dimension fields.
#include "number/fault.h"
#include "number/quantity.h"
#include "number/working.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zolk {

// The eight dimension fields, in the order they are read. FieldRf is the root fillet radius
// of the shapes built from plates (for the tube, the inner corner radius).
enum SectionField : std::uint8_t {
    FieldH,
    FieldW,
    FieldT1,
    FieldT2,
    FieldR1,
    FieldR2,
    FieldS,
    FieldRf
};
inline constexpr int kSectionFieldCount = 8;
inline constexpr int kSectionCodeCount = 16;

using SectionTexts = std::array<std::string_view, kSectionFieldCount>;

// The dimension fields a shape reads, in the order they stand on its page, row by row: the
// rest of the eight are hidden and play no part in its values.
struct ShapeFields {
    std::array<SectionField, 5> fields{};
    std::uint8_t count = 0;
};
inline constexpr ShapeFields kWidthHeight{{FieldW, FieldH}, 2};
inline constexpr ShapeFields kWalled{{FieldW, FieldT1, FieldH, FieldT2}, 4};
// Walled, with root fillets.
inline constexpr ShapeFields kFilleted{{FieldW, FieldT1, FieldH, FieldT2, FieldRf}, 5};
// By section code.
inline constexpr std::array<ShapeFields, kSectionCodeCount> kShapeFields{{
    kWidthHeight,                  // rectangle
    kFilleted,                     // rectangular tube
    kWidthHeight,                  // triangle
    {{FieldW, FieldS, FieldH}, 3}, // trapezoid
    kFilleted,                     // I
    kFilleted,                     // H
    {{FieldS}, 1},                 // hexagon
    {{FieldS}, 1},                 // octagon
    kFilleted,                     // angle
    kWalled,                       // cross
    kFilleted,                     // T
    kFilleted,                     // T on its side
    kFilleted,                     // channel open downwards
    kFilleted,                     // channel open to the right
    {{FieldR1, FieldR2}, 2},       // circular ring
    kWalled,                       // elliptical ring
}};

// Whether the shape reads the field.
constexpr bool ShapeReads(std::uint8_t code, SectionField field) {
    const ShapeFields& shape = kShapeFields[code % kSectionCodeCount];
    for (int i = 0; i < shape.count; ++i)
        if (shape.fields[static_cast<std::size_t>(i)] == field)
            return true;
    return false;
}

struct SectionValues {
    double area = 0;         // A, mm^2
    double inertia = 0;      // I about the horizontal centroidal axis, mm^4
    double modulus = 0;      // W, mm^3
    double polarInertia = 0; // J, mm^4
    double polarModulus = 0; // Wt, mm^3
};

// The section about both of its axes. Positions are measured from the bottom and the left
// edge of the section's bounding box, as its picture stands; the vertical axis is the one
// through the centroid at right angles to the bending axis.
struct AxisValues {
    double centroidFromBottom = 0; // mm
    double centroidFromLeft = 0;   // mm
    double inertiaZ = 0;           // Iz about the vertical centroidal axis, mm^4
    double modulusZ = 0;           // Wz: Iz over the farthest fibre left or right, mm^3
    double product = 0;            // Iyz about the centroidal axes (x right, y up), mm^4
    double principalMax = 0;       // I1, mm^4
    double principalMin = 0;       // I2 <= I1, mm^4; I and Iz when the product is 0
    double weakAxisAngle = 0;      // the axis of I2 from the horizontal, degrees, -90 to 90
    double radiusY = 0;            // sqrt(I / A): about the horizontal axis, mm
    double radiusZ = 0;            // sqrt(Iz / A), mm
    double radiusMin = 0;          // sqrt(I2 / A), mm
    // With a product of inertia: W of bending about the horizontal axis when the member is
    // free to bend sideways, (I Iz - Iyz^2) / max |Iz y - Iyz x| over the section's corners
    // (x, y from the centroid), so that the peak stress is |M| / Wf. mm^3; 0 without a product,
    // where W itself holds.
    double freeModulus = 0;
};

// Every value of a section by name, with its quantity: the one list that the rescue of the
// evaluation, the calculation's results and what shows them read. A row names its member
// in SectionValues or in AxisValues.
enum class SectionValue : std::uint8_t {
    Area,
    Inertia,
    Modulus,
    PolarInertia,
    PolarModulus,
    CentroidFromBottom,
    CentroidFromLeft,
    InertiaZ,
    ModulusZ,
    Product,
    PrincipalMax,
    PrincipalMin,
    WeakAxisAngle,
    RadiusY,
    RadiusZ,
    RadiusMin,
    FreeModulus,
};
inline constexpr int kSectionValueCount = 17;

struct SectionValueRow {
    SectionValue id;
    Quantity quantity;
    double SectionValues::*value = nullptr; // set for the five values, or
    double AxisValues::*axis = nullptr;     // for those about both axes
    std::string_view symbol = {};           // of a value the Geometry page shows
};

inline constexpr std::array<SectionValueRow, kSectionValueCount> kSectionValues{{
    {SectionValue::Area, Quantity::Area, &SectionValues::area, nullptr, "A"},
    {SectionValue::Inertia, Quantity::SecondMoment, &SectionValues::inertia, nullptr, "I"},
    {SectionValue::Modulus, Quantity::SectionModulus, &SectionValues::modulus, nullptr, "W"},
    {SectionValue::PolarInertia, Quantity::SecondMoment, &SectionValues::polarInertia, nullptr,
     "J"},
    {SectionValue::PolarModulus, Quantity::SectionModulus, &SectionValues::polarModulus, nullptr,
     "Wt"},
    {SectionValue::CentroidFromBottom, Quantity::Length, {}, &AxisValues::centroidFromBottom},
    {SectionValue::CentroidFromLeft, Quantity::Length, {}, &AxisValues::centroidFromLeft},
    {SectionValue::InertiaZ, Quantity::SecondMoment, {}, &AxisValues::inertiaZ},
    {SectionValue::ModulusZ, Quantity::SectionModulus, {}, &AxisValues::modulusZ},
    {SectionValue::Product, Quantity::SecondMoment, {}, &AxisValues::product},
    {SectionValue::PrincipalMax, Quantity::SecondMoment, {}, &AxisValues::principalMax},
    {SectionValue::PrincipalMin, Quantity::SecondMoment, {}, &AxisValues::principalMin},
    {SectionValue::WeakAxisAngle, Quantity::Angle, {}, &AxisValues::weakAxisAngle},
    {SectionValue::RadiusY, Quantity::Length, {}, &AxisValues::radiusY},
    {SectionValue::RadiusZ, Quantity::Length, {}, &AxisValues::radiusZ},
    {SectionValue::RadiusMin, Quantity::Length, {}, &AxisValues::radiusMin},
    {SectionValue::FreeModulus, Quantity::SectionModulus, {}, &AxisValues::freeModulus},
}};

static_assert([] {
    for (std::size_t i = 0; i < kSectionValues.size(); ++i)
        if (static_cast<std::size_t>(kSectionValues[i].id) != i ||
            (kSectionValues[i].value == nullptr) == (kSectionValues[i].axis == nullptr))
            return false;
    return true;
}());

// One value of a section, by its row.
constexpr double ValueOf(SectionValue id, const SectionValues& v, const AxisValues& a) {
    const SectionValueRow& row = kSectionValues[static_cast<std::size_t>(id)];
    return row.value ? v.*row.value : a.*row.axis;
}
constexpr double& ValueOf(SectionValue id, SectionValues& v, AxisValues& a) {
    const SectionValueRow& row = kSectionValues[static_cast<std::size_t>(id)];
    return row.value ? v.*row.value : a.*row.axis;
}

struct SectionResult {
    SectionValues values;                         // all 0 on rejection or fault
    AxisValues axes;                              // all 0 where the values are
    std::array<bool, kSectionFieldCount> valid{}; // false: the field shows the invalid colour
    Fault fault = Fault::None;                    // values are all 0 when set
};

// Reads the eight fields (a text that is no number takes its fallback and is marked), applies
// the radius rule and the lower bounds, and evaluates shape code 0..15 (0 Rect, 1 Rectpipe,
// 2 Triangle, ... 15 Oval): the five values and the second axis, or zeros where the
// dimensions break the shape's gate or limits (a broken thickness is marked). A shape with
// root fillets reads rf (at least 0; a fillet with no room is marked and gives zeros); with
// rf > 0 its area, I, W and second axis are the exact integrals of the filleted outline, its
// J and Wt the formula's. A value beyond the double range is a fault, with zeros; an
// intermediate beyond it is not. Codes out of range give zeros.
SectionResult EvaluateSectionTexts(const SectionTexts& texts, std::uint8_t code);

// The values the Geometry page shows: the first rows of kSectionValues, each with its symbol.
inline constexpr int kShownSectionValueCount = 5;
static_assert([] {
    for (int i = 0; i < kSectionValueCount; ++i)
        if (kSectionValues[static_cast<std::size_t>(i)].symbol.empty() !=
            (i >= kShownSectionValueCount))
            return false;
    return true;
}());

// The working of the shown values, in the order of kSectionValues.
using SectionWorking = std::array<Working, kShownSectionValueCount>;

struct ExplainedSection {
    SectionResult result;   // as EvaluateSectionTexts gives it
    SectionWorking working; // how each of its five values came about
};

// Evaluates as EvaluateSectionTexts and tells how: each value with the formula of the shape,
// the dimensions and values that went into it and the value's label text (FormatExponent),
// the shape's approximations, the values about the vertical axis (on A, I and W), or, for a
// value that is 0, which dimension is missing or breaks a limit, or the fault.
ExplainedSection ExplainSectionTexts(const SectionTexts& texts, std::uint8_t code);

// Why each dimension field shows the invalid colour, by SectionField, as its tooltip says it:
// not a number, too small, the radius rule, or the shape's thickness limit; empty for a field
// that shows the valid colour. valid: the fields' validity as the evaluation of these texts and
// code gave it.
std::array<std::string, kSectionFieldCount>
SectionFieldReasons(const SectionTexts& texts, std::uint8_t code,
                    const std::array<bool, kSectionFieldCount>& valid);

// The length field: value 0 and invalid unless the text is a number above 1e-10.
struct LengthResult {
    double value = 0;
    bool valid = false;
};
LengthResult ReadLength(std::string_view text);

} // namespace zolk
