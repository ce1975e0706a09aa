// The working of the bending and buckling results: the formula it shows gives the result
// again, its result is the label's text, the entered inputs appear in it, and a 0 says which
// input is missing.
#include "bending/beam_line.h"
#include "bending/bending.h"
#include "buckling/buckling.h"
#include "formula.h"
#include "number/number.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace zolk {
namespace {

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Each working with a formula gives its value again; each without one has the value 0; each
// shows its label text.
template <std::size_t N>
void ExpectWorkingHolds(const std::array<Working, N>& working, const std::string& what) {
    for (const Working& w : working) {
        const std::string text = WorkingText(w);
        EXPECT_TRUE(Contains(text, w.result)) << what << "\n" << text;
        if (w.formula.empty()) {
            EXPECT_EQ(w.value, 0) << what << " " << w.symbol << "\n" << text;
            continue;
        }
        EXPECT_NEAR(test::Evaluate(w), w.value, 1e-9 * std::fabs(w.value))
            << what << " " << w.symbol << " = " << w.formula;
    }
}

const BendingMember kMember{210000, 8.333e5, 1.667e4, 1000};

TEST(BendingWorking, EachCaseShowsFormulasThatGiveItsResults) {
    struct Case {
        std::uint8_t loadCase;
        const char* position;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {0, "30", {"F·a·b² / L²", "Both ends clamped", "a = 3.000E+02 mm", "2·F·a²·b³"}},
        {0, "70", {"F·a²·b / L²", "2·F·a³·b²", "100 / (L / (2·a) + 1)"}},
        {1, "30", {"q·L² / 12 = 2·1000² / 12", "q·L⁴ / (384·E·I) = 2·1000⁴ / (384·210000·"}},
        {2, "30", {"F·a·b / L = 1000·3.000E+02·7.000E+02 / 1000", "9·√3·E·I·L"}},
        {2, "80", {"F·b·√((L² - b²)³)", "100·√((L² - b²) / 3) / L"}},
        {3, "30", {"q·L² / 8", "5·q·L⁴ / (384·E·I)", "at the middle"}},
        {4, "30", {"F·L = 1000·1000", "F·L³ / (3·E·I)", "at the free end"}},
        {5, "30", {"q·L² / 2", "q·L⁴ / (8·E·I)", "Cantilever, line load"}},
    };
    for (const Case& c : cases) {
        const BendingTexts texts{"1000", c.position, "2"};
        const ExplainedBending e = ExplainBendingTexts(texts, c.loadCase, kMember);
        const std::string what = "case " + std::to_string(c.loadCase) + " s " + c.position;
        ASSERT_GT(e.result.deflection, 0) << what;
        EXPECT_EQ(e.working[0].result, FormatExponent(e.result.moment));
        EXPECT_EQ(e.working[1].result, FormatExponent(e.result.stress));
        EXPECT_EQ(e.working[2].result, FormatExponent(e.result.deflection));
        EXPECT_EQ(e.working[3].result, FormatFixed(e.result.position));
        ExpectWorkingHolds(e.working, what);
        std::string all;
        for (const Working& w : e.working)
            all += WorkingText(w) + "\n";
        EXPECT_TRUE(Contains(all, "σ = M / W = " + FormatExponent(e.result.moment) + " / " +
                                      FormatExponent(kMember.modulus)))
            << all;
        for (const std::string& part : c.shown)
            EXPECT_TRUE(Contains(all, part)) << what << " lacks " << part << "\n" << all;
    }
}

TEST(BendingWorking, AZeroSaysWhichInputAndWhy) {
    struct Case {
        std::uint8_t loadCase;
        BendingTexts texts;
        BendingMember member;
        std::size_t slot; // first result that is 0
        std::string why;
    };
    const BendingMember noSection{210000, 0, 0, 1000};
    const BendingMember noModulus{0, 8.333e5, 1.667e4, 1000};
    const BendingMember noLength{210000, 8.333e5, 1.667e4, 0};
    const Case cases[] = {
        {0, {"1000", "120", ""}, kMember, 0, "s must be a number from 0 to 100"},
        {2, {"1000", "x", ""}, kMember, 0, "s must be a number from 0 to 100"},
        {0, {"1000", "30", ""}, noLength, 0, "L is missing"},
        {4, {"1000", "", ""}, noSection, 1, "I is 0: the section on the Geometry page"},
        {3, {"", "", "2"}, noLength, 1, "L is missing"},
        {1, {"", "", "2"}, noModulus, 2, "E is missing"},
        {2, {"1000", "50", ""}, noModulus, 2, "E is missing"},
    };
    for (const Case& c : cases) {
        const ExplainedBending e = ExplainBendingTexts(c.texts, c.loadCase, c.member);
        ExpectWorkingHolds(e.working, c.why);
        for (std::size_t k = c.slot; k < 3; ++k) {
            EXPECT_EQ(e.working[k].value, 0) << c.why;
            EXPECT_TRUE(Contains(WorkingText(e.working[k]), c.why)) << WorkingText(e.working[k]);
        }
        for (std::size_t k = 0; k < c.slot; ++k)
            EXPECT_FALSE(Contains(WorkingText(e.working[k]), c.why)) << WorkingText(e.working[k]);
    }
    // A load that is no number counts as 0, and the working says so.
    const ExplainedBending e = ExplainBendingTexts({"abc", "50", ""}, 4, kMember);
    EXPECT_TRUE(Contains(WorkingText(e.working[0]), "F is not a number: read as 0."))
        << WorkingText(e.working[0]);
    const ExplainedBending f = ExplainBendingTexts({"", "", "1e300"}, 5, {1, 1, 1e-300, 1e10});
    EXPECT_NE(f.result.fault, Fault::None);
    EXPECT_TRUE(Contains(WorkingText(f.working[1]), "beyond the range of numbers"));
}

TEST(BendingWorking, RandomInputsAgreeWithTheLabels) {
    std::mt19937_64 random(1212);
    std::uniform_real_distribution<double> load(-1e4, 1e4), position(0, 100), size(1, 1e5);
    for (int round = 0; round < 600; ++round) {
        const std::uint8_t loadCase = static_cast<std::uint8_t>(round % kLoadCaseCount);
        const std::string f = EnteredText(load(random)), s = EnteredText(position(random)),
                          q = EnteredText(load(random));
        const BendingMember member{size(random), size(random) * 1e3, size(random), size(random)};
        const ExplainedBending e = ExplainBendingTexts({f, s, q}, loadCase, member);
        EXPECT_EQ(e.working[0].result, FormatExponent(e.result.moment));
        EXPECT_EQ(e.working[3].result, FormatFixed(e.result.position));
        ExpectWorkingHolds(e.working, "round " + std::to_string(round));
    }
}

const ColumnSection kColumn{100, 833.3333333333334, 2.886751345948129, 833.3333333333334,
                            0,   2.886751345948129};

TEST(BucklingWorking, EachCaseShowsKAndTheEffectiveLength) {
    const char* const expected[] = {"π²·E·I / (k·L²) = π²·210000·8.333E+02 / (4·1000²)",
                                    "π²·E·I / (k·L²) = π²·210000·8.333E+02 / (0.49·1000²)",
                                    "π²·E·I / L² = π²·210000·8.333E+02 / 1000²",
                                    "π²·E·I / (k·L²) = π²·210000·8.333E+02 / (0.25·1000²)"};
    const char* const ends[] = {
        "k = 4, the effective length Lk = 2·L", "k = 0.49, the effective length Lk = 0.7·L",
        "k = 1, the effective length Lk = 1·L", "k = 0.25, the effective length Lk = 0.5·L"};
    for (std::uint8_t c = 0; c < kBucklingCaseCount; ++c) {
        const ExplainedBuckling e = ExplainBuckling(c, 210000, kColumn, 1000);
        ExpectWorkingHolds(e.working, "case " + std::to_string(c));
        const std::string load = WorkingText(e.working[0]);
        EXPECT_EQ(e.working[0].formula + " = " + Substituted(e.working[0]), expected[c]);
        EXPECT_TRUE(Contains(e.working[0].notes.at(0), ends[c])) << load;
        EXPECT_TRUE(Contains(load, "= " + FormatExponent(e.euler.criticalLoad) + " N")) << load;
        EXPECT_EQ(e.working[1].result, FormatExponent(e.euler.stress));
        EXPECT_EQ(e.working[4].result, FormatExponent(e.column.slenderness));
        EXPECT_TRUE(Contains(WorkingText(e.working[7]), "Lk / imin")) << WorkingText(e.working[7]);
    }
}

TEST(BucklingWorking, AZeroSaysWhichInputAndWhy) {
    const ExplainedBuckling noLength = ExplainBuckling(0, 210000, kColumn, 0);
    ColumnSection empty;
    const ExplainedBuckling noSection = ExplainBuckling(0, 210000, empty, 1000);
    const ExplainedBuckling noModulus = ExplainBuckling(2, 0, kColumn, 1000);
    for (const Working& w : noLength.working)
        EXPECT_TRUE(Contains(WorkingText(w), "L is missing")) << WorkingText(w);
    for (const Working& w : noSection.working)
        EXPECT_TRUE(Contains(WorkingText(w), "A is 0")) << WorkingText(w);
    ExpectWorkingHolds(noModulus.working, "E 0");
    EXPECT_TRUE(Contains(WorkingText(noModulus.working[0]), "E is 0"));
    EXPECT_TRUE(Contains(WorkingText(noModulus.working[0]), "= 0.000E+00 N"));
}

TEST(BucklingWorking, RandomColumnsAgreeWithTheLabels) {
    std::mt19937_64 random(77);
    std::uniform_real_distribution<double> size(1, 1e5);
    for (int round = 0; round < 400; ++round) {
        const double area = size(random), inertia = size(random) * 100;
        const double least = inertia * std::uniform_real_distribution<double>(0.01, 1)(random);
        const ColumnSection column{area,  inertia, std::sqrt(inertia / area),
                                   least, 30,      std::sqrt(least / area)};
        const std::uint8_t c = static_cast<std::uint8_t>(round % kBucklingCaseCount);
        const ExplainedBuckling e = ExplainBuckling(c, size(random), column, size(random));
        EXPECT_EQ(e.working[0].result, FormatExponent(e.euler.criticalLoad));
        EXPECT_EQ(e.working[5].result, FormatExponent(e.column.weakLoad));
        ExpectWorkingHolds(e.working, "round " + std::to_string(round));
    }
}

} // namespace
} // namespace zolk

namespace zolk {
namespace {

// The label's M carries the sign of the load; its working names the bending as the diagram
// draws it, checked against the beam line's own moment where the label's stands.
TEST(LoadWorking, TheMomentSaysSaggingOrHogging) {
    const BendingMember member{210000, 1e6, 1e4, 1000};
    for (std::uint8_t loadCase = 0; loadCase < kLoadCaseCount; ++loadCase)
        for (const char* load : {"100", "-100"}) {
            const BendingTexts texts{load, "30", load};
            const ExplainedBending e = ExplainBendingTexts(texts, loadCase, member);
            const BeamExtremes extremes = BeamExtremesOf(MakeBeamLine(texts, loadCase, member));
            const std::string text = WorkingText(e.working[0], Prose::OneLine);
            const bool hogging = extremes.moment < 0;
            EXPECT_NE(text.find(hogging ? "hogging moment" : "sagging moment"), std::string::npos)
                << int(loadCase) << " " << load << "\n"
                << text;
        }
}

} // namespace
} // namespace zolk
