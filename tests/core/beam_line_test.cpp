// The beam along its length, checked by other routes than its formulas: equilibrium of the
// reactions, dM/dx = V and E I w'' = -M by finite differences, the support conditions, and
// the extremes against the bending labels.
#include "bending/beam_line.h"
#include "labels.h"
#include "number/number.h"
#include "section/section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace zolk {
namespace {

// The 10 x 10 steel square, 100 mm long (E I = 1.75e8 N mm^2, W = 166.7 mm^3).
BendingMember Square(double length = 100) {
    const SectionResult section = EvaluateSectionTexts(test::DefaultTexts(), 0);
    return {210000, section.values.inertia, section.values.modulus, length};
}

struct Case {
    std::string name;
    std::uint8_t loadCase;
    std::string force, position, lineLoad;
};

std::vector<Case> Cases() {
    std::vector<Case> cases;
    const char* names[] = {"ClampedPoint", "ClampedLine", "PinnedPoint",
                           "PinnedLine",   "CantiPoint",  "CantiLine"};
    for (std::uint8_t c = 0; c < 6; ++c) {
        const bool point = c == 0 || c == 2;
        for (const char* s : point ? std::vector<const char*>{"0", "25", "50", "75", "100", "31.7"}
                                   : std::vector<const char*>{"50"}) {
            cases.push_back({std::string(names[c]) + "At" + s, c, "100", s, "10"});
            cases.push_back({std::string(names[c]) + "Upwards" + s, c, "-250", s, "-3"});
        }
    }
    for (Case& c : cases)
        for (char& ch : c.name)
            if (ch == '.' || ch == '-')
                ch = '_';
    return cases;
}

class BeamLineCase : public testing::TestWithParam<Case> {};

TEST_P(BeamLineCase, ObeysStaticsAndTheBeamEquation) {
    const Case& c = GetParam();
    const BendingMember member = Square(120);
    const BendingTexts texts{c.force, c.position, c.lineLoad};
    const BeamLine beam = MakeBeamLine(texts, c.loadCase, member);
    ASSERT_TRUE(beam.forces && beam.deflection);
    const double l = member.length, ei = member.youngsModulus * member.inertia;
    const double f = std::stod(c.force), q = std::stod(c.lineLoad);
    const double a = 0.01 * std::stod(c.position) * l;
    const bool point = c.loadCase == 0 || c.loadCase == 2 || c.loadCase == 4;
    const double load = point ? f : q * l;                      // total downward load
    const double arm = c.loadCase == 4 ? l : point ? a : l / 2; // its line from the left end
    const Reactions r = BeamReactions(beam);

    // Equilibrium: the reactions carry the load, and the moments about the left end vanish.
    const double scale = std::fabs(load) * l;
    EXPECT_NEAR(r.left + r.right, load, 1e-12 * std::fabs(load));
    EXPECT_NEAR(r.right * l - load * arm - r.leftMoment + r.rightMoment, 0, 1e-12 * scale);
    // M at the ends is the clamping moment there, or 0 at a pin and the free end.
    EXPECT_NEAR(BeamAt(beam, 0).moment, r.leftMoment, 1e-12 * scale);
    EXPECT_NEAR(BeamAt(beam, l).moment, r.rightMoment, 1e-12 * scale);
    // V just inside the ends is the reaction there (unless the load stands on that support
    // and goes straight into it).
    const bool onSupport = (c.loadCase == 0 || c.loadCase == 2) && (a == 0 || a == l);
    if (!onSupport) {
        EXPECT_NEAR(ShearRightOf(beam, 0), r.left, 1e-12 * std::fabs(load));
        if (c.loadCase <= 3) {
            EXPECT_NEAR(BeamAt(beam, l).shear, -r.right, 1e-12 * std::fabs(load));
        }
    }

    // Between loads dM/dx = V and E I w'' = -M, by central differences.
    const double h = 1e-3 * l;
    for (double x = 0.05 * l; x < 0.96 * l; x += 0.0437 * l) {
        if (point && std::fabs(x - a) < 2 * h)
            continue;
        const BeamPoint p = BeamAt(beam, x);
        const double slope = (BeamAt(beam, x + h).moment - BeamAt(beam, x - h).moment) / (2 * h);
        EXPECT_NEAR(slope, p.shear, 1e-6 * std::fabs(load)) << "dM/dx at " << x;
        const double curvature =
            (BeamAt(beam, x + h).deflection - 2 * p.deflection + BeamAt(beam, x - h).deflection) /
            (h * h);
        EXPECT_NEAR(ei * curvature, -p.moment, 1e-5 * scale) << "E I w'' at " << x;
    }
    // w = 0 at every support, w' = 0 at every clamp.
    const auto slopeAt = [&](double x, double dx) {
        return (BeamAt(beam, x + dx).deflection - BeamAt(beam, x).deflection) / dx;
    };
    const double wScale = std::fabs(load) * l * l * l / ei;
    EXPECT_NEAR(BeamAt(beam, 0).deflection, 0, 1e-15 * wScale);
    if (c.loadCase >= 4 || c.loadCase <= 1) {
        EXPECT_NEAR(slopeAt(0, 1e-6 * l) * l, 0, 1e-5 * wScale);
    }
    if (c.loadCase <= 3) {
        EXPECT_NEAR(BeamAt(beam, l).deflection, 0, 1e-12 * wScale);
    }
    if (c.loadCase <= 1) {
        EXPECT_NEAR(slopeAt(l, -1e-6 * l) * l, 0, 1e-5 * wScale);
    }

    // The extremes are the labels: the largest |M|, and delta at its position.
    const BendingResult labels = EvaluateBendingTexts(texts, c.loadCase, member);
    const BeamExtremes e = BeamExtremesOf(beam);
    EXPECT_NEAR(std::fabs(e.moment), std::fabs(labels.moment), 1e-12 * scale);
    EXPECT_NEAR(e.deflection, labels.deflection, 1e-12 * wScale);
    if (labels.deflection == 0) {
        EXPECT_EQ(e.deflection, 0); // a load on a support: flat, no extreme to mark
    } else if (c.loadCase == 0 || c.loadCase == 2) {
        EXPECT_NEAR(100 * e.deflectionAt / l, labels.position, 1e-9);
    } else {
        EXPECT_NEAR(e.deflectionAt, c.loadCase >= 4 ? l : l / 2, 1e-12 * l);
    }
    // No sampled value goes past them.
    for (int i = 0; i <= 2000; ++i) {
        const BeamPoint p = BeamAt(beam, l * i / 2000);
        EXPECT_LE(std::fabs(p.moment), std::fabs(e.moment) * (1 + 1e-12));
        EXPECT_LE(std::fabs(p.deflection), std::fabs(e.deflection) * (1 + 1e-12));
        EXPECT_LE(std::fabs(p.shear), std::fabs(e.shear) * (1 + 1e-12));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BeamLineCase, testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

// Values by hand for the cantilever of the start: F = 100, L = 100, the steel square.
TEST(BeamLine, TheCantileverOfTheStart) {
    const BeamLine beam = MakeBeamLine({"100", "50", "100"}, 4, Square());
    const Reactions r = BeamReactions(beam);
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.leftMoment, -10000);
    EXPECT_EQ(r.right, 0);
    const BeamExtremes e = BeamExtremesOf(beam);
    EXPECT_EQ(FormatExponent(e.shear), "1.000E+02");
    EXPECT_EQ(e.shearAt, 0);
    EXPECT_EQ(FormatExponent(e.moment), "-1.000E+04");
    EXPECT_EQ(e.momentAt, 0);
    EXPECT_EQ(FormatExponent(e.deflection), "1.905E-01");
    EXPECT_EQ(e.deflectionAt, 100);
    // Half-way: w = F x^2 (3 L - x) / (6 E I) = 100 * 2500 * 250 / (6 * 1.75e8).
    EXPECT_NEAR(BeamAt(beam, 50).deflection, 100.0 * 2500 * 250 / (6 * 210000 * (1e4 / 12)), 1e-15);
}

// A point load a hair from a support: the moments and the deflection under the load are of
// order a^2 or b^2 while the textbook forms subtract terms of order 1; the diagram once drew
// a hogging moment at the far end five times the largest clamping moment. Closed forms in
// alpha = a / L and beta = 1 - alpha, as the beam takes them from s.
TEST(BeamLine, ALoadAHairFromASupport) {
    // A power of two, so that x = alpha L gives back alpha exactly as x / L.
    const double l = 1024, f = 100;
    const BendingMember member = Square(l);
    const double ei = member.youngsModulus * member.inertia;
    for (const std::uint8_t loadCase : {0, 2})
        for (const char* s : {"4e-15", "1e-9", "99.9999999999", "99.99999999999999"}) {
            SCOPED_TRACE(std::string(loadCase == 0 ? "clamped, s = " : "pinned, s = ") + s);
            const BeamLine beam = MakeBeamLine({"100", s, "10"}, loadCase, member);
            const double alpha = 0.01 * std::stod(s), beta = 1 - alpha;
            const double x = alpha * l;
            const auto near = [](double value, double expected) {
                return std::fabs(value - expected) <= 1e-9 * std::fabs(expected);
            };
            const BeamPoint under = BeamAt(beam, x);
            const BeamExtremes e = BeamExtremesOf(beam);
            if (loadCase == 0) {
                const double left = -f * l * alpha * beta * beta;
                const double right = -f * l * alpha * alpha * beta;
                EXPECT_PRED2(near, BeamAt(beam, 0).moment, left);
                EXPECT_PRED2(near, BeamAt(beam, l).moment, right);
                EXPECT_PRED2(near, under.moment, 2 * f * l * std::pow(alpha * beta, 2));
                EXPECT_PRED2(near, under.deflection,
                             f * l * l * l * std::pow(alpha * beta, 3) / (3 * ei));
                EXPECT_PRED2(near, e.hogging, std::min(left, right));
                EXPECT_PRED2(near, e.sagging, 2 * f * l * std::pow(alpha * beta, 2));
            } else {
                EXPECT_PRED2(near, under.moment, f * l * alpha * beta);
                EXPECT_PRED2(near, under.deflection,
                             f * l * l * l * std::pow(alpha * beta, 2) / (3 * ei));
                EXPECT_PRED2(near, e.moment, f * l * alpha * beta);
            }
            // Nowhere past the largest moment, and the shear right of the load is the right
            // reaction.
            for (const double xi : {0.0, 0.25, 0.5, 0.75, 1.0})
                EXPECT_LE(std::fabs(BeamAt(beam, xi * l).moment),
                          std::fabs(e.moment) * (1 + 1e-12));
            EXPECT_PRED2(near, ShearRightOf(beam, x), -BeamReactions(beam).right);
        }
}

TEST(BeamLine, ZerosWhereTheEvaluationShowsZeros) {
    // An invalid s on the point load between supports, a missing length, a missing E.
    for (const auto& [texts, loadCase, member] :
         {std::tuple{BendingTexts{"100", "150", "10"}, 2, Square()},
          std::tuple{BendingTexts{"100", "50", "10"}, 3, Square(0)},
          std::tuple{BendingTexts{"100", "50", "10"}, 4,
                     BendingMember{0, Square().inertia, Square().modulus, 100}}}) {
        const BeamLine beam = MakeBeamLine(texts, std::uint8_t(loadCase), member);
        for (double x : {0.0, 30.0, 100.0}) {
            EXPECT_EQ(BeamAt(beam, x).deflection, 0);
            if (member.youngsModulus != 0) {
                EXPECT_EQ(BeamAt(beam, x).moment, 0);
                EXPECT_EQ(BeamAt(beam, x).shear, 0);
            }
        }
    }
    // Without E the forces stand, as M and sigma do on the page.
    const BeamLine noModulus = MakeBeamLine(
        {"100", "50", "10"}, 4, BendingMember{0, Square().inertia, Square().modulus, 100});
    EXPECT_EQ(BeamAt(noModulus, 0).moment, -10000);
}

} // namespace
} // namespace zolk
