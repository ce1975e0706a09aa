// The angle free to bend sideways: its peak stress and its deflections.
#include "bending/free_bending.h"
#include "number/convert.h"
#include "number/number.h"
#include "number/usable.h"

#include <cmath>

namespace zolk {
namespace {

// Both the text shown for a missing value and the marker for one: InUnits and the direction lambda
// compare a result's text with it, so Shown must write exactly this string.
constexpr const char* kNone = "—";

// Builds a Term for a formula's list of inputs, with its unit and, where given, what it means in
// words.
Term Made(const char* symbol, double value, Quantity unit, std::string meaning = {}) {
    return {symbol, value, false, unit, std::move(meaning)};
}

// A value shown where its beam value is, and finite; "—" otherwise, with why.
Working Shown(const char* symbol, Quantity unit, double value, bool shown, const char* missing) {
    const bool finite = std::isfinite(value);
    // A value that is not shown, or not finite, is stored as 0 with "—" as its text, so 0 alone
    // cannot tell it from a real zero; callers test the text.
    Working w = ResultWorking(symbol, unit, shown && finite ? value : 0,
                              shown && finite ? FormatExponent(value) : kNone);
    // Not shown wins: a value that is both hidden and infinite gets only the missing note.
    if (!shown)
        w.notes.push_back(missing);
    else if (!finite)
        w.notes.push_back("No value: it is beyond the range of numbers.");
    return w;
}

// The magnitude in the system's unit, "5.850E+01 N/mm²", or "—".
std::string InUnits(const Working& w, Quantity quantity, UnitSystem system) {
    if (w.result == kNone)
        return kNone;
    // The sign is dropped here; FreeBendingNote puts the direction into words instead.
    const double value = std::fabs(w.value);
    const std::string_view unit = UnitIn(quantity, system).text;
    return FormatIn(value, quantity, system) + " " + std::string(unit);
}

} // namespace

FreeBending ExplainFreeBending(const UnsymmetricSection& s, double moment, bool stressShown,
                               double deflection, bool deflectionShown) {
    FreeBending out;
    // Both deflections are divided by the principal moments, so each must be at least kUsable. A
    // section with no product of inertia leaves out at its defaults, with no notes.
    out.applies = s.product != 0 && s.principalMax >= kUsable && s.principalMin >= kUsable &&
                  s.inertiaZ >= kUsable && s.freeModulus > 0;
    if (!out.applies)
        return out;
    // I Iz - Iyz^2 = I1 I2; each ratio is moderate, where the products could overflow.
    const double vertical =
        deflection * (s.inertia / s.principalMax) * (s.inertiaZ / s.principalMin);
    // Same as the vertical deflection with Iyz in place of Iz. Example: δ 2, I 100, Iz 50, Iyz 20
    // give I·Iz − Iyz² = 4600, so δv = 2·100·50/4600 ≈ 2.17 and δh = 2·100·20/4600 ≈ 0.87.
    const double sideways =
        deflection * (s.inertia / s.principalMax) * (s.product / s.principalMin);
    // |M| makes σf a magnitude; the load's sign is not kept.
    out.stress = Shown("σf", Quantity::Stress, std::fabs(moment) / s.freeModulus, stressShown,
                       "No value: the beam shows no stress.");
    out.vertical = Shown("δv", Quantity::Length, vertical, deflectionShown,
                         "No value: the beam shows no deflection.");
    out.sideways = Shown("δh", Quantity::Length, sideways, deflectionShown,
                         "No value: the beam shows no deflection.");
    const Term m = Made("M", moment, Quantity::Moment, "the largest bending moment");
    const Term d = Made("δ", deflection, Quantity::Length, "the largest deflection, with I");
    const Term i = Made("I", s.inertia, Quantity::SecondMoment);
    const Term iz = Made("Iz", s.inertiaZ, Quantity::SecondMoment);
    const Term iyz = Made("Iyz", s.product, Quantity::SecondMoment);
    // Only a shown value gets a formula and terms; a "—" keeps just its reason.
    if (out.stress.result != kNone) {
        out.stress.formula = "|M| / Wf";
        out.stress.terms = {m, Made("Wf", s.freeModulus, Quantity::SectionModulus)};
        out.stress.notes.push_back(
            "Wf = (I·Iz − Iyz²) / max|Iz·y − Iyz·x| over the section's corners, x and y from "
            "the centroid: the unsymmetric bending formula σ = M·(Iz·y − Iyz·x) / (I·Iz − Iyz²) "
            "at the corner where it peaks.");
    }
    // The sideways formula is attached by the vertical value's test, since both come from the same
    // δ and deflectionShown.
    if (out.vertical.result != kNone) {
        out.vertical.formula = "δ·I·Iz / (I·Iz − Iyz²)";
        out.vertical.terms = {d, i, iz, iyz};
        out.sideways.formula = "δ·I·Iyz / (I·Iz − Iyz²)";
        out.sideways.terms = {d, i, iyz, iz};
        out.sideways.notes.push_back("Positive to the right as the section's picture stands.");
    }
    const char* const held = "Bending about the horizontal axis alone, as the results show it, "
                             "holds only while the member is held against sideways bending.";
    // Goes after any missing note, on all three results.
    for (Working* w : {&out.stress, &out.vertical, &out.sideways})
        w->notes.push_back(held);
    return out;
}

std::string FreeBendingNote(const FreeBending& free, UnitSystem system) {
    if (!free.applies)
        return {};
    // Magnitudes with their directions: a sign would not say which way is positive.
    const auto towards = [](const Working& w, const char* positive, const char* negative) {
        // No direction after "—" or an exact 0.
        return w.result == kNone || w.value == 0 ? "" : w.value > 0 ? positive : negative;
    };
    // A section where free bending does not apply gives an empty string, so there is nothing to
    // show.
    return "These results hold when the member is held against sideways bending.\n"
           "Free to bend: σ " +
           InUnits(free.stress, Quantity::Stress, system) + ", δ " +
           InUnits(free.vertical, Quantity::Length, system) +
           towards(free.vertical, " down", " up") + ", " +
           InUnits(free.sideways, Quantity::Length, system) +
           towards(free.sideways, " to the right", " to the left");
}

} // namespace zolk
