// The exact outline's integrals, checked against closed forms written here and against
// published catalogue values of rolled sections.
#include "outline/integrals.h"
#include "section/section.h"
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

TEST(OutlineIntegrals, RectangleCircleRingAndEllipse) {
    struct Case {
        const char* name;
        Outline outline;
        double area, ixx, iyy; // about the centroid: integral of y^2 and of x^2
    };
    const double r = 7, ri = 4, a = 9, b = 5;
    const Case cases[] = {
        {"rectangle", Box(30, 12), 360, 30 * 1728 / 12.0, 12 * 27000 / 12.0},
        {"circle",
         {{{outline::CircleArc({3, -2}, r, 0, 2 * kPi)}}},
         kPi * r * r,
         kPi * std::pow(r, 4) / 4,
         kPi * std::pow(r, 4) / 4},
        {"ring",
         {{{outline::CircleArc({0, 0}, r, 0, 2 * kPi)},
           {outline::CircleArc({0, 0}, ri, 2 * kPi, 0)}}},
         kPi * (r * r - ri * ri),
         kPi * (std::pow(r, 4) - std::pow(ri, 4)) / 4,
         kPi * (std::pow(r, 4) - std::pow(ri, 4)) / 4},
        {"ellipse",
         {{{outline::EllipseArc({1, 1}, a, b, 0, 2 * kPi)}}},
         kPi * a * b,
         kPi * a * b * b * b / 4,
         kPi * a * a * a * b / 4},
    };
    for (const Case& c : cases) {
        for (const Outline& o : {c.outline, outline::Shifted(c.outline, 40, -25)}) {
            const outline::Moments m = outline::CentroidalMoments(outline::MomentsOf(o));
            EXPECT_NEAR(m.area, c.area, 1e-12 * c.area) << c.name;
            EXPECT_NEAR(m.yy, c.ixx, 1e-10 * c.ixx) << c.name;
            EXPECT_NEAR(m.xx, c.iyy, 1e-10 * c.iyy) << c.name;
            EXPECT_NEAR(m.xy, 0, 1e-10 * c.ixx) << c.name;
        }
        // A quarter turn swaps the two second moments.
        const outline::Moments t =
            outline::CentroidalMoments(outline::MomentsOf(outline::QuarterTurned(c.outline)));
        EXPECT_NEAR(t.yy, c.iyy, 1e-10 * c.iyy) << c.name;
        EXPECT_NEAR(t.xx, c.ixx, 1e-10 * c.ixx) << c.name;
    }
}

// A rounded corner cuts off a square r by r less a quarter circle: r^2 (1 - pi/4) each.
TEST(OutlineIntegrals, RoundedCornersTakeOffTheirSpandrels) {
    const double w = 40, h = 20, r = 6;
    const Outline rounded{
        {outline::RoundedPolygon({{0, 0}, {w, 0}, {w, h}, {0, h}}, {r, r, r, r})}};
    EXPECT_NEAR(outline::MomentsOf(rounded).area, w * h - 4 * r * r * (1 - kPi / 4), 1e-9);
    // A filleted re-entrant corner adds the same spandrel: an L of two 10 x 2 legs.
    const Outline sharp{{outline::Polygon({{0, 0}, {2, 0}, {2, 8}, {10, 8}, {10, 10}, {0, 10}})}};
    const Outline filleted{{outline::RoundedPolygon(
        {{0, 0}, {2, 0}, {2, 8}, {10, 8}, {10, 10}, {0, 10}}, {0, 0, 3, 0, 0, 0})}};
    EXPECT_NEAR(outline::MomentsOf(filleted).area - outline::MomentsOf(sharp).area,
                9 * (1 - kPi / 4), 1e-12);
}

TEST(PlasticModulus, RectangleRoundBarAndT) {
    const double b = 30, h = 50, d = 40;
    EXPECT_NEAR(outline::PlasticAboutHorizontal(Box(b, h)).modulus, b * h * h / 4, 1e-9);
    EXPECT_NEAR(outline::PlasticAboutHorizontal(Box(b, h)).modulus / (b * h * h / 6), 1.5, 1e-12);
    const Outline bar{{{outline::CircleArc({0, 0}, d / 2, 0, 2 * kPi)}}};
    const double wpl = outline::PlasticAboutHorizontal(bar).modulus;
    EXPECT_NEAR(wpl, d * d * d / 6, 1e-9 * wpl);
    EXPECT_NEAR(wpl / (kPi * d * d * d / 32), 16 / (3 * kPi), 1e-12); // 1.70
    // T: flange 100 x 10 on top of a stem 10 wide, 100 high overall. The flange holds 1000
    // of the 1900 mm^2, so the equal-area axis lies in the flange, 950 / 100 = 9.5 below
    // the top; the parts about it: flange 9.5 and 0.5 thick, the stem 90 below.
    const Outline t{{outline::Polygon(
        {{45, 0}, {55, 0}, {55, 90}, {100, 90}, {100, 100}, {0, 100}, {0, 90}, {45, 90}})}};
    const outline::Plastic p = outline::PlasticAboutHorizontal(t);
    EXPECT_NEAR(p.axis, 90.5, 1e-9);
    const double expected = 100 * 9.5 * 9.5 / 2 + 100 * 0.5 * 0.25 + 10 * 90 * (45 + 0.5);
    EXPECT_NEAR(p.modulus, expected, 1e-9 * expected);
}

// Catalogue values of rolled I sections (cm^2, cm^4, cm^3) from their dimensions with root
// radius, within 0.2 %.
TEST(RolledSections, IpeAndHebAsTheCataloguesGiveThem) {
    struct Row {
        const char* name;
        double h, b, tw, tf, r;
        double area, iy, iz, wy, wply, wplz;
    };
    const Row rows[] = {
        {"IPE 200", 200, 100, 5.6, 8.5, 12, 28.48, 1943, 142.4, 194.3, 220.6, 44.61},
        {"IPE 300", 300, 150, 7.1, 10.7, 15, 53.81, 8356, 603.8, 557.1, 628.4, 125.2},
        {"HEB 300", 300, 300, 11, 19, 27, 149.1, 25170, 8563, 1678, 1869, 870.1},
    };
    for (const Row& row : rows) {
        section::Dimensions d;
        d.h = row.h;
        d.w = row.b;
        d.t1 = row.tf;
        d.t2 = row.tw;
        d.rf = row.r;
        const Outline o = section::DoubleTOutline(d);
        const outline::Moments m = outline::CentroidalMoments(outline::MomentsOf(o));
        const auto near = [&](double got, double published, const char* what) {
            EXPECT_NEAR(got / published, 1, 0.002) << row.name << " " << what << " " << got;
        };
        near(m.area / 1e2, row.area, "A");
        near(m.yy / 1e4, row.iy, "Iy");
        near(m.xx / 1e4, row.iz, "Iz");
        near(m.yy / (row.h / 2) / 1e3, row.wy, "Wel");
        near(outline::PlasticAboutHorizontal(o).modulus / 1e3, row.wply, "Wpl,y");
        near(outline::PlasticAboutHorizontal(outline::QuarterTurned(o)).modulus / 1e3, row.wplz,
             "Wpl,z");
    }
}

} // namespace

namespace {

// Each shape with root fillets: rf adds a spandrel rf^2 (1 - pi/4) in each corner it
// rounds (the tube's outer corners, rounded about the same centres, lose theirs), and a
// fillet with no room is marked, with zeros.
TEST(RootFillets, EachShapeGainsItsSpandrelsAndRejectsAFilletWithoutRoom) {
    struct Case {
        const char* name;
        std::uint8_t code;
        double corners;   // spandrels gained, less those lost for the tube's outer corners
        const char* room; // the largest rf that fits, with h 100, w 80, t1 10, t2 8
    };
    const double rf = 5;
    const double tube = 4 * (rf * rf - (rf + 9) * (rf + 9)) / (rf * rf); // t1 = t2 = 9 there
    const Case cases[] = {
        {"tube", 1, tube, "31"},
        {"I", 4, 4, "36"},
        {"H", 5, 4, "32"},
        {"angle", 8, 1, "72"},
        {"T", 10, 2, "36"},
        {"side T", 11, 2, "45"},
        {"channel down", 12, 2, "32"},
        {"channel right", 13, 2, "40"},
    };
    for (const Case& c : cases) {
        const bool isTube = c.code == 1;
        const char* t = isTube ? "9" : "10";
        const char* t2 = isTube ? "9" : "8";
        SectionTexts sharp{"100", "80", t, t2, "10", "0", "10", "0"};
        SectionTexts filleted = sharp;
        filleted[FieldRf] = "5";
        const SectionResult a = EvaluateSectionTexts(sharp, c.code);
        const SectionResult b = EvaluateSectionTexts(filleted, c.code);
        EXPECT_NEAR(b.values.area - a.values.area, c.corners * rf * rf * (1 - kPi / 4), 1e-9)
            << c.name;
        EXPECT_EQ(b.values.polarInertia, a.values.polarInertia) << c.name;
        EXPECT_TRUE(b.valid[FieldRf]) << c.name;
        if (isTube)
            continue;
        // Just fits, and just does not.
        SectionTexts at = sharp, beyond = sharp;
        at[FieldRf] = c.room;
        const std::string more = std::to_string(std::stod(c.room) * 1.001);
        beyond[FieldRf] = more;
        EXPECT_GT(EvaluateSectionTexts(at, c.code).values.area, 0) << c.name;
        const SectionResult no = EvaluateSectionTexts(beyond, c.code);
        EXPECT_FALSE(no.valid[FieldRf]) << c.name;
        EXPECT_EQ(no.values.area, 0) << c.name;
        const std::string why = SectionFieldReasons(beyond, c.code, no.valid)[FieldRf];
        EXPECT_NE(why.find(std::string("at most ") + c.room), std::string::npos) << why;
    }
    // The shapes that show rf are those with a room for it.
    for (std::uint8_t code = 0; code < kSectionCodeCount; ++code)
        EXPECT_EQ(section::kShapeRows[code].filletRoom != nullptr, ShapeReads(code, FieldRf))
            << int(code);
    // Empty is sharp; negative or no number is marked; a shape without fillets ignores it.
    SectionTexts texts{"100", "80", "10", "8", "10", "0", "10", ""};
    EXPECT_TRUE(EvaluateSectionTexts(texts, 4).valid[FieldRf]);
    for (const char* bad : {"-1", "x"}) {
        texts[FieldRf] = bad;
        EXPECT_FALSE(EvaluateSectionTexts(texts, 4).valid[FieldRf]) << bad;
        EXPECT_EQ(EvaluateSectionTexts(texts, 4).values.area, 0) << bad;
        EXPECT_GT(EvaluateSectionTexts(texts, 9).values.area, 0) << bad; // the cross
    }
}

} // namespace
