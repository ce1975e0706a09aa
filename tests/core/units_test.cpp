// Units: the factors against handbook values, round trips through the texts, and one member
// typed in each system giving the same results.
#include "calculation/calculation.h"
#include "formula.h"
#include "number/convert.h"
#include "number/number.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zolk {
namespace {

// One of each unit in N, mm, kg, as the conversion tables print them.
TEST(Units, FactorsAreTheHandbookValues) {
    using S = UnitSystem;
    const struct {
        Quantity quantity;
        UnitSystem system;
        double factor;
        const char* text;
    } rows[] = {
        {Quantity::Length, S::KipInch, 25.4, "in"},
        {Quantity::MemberLength, S::KilonewtonMetre, 1000, "m"},
        {Quantity::MemberLength, S::KipInch, 304.8, "ft"},
        {Quantity::Area, S::KilonewtonMetre, 100, "cm²"},
        {Quantity::Area, S::KipInch, 645.16, "in²"},
        {Quantity::SecondMoment, S::KilonewtonMetre, 1e4, "cm⁴"},
        {Quantity::SecondMoment, S::KipInch, 416231.4256, "in⁴"},
        {Quantity::SectionModulus, S::KilonewtonMetre, 1e3, "cm³"},
        {Quantity::SectionModulus, S::KipInch, 16387.064, "in³"},
        {Quantity::Force, S::KilonewtonMetre, 1e3, "kN"},
        {Quantity::Force, S::KipInch, 4448.2216152605, "kip"},
        {Quantity::ForcePerLength, S::KilonewtonMetre, 1, "kN/m"},
        {Quantity::ForcePerLength, S::KipInch, 14.593902937206364, "kip/ft"},
        {Quantity::Moment, S::KilonewtonMetre, 1e6, "kN·m"},
        {Quantity::Moment, S::KipInch, 1355817.9483314004, "kip·ft"},
        {Quantity::Stress, S::KilonewtonMetre, 1, "N/mm²"},
        {Quantity::Stress, S::KipInch, 6.894757293168361, "ksi"},
        {Quantity::Modulus, S::KilonewtonMetre, 1000, "GPa"},
        {Quantity::Modulus, S::KipInch, 6.894757293168361, "ksi"},
        {Quantity::Density, S::KipInch, 16.018463373960138, "lb/ft³"},
        {Quantity::MassPerLength, S::KipInch, 1.4881639435695537, "lb/ft"},
        {Quantity::Warping, S::KilonewtonMetre, 1e6, "cm⁶"},
        {Quantity::Warping, S::KipInch, 268535866.540096, "in⁶"},
    };
    for (const auto& r : rows) {
        const Unit& unit = UnitIn(r.quantity, r.system);
        EXPECT_NEAR(unit.factor, r.factor, 1e-15 * r.factor) << r.text;
        EXPECT_EQ(unit.text, r.text);
    }
    // The core's own system converts nothing, and slenderness, ratios and s never change.
    for (const QuantityRow& row : kQuantities)
        EXPECT_EQ(row.units[0].factor, 1);
    for (const Quantity q : {Quantity::Ratio, Quantity::PercentOfLength, Quantity::Percent})
        for (const UnitSystem s : {S::KilonewtonMetre, S::KipInch})
            EXPECT_EQ(UnitIn(q, s).factor, 1);
}

// A value shown in a field and read back, and a result label read back, within their digits.
TEST(Units, TextsRoundTripWithinTheirPrecision) {
    for (const QuantityRow& row : kQuantities)
        for (int s = 0; s < kUnitSystemCount; ++s) {
            const auto system = static_cast<UnitSystem>(s);
            for (const double value : {1.0, 127.5, 3.3e-7, 2.1e5, 6.02e23}) {
                const std::string field = ShortText(value, row.kind, system);
                const double back = *ReadNumber(ToCoreText(field, row.kind, system));
                EXPECT_NEAR(back, value, 5e-6 * value) << field;
                const std::string label = FormatIn(value, row.kind, system);
                const double shown = *ReadNumber(label) * UnitIn(row.kind, system).factor;
                EXPECT_NEAR(shown, value, 5e-4 * value) << label;
            }
        }
    // A text that is no number is read as typed; in N and mm every text is.
    EXPECT_EQ(ToCoreText("1,5", Quantity::Force, UnitSystem::KilonewtonMetre), "1,5");
    EXPECT_EQ(ToCoreText(" 12 ", Quantity::Force, UnitSystem::NewtonMillimetre), " 12 ");
    EXPECT_EQ(ToCoreText("6", Quantity::MemberLength, UnitSystem::KilonewtonMetre), "6000");
    EXPECT_EQ(ShortText(100, Quantity::MemberLength, UnitSystem::KilonewtonMetre), "0.1");
}

// One member typed in each system: the text of a length in feet is the exact quotient, as a
// user who converts by hand with all digits would type it.
Calculation Typed(UnitSystem system, double length, double force, double lineLoad, double modulus,
                  double width, double height, std::uint8_t loadCase) {
    Calculation c;
    c.units = system;
    c.typedIn.fill(system);
    c.material = kCustomMaterial;
    const auto text = [system](double value, Quantity quantity) {
        return EnteredText(value / UnitIn(quantity, system).factor);
    };
    c.customModulus = text(modulus, Quantity::Modulus);
    c.shape = 0;
    c.dimensions = {
        text(height, Quantity::Length), text(width, Quantity::Length), "1", "1", "2", "1", "1"};
    c.length = text(length, Quantity::MemberLength);
    c.loadCase = loadCase;
    c.force = text(force, Quantity::Force);
    c.position = "50";
    c.lineLoad = text(lineLoad, Quantity::ForcePerLength);
    return c;
}

TEST(Units, OneMemberInEverySystem) {
    const struct {
        const char* name;
        double length, force, lineLoad, width, height;
        std::uint8_t loadCase;
        double deflection;
    } beams[] = {
        // L = 6 m, q = 5 kN/m, E = 210 GPa, I = 8500 cm^4: 4.727 mm.
        {"simply supported", 6000, 0, 5, 127.5, 200, 3, 4.727},
        // L = 3 m, F = 8 kN, I = 3200 cm^4: 10.71 mm.
        {"cantilever", 3000, 8000, 0, 48, 200, 4, 10.71},
    };
    for (const auto& b : beams) {
        const Evaluation reference =
            Evaluate(Typed(UnitSystem::NewtonMillimetre, b.length, b.force, b.lineLoad, 210000,
                           b.width, b.height, b.loadCase));
        EXPECT_NEAR(reference.beam.bending.result.deflection, b.deflection, 5e-4 * b.deflection)
            << b.name;
        for (const UnitSystem system : {UnitSystem::KilonewtonMetre, UnitSystem::KipInch}) {
            const Evaluation e = Evaluate(Typed(system, b.length, b.force, b.lineLoad, 210000,
                                                b.width, b.height, b.loadCase));
            for (const ResultRow& row : kResults) {
                const double want = ResultOf(reference, row.id).value;
                EXPECT_NEAR(ResultOf(e, row.id).value, want, 1e-12 * std::fabs(want))
                    << b.name << " " << int(system) << " result " << int(row.id);
            }
        }
    }
}

// The working says both: the value in N and mm, then the same in the shown unit.
TEST(Units, WorkingConvertsInAStepOfItsOwn) {
    Working w = ResultWorking("M", Quantity::Moment, 1.5e7, "1.500E+07");
    w.formula = "F·L";
    w.terms = {{"F", 5000, true, Quantity::Force, ""},
               {"L", 3000, true, Quantity::MemberLength, ""}};
    const Working shown = ShownIn(w, Quantity::Moment, UnitSystem::KilonewtonMetre);
    EXPECT_EQ(LabelText(shown), "1.500E+01");
    EXPECT_EQ(WorkingText(shown), "M = F·L = 5000·3000 = 1.500E+07 N·mm\n  = 1.500E+01 kN·m");
    EXPECT_EQ(WorkingText(ShownIn(w, Quantity::Moment, UnitSystem::NewtonMillimetre)),
              "M = F·L = 5000·3000 = 1.500E+07 N·mm");
}

// In every system each working's formula, evaluated by a reader with the substituted numbers,
// gives its value, and the shown step is that value in the shown unit.
TEST(Units, EveryLineOfTheWorkingCanBeRedone) {
    for (const UnitSystem system :
         {UnitSystem::NewtonMillimetre, UnitSystem::KilonewtonMetre, UnitSystem::KipInch}) {
        Calculation c = Typed(system, 3000, 8000, 2, 210000, 48, 200, 4);
        c.bucklingCase = 1;
        const Evaluation e = Evaluate(c);
        for (const ResultRow& row : kResults) {
            if (row.id >= ResultId::Mass) // the checks' Greek symbols are beyond the reader
                break;
            const Working shown = ShownIn(ResultOf(e, row.id), row.quantity, system);
            if (!shown.formula.empty()) {
                EXPECT_NEAR(test::Evaluate(shown), shown.value, 1e-7 * std::fabs(shown.value))
                    << shown.symbol << " = " << shown.formula;
            }
            const double factor = UnitIn(row.quantity, system).factor;
            EXPECT_NEAR(*ReadNumber(LabelText(shown)) * factor, shown.value,
                        5e-4 * std::fabs(shown.value));
            EXPECT_EQ(shown.shownResult.empty(), factor == 1);
        }
    }
}

} // namespace
} // namespace zolk
