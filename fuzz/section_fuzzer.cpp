// Section evaluation from arbitrary texts and codes: the numbers only (the working target
// builds the texts).
#include "checks.h"
#include "number/number.h"
#include "section/section.h"
#include "split.h"

// The first byte is the section code, taken whole rather than reduced modulo kSectionCodeCount, so
// unknown codes are tried as well. The rest of the input is split into one text per section field.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const std::uint8_t code = data[0];
    const auto texts =
        fuzzcheck::SplitTexts(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1),
                              zolk::kSectionFieldCount);
    zolk::SectionTexts fields;
    for (int i = 0; i < zolk::kSectionFieldCount; ++i)
        fields[i] = texts[i];
    // Every result, including one with a fault, must give finite values that format as exponent
    // text. A fault must leave each of the five values at 0.
    const zolk::SectionResult r = zolk::EvaluateSectionTexts(fields, code);
    const double values[] = {r.values.area, r.values.inertia, r.values.modulus,
                             r.values.polarInertia, r.values.polarModulus};
    for (std::size_t k = 0; k < std::size(values); ++k) {
        const double v = values[k];
        fuzzcheck::RequireFinite(v, "section value");
        const std::string e = zolk::FormatExponent(v);
        fuzzcheck::Require(fuzzcheck::IsExponentText(e), "section label", e);
        if (r.fault != zolk::Fault::None)
            fuzzcheck::Require(v == 0, "a fault leaves zeros");
    }
    // This is checked apart from the fault check, so an unknown code must give zeros whether or
    // not it sets a fault.
    if (code >= zolk::kSectionCodeCount)
        for (double v : values)
            fuzzcheck::Require(v == 0, "unknown code gives zeros");

    // The second axis: finite, zero where the values are, I1 >= I2 >= 0, real radii that
    // match their second moments, the centroid inside the bounding box.
    const zolk::AxisValues& a = r.axes;
    const double axes[] = {
        a.centroidFromBottom, a.centroidFromLeft, a.inertiaZ,      a.modulusZ, a.product,
        a.principalMax,       a.principalMin,     a.weakAxisAngle, a.radiusY,  a.radiusZ,
        a.radiusMin};
    // True only when all five main values are 0. In that case every second-axis value must be 0
    // too, so a zero area with a nonzero radius fails.
    bool allZero = true;
    for (double v : values)
        allZero = allZero && v == 0;
    for (double v : axes) {
        fuzzcheck::RequireFinite(v, "second-axis value");
        if (allZero)
            fuzzcheck::Require(v == 0, "no section, no second axis");
    }
    fuzzcheck::Require(a.principalMax >= a.principalMin, "I1 >= I2");
    fuzzcheck::Require(a.principalMin >= 0, "I2 >= 0");
    fuzzcheck::Require(a.inertiaZ >= 0 && a.radiusY >= 0 && a.radiusZ >= 0 && a.radiusMin >= 0,
                       "second moments and radii are not negative");
    // The slack of a 1e-12 relative term plus 1e-300 lets a least radius equal to one of the
    // others pass when their last digits differ, or when both are subnormal.
    fuzzcheck::Require(a.radiusMin <= a.radiusY * (1 + 1e-12) + 1e-300 &&
                           a.radiusMin <= a.radiusZ * (1 + 1e-12) + 1e-300,
                       "the least radius is the least");
    fuzzcheck::Require(a.weakAxisAngle >= -90 && a.weakAxisAngle <= 90, "angle within 90");
    fuzzcheck::Require(a.centroidFromBottom >= 0 && a.centroidFromLeft >= 0,
                       "centroid inside the box");
    // Each field shows one of the two colours: a field shown valid holds a number.
    for (int i = 0; i < zolk::kSectionFieldCount; ++i)
        if (r.valid[i])
            fuzzcheck::Require(zolk::ReadNumber(texts[i]).has_value() ||
                                   (i == zolk::FieldRf &&
                                    texts[i].find_first_not_of(" \t") == std::string_view::npos),
                               "a text that is no number is marked (an empty rf is sharp)");

    // The first text is read on its own as a length. Its validity must match value > 1e-10
    // exactly, so a read of 1e-11 must be marked invalid and one of 1e-9 valid.
    const zolk::LengthResult length = zolk::ReadLength(texts[0]);
    fuzzcheck::RequireFinite(length.value, "length");
    fuzzcheck::Require(length.valid == (length.value > 1e-10), "length validity");
    return 0;
}
