// The column's slenderness and its Euler load about the weakest axis.
#include "buckling/buckling.h"
#include "labels.h"
#include "number/number.h"
#include "section/section.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zolk {
namespace {

constexpr double kPiSquared = 9.86960406437476; // 3.1415926 squared

ColumnSection Column(const SectionResult& s) {
    return {s.values.area,       s.values.inertia,     s.axes.radiusY,
            s.axes.principalMin, s.axes.weakAxisAngle, s.axes.radiusMin};
}

SectionResult Section(SectionTexts texts, std::uint8_t code) {
    return EvaluateSectionTexts(texts, code);
}

// The triangle of the start, w = h = 10: I = w h^3 / 36 = 277.8 about the horizontal axis,
// Iz = h w^3 / 48 = 208.3 about the vertical one, which is the weaker.
TEST(Slenderness, TheTriangleBucklesAboutItsVerticalAxis) {
    const SectionResult triangle = Section(test::DefaultTexts(), 2);
    const double iz = 10.0 * 1000 / 48, iy = 10.0 * 1000 / 36, area = 50;
    const double factor[] = {2, 0.7, 1, 0.5};
    for (std::uint8_t c = 0; c < kBucklingCaseCount; ++c) {
        SCOPED_TRACE(int(c));
        const SlendernessResult r = EvaluateSlenderness(c, 210000, Column(triangle), 100);
        ASSERT_EQ(r.fault, Fault::None);
        const double length = factor[c] * 100;
        EXPECT_NEAR(r.effectiveLength, length, 1e-12 * length);
        EXPECT_NEAR(r.gyration, std::sqrt(iy / area), 1e-12);
        EXPECT_NEAR(r.slenderness, length / std::sqrt(iy / area), 1e-9);
        EXPECT_NEAR(r.weakSlenderness, length / std::sqrt(iz / area), 1e-9);
        const double load = kPiSquared * 210000 * iz / (length * length);
        EXPECT_NEAR(r.weakLoad, load, 1e-12 * load);
        EXPECT_NEAR(r.weakStress, load / area, 1e-12 * load / area);
        EXPECT_EQ(r.governs, WeakAxis::Vertical);
        // Three quarters of the load the page shows about the bending axis.
        const BucklingResult about = EvaluateEuler(c, 210000, triangle.values.inertia, area, 100);
        EXPECT_NEAR(r.weakLoad / about.criticalLoad, 0.75, 1e-12);
    }
    // Case 0 as the labels show it: 2 L = 200 mm, i = 2.357 mm, lambda = 84.85.
    const SlendernessResult r = EvaluateSlenderness(0, 210000, Column(triangle), 100);
    EXPECT_EQ(FormatExponent(r.effectiveLength), "2.000E+02");
    EXPECT_EQ(FormatExponent(r.gyration), "2.357E+00");
    EXPECT_EQ(FormatExponent(r.slenderness), "8.485E+01");
    EXPECT_EQ(FormatExponent(r.weakLoad), "1.079E+04");
}

TEST(Slenderness, WhichAxisGoverns) {
    // The square and the circle are as stiff about every axis: the page's load holds.
    EXPECT_EQ(EvaluateSlenderness(2, 210000, Column(Section(test::DefaultTexts(), 0)), 100).governs,
              WeakAxis::Indicated);
    EXPECT_EQ(
        EvaluateSlenderness(2, 210000, Column(Section(test::DefaultTexts(), 14)), 100).governs,
        WeakAxis::Indicated);
    // A flat rectangle (h 5, w 40) buckles about the bending axis, a tall one about the
    // vertical axis; the equal angle about its diagonal.
    EXPECT_EQ(EvaluateSlenderness(2, 210000,
                                  Column(Section({"5", "40", "1", "1", "10", "0", "10"}, 0)), 100)
                  .governs,
              WeakAxis::Indicated);
    EXPECT_EQ(EvaluateSlenderness(2, 210000,
                                  Column(Section({"40", "5", "1", "1", "10", "0", "10"}, 0)), 100)
                  .governs,
              WeakAxis::Vertical);
    const SectionResult angle = Section({"100", "100", "10", "10", "10", "0", "10"}, 8);
    const SlendernessResult r = EvaluateSlenderness(2, 210000, Column(angle), 1000);
    EXPECT_EQ(r.governs, WeakAxis::Inclined);
    // Iv = 7.34254e5 mm^4 about the diagonal, L = 1000: P = pi^2 E Iv / L^2.
    EXPECT_NEAR(r.weakLoad, kPiSquared * 210000 * 734254.386 / 1e6, 1);
}

TEST(Slenderness, TheRulesOfTheCriticalLoad) {
    const ColumnSection square = Column(Section(test::DefaultTexts(), 0));
    // No length or no area: all zeros.
    for (const SlendernessResult& r :
         {EvaluateSlenderness(0, 210000, square, 0), EvaluateSlenderness(0, 210000, square, 9e-11),
          EvaluateSlenderness(0, 210000, ColumnSection{}, 100)}) {
        EXPECT_EQ(r.effectiveLength, 0);
        EXPECT_EQ(r.slenderness, 0);
        EXPECT_EQ(r.weakLoad, 0);
        EXPECT_EQ(r.governs, WeakAxis::None);
    }
    // No modulus: the load is 0, the geometry stays.
    const SlendernessResult r = EvaluateSlenderness(3, 0, square, 100);
    EXPECT_EQ(r.weakLoad, 0);
    EXPECT_EQ(r.weakStress, 0);
    EXPECT_EQ(r.effectiveLength, 50);
    EXPECT_GT(r.slenderness, 0);
    // A length beyond the range for 2 L is a fault, with zeros.
    const SlendernessResult over = EvaluateSlenderness(0, 210000, square, 1e308);
    EXPECT_EQ(over.fault, Fault::Overflow);
    EXPECT_EQ(over.effectiveLength, 0);
}

} // namespace
} // namespace zolk

namespace zolk {
namespace {

// The tube 100 x 60 x 5 buckles about its vertical axis at 2.3 times less than the page's
// critical load: the working of that load says so, and the note names the axis.
TEST(GoverningAxis, TheCriticalLoadSaysWhetherItGoverns) {
    const SectionResult tube = EvaluateSectionTexts({"100", "60", "5", "5", "1", "0", "1"}, 1);
    const ColumnSection section{tube.values.area,        tube.values.inertia,
                                tube.axes.radiusY,       tube.axes.principalMin,
                                tube.axes.weakAxisAngle, tube.axes.radiusMin};
    const ExplainedBuckling e = ExplainBuckling(2, 210000, section, 2000);
    const double i = (60 * 1e6 - 50 * 729e3) / 12, iz = (100 * 216e3 - 90 * 125e3) / 12;
    EXPECT_NEAR(e.euler.criticalLoad / e.column.weakLoad, i / iz, 1e-12);
    const std::string text = WorkingText(e.working[0], Prose::OneLine);
    EXPECT_NE(text.find("This load does not govern: the column buckles first about its weakest "
                        "axis, at P2 = " +
                        FormatExponent(e.column.weakLoad) + " N, 2.3 times lower."),
              std::string::npos)
        << text;
    EXPECT_EQ(GoverningAxisNote(e.column, tube.axes.weakAxisAngle),
              "The vertical axis is weaker: the column buckles about it first!");

    const SectionResult square = EvaluateSectionTexts({"10", "10", "1", "1", "1", "0", "1"}, 0);
    const ColumnSection squareColumn{square.values.area,        square.values.inertia,
                                     square.axes.radiusY,       square.axes.principalMin,
                                     square.axes.weakAxisAngle, square.axes.radiusMin};
    const ExplainedBuckling s = ExplainBuckling(2, 210000, squareColumn, 100);
    EXPECT_NE(WorkingText(s.working[0], Prose::OneLine).find("This load governs"),
              std::string::npos);
    EXPECT_EQ(GoverningAxisNote(s.column, 0),
              "The axis indicated on the \"Geometry\" page buckles first!");
}

} // namespace
} // namespace zolk
