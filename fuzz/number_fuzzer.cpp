// Number reading and both result formats.
#include "checks.h"
#include "number/convert.h"
#include "number/number.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto value = zolk::ReadNumber(text)) {
        fuzzcheck::RequireFinite(*value, "read value");
        const std::string e = zolk::FormatExponent(*value);
        fuzzcheck::Require(fuzzcheck::IsExponentText(e), "exponent format", e);
        const std::string f = zolk::FormatFixed(*value);
        fuzzcheck::Require(fuzzcheck::IsFixedText(f), "fixed format", f);
        // What was formatted reads back as a number.
        fuzzcheck::Require(zolk::ReadNumber(e).has_value(), "exponent text reads back", e);
        // A value shown in a field reads back within the field's 6 digits. One quantity and
        // system per input, chosen by its length: all of them for every input would cost the
        // search most of its speed, and the search varies the length anyway.
        const std::size_t pick = size % (zolk::kQuantities.size() * zolk::kUnitSystemCount);
        const zolk::Quantity kind = zolk::kQuantities[pick / zolk::kUnitSystemCount].kind;
        const auto units = static_cast<zolk::UnitSystem>(pick % zolk::kUnitSystemCount);
        const double shown = *value / zolk::UnitIn(kind, units).factor;
        // Beyond what a field's short text holds both ways there is nothing to read back.
        if (std::isfinite(shown) && std::fabs(shown) >= 1e-290 && std::fabs(shown) <= 1e290) {
            const std::string text = zolk::ShortText(*value, kind, units);
            const auto back = zolk::ReadNumber(zolk::ToCoreText(text, kind, units));
            fuzzcheck::Require(back.has_value(), "a field's text reads back", text);
            fuzzcheck::Require(std::fabs(*back - *value) <= 5e-6 * std::fabs(*value),
                               "a unit round trip within 6 digits", text);
        }
    }
    // The raw bytes as a double, whenever they are finite.
    if (size >= sizeof(double)) {
        double v;
        std::memcpy(&v, data, sizeof v);
        if (std::isfinite(v)) {
            const std::string e = zolk::FormatExponent(v);
            fuzzcheck::Require(fuzzcheck::IsExponentText(e), "exponent format of bits", e);
            const std::string f = zolk::FormatFixed(v);
            fuzzcheck::Require(fuzzcheck::IsFixedText(f), "fixed format of bits", f.substr(0, 80));
        }
    }
    return 0;
}
