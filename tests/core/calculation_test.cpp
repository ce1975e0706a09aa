// The calculation as a value: Evaluate runs the stages in their chain, and every result is
// found by its name.
#include "calculation/calculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace zolk {
namespace {

// Steel, a rectangle 20 wide and 40 high, 1000 long; a beam pinned at both ends with
// q = 2 N/mm; a column pinned at both ends.
Calculation Pinned() {
    Calculation c;
    c.material = 0;
    c.shape = 0;
    c.dimensions = {"40", "20", "1", "1", "2", "1", "1"};
    c.length = "1000";
    c.loadCase = 3;
    c.force = "0";
    c.position = "50";
    c.lineLoad = "2";
    c.bucklingCase = 2;
    return c;
}

TEST(Calculation, EvaluatesTheChainByClosedForms) {
    const Evaluation e = Evaluate(Pinned());
    const double area = 20.0 * 40, inertia = 20.0 * 40 * 40 * 40 / 12, modulus = inertia / 20;
    const double moment = 2.0 * 1000 * 1000 / 8;
    const double deflection = 5 * 2.0 * 1e12 / (384 * 210000 * inertia);
    const double load = 9.86960406437476 * 210000 * std::min(inertia, 40.0 * 8000 / 12) / 1e6;
    const struct {
        ResultId id;
        double value;
    } expected[] = {
        {ResultId::Area, area},
        {ResultId::Inertia, inertia},
        {ResultId::Modulus, modulus},
        {ResultId::Moment, moment},
        {ResultId::Stress, moment / modulus},
        {ResultId::Deflection, deflection},
        {ResultId::CriticalLoad, 9.86960406437476 * 210000 * inertia / 1e6},
        {ResultId::BucklingStress, 9.86960406437476 * 210000 * inertia / 1e6 / area},
        {ResultId::EffectiveLength, 1000},
        {ResultId::Gyration, std::sqrt(inertia / area)},
        {ResultId::WeakLoad, load},
    };
    for (const auto& [id, value] : expected)
        EXPECT_NEAR(ResultOf(e, id).value, value, 1e-12 * value) << int(id);
    EXPECT_EQ(e.element.youngsModulus, 210000);
    EXPECT_EQ(e.element.length, 1000);
    EXPECT_EQ(e.element.section.inertia, e.section.result.values.inertia);
    EXPECT_TRUE(e.beam.line.forces && e.beam.line.deflection);
    // The line load has its peak at the middle by symmetry: no position is worked out.
    EXPECT_EQ(ResultOf(e, ResultId::DeflectionPosition).value, 0);
}

// Each name reaches its own result: the symbol and the unit of its working.
TEST(Calculation, EveryResultByItsName) {
    const Evaluation e = Evaluate(Pinned());
    const struct {
        ResultId id;
        const char* symbol;
        const char* unit;
    } rows[] = {
        {ResultId::Area, "A", "mm²"},
        {ResultId::Inertia, "I", "mm⁴"},
        {ResultId::Modulus, "W", "mm³"},
        {ResultId::PolarInertia, "J", "mm⁴"},
        {ResultId::PolarModulus, "Wt", "mm³"},
        {ResultId::Moment, "M", "N·mm"},
        {ResultId::Stress, "σ", "N/mm²"},
        {ResultId::Deflection, "δ", "mm"},
        {ResultId::DeflectionPosition, "xm", "% of L"},
        {ResultId::CriticalLoad, "P", "N"},
        {ResultId::BucklingStress, "σ", "N/mm²"},
        {ResultId::EffectiveLength, "Lk", "mm"},
        {ResultId::Gyration, "i", "mm"},
        {ResultId::Slenderness, "λ", ""},
        {ResultId::WeakLoad, "P2", "N"},
        {ResultId::WeakStress, "σ2", "N/mm²"},
        {ResultId::WeakSlenderness, "λ2", ""},
        {ResultId::Mass, "m", "kg/m"},
        {ResultId::Utilisation, "u", "%"},
        {ResultId::Safety, "n", ""},
        {ResultId::SpanRatio, "r", ""},
        {ResultId::EulerLimit, "λc", ""},
        {ResultId::DesignStress, "σd", "N/mm²"},
        {ResultId::DesignLoad, "Nd", "N"},
        {ResultId::Reduction, "χ", ""},
        {ResultId::ColumnUtilisation, "u", "%"},
    };
    ASSERT_EQ(std::size(rows), static_cast<std::size_t>(kResultCount));
    for (const auto& row : rows) {
        const Working& w = ResultOf(e, row.id);
        EXPECT_EQ(w.symbol, row.symbol) << int(row.id);
        EXPECT_EQ(UnitOf(w.unit), row.unit) << int(row.id);
        EXPECT_EQ(UnitOf(kResults[static_cast<std::size_t>(row.id)].quantity), row.unit);
    }
    // A stage's own lookup does not reach another stage's results.
    EXPECT_TRUE(ResultOf(e.section, ResultId::Moment).symbol.empty());
    EXPECT_TRUE(ResultOf(e.beam, ResultId::Area).symbol.empty());
}

// Each input names its own text in the calculation.
TEST(Calculation, EveryInputByItsName) {
    Calculation c;
    for (const InputRow& row : kInputs)
        InputText(c, row.id) = std::to_string(static_cast<int>(row.id));
    EXPECT_EQ(c.customModulus, "0");
    EXPECT_EQ(c.dimensions[FieldH], "1");
    EXPECT_EQ(c.dimensions[FieldS], "7");
    EXPECT_EQ(c.length, "8");
    EXPECT_EQ(c.force, "9");
    EXPECT_EQ(c.position, "10");
    EXPECT_EQ(c.lineLoad, "11");
}

// The material stage: a preset's modulus, or the custom text by the number-field rule.
TEST(Calculation, MaterialPresetOrCustom) {
    Calculation c;
    c.material = 1;
    c.customModulus = "nonsense";
    EXPECT_EQ(EvaluateMaterial(c).value, 71000);
    c.material = kCustomMaterial;
    EXPECT_FALSE(EvaluateMaterial(c).valid);
    EXPECT_EQ(EvaluateMaterial(c).value, 0);
    c.customModulus = "123.5";
    EXPECT_EQ(EvaluateMaterial(c).value, 123.5);
}

// A page evaluated on an element state it was given, not on the calculation's own section:
// the pages pass values only through the element state.
TEST(Calculation, StagesReadTheElementStateTheyAreGiven) {
    const Calculation c = Pinned();
    ElementState element;
    element.youngsModulus = 1000;
    element.section.inertia = 2;
    element.section.modulus = 1;
    element.length = 10;
    const BeamEvaluation beam = EvaluateBeam(c, element);
    EXPECT_DOUBLE_EQ(beam.bending.result.moment, 2.0 * 10 * 10 / 8);
    EXPECT_DOUBLE_EQ(beam.bending.result.stress, 2.0 * 10 * 10 / 8);
    EXPECT_EQ(EvaluateColumn(c, element).buckling.euler.criticalLoad, 0); // no area: no column
}

} // namespace
} // namespace zolk
