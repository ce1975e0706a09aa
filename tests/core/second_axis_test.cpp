// Every shape about both axes, against an independent integration of its outline: Green's
// theorem over the polygon the shape's picture draws (holes as polygons of their own, the
// rings as polygons of 20,000 sides), origin at the bottom-left corner of the bounding box.
#include "section/section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace zolk {
namespace {

struct Point {
    double x, y;
};
using Polygon = std::vector<Point>; // counter-clockwise

// Area, first and second moments of a polygon about the origin by Green's theorem.
struct Moments {
    double area = 0, sx = 0, sy = 0, ixx = 0, iyy = 0, ixy = 0; // ixx = integral of y^2
    Moments& operator+=(const Moments& o) {
        area += o.area, sx += o.sx, sy += o.sy, ixx += o.ixx, iyy += o.iyy, ixy += o.ixy;
        return *this;
    }
    Moments& operator-=(const Moments& o) {
        area -= o.area, sx -= o.sx, sy -= o.sy, ixx -= o.ixx, iyy -= o.iyy, ixy -= o.ixy;
        return *this;
    }
};

Moments Integrate(const Polygon& p) {
    Moments m;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Point a = p[i], b = p[(i + 1) % p.size()];
        const double c = a.x * b.y - b.x * a.y;
        m.area += c / 2;
        m.sx += (a.x + b.x) * c / 6; // integral of x
        m.sy += (a.y + b.y) * c / 6;
        m.ixx += (a.y * a.y + a.y * b.y + b.y * b.y) * c / 12;
        m.iyy += (a.x * a.x + a.x * b.x + b.x * b.x) * c / 12;
        m.ixy += (a.x * b.y + 2 * a.x * a.y + 2 * b.x * b.y + b.x * a.y) * c / 24;
    }
    return m;
}

Polygon Box(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

Polygon Ellipse(double cx, double cy, double a, double b, int sides = 20000) {
    Polygon p;
    for (int i = 0; i < sides; ++i) {
        const double t = 2 * std::numbers::pi * i / sides;
        p.push_back({cx + a * std::cos(t), cy + b * std::sin(t)});
    }
    return p;
}

// The outline of each shape as its picture draws it, from the seven dimensions.
struct Dims {
    double h = 10, w = 10, t1 = 1, t2 = 1, r1 = 10, r2 = 0, s = 10;
};

Moments Outline(std::uint8_t code, const Dims& d) {
    const double h = d.h, w = d.w, t1 = d.t1, t2 = d.t2, s = d.s;
    Moments m;
    switch (code) {
    case 0:
        return Integrate(Box(0, 0, w, h));
    case 1:
        m = Integrate(Box(0, 0, w, h));
        m -= Integrate(Box(t2, t1, w - t2, h - t1));
        return m;
    case 2:
        return Integrate({{0, 0}, {w, 0}, {w / 2, h}});
    case 3:
        return Integrate({{0, 0}, {w, 0}, {(w + s) / 2, h}, {(w - s) / 2, h}});
    case 4: // I: flanges at top and bottom, web in the middle
        return Integrate({{0, 0},
                          {w, 0},
                          {w, t1},
                          {(w + t2) / 2, t1},
                          {(w + t2) / 2, h - t1},
                          {w, h - t1},
                          {w, h},
                          {0, h},
                          {0, h - t1},
                          {(w - t2) / 2, h - t1},
                          {(w - t2) / 2, t1},
                          {0, t1}});
    case 5: // H: flanges left and right, web at mid-height
        return Integrate({{0, 0},
                          {t2, 0},
                          {t2, (h - t1) / 2},
                          {w - t2, (h - t1) / 2},
                          {w - t2, 0},
                          {w, 0},
                          {w, h},
                          {w - t2, h},
                          {w - t2, (h + t1) / 2},
                          {t2, (h + t1) / 2},
                          {t2, h},
                          {0, h}});
    case 6: { // regular hexagon, flats top and bottom s apart: its side is s / sqrt(3)
        const double a = s / std::sqrt(3.0);
        return Integrate(
            {{a / 2, 0}, {1.5 * a, 0}, {2 * a, s / 2}, {1.5 * a, s}, {a / 2, s}, {0, s / 2}});
    }
    case 7: { // regular octagon, flats on all four sides s apart
        const double c = s / (2 + std::sqrt(2.0)); // the cut at each corner
        return Integrate(
            {{c, 0}, {s - c, 0}, {s, c}, {s, s - c}, {s - c, s}, {c, s}, {0, s - c}, {0, c}});
    }
    case 8: // angle: leg down the left, leg along the top
        return Integrate({{0, 0}, {t2, 0}, {t2, h - t1}, {w, h - t1}, {w, h}, {0, h}});
    case 9: // cross
        return Integrate({{(w - t2) / 2, 0},
                          {(w + t2) / 2, 0},
                          {(w + t2) / 2, (h - t1) / 2},
                          {w, (h - t1) / 2},
                          {w, (h + t1) / 2},
                          {(w + t2) / 2, (h + t1) / 2},
                          {(w + t2) / 2, h},
                          {(w - t2) / 2, h},
                          {(w - t2) / 2, (h + t1) / 2},
                          {0, (h + t1) / 2},
                          {0, (h - t1) / 2},
                          {(w - t2) / 2, (h - t1) / 2}});
    case 10: // T: flange along the top, stem below its middle
        return Integrate({{(w - t2) / 2, 0},
                          {(w + t2) / 2, 0},
                          {(w + t2) / 2, h - t1},
                          {w, h - t1},
                          {w, h},
                          {0, h},
                          {0, h - t1},
                          {(w - t2) / 2, h - t1}});
    case 11: // T on its side: plate down the left, plate to the right at mid-height
        return Integrate({{0, 0},
                          {t2, 0},
                          {t2, (h - t1) / 2},
                          {w, (h - t1) / 2},
                          {w, (h + t1) / 2},
                          {t2, (h + t1) / 2},
                          {t2, h},
                          {0, h}});
    case 12: // channel opening downwards
        return Integrate(
            {{0, 0}, {t2, 0}, {t2, h - t1}, {w - t2, h - t1}, {w - t2, 0}, {w, 0}, {w, h}, {0, h}});
    case 13: // channel opening to the right
        return Integrate(
            {{0, 0}, {w, 0}, {w, t1}, {t2, t1}, {t2, h - t1}, {w, h - t1}, {w, h}, {0, h}});
    case 14:
        m = Integrate(Ellipse(d.r1, d.r1, d.r1, d.r1));
        if (d.r2 > 0)
            m -= Integrate(Ellipse(d.r1, d.r1, d.r2, d.r2));
        return m;
    case 15:
        m = Integrate(Ellipse(w / 2, h / 2, w / 2, h / 2));
        m -= Integrate(Ellipse(w / 2, h / 2, w / 2 - t2, h / 2 - t1));
        return m;
    }
    return m;
}

std::string Text(double x) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", x);
    return buffer;
}

struct Case {
    std::string name;
    std::uint8_t code;
    Dims dims;
};

// The defaults and unequal, thick and thin plates for every shape.
std::vector<Case> Cases() {
    std::vector<Case> cases;
    const char* names[] = {"Rect",     "Rectpipe", "Triangle", "Trapez", "DoubleT",  "Hprofile",
                           "Poly6",    "Poly8",    "Lprofile", "Cross",  "Tprofile", "t2profile",
                           "Uprofile", "Cprofile", "Circle",   "Oval"};
    const std::pair<const char*, Dims> variants[] = {
        {"Defaults", {}},
        {"Unequal", {100, 60, 8, 5, 30, 20, 25}},
        {"Thick", {40, 90, 15, 12, 12, 3, 40}},
        {"Thin", {300, 120, 0.5, 0.8, 250, 249, 7}},
        {"Wide", {20, 200, 4, 9, 5, 0, 200}},
    };
    for (std::uint8_t code = 0; code < kSectionCodeCount; ++code)
        for (const auto& [variant, dims] : variants)
            cases.push_back({std::string(names[code]) + variant, code, dims});
    return cases;
}

class SecondAxis : public testing::TestWithParam<Case> {};

TEST_P(SecondAxis, AgreesWithTheIntegratedOutline) {
    const Case& c = GetParam();
    const Dims& d = c.dims;
    const std::string texts[] = {Text(d.h),  Text(d.w),  Text(d.t1), Text(d.t2),
                                 Text(d.r1), Text(d.r2), Text(d.s)};
    const SectionResult r = EvaluateSectionTexts(
        {texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6]}, c.code);
    ASSERT_EQ(r.fault, Fault::None);
    ASSERT_GT(r.values.area, 0) << "the inputs make a section";

    const Moments m = Outline(c.code, d);
    const double cx = m.sx / m.area, cy = m.sy / m.area;
    const double iy = m.ixx - m.area * cy * cy;  // about the horizontal centroidal axis
    const double iz = m.iyy - m.area * cx * cx;  // about the vertical one
    const double iyz = m.ixy - m.area * cx * cy; // product about the centroid

    // Straight sides to 1e-9; the rings, and the polygons whose formulas take pi as
    // 3.1415926 (3.4e-8 off), to 1e-7.
    const bool truncatedPi = c.code == 6 || c.code == 7 || c.code == 14 || c.code == 15;
    const double tolerance = truncatedPi ? 1e-7 : 1e-9;
    const auto near = [&](double actual, double expected, double scale, const char* what) {
        EXPECT_NEAR(actual, expected, tolerance * scale) << what;
    };
    near(r.values.area, m.area, m.area, "A");
    near(r.values.inertia, iy, iy, "I");
    near(r.axes.centroidFromBottom, cy, cy, "centroid from the bottom");
    near(r.axes.centroidFromLeft, cx, cx, "centroid from the left");
    near(r.axes.inertiaZ, iz, iz, "Iz");
    near(r.axes.product, iyz, std::max(iy, iz), "Iyz");
    if (c.code != 8) {
        EXPECT_EQ(r.axes.product, 0) << "only the angle has a product";
    }

    // Principal values by the circle of second moments, and the radii.
    const double mean = (iy + iz) / 2, radius = std::hypot((iy - iz) / 2, iyz);
    near(r.axes.principalMax, mean + radius, mean, "I1");
    near(r.axes.principalMin, mean - radius, mean, "I2");
    EXPECT_GE(r.axes.principalMax, r.axes.principalMin);
    if (c.code != 8) {
        EXPECT_EQ(r.axes.principalMax, std::max(r.values.inertia, r.axes.inertiaZ));
        EXPECT_EQ(r.axes.principalMin, std::min(r.values.inertia, r.axes.inertiaZ));
    }
    near(r.axes.radiusY, std::sqrt(iy / m.area), std::sqrt(iy / m.area), "radius about y");
    near(r.axes.radiusZ, std::sqrt(iz / m.area), std::sqrt(iz / m.area), "radius about z");
    near(r.axes.radiusMin, std::sqrt((mean - radius) / m.area), std::sqrt(mean / m.area),
         "least radius");

    // The weakest axis: I about an axis at the reported angle is the least over a fine sweep.
    const auto about = [&](double degrees) {
        const double t = degrees * std::numbers::pi / 180;
        return iy * std::cos(t) * std::cos(t) + iz * std::sin(t) * std::sin(t) -
               2 * iyz * std::sin(t) * std::cos(t);
    };
    near(about(r.axes.weakAxisAngle), r.axes.principalMin, mean, "I about the weakest axis");
    double least = about(-90);
    for (double a = -90; a <= 90; a += 0.01)
        least = std::min(least, about(a));
    EXPECT_GE(least, r.axes.principalMin - tolerance * mean);

    // Wz: Iz over the farther of the left and right edges of the bounding box.
    const double width = c.code == 14  ? 2 * d.r1
                         : c.code == 6 ? 2 * d.s / std::sqrt(3.0)
                         : c.code == 7 ? d.s
                                       : d.w;
    const double widest = c.code == 3 ? std::max(d.w, d.s) : width;
    const double farthest = c.code == 3 ? widest / 2 : std::max(cx, width - cx);
    near(r.axes.modulusZ, iz / farthest, iz / farthest, "Wz");
}

INSTANTIATE_TEST_SUITE_P(Shapes, SecondAxis, testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

// Handbook values known by heart.
TEST(SecondAxisHandbook, RectangleSolidCircleAndEqualAngle) {
    const SectionResult rect = EvaluateSectionTexts({"30", "80", "1", "1", "10", "0", "10"}, 0);
    EXPECT_DOUBLE_EQ(rect.axes.inertiaZ, 30.0 * 80 * 80 * 80 / 12); // h w^3 / 12
    EXPECT_DOUBLE_EQ(rect.axes.principalMin, 30.0 * 30 * 30 * 80 / 12);
    EXPECT_EQ(rect.axes.weakAxisAngle, 0);

    const SectionResult circle = EvaluateSectionTexts({"1", "1", "1", "1", "20", "0", "1"}, 14);
    const double quarter = 3.1415926 * 20 * 20 * 20 * 20 / 4; // pi r^4 / 4 about every axis
    EXPECT_NEAR(circle.values.inertia, quarter, 1e-12 * quarter);
    EXPECT_NEAR(circle.axes.inertiaZ, quarter, 1e-12 * quarter);
    EXPECT_NEAR(circle.axes.radiusMin, 10, 1e-12); // r / 2

    // Equal angle L 100 x 100 x 10 with sharp corners, by hand from its two plates (legs
    // 100 x 10 and 90 x 10): e = 54500 / 1900 = 28.684 mm from the heel, I = Iz =
    // 1.80004e6 mm^4, Iyz = 1.06579e6 mm^4, so Iu = I + Iyz = 2.86583e6 and
    // Iv = I - Iyz = 7.34254e5 mm^4 about the diagonals (45 degrees).
    const SectionResult angle = EvaluateSectionTexts({"100", "100", "10", "10", "1", "0", "1"}, 8);
    EXPECT_NEAR(100 - angle.axes.centroidFromBottom, 28.684210526, 1e-8);
    EXPECT_NEAR(angle.axes.centroidFromLeft, 28.684210526, 1e-8);
    EXPECT_NEAR(angle.values.inertia, 1800043.8596, 1e-3);
    EXPECT_NEAR(angle.axes.inertiaZ, 1800043.8596, 1e-3);
    EXPECT_NEAR(angle.axes.product, 1065789.4737, 1e-3);
    EXPECT_NEAR(angle.axes.principalMax, 2865833.3333, 1e-3);
    EXPECT_NEAR(angle.axes.principalMin, 734254.3860, 1e-3);
    EXPECT_NEAR(std::fabs(angle.axes.weakAxisAngle), 45, 1e-9);
}

TEST(SecondAxisHandbook, ZerosWhereTheValuesAreZero) {
    // A rejected thickness and a missing dimension leave every second-axis value 0.
    for (const SectionTexts& texts : {SectionTexts{"10", "10", "10", "1", "10", "0", "10"},
                                      SectionTexts{"", "10", "1", "1", "10", "0", "10"}}) {
        const SectionResult r = EvaluateSectionTexts(texts, 4);
        EXPECT_EQ(r.values.area, 0);
        EXPECT_EQ(r.axes.inertiaZ, 0);
        EXPECT_EQ(r.axes.principalMin, 0);
        EXPECT_EQ(r.axes.radiusMin, 0);
        EXPECT_EQ(r.axes.centroidFromLeft, 0);
    }
}

} // namespace
} // namespace zolk
