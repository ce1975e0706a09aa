// The checks: each column curve against published values and its own properties, the beam's
// check against hand arithmetic.
#include "calculation/calculation.h"
#include "design/design.h"
#include "number/number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace zolk {
namespace {

using std::numbers::pi;

// EN 1993-1-1 reduction factors as the worked examples of the design guides print them.
TEST(Design, BucklingCurvesMatchPublishedValues) {
    const struct {
        double relative, alpha, chi, tolerance;
    } rows[] = {
        {0.674, 0.49, 0.741, 5e-4},  // curve c, Phi = 0.843
        {1.203, 0.49, 0.4323, 5e-5}, // curve c
        {0.392, 0.34, 0.929, 5e-4},  // curve b
    };
    for (const auto& r : rows)
        EXPECT_NEAR(BucklingReduction(r.relative, r.alpha), r.chi, r.tolerance) << r.relative;
    const double l = 0.674;
    EXPECT_NEAR(0.5 * (1 + 0.49 * (l - 0.2) + l * l), 0.843, 5e-4);
}

// A hot-finished ring 244.5 x 10 of S355, 4 m long and pinned, on curve a: chi = 0.8778.
TEST(Design, RingOnCurveA) {
    const double area = 7370, inertia = 50730000, e = 210000, fy = 355;
    const double lambda = 4000 / std::sqrt(inertia / area);
    const ColumnDesign d = DesignColumn(DesignMethod::EnA, lambda, e, area, fy, false, false, 0);
    EXPECT_NEAR(d.reduction, 0.8778, 1e-3);
    EXPECT_NEAR(d.designLoad, d.reduction * fy * area, 1e-9 * d.designLoad);
}

// Johnson: a solid round 1.096 in across, 25 in long and pinned, fy = 48 ksi, E = 30000 ksi,
// carries 30.006 kip.
TEST(Design, JohnsonRoundBarInUsUnits) {
    const double inch = 25.4, kip = 4448.2216152605, ksi = kip / (inch * inch);
    const double d = 1.096 * inch, length = 25 * inch;
    const double area = pi * d * d / 4, radius = d / 4;
    const ColumnDesign c = DesignColumn(DesignMethod::Johnson, length / radius, 30000 * ksi, area,
                                        48 * ksi, false, false, 0);
    EXPECT_FALSE(c.eulerHolds);
    EXPECT_NEAR(c.designLoad / kip, 30.006, 2e-3);
}

// The steel square 10 x 10, 100 long, clamped at both ends, of S235.
TEST(Design, SquareColumnOfS235) {
    const double area = 100, radius = 10 / std::sqrt(12.0), lambda = 0.5 * 100 / radius;
    const ColumnDesign c =
        DesignColumn(DesignMethod::Johnson, lambda, 210000, area, 235, false, false, 0);
    EXPECT_NEAR(c.designStress, 233.0, 0.05);
    EXPECT_NEAR(c.eulerLimit, 132.8, 0.05);
    EXPECT_NEAR(c.eulerLimit, pi * std::sqrt(2 * 210000 / 235.0), 1e-12 * c.eulerLimit);
}

// What each curve must be, over a grid of slenderness and materials.
TEST(Design, CurvesKeepTheirProperties) {
    const double materials[][2] = {{210000, 235}, {71000, 240}, {44000, 120}, {110000, 275}};
    for (const auto& [e, fy] : materials) {
        const double limit = pi * std::sqrt(2 * e / fy);
        // Johnson: fy at 0, the Euler stress fy / 2 at the limit from both sides.
        EXPECT_EQ(JohnsonStress(0, e, fy), fy);
        EXPECT_NEAR(fy - std::pow(fy * limit / (2 * pi), 2) / e, fy / 2, 1e-12 * fy);
        EXPECT_NEAR(JohnsonStress(limit, e, fy), fy / 2, 1e-12 * fy);
        for (double lambda = 0.5; lambda < 400; lambda *= 1.1) {
            const double euler = pi * pi * e / (lambda * lambda);
            const double johnson = JohnsonStress(lambda, e, fy);
            EXPECT_LE(johnson, fy * (1 + 1e-15));
            EXPECT_LE(johnson, euler * (1 + 1e-12)) << lambda;
            const double relative = lambda / pi * std::sqrt(fy / e);
            double previousAlpha = 1.0;
            for (const DesignMethodRow& row : kDesignMethods) {
                if (row.alpha == 0)
                    continue;
                const double chi = BucklingReduction(relative, row.alpha);
                if (relative <= 0.2) {
                    EXPECT_EQ(chi, 1);
                }
                EXPECT_LE(chi, previousAlpha + 1e-15); // a larger alpha never gives more
                previousAlpha = chi;
                EXPECT_LE(chi, BucklingReduction(relative / 1.1, row.alpha) + 1e-15);
                EXPECT_LE(chi * fy, euler * (1 + 1e-12));
            }
            EXPECT_LE(AiscStress(lambda, e, fy), std::min(fy, euler) * (1 + 1e-12));
        }
        // AISC meets itself where it changes formula, fy / Fe = 2.25.
        const double at = pi * std::sqrt(2.25 * e / fy);
        EXPECT_NEAR(AiscStress(at * (1 - 1e-12), e, fy), AiscStress(at * (1 + 1e-12), e, fy),
                    1e-3 * fy);
    }
}

// Where a design does not apply, nothing is made up.
TEST(Design, NoDesignWithoutItsInputs) {
    const struct {
        double lambda, e, area, fy;
        bool brittle;
    } rows[] = {
        {50, 210000, 100, 0, false},  // no strength
        {50, 0, 100, 235, false},     // no modulus
        {0, 210000, 100, 235, false}, // no column
        {50, 210000, 0, 235, false},  // no section
        {50, 75000, 100, 48, true},   // quartz: no yield
        // Below 1e-10 a value is missing, as in every field: a subnormal modulus once gave
        // the Johnson parabola a design with no digits left.
        {50, 4.9e-324, 100, 235, false},
        {50, 210000, 100, 1e-11, false},
        {50, 210000, 1e-11, 235, false},
    };
    for (const auto& r : rows) {
        const ColumnDesign d =
            DesignColumn(DesignMethod::EnB, r.lambda, r.e, r.area, r.fy, r.brittle, true, 10);
        EXPECT_FALSE(d.applies);
        EXPECT_EQ(d.designLoad, 0);
        EXPECT_EQ(d.utilisation, 0);
    }
    const ExplainedColumnDesign quartz =
        ExplainColumnDesign(DesignMethod::Johnson, 50, 75000, 100, 48, true, false, false, 0);
    EXPECT_EQ(quartz.designStress.result, "—");
    EXPECT_NE(quartz.verdict.find("Euler alone"), std::string::npos);
}

TEST(Design, ColumnUtilisationAndSteelNote) {
    const ExplainedColumnDesign d =
        ExplainColumnDesign(DesignMethod::EnC, 80, 71000, 500, 240, false, false, true, 20000);
    const double chi = BucklingReduction(80 / pi * std::sqrt(240 / 71000.0), 0.49);
    EXPECT_NEAR(d.design.utilisation, 100 * 20000 / (chi * 240 * 500), 1e-12);
    EXPECT_EQ(d.utilisation.result, FormatDecimals(d.design.utilisation, 1));
    EXPECT_NE(d.verdict.find("calibrated for steel"), std::string::npos);
    EXPECT_EQ(d.reduction.result, FormatDecimals(chi, 3));
}

TEST(Design, BendingCheckRatios) {
    // sigma 45 of fy 235: 19.1 %, 5.22; delta 0.81 of L 1000: L/1234.
    const ExplainedBendingCheck c = ExplainBendingCheck(-45, 0.81, 1000, 235, false, 3);
    EXPECT_EQ(c.utilisation.result, "19.1");
    EXPECT_EQ(c.safety.result, "5.22");
    EXPECT_EQ(c.spanRatio.result, "L/1234");
    EXPECT_EQ(c.verdict, "Stress within fy; deflection within L/250");
    // Rounded down: L/249.9 never shows as L/250, and fails it.
    const BendingCheck tight = CheckBending(100, 1000 / 249.9, 1000, 235, 3);
    EXPECT_EQ(tight.spanRatio, 249);
    EXPECT_FALSE(tight.deflectionHolds);
    EXPECT_TRUE(CheckBending(100, 4, 1000, 235, 3).deflectionHolds); // exactly L/250
    EXPECT_FALSE(CheckBending(236, 1, 1000, 235, 0).stressHolds);
    EXPECT_EQ(CheckBending(0, 1, 1000, 235, 0).limit, 180);
}

TEST(Design, BendingCheckShowsDashesWhereThereIsNothingToCheck) {
    const struct {
        double stress, deflection, length, fy;
    } rows[] = {{0, 1, 100, 235}, {100, 0, 100, 235}, {100, 1, 100, 0}, {0, 0, 0, 0}};
    for (const auto& r : rows) {
        const ExplainedBendingCheck c =
            ExplainBendingCheck(r.stress, r.deflection, r.length, r.fy, false, 3);
        const bool stress = r.stress != 0 && r.fy > 0;
        EXPECT_EQ(c.utilisation.result == "—", !stress);
        EXPECT_EQ(c.safety.result == "—", !stress);
        EXPECT_EQ(c.spanRatio.result == "—", r.deflection == 0 || r.length == 0);
        for (const Working* w : {&c.utilisation, &c.safety, &c.spanRatio}) {
            EXPECT_EQ(w->result.find("inf"), std::string::npos);
            EXPECT_EQ(w->result.find("nan"), std::string::npos);
            EXPECT_NE(w->result, "L/0");
        }
    }
    const ExplainedBendingCheck quartz = ExplainBendingCheck(10, 1, 1000, 48, true, 3);
    EXPECT_NE(quartz.verdict.find("far larger margin"), std::string::npos);
    EXPECT_NE(WorkingText(quartz.utilisation).find("tensile strength"), std::string::npos);
}

// The working shows its numbers: each substituted line gives the result back.
TEST(Design, WorkingSubstitutesTheGreekSymbols) {
    const ExplainedBendingCheck c = ExplainBendingCheck(45, 0.81, 1000, 235, false, 3);
    EXPECT_EQ(Substituted(c.utilisation), "100·|4.500E+01| / 235");
    EXPECT_EQ(Substituted(c.safety), "235 / |4.500E+01|");
}

TEST(Design, StrengthOfThePresetsAndEnteredValues) {
    Calculation c;
    c.material = 0;
    c.strength = "235";
    c.density = "7850";
    StrengthEvaluation s = EvaluateStrength(c);
    EXPECT_EQ(s.strength, 235);
    EXPECT_TRUE(s.steel);
    EXPECT_NE(s.grade.find("S235"), std::string::npos);
    c.strength = "355";
    EXPECT_EQ(EvaluateStrength(c).grade, "value entered");
    c.strength = "-1";
    s = EvaluateStrength(c);
    EXPECT_FALSE(s.strengthValid);
    EXPECT_EQ(s.strength, 0);
    c.material = 9;
    EXPECT_TRUE(EvaluateStrength(c).brittle);
    EXPECT_EQ(PresetStrengthTexts(9).strength, "48");
    EXPECT_TRUE(PresetStrengthTexts(kCustomMaterial).strength.empty());
    // kg/m^3 times mm^2: 7850 kg/m^3 of a 100 mm^2 bar is 0.785 kg/m.
    EXPECT_NEAR(MassPerLength(7850, 100).value, 0.785, 1e-15);
    // A density near the largest number: the mass is in range, though density times the
    // area in mm^2 is not (found by the working target); beyond the range, no value.
    const Working large = MassPerLength(1e308, 86.6);
    EXPECT_NEAR(large.value, 8.66e303, 1e290);
    EXPECT_EQ(large.result, "8.660E+303");
    const Working beyond = MassPerLength(1e308, 1e10);
    EXPECT_EQ(beyond.result, "—");
    EXPECT_EQ(beyond.value, 0);
    EXPECT_EQ(WorkingText(beyond), "m = —\nNo value: ρ·A is beyond the range of numbers.");
}

} // namespace
} // namespace zolk

namespace zolk {
namespace {

// A relative slenderness whose square leaves the double range: chi tends to 1 / l^2, not to
// the 1 that min(1, NaN) gave.
TEST(Design, ExtremeSlendernessKeepsTheCurveBelowEuler) {
    EXPECT_EQ(BucklingReduction(1e305, 0.34), 0);
    EXPECT_NEAR(BucklingReduction(1e100, 0.34), 1e-200, 1e-212);
    const ColumnDesign d =
        DesignColumn(DesignMethod::EnB, 8.3e299, 6.1e-312, 1e300, 1e-300, false, true, 1e308);
    EXPECT_LE(d.designStress, 1e-290);
    // Its working writes no Phi beyond the range, where Phi^2 would overflow.
    const ExplainedColumnDesign far =
        ExplainColumnDesign(DesignMethod::EnB, 1e200, 210000, 100, 235, false, true, false, 0);
    for (const Working* w : {&far.designStress, &far.reduction})
        EXPECT_EQ(WorkingText(*w).find("inf"), std::string::npos) << WorkingText(*w);
    // lambda^2 beyond the double range while the Euler stress is not.
    const double long_ = 1.2684742383545652e+163, stiff = 1.302492329833625e+163;
    EXPECT_NEAR(JohnsonStress(long_, stiff, 7.9e-84), pi * pi * (stiff / long_) / long_,
                1e-12 * JohnsonStress(long_, stiff, 7.9e-84));
    EXPECT_GT(AiscStress(long_, stiff, 7.9e-84), 0);
    // chi itself subnormal: the design stress is still the Euler stress to its last digits.
    const double lambda = 9.863135075417063e+150, e = 1.1038715157938087e+217;
    const ColumnDesign s =
        DesignColumn(DesignMethod::EnA, lambda, e, 1e-3, 8.75e237, false, false, 0);
    EXPECT_NEAR(s.designStress, pi * pi * e / (lambda * lambda), 1e-12 * s.designStress);
}

} // namespace
} // namespace zolk
