// Which inputs a calculation uses are invalid, and why: what the command line reports.
#include "calculation/input_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zolk {
namespace {

struct Case {
    const char* what;
    std::function<void(Calculation&)> change;
    std::vector<std::pair<InputId, std::string>> expected;
};

// Steel, an I section 100 x 50 x 5 x 4, 1000 long, pinned with a point load at 30 %, the
// column pinned: every input valid.
Calculation Valid() {
    Calculation c = StartCalculation();
    c.shape = 4; // I
    c.dimensions = {"100", "50", "5", "4", "0", "0", "0", "0"};
    c.length = "1000";
    c.loadCase = 2; // pinned, point load
    c.position = "30";
    c.bucklingCase = 2;
    return c;
}

class InvalidInputsTest : public testing::TestWithParam<Case> {};

TEST_P(InvalidInputsTest, NamesEachUsedInputWithItsFieldsReason) {
    Calculation c = Valid();
    GetParam().change(c);
    const std::vector<InvalidInput> invalid = InvalidInputs(c, Evaluate(c));
    std::vector<std::pair<InputId, std::string>> got;
    for (const InvalidInput& input : invalid)
        got.emplace_back(input.id, input.reason);
    EXPECT_EQ(got, GetParam().expected) << GetParam().what;
}

using I = InputId;
const std::string kNaN = "Not a number.";

INSTANTIATE_TEST_SUITE_P(
    Cases, InvalidInputsTest,
    testing::Values(
        Case{"all valid", [](Calculation&) {}, {}},
        Case{"h no number",
             [](Calculation& c) { c.dimensions[FieldH] = "two hundred"; },
             {{I::H, kNaN}}},
        Case{"a comma",
             [](Calculation& c) { c.dimensions[FieldW] = "50,5"; },
             {{I::W, "Not a number: use a point as the decimal separator."}}},
        // The I reads no radius nor s: a bad text there is no input of it.
        Case{"fields the shape does not read",
             [](Calculation& c) {
                 c.dimensions[FieldR1] = "x";
                 c.dimensions[FieldS] = "y";
             },
             {}},
        Case{"a flange thicker than half the height",
             [](Calculation& c) { c.dimensions[FieldT1] = "60"; },
             {{I::T1,
               SectionFieldReasons({"100", "50", "60", "4", "0", "0", "0"}, 4,
                                   EvaluateSectionTexts({"100", "50", "60", "4", "0", "0", "0"}, 4)
                                       .valid)[FieldT1]}}},
        Case{"length zero",
             [](Calculation& c) { c.length = "0"; },
             {{I::Length, "L must be greater than 1e-10."}}},
        Case{"position beyond the span",
             [](Calculation& c) { c.position = "150"; },
             {{I::Position, "s must be a number from 0 to 100 (per cent of L)."}}},
        // The cantilever's load stands at its free end: s is no input of it.
        Case{"position of a cantilever",
             [](Calculation& c) {
                 c.loadCase = 4;
                 c.position = "150";
             },
             {}},
        Case{"line load of a point-load case", [](Calculation& c) { c.lineLoad = "q"; }, {}},
        Case{"line load of a line-load case",
             [](Calculation& c) {
                 c.loadCase = 3;
                 c.lineLoad = "q";
             },
             {{I::LineLoad, kNaN}}},
        Case{"custom modulus of a preset", [](Calculation& c) { c.customModulus = "E"; }, {}},
        Case{"custom modulus of the custom material",
             [](Calculation& c) {
                 c.material = kCustomMaterial;
                 c.customModulus = "0";
             },
             {{I::CustomModulus, "E must be at least 1e-10."}}},
        Case{"strength, density and axial load",
             [](Calculation& c) {
                 c.strength = "-1";
                 c.density = "heavy";
                 c.axialLoad = "-5";
             },
             {{I::Strength, "The strength must be greater than 0."},
              {I::Density, kNaN},
              {I::AxialLoad, "N must be 0 or more (a compressive load), or empty for no check."}}},
        // In the order of the fields, whatever the stage that found them.
        Case{"several at once, in the order of the inputs",
             [](Calculation& c) {
                 c.axialLoad = "n";
                 c.length = "l";
                 c.dimensions[FieldT2] = "t";
             },
             {{I::T2, kNaN}, {I::Length, kNaN}, {I::AxialLoad, kNaN}}}));

} // namespace
} // namespace zolk
