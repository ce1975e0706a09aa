// The working of the section values: the formula it shows gives the value again, its result
// is the label's text, the entered dimensions appear in it, and a 0 says which input is wrong.
#include "formula.h"
#include "number/number.h"
#include "section/section.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace zolk {
namespace {

// h, w, t1, t2, r1, r2, s
SectionTexts Texts(const std::array<std::string, 7>& t) {
    return {t[0], t[1], t[2], t[3], t[4], t[5], t[6]};
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Every formula of an explained section gives its value again and shows its label's text.
void ExpectWorkingHolds(const ExplainedSection& e, const std::string& what) {
    const SectionValues& v = e.result.values;
    const double values[] = {v.area, v.inertia, v.modulus, v.polarInertia, v.polarModulus};
    for (std::size_t k = 0; k < 5; ++k) {
        const Working& w = e.working[k];
        EXPECT_EQ(w.value, values[k]) << what << " " << w.symbol;
        EXPECT_EQ(w.result, FormatExponent(values[k])) << what << " " << w.symbol;
        EXPECT_TRUE(Contains(WorkingText(w), FormatExponent(values[k]))) << what << "\n"
                                                                         << WorkingText(w);
        if (w.formula.empty()) {
            EXPECT_EQ(values[k], 0) << what << " " << w.symbol;
            continue;
        }
        const double again = test::Evaluate(w);
        EXPECT_NEAR(again, values[k], 1e-7 * std::fabs(values[k]))
            << what << " " << w.symbol << " = " << w.formula;
    }
}

struct ShapeCase {
    std::uint8_t code;
    std::array<std::string, 7> texts;
    std::vector<std::string> shown; // entered numbers and notes the working must show
};

// One row per shape, with unequal dimensions so that a swapped h and w shows.
const ShapeCase kShapes[] = {
    {0, {"30", "12", "", "", "", "", ""}, {"12·30³ / 12", "Approximation"}},
    {1, {"80", "50", "6", "4", "", "", ""}, {"Bredt"}},
    {2, {"30", "20", "", "", "", "", ""}, {"equilateral triangle", "20⁴ / 46.19"}},
    {3, {"40", "30", "", "", "", "", "10"}, {"(30 + 10)·40 / 2", "no torsion values"}},
    {4, {"200", "100", "10", "6", "", "", ""}, {"η = 1.31", "200", "tmax"}},
    {5, {"100", "200", "6", "10", "", "", ""}, {"η = 1.31"}},
    {6, {"", "", "", "", "", "", "20"}, {"0.115·20⁴"}},
    {7, {"", "", "", "", "", "", "20"}, {"0.108·20⁴"}},
    {8, {"60", "40", "5", "6", "", "", ""}, {"η = 0.99", "depth of the centroid"}},
    {9, {"60", "40", "5", "6", "", "", ""}, {"η = 1.17"}},
    {10, {"60", "40", "5", "6", "", "", ""}, {"η = 1.12"}},
    {11, {"60", "40", "5", "6", "", "", ""}, {"η = 1.12"}},
    {12, {"60", "40", "5", "6", "", "", ""}, {"depth of the centroid"}},
    {13, {"60", "40", "5", "6", "", "", ""}, {"(1.12 / 3)"}},
    {14, {"", "", "", "", "25", "20", ""}, {"π·(25² - 20²)"}},
    {15, {"60", "40", "5", "6", "", "", ""}, {"similar", "h/w = (h - 2·t1)/(w - 2·t2)"}},
};

TEST(SectionWorking, EachShapeShowsFormulasThatGiveItsValues) {
    for (const ShapeCase& c : kShapes) {
        const std::string what = "code " + std::to_string(c.code);
        const ExplainedSection e = ExplainSectionTexts(Texts(c.texts), c.code);
        ASSERT_GT(e.result.values.area, 0) << what;
        ExpectWorkingHolds(e, what);
        std::string all;
        for (const Working& w : e.working)
            all += WorkingText(w) + "\n";
        for (const std::string& part : c.shown)
            EXPECT_TRUE(Contains(all, part)) << what << " lacks " << part << "\n" << all;
        // The second axis rides on A, I and W.
        EXPECT_TRUE(Contains(all, "Iz = " + FormatExponent(e.result.axes.inertiaZ))) << all;
        EXPECT_TRUE(Contains(all, "Wz = " + FormatExponent(e.result.axes.modulusZ))) << all;
        EXPECT_TRUE(Contains(all, "iy = √(I / A) = " + FormatExponent(e.result.axes.radiusY)));
    }
}

TEST(SectionWorking, WorkedExampleReadsAsAHandCalculation) {
    // A 10 x 10 square: I = 833.3, e = 5, W = 166.7.
    const ExplainedSection e = ExplainSectionTexts(Texts({"10", "10", "", "", "", "", ""}), 0);
    const auto firstLine = [](const Working& w) {
        const std::string text = WorkingText(w);
        return text.substr(0, text.find('\n'));
    };
    EXPECT_EQ(firstLine(e.working[2]), "W = I / e = 8.333E+02 / 5.000E+00 = 1.667E+02 mm³");
    EXPECT_EQ(firstLine(e.working[1]), "I = w·h³ / 12 = 10·10³ / 12 = 8.333E+02 mm⁴");
    // The rectangle names its side ratio and the coefficients from the table.
    const std::string j = WorkingText(e.working[3]);
    EXPECT_TRUE(Contains(j, "J = cJ·b·t³ = 1.410E-01·10·10³ = 1.410E+03 mm⁴")) << j;
    EXPECT_TRUE(Contains(j, "r = 1.000E+00: the ratio b / t")) << j;
}

TEST(SectionWorking, AZeroSaysWhichInputAndWhy) {
    struct Case {
        std::uint8_t code;
        std::array<std::string, 7> texts;
        std::string why;
    };
    const Case cases[] = {
        {0, {"abc", "10", "", "", "", "", ""}, "h is not a number."},
        {0, {"10", "0", "", "", "", "", ""}, "w must be greater than 1e-10."},
        {4, {"100", "50", "50", "5", "", "", ""}, "t1 must be less than h / 2 for this shape."},
        {8, {"100", "50", "5", "50", "", "", ""}, "t2 must be less than w for this shape."},
        {14, {"", "", "", "", "10", "20", ""}, "r1 must be greater than r2."},
        {14, {"", "", "", "", "10", "-1", ""}, "r2 must not be negative"},
        {6, {"", "", "", "", "", "", "-3"}, "s must be greater than 1e-10."},
        {0, {"1e200", "1e200", "", "", "", "", ""}, "beyond the range of numbers"},
    };
    for (const Case& c : cases) {
        const ExplainedSection e = ExplainSectionTexts(Texts(c.texts), c.code);
        EXPECT_EQ(e.result.values.area, 0) << c.why;
        for (const Working& w : e.working) {
            EXPECT_TRUE(w.formula.empty()) << c.why;
            EXPECT_TRUE(Contains(WorkingText(w), c.why)) << WorkingText(w);
            EXPECT_TRUE(Contains(WorkingText(w), " = 0.000E+00")) << WorkingText(w);
        }
    }
    // r1 that is no number is taken as 1e-10, which the radius rule lets through: the working
    // says so.
    const ExplainedSection tiny = ExplainSectionTexts(Texts({"", "", "", "", "x", "0", ""}), 14);
    EXPECT_GT(tiny.result.values.area, 0);
    EXPECT_TRUE(Contains(WorkingText(tiny.working[0]), "r1 is not a number: taken as 1e-10."));
    ExpectWorkingHolds(tiny, "r1 not a number");
    // A number that is not needed by the shape is no reason: the circle ignores h.
    const ExplainedSection circle =
        ExplainSectionTexts(Texts({"abc", "", "", "", "5", "0", ""}), 14);
    EXPECT_GT(circle.result.values.area, 0);
    EXPECT_FALSE(Contains(WorkingText(circle.working[0]), "not a number"));
}

// For random valid dimensions of every shape, the working's result is the label and its
// formula gives the value.
TEST(SectionWorking, RandomDimensionsAgreeWithTheLabels) {
    std::mt19937_64 random(20261212);
    std::uniform_real_distribution<double> size(1, 1000), part(0.05, 0.45);
    for (int round = 0; round < 400; ++round) {
        const std::uint8_t code = static_cast<std::uint8_t>(round % kSectionCodeCount);
        const double h = size(random), w = size(random);
        const double r1 = size(random);
        std::array<std::string, 7> t{EnteredText(h),
                                     EnteredText(w),
                                     EnteredText(part(random) * h),
                                     EnteredText(part(random) * w),
                                     EnteredText(r1),
                                     EnteredText(part(random) * r1),
                                     EnteredText(size(random))};
        const ExplainedSection e = ExplainSectionTexts(Texts(t), code);
        ASSERT_GT(e.result.values.area, 0) << int(code);
        ExpectWorkingHolds(e, "round " + std::to_string(round));
    }
}

TEST(Working, SubstitutesWholeSymbolsAndBreaksLongLines) {
    Working w;
    w.symbol = "X";
    w.formula = "t1·t + tmax / t";
    w.terms = {{"t", 2, true, Quantity::Length, ""},
               {"t1", 3, true, Quantity::Length, ""},
               {"tmax", 0.5, false, Quantity::Length, ""}};
    w.result = "1.000E+00";
    EXPECT_EQ(Substituted(w), "3·2 + 5.000E-01 / 2");
    EXPECT_EQ(WorkingText(w), "X = t1·t + tmax / t = 3·2 + 5.000E-01 / 2 = 1.000E+00");
    w.formula = "t1·t + tmax / t + t1·t + tmax / t + t1·t + tmax / t + t1·t";
    const std::string text = WorkingText(w);
    EXPECT_EQ(text.substr(0, text.find('\n')), "X = " + w.formula);
    EXPECT_TRUE(Contains(text, "\n  = 3·2 + 5.000E-01 / 2 + ")) << text;
    EXPECT_TRUE(Contains(text, "\n  = 1.000E+00")) << text;
    // A made term with a meaning is explained under the working, with its unit.
    w.terms[2].meaning = "half of something";
    EXPECT_TRUE(Contains(WorkingText(w), "\ntmax = 5.000E-01 mm: half of something"));
    // A long note is broken at blanks, no line longer than 72 characters.
    w.formula = "t";
    w.notes = {std::string(60, 'x') + " yyyyyyyyyy zzzzzzzzzz", std::string(80, 'q')};
    EXPECT_EQ(WorkingText(w), "X = t = 2 = 1.000E+00\ntmax = 5.000E-01 mm: half of something\n" +
                                  std::string(60, 'x') + " yyyyyyyyyy\nzzzzzzzzzz\n" +
                                  std::string(80, 'q'));
    // A parenthesised formula in a meaning is not broken inside its parentheses, unless it
    // is too long for a line of its own.
    w.notes.clear();
    w.terms[2].meaning = std::string(40, 'm') + " ((w - 2·t2)·t1² + 2·t2·h²) / (2·A)";
    EXPECT_TRUE(
        Contains(WorkingText(w), std::string(40, 'm') + "\n((w - 2·t2)·t1² + 2·t2·h²) / (2·A)"))
        << WorkingText(w);
    w.terms[2].meaning = "(" + std::string(50, 'a') + " " + std::string(30, 'b') + ")";
    EXPECT_TRUE(Contains(WorkingText(w), "\n" + std::string(30, 'b') + ")")) << WorkingText(w);
    // For a page that wraps its own lines, each meaning and note stays one line.
    w.notes = {std::string(60, 'x') + " yyyyyyyyyy zzzzzzzzzz"};
    EXPECT_EQ(WorkingText(w, Prose::OneLine),
              "X = t = 2 = 1.000E+00\ntmax = 5.000E-01 mm: (" + std::string(50, 'a') + " " +
                  std::string(30, 'b') + ")\n" + std::string(60, 'x') + " yyyyyyyyyy zzzzzzzzzz");
}

TEST(Working, EnteredValuesReadBackExactly) {
    for (const double v : {10.0, 0.1, 123.456, 1e-10, 2.5e200, 1.0 / 3})
        EXPECT_EQ(ReadNumber(EnteredText(v)), v) << EnteredText(v);
    EXPECT_EQ(EnteredText(200), "200");
    EXPECT_EQ(EnteredText(0.5), "0.5");
}

} // namespace
} // namespace zolk
