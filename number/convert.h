#pragma once
// Values between the core's units and those a user works in: a field's text is read in its
// shown unit, a result is written in it.
#include "number/quantity.h"
#include "number/working.h"

#include <string>
#include <string_view>

namespace zolk {

// The text of a field typed in the system as the core reads it: a number converted to the
// core's unit (its shortest exact text), anything else as it is, so that the number-field
// rule judges it as typed. In the core's own system the text itself.
std::string ToCoreText(std::string_view text, Quantity quantity, UnitSystem system);

// A value of the core's unit as a field shows it in the system: at most 6 significant digits,
// trailing zeros dropped ("0.1", "2.75591", "1.5e+07" beyond the plain range).
std::string ShortText(double value, Quantity quantity, UnitSystem system);

// A value of the core's unit in the result format of the system's unit: 4.727E+00.
std::string FormatIn(double value, Quantity quantity, UnitSystem system);

// The working of a result as shown in the system: the label's text and the unit it is shown
// in, set where the system converts, so that the working's last step turns the core's value
// into the shown one.
Working ShownIn(Working working, Quantity quantity, UnitSystem system);

} // namespace zolk
