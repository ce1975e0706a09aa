#include "number/convert.h"
#include "number/number.h"

#include <cmath>
#include <cstdio>

namespace zolk {

std::string ToCoreText(std::string_view text, Quantity quantity, UnitSystem system) {
    const double factor = UnitIn(quantity, system).factor;
    const std::optional<double> number = factor == 1 ? std::nullopt : ReadNumber(text);
    if (!number)
        return std::string(text);
    return EnteredText(*number * factor);
}

std::string ShortText(double value, Quantity quantity, UnitSystem system) {
    const double shown = value / UnitIn(quantity, system).factor;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", shown);
    return buffer;
}

std::string FormatIn(double value, Quantity quantity, UnitSystem system) {
    return FormatExponent(value / UnitIn(quantity, system).factor);
}

Working ShownIn(Working working, Quantity quantity, UnitSystem system) {
    const Unit& unit = UnitIn(quantity, system);
    if (unit.factor == 1 || working.result == "—")
        return working;
    working.shownResult = FormatExponent(working.value / unit.factor);
    working.shownUnit = std::string(unit.text);
    return working;
}

} // namespace zolk
