// Torsion and warping by finite elements, against closed forms written here: the series
// of the rectangle, the round bar and ring, and thin-walled theory as the walls thin.
#include "calculation/exact_results.h"
#include "outline/integrals.h"
#include "outline/torsion.h"
#include "section/exact.h"
#include "section/shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using namespace zolk;
using outline::Outline;
constexpr double kPi = std::numbers::pi;

// A w by h rectangle, as the rectangle shape builds it.
Outline Box(double w, double h) {
    section::Dimensions d;
    d.w = w;
    d.h = h;
    return section::RectangleOutline(d);
}

// Saint-Venant's series for a b by t rectangle, b >= t.
double RectangleJ(double b, double t) {
    double sum = 0;
    for (int n = 1; n < 200; n += 2)
        sum += std::tanh(n * kPi * b / (2 * t)) / std::pow(n, 5);
    return b * t * t * t / 3 * (1 - 192 / std::pow(kPi, 5) * (t / b) * sum);
}

TEST(Torsion, RectangleAgreesWithTheSeries) {
    for (const double ratio : {1.0, 2.0, 5.0, 10.0}) {
        const double t = 10, b = ratio * t;
        const outline::Torsion s = outline::SolveTorsion(Box(b, t), t / 6);
        ASSERT_TRUE(s.solved) << ratio;
        EXPECT_NEAR(s.constant / RectangleJ(b, t), 1, 0.002) << ratio;
        EXPECT_TRUE(s.peakBounded);
        // Doubly symmetric: the shear centre at the centroid, to the mesh's own asymmetry.
        EXPECT_NEAR(s.shearCentre.x, 0, 1e-4 * b) << ratio;
        EXPECT_NEAR(s.shearCentre.y, 0, 1e-4 * b) << ratio;
    }
}

TEST(Torsion, RoundBarAndRingAreExact) {
    const double r = 20, ri = 14;
    const Outline bar{{{outline::CircleArc({r, r}, r, 0, 2 * kPi)}}};
    const Outline ring{{{outline::CircleArc({0, 0}, r, 0, 2 * kPi)},
                        {outline::CircleArc({0, 0}, ri, 2 * kPi, 0)}}};
    struct Case {
        const char* name;
        Outline o;
        double j;
    };
    for (const Case& c : {Case{"bar", bar, kPi * std::pow(r, 4) / 2},
                          Case{"ring", ring, kPi * (std::pow(r, 4) - std::pow(ri, 4)) / 2}}) {
        const outline::Torsion s = outline::SolveTorsion(c.o, 2);
        ASSERT_TRUE(s.solved) << c.name;
        EXPECT_NEAR(s.constant / c.j, 1, 0.001) << c.name;
        // tau = T r / J at the outer edge.
        EXPECT_NEAR(s.peakStressPerTorque * c.j / r, 1, 0.002) << c.name;
        // No warping at all.
        EXPECT_LT(s.warping, 1e-6 * c.j * r * r) << c.name;
    }
}

TEST(Torsion, ErrorFallsAsTheMeshRefines) {
    const double b = 50, t = 10;
    double previous = 1;
    for (const double h : {5.0, 2.5, 1.25}) {
        const double error =
            std::fabs(outline::SolveTorsion(Box(b, t), h).constant / RectangleJ(b, t) - 1);
        EXPECT_LT(error, previous) << h;
        previous = error;
    }
    EXPECT_LT(previous, 2e-4);
}

section::Dimensions Plates(double h, double w, double t1, double t2) {
    section::Dimensions d;
    d.h = h;
    d.w = w;
    d.t1 = t1;
    d.t2 = t2;
    return d;
}

// As the walls thin, J tends to the sum of b t^3 / 3, the I's Iw to Iz (h - tf)^2 / 4 and
// the channel's shear centre to e = 3 b^2 tf / (6 b tf + h tw) from the web's middle line
// (b and h between middle lines).
TEST(Torsion, ThinWallsApproachThinWalledTheory) {
    double iError = 1, channelError = 1;
    for (const double t : {8.0, 4.0, 2.0}) {
        const double h = 200, b = 100;
        const outline::Outline i = section::DoubleTOutline(Plates(h, b, t, t));
        const outline::Torsion si = outline::SolveTorsion(i, t / 4);
        ASSERT_TRUE(si.solved) << t;
        const double sum = (2 * b + (h - 2 * t)) * t * t * t / 3;
        const double iw = 2 * t * b * b * b / 12 * (h - t) * (h - t) / 4;
        const double jRatio = si.constant / sum, wRatio = si.warping / iw;
        EXPECT_LT(std::fabs(wRatio - 1), 0.01 + t / 100) << t;
        const double error = std::fabs(jRatio - 1);
        EXPECT_LT(error, iError) << t;
        iError = error;
        EXPECT_FALSE(si.peakBounded);

        // Channel open to the right: web on the left.
        const outline::Outline c = section::CProfileOutline(Plates(h, b, t, t));
        const outline::Torsion sc = outline::SolveTorsion(c, t / 4);
        ASSERT_TRUE(sc.solved) << t;
        const double bm = b - t / 2, hm = h - t;
        const double e = 3 * bm * bm * t / (6 * bm * t + hm * t);
        const outline::Moments m = outline::MomentsOf(c);
        const double webMiddle = t / 2 - m.sx / m.area; // from the centroid
        const double found = webMiddle - sc.shearCentre.x;
        EXPECT_NEAR(sc.shearCentre.y, 0, 1e-5 * h);
        const double cError = std::fabs(found / e - 1);
        EXPECT_LT(cError, channelError) << t << " e " << e << " found " << found;
        channelError = cError;
    }
    EXPECT_LT(iError, 0.03);
    EXPECT_LT(channelError, 0.01);
}

// An angle's legs as their walls thin: J to the sum of b t^3 / 3 over the legs' middle
// lines, and the shear centre to where those lines meet.
TEST(Torsion, ThinAngleApproachesThinWalledTheory) {
    double previous = 1;
    for (const double t : {6.0, 3.0, 1.5}) {
        const double h = 100, w = 80;
        const outline::Outline o = section::LProfileOutline(Plates(h, w, t, t));
        const outline::Torsion s = outline::SolveTorsion(o, t / 4);
        ASSERT_TRUE(s.solved) << t;
        const double sum = ((h - t / 2) + (w - t / 2)) * t * t * t / 3;
        const double error = std::fabs(s.constant / sum - 1);
        EXPECT_LT(error, previous) << t;
        previous = error;
        // The legs' middle lines meet at (t / 2, h - t / 2).
        const outline::Moments m = outline::MomentsOf(o);
        const double x = m.sx / m.area + s.shearCentre.x, y = m.sy / m.area + s.shearCentre.y;
        EXPECT_NEAR(x, t / 2, 0.1 * t) << t;
        EXPECT_NEAR(y, h - t / 2, 0.1 * t) << t;
    }
    EXPECT_LT(previous, 0.02);
}

} // namespace

namespace {

// The I of the figures at the default mesh: sharp, J as an exact solve gives it;
// rolled (IPE 200, root radius 12), J and Iw near the catalogue's thin-walled values
// (It 6.98 cm^4, Iw 12.99e3 cm^6) and T / tau max as a converged solve gives it.
TEST(ExactSection, IpeTwoHundredSharpAndRolled) {
    const SectionTexts sharp{"200", "100", "8.5", "5.6", "", "", "", "0"};
    SectionTexts rolled = sharp;
    rolled[FieldRf] = "12";
    const ExactSection s = SolveExactSection(sharp, 4);
    ASSERT_TRUE(s.solved);
    EXPECT_NEAR(s.torsionConstant / 50647, 1, 0.002);
    EXPECT_FALSE(s.modulusBounded);
    EXPECT_EQ(s.torsionModulus, 0);
    const ExactSection r = SolveExactSection(rolled, 4);
    ASSERT_TRUE(r.solved);
    EXPECT_NEAR(r.torsionConstant / 6.98e4, 1, 0.03);
    EXPECT_NEAR(r.warping / 12.99e9, 1, 0.03);
    EXPECT_TRUE(r.modulusBounded);
    EXPECT_NEAR(r.torsionModulus / 4922, 1, 0.005);
    EXPECT_NEAR(r.plasticModulus / 220.6e3, 1, 0.002);
    EXPECT_NEAR(r.plasticModulusZ / 44.61e3, 1, 0.002);
    EXPECT_NEAR(r.shearCentreY, 0, 1e-3);
    EXPECT_NEAR(r.shearCentreZ, 0, 1e-3);
}

// IPE 300 and HEB 300 with their root radii against the catalogue's It and Iw (which are
// themselves thin-walled approximations with a fillet term): within 3 %.
TEST(ExactSection, RolledIAgainstTheCatalogue) {
    struct Row {
        const char* name;
        const char *h, *b, *tf, *tw, *r;
        double it, iw; // mm^4, mm^6
    };
    const Row rows[] = {
        {"IPE 300", "300", "150", "10.7", "7.1", "15", 20.12e4, 125.9e9},
        {"HEB 300", "300", "300", "19", "11", "27", 185.0e4, 1688e9},
    };
    for (const Row& row : rows) {
        const SectionTexts texts{row.h, row.b, row.tf, row.tw, "", "", "", row.r};
        const ExactSection e = SolveExactSection(texts, 4);
        ASSERT_TRUE(e.solved) << row.name;
        EXPECT_NEAR(e.torsionConstant / row.it, 1, 0.03) << row.name << " " << e.torsionConstant;
        EXPECT_NEAR(e.warping / row.iw, 1, 0.03) << row.name << " " << e.warping;
    }
}

// Every shape solves at its default size, within the bounds any section keeps: J no more
// than the polar moment (to the mesh's rounding of a circle), Iw not negative, the shear
// centre within the bounding box grown by half its size (a channel's lies behind its web,
// outside the box), and J of the round ring exactly the formula's.
TEST(ExactSection, EveryShapeSolvesWithinItsBounds) {
    const SectionTexts texts{"100", "60", "8", "6", "30", "20", "40", "4"};
    for (std::uint8_t code = 0; code < kSectionCodeCount; ++code) {
        const ExactSection e = SolveExactSection(texts, code);
        ASSERT_TRUE(e.solved) << int(code);
        const SectionResult v = EvaluateSectionTexts(texts, code);
        const double polar = v.values.inertia + v.axes.inertiaZ;
        EXPECT_GT(e.torsionConstant, 0) << int(code);
        EXPECT_LE(e.torsionConstant, polar * (1 + 1e-6)) << int(code);
        EXPECT_GE(e.warping, 0) << int(code);
        const outline::Box box = outline::BoundsOf(e.outline);
        const double x = v.axes.centroidFromLeft + e.shearCentreY;
        const double y = v.axes.centroidFromBottom + e.shearCentreZ;
        const double gx = 0.5 * (box.right - box.left), gy = 0.5 * (box.top - box.bottom);
        EXPECT_TRUE(x >= box.left - gx && x <= box.right + gx && y >= box.bottom - gy &&
                    y <= box.top + gy)
            << int(code) << " at " << x << ", " << y;
        EXPECT_GT(e.plasticModulus, v.values.modulus) << int(code);
    }
    const ExactSection ring = SolveExactSection(texts, 14);
    EXPECT_NEAR(ring.torsionConstant / (kPi / 2 * (std::pow(30, 4) - std::pow(20, 4))), 1, 0.001);
}

} // namespace

namespace {

// The ring's J is exact in its formula too, and the tooltip says so; a sharp I has no finite
// exact Wt, and says why; the lines stand in the order and wording of their table.
TEST(ExactResults, RingExactSharpIUnbounded) {
    Calculation c = StartCalculation();
    c.shape = 14;
    c.dimensions[FieldR1] = "30";
    c.dimensions[FieldR2] = "20";
    ExplainedExact ring = ExplainExact(c);
    const ExplainedSection formulas = EvaluateSection(c);
    const std::string note =
        FormulaAgainstExact(ResultOf(formulas, ResultId::PolarInertia),
                            ring.working[static_cast<std::size_t>(ExactId::TorsionConstant)],
                            UnitSystem::NewtonMillimetre);
    EXPECT_NE(note.find("the formula gives the exact value"), std::string::npos) << note;

    c.shape = 4;
    c.dimensions = {"200", "100", "8.5", "5.6", "", "", "", "0"};
    const ExplainedExact sharp = ExplainExact(c);
    const Working& wt = sharp.working[static_cast<std::size_t>(ExactId::TorsionModulus)];
    EXPECT_EQ(wt.result, "—");
    EXPECT_NE(WorkingText(wt).find("fillet radius rf gives a finite value"), std::string::npos);
    EXPECT_EQ(kExactResults[0].name, "Torsion Constant (exact)");
    EXPECT_EQ(kExactResults[6].name, "Plastic Section Modulus, vertical axis");
}

} // namespace
