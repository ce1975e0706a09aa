// The working and the verdicts of the beam's check and the column's design.
#include "design/design.h"
#include "number/number.h"
#include "number/usable.h"

#include <cmath>
#include <numbers>
#include <string>

namespace zolk {
namespace {

// The result text for any value that is not checked or not designed.
constexpr const char* kNone = "—";

// An entered term carries no meaning text; a made term, from Made below, may carry one.
Term Entered(const char* symbol, double value, Quantity unit) {
    return {symbol, value, true, unit, ""};
}

Term Made(const char* symbol, double value, Quantity unit, std::string meaning = {}) {
    return {symbol, value, false, unit, std::move(meaning)};
}

// When the value is not shown, the working holds 0 and "—", so no stale number reaches the result.
Working Shown(const char* symbol, Quantity unit, double value, bool shown, std::string text) {
    return ResultWorking(symbol, unit, shown ? value : 0, shown ? std::move(text) : kNone);
}

// One decimal, e.g. 19.14 becomes "19.1".
std::string PerCent(double value) {
    return FormatDecimals(value, 1);
}

} // namespace

// Runs CheckBending and builds the three workings and the verdict from its flags only. Every text
// names the strength ft for a brittle material and fy otherwise.
ExplainedBendingCheck ExplainBendingCheck(double stress, double deflection, double length,
                                          double strength, bool brittle, std::uint8_t limit) {
    ExplainedBendingCheck out;
    const BendingCheck c = CheckBending(stress, deflection, length, strength, limit);
    out.check = c;
    const char* const f = brittle ? "ft" : "fy";
    const std::string named = brittle ? "the tensile strength ft" : "the yield strength fy";
    const Term sigma = Made("σ", stress, Quantity::Stress, "the bending stress");
    const Term fy = Entered(f, strength, Quantity::Stress);

    out.utilisation =
        Shown("u", Quantity::Percent, c.utilisation, c.stressChecked, PerCent(c.utilisation));
    out.safety =
        Shown("n", Quantity::Ratio, c.safety, c.stressChecked, FormatSignificant(c.safety, 3));
    if (c.stressChecked) {
        out.utilisation.formula = std::string("100·|σ| / ") + f;
        out.utilisation.terms = {sigma, fy};
        out.safety.formula = std::string(f) + " / |σ|";
        out.safety.terms = {fy, sigma};
    } else {
        // A strength below kUsable is reported first; any other unchecked stress is reported as a
        // zero stress.
        const std::string why = !(strength >= kUsable)
                                    ? "No check: " + named + " on the Material page is missing."
                                    : "No check: the stress is 0.";
        out.utilisation.notes.push_back(why);
        out.safety.notes.push_back(why);
    }
    // Added whether or not the stress was checked.
    if (brittle) {
        const char* const note = "Checked against the tensile strength: glass is brittle and "
                                 "needs a far larger margin than a metal.";
        out.utilisation.notes.push_back(note);
        out.safety.notes.push_back(note);
    }

    // Built from spanRatio as CheckBending rounded it. For example, 1234 gives "L/1234", and 0.456
    // gives "L/0.456" with three significant digits. When the deflection is unchecked, Shown
    // replaces this text with "—".
    const std::string ratio = "L/" + (c.spanRatio >= 1 ? FormatDecimals(c.spanRatio, 0)
                                                       : FormatSignificant(c.spanRatio, 3));
    out.spanRatio = Shown("L/δ", Quantity::Ratio, c.spanRatio, c.deflectionChecked, ratio);
    out.spanRatio.symbol = "r";
    if (c.deflectionChecked) {
        out.spanRatio.formula = "L / |δ|";
        out.spanRatio.terms = {Entered("L", length, Quantity::MemberLength),
                               Made("δ", deflection, Quantity::Length, "the largest deflection")};
        out.spanRatio.notes.push_back("Rounded down, so that it never flatters.");
    } else {
        // A length above 0 means the deflection side was missing.
        out.spanRatio.notes.push_back(length > 0 ? "No ratio: the deflection is 0."
                                                 : "No ratio: L is missing.");
    }
    // Added in every case, checked or not.
    out.spanRatio.notes.push_back(
        "From the load as entered; codes often take twice the length for a cantilever.");

    // c.limit is the divisor CheckBending chose, which is the default L/250 for an out-of-range
    // index.
    const std::string limitText = "L/" + std::to_string(c.limit);
    // Joined with "; ", e.g. "Stress within fy; deflection exceeds L/250".
    std::string stressPart =
        !c.stressChecked ? std::string("Stress not checked")
                         : std::string(c.stressHolds ? "Stress within " : "Stress exceeds ") + f;
    std::string deflectionPart = !c.deflectionChecked ? std::string("deflection not checked")
                                 : c.deflectionHolds  ? "deflection within " + limitText
                                                      : "deflection exceeds " + limitText;
    out.verdict = stressPart + "; " + deflectionPart;
    if (brittle)
        out.verdict += " (tensile strength: glass needs a far larger margin)";
    return out;
}

// Runs DesignColumn and explains its flags. why and the method's formulas depend only on the
// design's flags and the inputs, so they mirror the branches DesignColumn took.
ExplainedColumnDesign ExplainColumnDesign(DesignMethod method, double lambda, double youngsModulus,
                                          double area, double strength, bool brittle, bool steel,
                                          bool loadGiven, double axialLoad) {
    ExplainedColumnDesign out;
    const ColumnDesign d =
        DesignColumn(method, lambda, youngsModulus, area, strength, brittle, loadGiven, axialLoad);
    out.design = d;
    const DesignMethodRow& row = kDesignMethods[static_cast<std::size_t>(method)];
    const Term e = Entered("E", youngsModulus, Quantity::Modulus);
    const Term fy = Entered(brittle ? "ft" : "fy", strength, Quantity::Stress);
    const Term l = Made("λ", lambda, Quantity::Ratio, "the slenderness about the weakest axis");
    const Term a = Made("A", area, Quantity::Area);
    // eulerLimit is 0 when E or fy is missing or the design left the range; brittle materials hide
    // it even though DesignColumn computes it.
    const bool limitShown = d.eulerLimit > 0 && !brittle;

    out.eulerLimit =
        Shown("λc", Quantity::Ratio, d.eulerLimit, limitShown, FormatExponent(d.eulerLimit));
    if (limitShown) {
        out.eulerLimit.formula = "π·√(2·E / fy)";
        out.eulerLimit.terms = {e, fy};
        out.eulerLimit.notes.push_back("Below λc the Euler stress is above fy / 2: the column "
                                       "yields before it buckles and Euler overestimates it.");
    }
    out.designStress =
        Shown("σd", Quantity::Stress, d.designStress, d.applies, FormatExponent(d.designStress));
    out.designLoad =
        Shown("Nd", Quantity::Force, d.designLoad, d.applies, FormatExponent(d.designLoad));
    out.reduction =
        Shown("χ", Quantity::Ratio, d.reduction, d.applies, FormatDecimals(d.reduction, 3));
    out.utilisation = Shown("u", Quantity::Percent, d.utilisation, d.applies && loadGiven,
                            PerCent(d.utilisation));

    // Checked in the same order as DesignColumn's early returns; why stays empty only when the
    // design applies.
    std::string why;
    if (d.beyondRange)
        why = "No design: the numbers are beyond the range of doubles.";
    else if (brittle)
        why = "Quartz has no yield: the design curves do not apply, Euler alone does; a brittle "
              "column fails at its tensile strength under any bending.";
    else if (!(strength >= kUsable))
        why = "No design: the yield strength fy on the Material page is missing.";
    else if (!(youngsModulus >= kUsable))
        why = "No design: E is missing.";
    else if (!(lambda > 0) || !(area >= kUsable))
        why = "No design: the column has no slenderness (L or the section is missing).";

    if (d.applies) {
        switch (method) {
        case DesignMethod::Johnson:
            out.designStress.formula = d.eulerHolds ? "π²·E / λ²" : "fy - (fy·λ / (2·π))² / E";
            out.designStress.terms = {fy, l, e};
            out.designStress.notes.push_back(
                d.eulerHolds ? "Johnson: from λc on the Euler stress about the weakest axis."
                             : "Johnson parabola: below λc, tangent to Euler at λc.");
            break;
        case DesignMethod::Aisc: {
            // Recomputes Fe as EulerStress does so that the shown formula takes the same 2.25
            // branch. Example: fy 235 and Fe 117.5 give 2.0, which selects 0.658^(fy/Fe)·fy.
            const double fe =
                std::numbers::pi * std::numbers::pi * (youngsModulus / lambda) / lambda;
            const bool inelastic = strength / fe <= 2.25;
            out.designStress.formula = inelastic ? "0.658^(fy / Fe)·fy" : "0.877·Fe";
            out.designStress.terms = {
                fy, Made("Fe", fe, Quantity::Stress, "the Euler stress, π²·E / λ²")};
            out.designStress.notes.push_back(
                "AISC 360-16, E3: the nominal stress Fcr, without the resistance factor φ.");
            break;
        }
        default: {
            // So slender that Phi^2 would leave the range: the curve is the Euler stress.
            if (d.relative > 1e50) {
                out.designStress.formula = "π²·E / λ²";
                out.designStress.terms = {e, l};
                out.designStress.notes.push_back(std::string(row.name) +
                                                 ": so slender that χ = 1 / λr², the Euler "
                                                 "stress over fy.");
                out.reduction.formula = "σd / fy";
                out.reduction.terms = {Made("σd", d.designStress, Quantity::Stress), fy};
                break;
            }
            // Φ as BucklingReduction computes it, shown as a term. Example: λr 1.0 and α 0.34 give
            // Φ = 0.5·(1 + 0.272 + 1) = 1.136, so χ = 1/(1.136 + √0.2905) ≈ 0.597.
            const double phi = 0.5 * (1 + row.alpha * (d.relative - 0.2) + d.relative * d.relative);
            out.designStress.formula = "χ·fy";
            out.designStress.terms = {Made("χ", d.reduction, Quantity::Ratio), fy};
            out.reduction.formula = "min(1, 1 / (Φ + √(Φ² - λr²)))";
            out.reduction.terms = {
                Made("Φ", phi, Quantity::Ratio, "0.5·(1 + α·(λr - 0.2) + λr²)"),
                Made("λr", d.relative, Quantity::Ratio,
                     "the relative slenderness, λ / π·√(fy / E)"),
            };
            out.reduction.notes.push_back(std::string(row.name) +
                                          ": α = " + EnteredText(row.alpha) + ", γM1 = 1.0.");
            break;
        }
        }
        // Johnson and AISC rows have α 0. Their reduction is explained as σd / fy after the
        // switch, which leaves the EN formulas set above untouched.
        if (row.alpha == 0) { // not an EN curve: the reduction is the ratio of the stresses
            out.reduction.formula = "σd / fy";
            out.reduction.terms = {Made("σd", d.designStress, Quantity::Stress), fy};
        }
        out.designLoad.formula = "σd·A";
        out.designLoad.terms = {Made("σd", d.designStress, Quantity::Stress), a};
        if (loadGiven) {
            out.utilisation.formula = "100·N / Nd";
            out.utilisation.terms = {Entered("N", axialLoad, Quantity::Force),
                                     Made("Nd", d.designLoad, Quantity::Force)};
        } else {
            out.utilisation.notes.push_back("Enter the axial load N to check the column.");
        }
    } else {
        // Without a design, all four workings carry the same reason.
        for (Working* w : {&out.designStress, &out.designLoad, &out.reduction, &out.utilisation})
            w->notes.push_back(why);
    }

    // A non-brittle material with no design gets a single space rather than an empty text.
    if (!d.applies)
        out.validity = brittle ? "Euler alone applies: quartz does not yield" : " ";
    else
        out.validity = d.eulerHolds
                           ? "Euler holds for this column (λ ≥ λc)"
                           : "Euler overestimates this column: it yields before it buckles";

    // Without a design, the verdict is the same reason as the notes.
    if (!d.applies)
        out.verdict = why;
    else if (!loadGiven)
        out.verdict = "Enter the axial load N to check the column.";
    else
        out.verdict = std::string(d.holds ? "N within the design load: utilisation "
                                          : "N exceeds the design load: utilisation ") +
                      PerCent(d.utilisation) + " %";
    // Only Johnson lacks calibratedSteel, so the warning follows an EN or AISC design for any
    // non-steel material and is appended after the utilisation text.
    if (d.applies && row.calibratedSteel && !steel) {
        out.verdict += "; this curve is calibrated for steel";
        out.designStress.notes.push_back(std::string(row.name) +
                                         " is calibrated for steel columns; for another "
                                         "material it is a guide only.");
    }
    return out;
}

} // namespace zolk
