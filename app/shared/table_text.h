#pragma once
// A control name or caption of the selection tables, and the unit of a quantity, as Qt text.
#include "number/quantity.h"

#include <QString>
#include <string_view>

namespace zolk {

inline QString TableText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The unit the program writes after a value of the quantity: "N·mm", "mm⁴"; in a system.
inline QString UnitText(Quantity quantity, UnitSystem system = UnitSystem::NewtonMillimetre) {
    const std::string_view unit = UnitIn(quantity, system).text;
    return QString::fromUtf8(unit.data(), static_cast<qsizetype>(unit.size()));
}

} // namespace zolk
