// Results near the ends of the double range: an intermediate that overflows or underflows
// while the result itself is representable is no fault; a result beyond the range is.
#include "bending/bending.h"
#include "buckling/buckling.h"
#include "labels.h"
#include "number/rescale.h"
#include "section/section.h"

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <string>

namespace zolk {
namespace {

TEST(Rescale, SplitsAndJoinsExactly) {
    const Split s = SplitExponent(-12.0);
    EXPECT_EQ(s.mantissa, -0.75);
    EXPECT_EQ(s.exponent, 4);
    EXPECT_EQ(SplitExponent(0.0).mantissa, 0.0);
    EXPECT_EQ(Rescale(-0.75, 4), -12.0);
    EXPECT_EQ(Rescale(3.0, -2), 0.75); // a mantissa outside [0.5, 1) is brought in first
    EXPECT_EQ(Rescale(0.0, 5000), 0.0);
}

TEST(Rescale, TheEndsOfTheRange) {
    const Split max = SplitExponent(DBL_MAX);
    EXPECT_EQ(Rescale(max.mantissa, max.exponent), DBL_MAX);
    EXPECT_FALSE(Rescale(max.mantissa, max.exponent + 1).has_value());
    EXPECT_FALSE(Rescale(0.5, 1LL << 40).has_value());
    EXPECT_EQ(Rescale(0.5, -1073), 0x1p-1074); // the smallest subnormal
    EXPECT_EQ(Rescale(0.5, -1076), 0.0);       // below it: zero, which is no fault
    EXPECT_EQ(Rescale(-0.5, -(1LL << 40)), 0.0);
    EXPECT_FALSE(Rescale(INFINITY, 0).has_value());
    EXPECT_FALSE(Rescale(NAN, 0).has_value());
}

// Each shape at its default dimensions, then every dimension times lambda: the values grow
// with lambda^2 (A), lambda^4 (I, J) and lambda^3 (W, Wt). lambda brings the largest value
// to 1e307, where the fourth powers inside the formulas overflow for most shapes.
TEST(SectionRange, ValuesNearTheTopOfTheRangeAreNoFault) {
    constexpr std::array<int, 5> power{2, 4, 3, 4, 3};
    for (std::uint8_t code = 0; code < kSectionCodeCount; ++code) {
        SCOPED_TRACE("code " + std::to_string(code));
        const SectionValues base = EvaluateSectionTexts(test::DefaultTexts(), code).values;
        const double largest = std::max(base.inertia, base.polarInertia);
        const double lambda = std::pow(1e307 / largest, 0.25);
        std::array<std::string, 7> texts;
        const std::array<double, 7> defaults{10, 10, 1, 1, 10, 0, 10}; // h w t1 t2 r1 r2 s
        SectionTexts views;
        for (int i = 0; i < 7; ++i) {
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%.17g", defaults[i] * lambda);
            texts[i] = buffer;
            views[i] = texts[i];
        }
        const SectionResult big = EvaluateSectionTexts(views, code);
        EXPECT_EQ(big.fault, Fault::None);
        const std::array<double, 5> b{base.area, base.inertia, base.modulus, base.polarInertia,
                                      base.polarModulus};
        const std::array<double, 5> g{big.values.area, big.values.inertia, big.values.modulus,
                                      big.values.polarInertia, big.values.polarModulus};
        for (int i = 0; i < 5; ++i) {
            double expected = b[i];
            for (int p = 0; p < power[i]; ++p)
                expected *= lambda;
            EXPECT_NEAR(g[i], expected, 1e-12 * std::fabs(expected)) << "value " << i;
        }

        // A hundred times larger, I grows 10^8 times: beyond the range, a fault with zeros.
        for (int i = 0; i < 7; ++i) {
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%.17g", defaults[i] * lambda * 100);
            texts[i] = buffer;
            views[i] = texts[i];
        }
        const SectionResult over = EvaluateSectionTexts(views, code);
        EXPECT_EQ(over.fault, Fault::Overflow);
        EXPECT_EQ(test::Labels(over.values), test::kZeroLabels);
    }
}

TEST(SectionRange, LargeRing) {
    // (2 r1)^4 = 1.6e309 overflows; I = pi (2 r1)^4 / 64 and J = pi/2 r1^4 do not.
    const SectionResult r = EvaluateSectionTexts({"10", "10", "1", "1", "1e77", "0", "10"}, 14);
    ASSERT_EQ(r.fault, Fault::None);
    const double r1 = 1e77;
    const auto near = [](double actual, double expected) {
        EXPECT_NEAR(actual, expected, 1e-12 * std::fabs(expected));
    };
    near(r.values.area, 3.1415926 * r1 * r1);
    near(r.values.inertia, 3.1415926 / 64 * 16 * r1 * r1 * r1 * r1);
    near(r.values.modulus, 3.1415926 / 4 * r1 * r1 * r1);
    near(r.values.polarInertia, 1.5707963 * r1 * r1 * r1 * r1);
    near(r.values.polarModulus, 1.5707963 * r1 * r1 * r1);
}

TEST(SectionRange, UnequalDimensionsKeepTheirFault) {
    // h^3 overflows, and the scaled run cannot help: w^3 of the scaled w underflows, so its
    // torsion value would come out short of digits. The fault stands rather than a wrong J.
    const SectionResult r = EvaluateSectionTexts({"1e104", "1e-9", "1", "1", "10", "0", "10"}, 0);
    EXPECT_EQ(r.fault, Fault::Overflow);
    EXPECT_EQ(test::Labels(r.values), test::kZeroLabels);
}

BendingMember SteelSquare(double length) {
    const SectionResult section = EvaluateSectionTexts(test::DefaultTexts(), 0);
    return {210000, section.values.inertia, section.values.modulus, length};
}

TEST(BendingRange, AnUnloadedLongBeamIsNoFault) {
    // q empty counts as 0, and q L^4 would be 0 times an overflow.
    for (std::uint8_t loadCase : {1, 3, 5}) {
        const BendingResult r =
            EvaluateBendingTexts({"100", "50", ""}, loadCase, SteelSquare(1e100));
        EXPECT_EQ(r.fault, Fault::None) << int(loadCase);
        EXPECT_EQ(r.moment, 0);
        EXPECT_EQ(r.deflection, 0);
        EXPECT_FALSE(r.lineLoadValid);
    }
}

TEST(BendingRange, ResultsInRangeFromIntermediatesOutOfIt) {
    const BendingMember m = SteelSquare(1e100);
    const double e = m.youngsModulus, i = m.inertia, w = m.modulus, l = m.length;
    // Cantilever, line load 1e-300: L^4 = 1e400 overflows, q L^4 / (8 E I) is about 7e94.
    const BendingResult line = EvaluateBendingTexts({"0", "50", "1e-300"}, 5, m);
    ASSERT_EQ(line.fault, Fault::None);
    const double q = 1e-300;
    EXPECT_NEAR(line.moment, 0.5 * (q * l) * l, 1e-12 * 0.5e-100);
    EXPECT_NEAR(line.stress, 0.5 * (q * l) * l / w, 1e-12 * 0.5e-100 / w);
    const double delta = (q * l) * l * l * l / (8 * e * i);
    EXPECT_NEAR(line.deflection, delta, 1e-12 * delta);

    // Pinned, point load 1e-250 at a = 25 %: F a sqrt((L^2 - a^2)^3) / (9 sqrt(3) E I L)
    // needs L^6; with a = 0.25 L it is F L^3 0.25 (1 - 0.0625)^1.5 / (9 sqrt(3) E I), at
    // sqrt((L^2 - a^2) / 3) from the right end.
    const BendingMember pinned = SteelSquare(1e90);
    const BendingResult point = EvaluateBendingTexts({"1e-250", "25", "0"}, 2, pinned);
    ASSERT_EQ(point.fault, Fault::None);
    const double f = 1e-250, lp = 1e90;
    const double expected =
        (f * lp) * lp * lp * 0.25 * std::pow(1 - 0.0625, 1.5) / (9 * std::sqrt(3.0) * e * i);
    EXPECT_NEAR(point.deflection, expected, 1e-12 * expected);
    EXPECT_NEAR(point.moment, f * 0.25 * 0.75 * lp, 1e-12 * f * 0.1875 * lp);
    EXPECT_NEAR(point.position, 100 * (1 - std::sqrt((1 - 0.0625) / 3)), 1e-9);
}

TEST(BendingRange, AnIntermediateThatUnderflowsLosesNoDigits) {
    // L^2 = 4.7e-518 underflows to 0, but M = q L^2 / 8 = 5.3e-286 is a double.
    const double q = 9e232, l = 2.17e-259;
    const BendingResult r =
        EvaluateBendingTexts({"0", "50", "9e232"}, 3, {210000, 1e-200, 1e-200, l});
    EXPECT_EQ(r.fault, Fault::None);
    const double m = 0.125 * (q * l) * l;
    EXPECT_NEAR(r.moment, m, 1e-12 * m);
}

TEST(BendingRange, AResultBeyondTheRangeIsStillAFault) {
    const BendingResult r = EvaluateBendingTexts({"1", "50", "1"}, 5, SteelSquare(1e100));
    EXPECT_EQ(r.fault, Fault::Overflow); // q L^4 / (8 E I) is about 7e394
    EXPECT_EQ(r.moment, 0);
    EXPECT_EQ(r.deflection, 0);
}

TEST(BucklingRange, AVeryLongColumnCarriesNothing) {
    // L^2 = 1e400 overflows; the load is below the smallest double and reads 0.
    const SectionResult square = EvaluateSectionTexts(test::DefaultTexts(), 0);
    for (std::uint8_t c = 0; c < kBucklingCaseCount; ++c) {
        const BucklingResult r =
            EvaluateEuler(c, 210000, square.values.inertia, square.values.area, 1e200);
        EXPECT_EQ(r.fault, Fault::None) << int(c);
        EXPECT_EQ(r.criticalLoad, 0);
        EXPECT_EQ(r.stress, 0);
    }
}

TEST(BucklingRange, ResultsInRangeFromIntermediatesOutOfIt) {
    constexpr double kPiSquared = 9.86960406437476;
    // pi^2 E I = 1e601 overflows; divided by k L^2 = 1e400 k it is about 1e201.
    const double e = 1e300, i = 1e301, a = 1e100, l = 1e200;
    const std::array<double, 4> k{4, 0.49, 1, 0.25};
    for (std::uint8_t c = 0; c < kBucklingCaseCount; ++c) {
        const BucklingResult r = EvaluateEuler(c, e, i, a, l);
        ASSERT_EQ(r.fault, Fault::None) << int(c);
        const double load = kPiSquared * (e / l) * (i / l) / k[c];
        EXPECT_NEAR(r.criticalLoad, load, 1e-12 * load);
        EXPECT_NEAR(r.stress, load / a, 1e-12 * load / a);
    }
    // The modulus 1e308 on the 10 x 10 triangle: pi^2 E overflows, P = 6.854e306 does not.
    const SectionResult triangle = EvaluateSectionTexts(test::DefaultTexts(), 2);
    const BucklingResult r =
        EvaluateEuler(0, 1e308, triangle.values.inertia, triangle.values.area, 100);
    EXPECT_EQ(r.fault, Fault::None);
    EXPECT_EQ(FormatExponent(r.criticalLoad), "6.854E+306");
}

} // namespace
} // namespace zolk
