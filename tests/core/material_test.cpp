#include "material/material.h"

#include <gtest/gtest.h>

#include <string>

namespace zolk {
namespace {

TEST(MaterialCatalogue, Rows) {
    // Steel, aluminium, brass, bronze, copper, titanium, nickel, magnesium, zinc, glass
    // (quartz), and the custom entry, whose value is typed.
    const double expected[] = {210000, 71000, 98000, 110000, 123000, 110000,
                               210000, 44000, 98000, 75000,  0};
    ASSERT_EQ(kMaterials.size(), std::size(expected));
    for (std::size_t code = 0; code < kMaterials.size(); ++code) {
        EXPECT_EQ(kMaterials[code].code, code);
        EXPECT_EQ(kMaterials[code].modulus, expected[code]) << "code " << code;
    }
    EXPECT_EQ(kCustomMaterial, 10);
}

struct Entry {
    std::string text;
    double value;
    bool valid;
};

class CustomModulus : public testing::TestWithParam<Entry> {};

TEST_P(CustomModulus, Reads) {
    const ModulusResult result = ReadCustomModulus(GetParam().text);
    EXPECT_EQ(result.value, GetParam().value) << GetParam().text;
    EXPECT_EQ(result.valid, GetParam().valid) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Texts, CustomModulus,
                         testing::Values(Entry{"70000", 70000, true},
                                         Entry{"2.10E+5", 210000, true},
                                         // At least 1e-10, not greater than it.
                                         Entry{"1e-10", 1e-10, true}, Entry{"9e-11", 0, false},
                                         Entry{"0", 0, false}, Entry{"-5", 0, false},
                                         Entry{"abc", 0, false}, Entry{"", 0, false}));

} // namespace
} // namespace zolk
