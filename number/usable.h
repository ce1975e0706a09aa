#pragma once
// What every evaluation shares about its numbers: the bound below which a length, section
// value or modulus counts as missing, and the small powers the formulas take by
// multiplication.
namespace zolk {

// A length, section value or modulus below this (or, where a rule says so, at it) is missing.
inline constexpr double kUsable = 1e-10;

inline constexpr double Square(double x) {
    return x * x;
}
inline constexpr double Cube(double x) {
    return x * x * x;
}
inline constexpr double Fourth(double x) {
    return x * x * x * x;
}

} // namespace zolk
