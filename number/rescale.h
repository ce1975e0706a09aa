#pragma once
// Formulas whose intermediates leave the double range while their results do not.
//
// Every formula of the core is a product of powers of its inputs, times a factor that
// depends only on ratios of them (a section value grows with a fixed power of the size of
// the section; a deflection with F L^3 / (E I)). Such a formula can run again on inputs
// scaled by powers of two into [0.5, 1), where no intermediate can overflow, and have
// each result scaled back by the matching power of two. Scaling by a power of two is
// exact, so the rescued result is the one a double without exponent limits would give.
#include <optional>

namespace zolk {

// x = mantissa * 2^exponent with 0.5 <= |mantissa| < 1; zero gives (0, 0).
struct Split {
    double mantissa = 0;
    int exponent = 0;
};
Split SplitExponent(double x);

// mantissa * 2^exponent, or nothing when that is beyond the largest double. A value below
// the smallest double becomes a subnormal or zero, which is no fault. A mantissa that is
// not finite gives nothing.
std::optional<double> Rescale(double mantissa, long long exponent);

} // namespace zolk
