// The angle free to bend sideways, against the principal-axis route: the section's second
// moments integrated here from its two plates, the load split along the principal axes by
// an eigen-decomposition, each part bent about its own axis, and the parts added.
#include "calculation/calculation.h"
#include "number/number.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace zolk {
namespace {

struct Principal {
    double ix = 0;  // integral of y^2 about the centroid: I
    double iy = 0;  // integral of x^2: Iz
    double ixy = 0; // integral of x y
    double cx = 0, cy = 0;
    double lambda[2]{};   // principal second moments
    double axis[2][2]{};  // unit principal directions
    double corners[6][2]; // of the outline, from the centroid
};

// Leg h by t2 down the left, leg along the top: as the angle's picture stands.
Principal AngleByPlates(double h, double w, double t1, double t2) {
    struct Plate {
        double x0, y0, x1, y1;
    } const plates[] = {{0, 0, t2, h}, {t2, h - t1, w, h}};
    Principal p;
    double area = 0, sx = 0, sy = 0;
    for (const Plate& q : plates) {
        const double a = (q.x1 - q.x0) * (q.y1 - q.y0);
        area += a;
        sx += a * (q.x0 + q.x1) / 2;
        sy += a * (q.y0 + q.y1) / 2;
    }
    p.cx = sx / area;
    p.cy = sy / area;
    // Exact integrals of x^2, y^2 and x y over each rectangle, about the centroid.
    for (const Plate& q : plates) {
        const double x0 = q.x0 - p.cx, x1 = q.x1 - p.cx, y0 = q.y0 - p.cy, y1 = q.y1 - p.cy;
        p.iy += (std::pow(x1, 3) - std::pow(x0, 3)) / 3 * (y1 - y0);
        p.ix += (std::pow(y1, 3) - std::pow(y0, 3)) / 3 * (x1 - x0);
        p.ixy += (x1 * x1 - x0 * x0) / 2 * (y1 * y1 - y0 * y0) / 2;
    }
    // Eigen-decomposition of [[iy, ixy], [ixy, ix]].
    const double mean = (p.ix + p.iy) / 2;
    const double r = std::sqrt(std::pow((p.iy - p.ix) / 2, 2) + p.ixy * p.ixy);
    for (int k = 0; k < 2; ++k) {
        p.lambda[k] = k == 0 ? mean + r : mean - r;
        const double vx = p.ixy, vy = p.lambda[k] - p.iy;
        const double n = std::hypot(vx, vy);
        p.axis[k][0] = vx / n;
        p.axis[k][1] = vy / n;
    }
    const double outline[6][2] = {{0, 0}, {t2, 0}, {t2, h - t1}, {w, h - t1}, {w, h}, {0, h}};
    for (int k = 0; k < 6; ++k) {
        p.corners[k][0] = outline[k][0] - p.cx;
        p.corners[k][1] = outline[k][1] - p.cy;
    }
    return p;
}

struct Free {
    double stress, vertical, sideways;
};

// A vertical load bends the member along each principal direction by its component over that
// direction's second moment. Held, it sinks by delta = c F / (E I); free, under the same load
// (-F along y), its displacement is -delta I sum_k (y.e_k) e_k / lambda_k, and the stress at r
// is M sum_k (y.e_k)(r.e_k) / lambda_k.
Free PrincipalRoute(const Principal& p, double moment, double deflection) {
    Free f{0, 0, 0};
    for (int k = 0; k < 2; ++k) {
        const double up = p.axis[k][1];
        f.vertical += deflection * p.ix * up * up / p.lambda[k];
        f.sideways -= deflection * p.ix * up * p.axis[k][0] / p.lambda[k];
    }
    for (const auto& c : p.corners) {
        double s = 0;
        for (int k = 0; k < 2; ++k)
            s += moment * p.axis[k][1] * (c[0] * p.axis[k][0] + c[1] * p.axis[k][1]) / p.lambda[k];
        f.stress = std::max(f.stress, std::fabs(s));
    }
    return f;
}

Calculation Angle(const std::string& h, const std::string& w, const std::string& t1,
                  const std::string& t2, std::uint8_t loadCase) {
    Calculation c;
    c.material = 0;
    c.shape = 8;
    c.dimensions = {h, w, t1, t2, "2", "1", "1"};
    c.length = "1000";
    c.loadCase = loadCase;
    c.force = "1000";
    c.position = "30";
    c.lineLoad = "2";
    return c;
}

TEST(FreeBending, AgreesWithThePrincipalAxisRoute) {
    const struct {
        double h, w, t1, t2;
        std::uint8_t loadCase;
    } cases[] = {
        {50, 50, 5, 5, 4},   // equal legs, cantilever with a point load
        {100, 50, 8, 6, 3},  // tall, pinned with a line load
        {40, 120, 4, 10, 0}, // wide, clamped, point load off the middle
        {60, 60, 2, 20, 5},  // a thick vertical leg, cantilever with a line load
    };
    for (const auto& k : cases) {
        const Calculation c = Angle(std::to_string(k.h), std::to_string(k.w), std::to_string(k.t1),
                                    std::to_string(k.t2), k.loadCase);
        const Evaluation e = Evaluate(c);
        const FreeBending& free = e.beam.free;
        ASSERT_TRUE(free.applies);
        const Principal p = AngleByPlates(k.h, k.w, k.t1, k.t2);
        // The section's own values are those integrated here.
        EXPECT_NEAR(e.section.result.values.inertia, p.ix, 1e-9 * p.ix);
        EXPECT_NEAR(e.section.result.axes.product, p.ixy, 1e-9 * p.ix);
        const double m = e.beam.bending.result.moment, d = e.beam.bending.result.deflection;
        const Free expected = PrincipalRoute(p, m, d);
        SCOPED_TRACE(std::to_string(k.h) + " x " + std::to_string(k.w));
        EXPECT_NEAR(free.stress.value, expected.stress, 1e-9 * expected.stress);
        EXPECT_NEAR(free.vertical.value, expected.vertical, 1e-9 * std::fabs(expected.vertical));
        EXPECT_NEAR(free.sideways.value, expected.sideways, 1e-9 * std::fabs(expected.vertical));
        // Free, the member is never stiffer nor less stressed than held.
        EXPECT_GE(free.stress.value, std::fabs(e.beam.bending.result.stress) * (1 - 1e-12));
        EXPECT_GE(std::fabs(free.vertical.value), std::fabs(d));
        EXPECT_EQ(free.stress.result, FormatExponent(free.stress.value));
    }
}

// The newcomer's angle 50 x 50 x 5: 1.30 times the stress and 1.54 times the deflection, and
// it moves to the side of its horizontal leg.
TEST(FreeBending, TheEqualAngleAsFoundByHand) {
    const Evaluation e = Evaluate(Angle("50", "50", "5", "5", 4));
    const FreeBending& free = e.beam.free;
    const BendingResult& r = e.beam.bending.result;
    EXPECT_NEAR(free.stress.value / r.stress, 1.30, 0.005);
    EXPECT_NEAR(free.vertical.value / r.deflection, 1.54, 0.005);
    EXPECT_GT(free.sideways.value, 0);
    EXPECT_EQ(FreeBendingNote(free, UnitSystem::NewtonMillimetre),
              "These results hold when the member is held against sideways bending.\n"
              "Free to bend: σ " +
                  FormatExponent(free.stress.value) + " N/mm², δ " +
                  FormatExponent(free.vertical.value) + " mm down, " +
                  FormatExponent(free.sideways.value) + " mm to the right");
    // In kip and inch: the same values, converted.
    EXPECT_EQ(FreeBendingNote(free, UnitSystem::KipInch),
              "These results hold when the member is held against sideways bending.\n"
              "Free to bend: σ " +
                  FormatExponent(free.stress.value / (kKipInN / (kInchInMm * kInchInMm))) +
                  " ksi, δ " + FormatExponent(free.vertical.value / kInchInMm) + " in down, " +
                  FormatExponent(free.sideways.value / kInchInMm) + " in to the right");
}

TEST(FreeBending, OnlyForASectionWithAProductAndOnlyWhatTheBeamShows) {
    Calculation rectangle = Angle("50", "50", "5", "5", 4);
    rectangle.shape = 0;
    const Evaluation held = Evaluate(rectangle);
    EXPECT_FALSE(held.beam.free.applies);
    EXPECT_EQ(FreeBendingNote(held.beam.free, UnitSystem::NewtonMillimetre), "");

    // Without E the beam shows no deflection: neither does the free member.
    Calculation noModulus = Angle("50", "50", "5", "5", 4);
    noModulus.material = kCustomMaterial;
    noModulus.customModulus = "x";
    const FreeBending& free = Evaluate(noModulus).beam.free;
    ASSERT_TRUE(free.applies);
    EXPECT_NE(free.stress.result, "—");
    EXPECT_EQ(free.vertical.result, "—");
    EXPECT_EQ(free.sideways.result, "—");
    EXPECT_NE(FreeBendingNote(free, UnitSystem::NewtonMillimetre).find("δ —, —"),
              std::string::npos);

    // Without L, no stress either; an upward load moves it to the left.
    Calculation upward = Angle("50", "50", "5", "5", 4);
    upward.force = "-1000";
    const FreeBending& up = Evaluate(upward).beam.free;
    EXPECT_LT(up.sideways.value, 0);
    EXPECT_NE(FreeBendingNote(up, UnitSystem::NewtonMillimetre).find(" mm up, "),
              std::string::npos);
    EXPECT_NE(FreeBendingNote(up, UnitSystem::NewtonMillimetre).find(" mm to the left"),
              std::string::npos);
    Calculation noLength = upward;
    noLength.length = "";
    EXPECT_EQ(Evaluate(noLength).beam.free.stress.result, "—");
}

} // namespace
} // namespace zolk
