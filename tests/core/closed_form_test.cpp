// The evaluations in double precision against their closed forms, written here from the hand
// formulas, to 1e-12 relative: every section value of every shape for unequal inputs, every
// load case and every buckling case. The label tests check the formats; these the numbers.
#include "bending/bending.h"
#include "buckling/buckling.h"
#include "section/section.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

namespace zolk {
namespace {

constexpr double kPi = 3.1415926; // as the section formulas take it

void Near(double actual, double expected, const std::string& what) {
    EXPECT_NEAR(actual, expected, 1e-12 * std::fabs(expected)) << what;
}

// h = 100, w = 60, t1 = 8, t2 = 5, r1 = 30, r2 = 20, s = 25.
constexpr double h = 100, w = 60, t1 = 8, t2 = 5, r1 = 30, r2 = 20, s = 25;

struct Shape {
    const char* name;
    std::uint8_t code;
    std::function<std::array<double, 5>()> values; // A, I, W, J, Wt
};

std::array<double, 5> Profile(double a, double i, double e, double eta, double sum) {
    const double j = eta / 3 * sum;
    return {a, i, i / std::max(e, h - e), j, j / std::max(t1, t2)};
}

// The angle and the T share A, e, I and W: a top plate (w - t2) x t1 and a plate h x t2.
double AngleDepth() {
    return (t2 * h * h + (w - t2) * t1 * t1) / 2 / (t2 * h + (w - t2) * t1);
}
double AngleInertia() {
    const double e = AngleDepth();
    return (t2 * h * h * h + (w - t2) * t1 * t1 * t1) / 3 - (t2 * h + (w - t2) * t1) * e * e;
}

const Shape kShapes[] = {
    {"Rect", 0,
     [] {
         // h / w = 1.667: cJ and cW between the table's points 1.5 and 2.
         const double t = (h / w - 1.5) * 2;
         const double cj = 0.196 + t * (0.229 - 0.196), cw = 0.231 + t * (0.246 - 0.231);
         return std::array<double, 5>{h * w, w * h * h * h / 12, w * h * h / 6, cj * h * w * w * w,
                                      cw * h * w * w};
     }},
    {"Rectpipe", 1,
     [] {
         const double i = (w * h * h * h - (w - 2 * t2) * std::pow(h - 2 * t1, 3)) / 12;
         const double am = (w - t2) * (h - t1);
         return std::array<double, 5>{w * h - (w - 2 * t2) * (h - 2 * t1), i, 2 * i / h,
                                      2 * am * am / ((w - t2) / t1 + (h - t1) / t2),
                                      2 * am * std::min(t1, t2)};
     }},
    {"Triangle", 2,
     [] {
         return std::array<double, 5>{w * h / 2, w * h * h * h / 36, w * h * h / 24,
                                      std::pow(w, 4) / 46.19, w * w * w / 20};
     }},
    {"Trapez", 3,
     [] {
         const double i = (w * w + 4 * w * s + s * s) * h * h * h / (36 * (w + s));
         // s < w: the side s is the farther from the centroid.
         return std::array<double, 5>{(w + s) * h / 2, i, i / (h * (2 * w + s) / (3 * (w + s))), 0,
                                      0};
     }},
    {"DoubleT", 4,
     [] {
         const double i = (w * h * h * h - (w - t2) * std::pow(h - 2 * t1, 3)) / 12;
         return Profile(w * h - (w - t2) * (h - 2 * t1), i, h / 2, 1.31,
                        (h - 2 * t1) * t2 * t2 * t2 + 2 * w * t1 * t1 * t1);
     }},
    {"Hprofile", 5,
     [] {
         const double i = ((w - 2 * t2) * t1 * t1 * t1 + 2 * t2 * h * h * h) / 12;
         return Profile((w - 2 * t2) * t1 + 2 * h * t2, i, h / 2, 1.31,
                        (w - 2 * t2) * t1 * t1 * t1 + 2 * h * t2 * t2 * t2);
     }},
    {"Poly6", 6,
     [] {
         const double a = std::tan(kPi / 6) * s;
         const double i = std::pow(a, 4) * 5 * std::sqrt(3.0) / 16;
         return std::array<double, 5>{1.5 * a * s, i, 2 * i / s, 0.115 * std::pow(s, 4),
                                      0.188 * s * s * s};
     }},
    {"Poly8", 7,
     [] {
         const double r = s / 2 / std::cos(kPi / 8);
         const double i = std::pow(r, 4) * (2 * std::sqrt(2.0) + 1) / 6;
         return std::array<double, 5>{2 * s * s * std::tan(kPi / 8), i, 2 * i / s,
                                      0.108 * std::pow(s, 4), 0.185 * s * s * s};
     }},
    {"Lprofile", 8,
     [] {
         return Profile(h * t2 + (w - t2) * t1, AngleInertia(), AngleDepth(), 0.99,
                        (w - t2) * t1 * t1 * t1 + h * t2 * t2 * t2);
     }},
    {"Cross", 9,
     [] {
         const double i = (t2 * h * h * h + (w - t2) * t1 * t1 * t1) / 12;
         const double j = 1.17 / 3 * ((w - t2) * t1 * t1 * t1 + h * t2 * t2 * t2);
         return std::array<double, 5>{t1 * w + (h - t1) * t2, i, 2 * i / h, j,
                                      j / std::max(t1, t2)};
     }},
    {"Tprofile", 10,
     [] {
         return Profile(h * t2 + (w - t2) * t1, AngleInertia(), AngleDepth(), 1.12,
                        w * t1 * t1 * t1 + (h - t1) * t2 * t2 * t2);
     }},
    {"t2profile", 11,
     [] {
         const double i = (t2 * h * h * h + (w - t2) * t1 * t1 * t1) / 12;
         return Profile(h * t2 + (w - t2) * t1, i, h / 2, 1.12,
                        (w - t2) * t1 * t1 * t1 + h * t2 * t2 * t2);
     }},
    {"Uprofile", 12,
     [] {
         const double b = w - 2 * t2;
         const double e = (b * t1 * t1 + 2 * t2 * h * h) / 2 / (b * t1 + 2 * t2 * h);
         const double i =
             (b * t1 * t1 * t1 + 2 * t2 * h * h * h) / 3 - (b * t1 + 2 * t2 * h) * e * e;
         return Profile(w * h - b * (h - t1), i, e, 1.12, b * t1 * t1 * t1 + 2 * h * t2 * t2 * t2);
     }},
    {"Cprofile", 13,
     [] {
         const double i = (w * h * h * h - (w - t2) * std::pow(h - 2 * t1, 3)) / 12;
         return Profile(w * h - (w - t2) * (h - 2 * t1), i, h / 2, 1.12,
                        (h - 2 * t1) * t2 * t2 * t2 + 2 * w * t1 * t1 * t1);
     }},
    {"Circle", 14,
     [] {
         const double i = kPi * (std::pow(2 * r1, 4) - std::pow(2 * r2, 4)) / 64;
         const double j = kPi / 2 * (std::pow(r1, 4) - std::pow(r2, 4));
         return std::array<double, 5>{kPi * (r1 * r1 - r2 * r2), i, i / r1, j, j / r1};
     }},
    {"Oval", 15,
     [] {
         // w < h: the torsion takes the semi-axes across w, and n = h / w.
         const double i =
             kPi / 4 * (w / 2 * std::pow(h / 2, 3) - (w / 2 - t2) * std::pow(h / 2 - t1, 3));
         const double b = w / 2, bi = w / 2 - t2, n = h / w;
         const double k = std::pow(b, 4) - std::pow(bi, 4);
         return std::array<double, 5>{kPi / 4 * (w * h - (w - 2 * t2) * (h - 2 * t1)), i, 2 * i / h,
                                      kPi * n * n * n * k / (n * n + 1), kPi * n * k / (2 * b)};
     }},
};

TEST(ClosedForm, EverySectionValueOfEveryShape) {
    const SectionTexts texts{"100", "60", "8", "5", "30", "20", "25"};
    const char* names[] = {"A", "I", "W", "J", "Wt"};
    for (const Shape& shape : kShapes) {
        const SectionResult r = EvaluateSectionTexts(texts, shape.code);
        ASSERT_EQ(r.fault, Fault::None) << shape.name;
        const std::array<double, 5> got{r.values.area, r.values.inertia, r.values.modulus,
                                        r.values.polarInertia, r.values.polarModulus};
        const std::array<double, 5> expected = shape.values();
        for (int k = 0; k < 5; ++k)
            Near(got[k], expected[k], std::string(shape.name) + " " + names[k]);
    }
}

TEST(ClosedForm, EveryLoadCase) {
    // F = 1200 N at s = 30 %, q = 4.5 N/mm, on E = 70000, I = 2.5e6, W = 4.2e4, L = 1800.
    const double f = 1200, q = 4.5, e = 70000, i = 2.5e6, wm = 4.2e4, l = 1800;
    const double a = 0.3 * l, b = l - a;
    struct Expected {
        double moment, deflection, position;
    };
    const Expected expected[] = {
        // Clamped, F at a < b: the larger clamping moment F a b^2 / L^2; the deflection's
        // peak at x = L - L / (L / (2 b) + 1) from the left.
        {f * a * b * b / (l * l),
         2 * f * a * a * b * b * b / (3 * e * i * l * l) / std::pow(2 * b / l + 1, 2),
         100 * (1 - 1 / (l / (2 * b) + 1))},
        {q * l * l / 12, q * std::pow(l, 4) / (384 * e * i), 0},
        // Pinned, F at a < b: F a b / L, and F a (L^2 - a^2)^1.5 / (9 sqrt 3 E I L) at
        // sqrt((L^2 - a^2) / 3) from the right.
        {f * a * b / l, f * a * std::pow(l * l - a * a, 1.5) / (9 * std::sqrt(3.0) * e * i * l),
         100 * (1 - std::sqrt((l * l - a * a) / 3) / l)},
        {q * l * l / 8, 5 * q * std::pow(l, 4) / (384 * e * i), 0},
        {f * l, f * l * l * l / (3 * e * i), 0},
        {q * l * l / 2, q * std::pow(l, 4) / (8 * e * i), 0},
    };
    for (std::uint8_t c = 0; c < kLoadCaseCount; ++c) {
        const BendingResult r = EvaluateBendingTexts({"1200", "30", "4.5"}, c, {e, i, wm, l});
        const std::string name = "case " + std::to_string(c);
        ASSERT_EQ(r.fault, Fault::None) << name;
        Near(r.moment, expected[c].moment, name + " M");
        Near(r.stress, expected[c].moment / wm, name + " sigma");
        Near(r.deflection, expected[c].deflection, name + " delta");
        EXPECT_NEAR(r.position, expected[c].position, 1e-10) << name;
    }
}

TEST(ClosedForm, EveryBucklingCase) {
    const double e = 70000, i = 2.5e6, a = 3400, l = 1800;
    const double k[] = {4, 0.49, 1, 0.25};
    for (std::uint8_t c = 0; c < kBucklingCaseCount; ++c) {
        const BucklingResult r = EvaluateEuler(c, e, i, a, l);
        const double load = kPi * kPi * e * i / (k[c] * l * l);
        Near(r.criticalLoad, load, "case " + std::to_string(c));
        Near(r.stress, load / a, "stress, case " + std::to_string(c));
    }
}

// Published values, to 1e-3: a rectangle and a circle by heart, and a practice problem's
// I-beam (flanges 4 x 0.5 in, web 0.5 x 4 in: Ix = 23.0 in^4, the units do not matter).
TEST(Handbook, RectangleCircleAndIBeam) {
    const auto inertia = [](SectionTexts texts, std::uint8_t code) {
        return EvaluateSectionTexts(texts, code).values.inertia;
    };
    EXPECT_NEAR(inertia({"100", "50", "1", "1", "1", "0", "1"}, 0), 4.1667e6, 1e-3 * 4.1667e6);
    EXPECT_NEAR(inertia({"1", "1", "1", "1", "50", "0", "1"}, 14), 4.9087e6, 1e-3 * 4.9087e6);
    EXPECT_NEAR(inertia({"5", "4", "0.5", "0.5", "1", "0", "1"}, 4), 23.0, 1e-3 * 23.0);
}

// A published channel: UPE 200 of the European table of parallel flange channels (EN 10365;
// h 200, b 80, web 6, flanges 11, root radius 13 mm) lists A = 29.0 cm², Iy = 1910 cm⁴,
// Wy = 191 cm³, Iz = 187 cm⁴ and its centroid 2.56 cm from the web's back. The table's
// section has two root fillets where the calculator's channel has sharp corners, so the
// fillets are integrated here (each a square r by r less a quarter disc) and added to the
// calculator's values before they are compared: to 1e-3, and Iz to half a unit of its last
// printed digit (0.5 / 187), the table giving it to three digits only.
TEST(Handbook, ParallelFlangeChannel) {
    const double h = 200, tw = 6, tf = 11, r = 13;
    const SectionResult channel = EvaluateSectionTexts({"200", "80", "11", "6", "1", "0", "1"}, 13);
    ASSERT_EQ(channel.fault, Fault::None);

    // The upper fillet by the midpoint rule: x from the web's back, y up from the middle; the
    // lower one is its mirror image.
    double area = 0, firstX = 0, secondX = 0, secondY = 0;
    const int n = 2000;
    const double cell = r / n, cellArea = cell * cell;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const double x = tw + (i + 0.5) * cell;
            const double y = h / 2 - tf - (j + 0.5) * cell;
            if (std::hypot(x - (tw + r), y - (h / 2 - tf - r)) < r)
                continue; // inside the quarter disc: the channel's open side
            area += cellArea;
            firstX += x * cellArea;
            secondX += x * x * cellArea;
            secondY += y * y * cellArea;
        }
    }
    const double sharpArea = channel.values.area;
    const double sharpCentroid = channel.axes.centroidFromLeft;
    const double a = sharpArea + 2 * area;
    const double e = (sharpArea * sharpCentroid + 2 * firstX) / a;
    const double iy = channel.values.inertia + 2 * secondY;
    const double iz = channel.axes.inertiaZ + sharpArea * std::pow(sharpCentroid - e, 2) +
                      2 * (secondX - 2 * e * firstX + e * e * area);

    const auto near = [](double actual, double published, double tolerance, const char* what) {
        EXPECT_NEAR(actual, published, tolerance * published) << what;
    };
    near(a / 1e2, 29.0, 1e-3, "A, cm²");
    near(iy / 1e4, 1910, 1e-3, "Iy, cm⁴");
    near(iy / (h / 2) / 1e3, 191, 1e-3, "Wy, cm³");
    near(e / 10, 2.56, 1e-3, "centroid from the web's back, cm");
    near(iz / 1e4, 187, 0.5 / 187, "Iz, cm⁴");
}

} // namespace
} // namespace zolk
