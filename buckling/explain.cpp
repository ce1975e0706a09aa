// The working of the column's results: Euler's formula with k and the effective length, or
// why a result is 0.
#include "buckling/buckling.h"
#include "number/number.h"
#include "number/usable.h"

#include <cmath>
#include <string>

namespace zolk {
namespace {

enum Slot { kLoad, kStress, kEffective, kGyration, kSlender, kWeakLoad, kWeakStress, kWeakSlender };

// Symbols and units are indexed by Slot, so each array keeps the eight entries in the order of the
// enum above.
constexpr std::array<const char*, 8> kSymbol{"P", "σ", "Lk", "i", "λ", "P2", "σ2", "λ2"};
constexpr std::array<Quantity, 8> kUnit{Quantity::Force,  Quantity::Stress, Quantity::MemberLength,
                                        Quantity::Length, Quantity::Ratio,  Quantity::Force,
                                        Quantity::Stress, Quantity::Ratio};

void Set(Working& w, const char* formula, std::vector<Term> terms) {
    w.formula = formula;
    w.terms = std::move(terms);
}

} // namespace

ExplainedBuckling ExplainBuckling(std::uint8_t bucklingCase, double youngsModulus,
                                  const ColumnSection& section, double length) {
    // Both evaluations run first and the working is built from their results, so the numbers the
    // working shows are the same ones the page gets from EvaluateEuler and EvaluateSlenderness.
    ExplainedBuckling out{
        EvaluateEuler(bucklingCase, youngsModulus, section.inertia, section.area, length),
        EvaluateSlenderness(bucklingCase, youngsModulus, section, length),
        {}};
    const SlendernessResult& c = out.column;
    const double values[] = {
        out.euler.criticalLoad, out.euler.stress, c.effectiveLength, c.gyration,
        c.slenderness,          c.weakLoad,       c.weakStress,      c.weakSlenderness};
    // Every slot gets its result and label text before any check, so even an out-of-range case
    // comes back with its values but no formula.
    for (std::size_t k = 0; k < out.working.size(); ++k)
        out.working[k] = ResultWorking(kSymbol[k], kUnit[k], values[k], FormatExponent(values[k]));
    // Stops before kBucklingCases is indexed, since a code of 4 or more has no row.
    if (bucklingCase >= kBucklingCaseCount)
        return out;
    const BucklingCaseRow& row = kBucklingCases[bucklingCase];

    std::vector<std::string> why;
    // Euler's fault is reported in preference to the column's, so only one fault message appears
    // even when both are set.
    const Fault fault = out.euler.fault != Fault::None ? out.euler.fault : c.fault;
    if (fault != Fault::None)
        why.push_back("No value: the results are beyond the range of numbers (" +
                      std::string(FaultMessage(fault)) + ").");
    // The negated comparison also catches NaN, which fails every comparison.
    if (!(length >= kUsable))
        why.push_back("L is missing: the length on the Geometry page must be at least 1e-10.");
    if (!(section.area >= kUsable))
        why.push_back("A is 0: the section on the Geometry page has no values.");
    // Any reason goes to all eight slots and no formula is set: with L = 0, every result shows
    // only the note about the missing length.
    if (!why.empty()) {
        for (Working& w : out.working)
            w.notes = why;
        return out;
    }

    const Term k{"k", row.lengthFactor, true, Quantity::Ratio,
                 ""}; // a constant of the case, shown exactly
    const Term e{"E", youngsModulus, true, Quantity::Modulus, ""};
    const Term l{"L", length, true, Quantity::MemberLength, ""};
    const Term a{"A", section.area, false, Quantity::Area, ""};
    const Term lk{"Lk", c.effectiveLength, false, Quantity::MemberLength, ""};
    // Where k is 1 (pinned at both ends) the formula divides by L² alone.
    const bool unitFactor = row.lengthFactor == 1;
    const char* const euler = unitFactor ? "π²·E·I / L²" : "π²·E·I / (k·L²)";
    const char* const weakEuler = unitFactor ? "π²·E·I2 / L²" : "π²·E·I2 / (k·L²)";
    Set(out.working[kLoad], euler,
        {k, e, {"I", section.inertia, false, Quantity::SecondMoment, ""}, l});
    Set(out.working[kStress], "P / A",
        {{"P", out.euler.criticalLoad, false, Quantity::Force, ""}, a});
    // For the clamped/pinned case, k = 0.49 gives Lk = 0.7·L.
    Set(out.working[kEffective], "√k·L", {k, l});
    Set(out.working[kGyration], "√(I / A)",
        {{"I", section.inertia, false, Quantity::SecondMoment, ""}, a});
    Set(out.working[kSlender], "Lk / i", {lk, {"i", c.gyration, false, Quantity::Length, ""}});
    Set(out.working[kWeakLoad], weakEuler,
        {k,
         e,
         {"I2", section.principalMin, false, Quantity::SecondMoment,
          "the least principal second moment"},
         l});
    Set(out.working[kWeakStress], "P2 / A", {{"P2", c.weakLoad, false, Quantity::Force, ""}, a});
    Set(out.working[kWeakSlender], "Lk / imin",
        {lk,
         {"imin", section.radiusMin, false, Quantity::Length,
          "the least radius of gyration, √(I2 / A)"}});

    // For code 1 the note reads "Clamped at one end, pinned at the other", with k 0.49 and Lk
    // 0.7·L. It goes under both P and Lk, since both depend on k.
    const std::string ends = std::string(row.ends) + ": k = " + EnteredText(row.lengthFactor) +
                             ", the effective length Lk = " + EnteredText(row.effectiveLength) +
                             "·L.";
    out.working[kLoad].notes.push_back(ends);
    out.working[kEffective].notes.push_back(ends);
    // The next note tells whether P governs. The ratio P / P2 is written as 0 when P2 is 0, so
    // there is no division by zero: P = 1000 N and P2 = 250 N give "4 times lower".
    out.working[kLoad].notes.push_back("About the bending axis of the Geometry page.");
    // Whether this load is the one the column fails at.
    if (c.governs == WeakAxis::Indicated)
        out.working[kLoad].notes.push_back("This load governs: no axis of the section is weaker.");
    else if (c.governs != WeakAxis::None)
        out.working[kLoad].notes.push_back(
            "This load does not govern: the column buckles first about its weakest axis, at "
            "P2 = " +
            FormatExponent(c.weakLoad) + " N, " +
            FormatFixed(c.weakLoad > 0 ? out.euler.criticalLoad / c.weakLoad : 0) +
            " times lower.");
    // The formulas are kept when E is not usable, only noted. The four slots listed are the ones
    // whose formulas use E; the length, radius and slenderness slots do not.
    if (!(youngsModulus >= kUsable))
        for (const Slot s : {kLoad, kStress, kWeakLoad, kWeakStress})
            out.working[s].notes.push_back("E is 0: choose a material, or enter a custom "
                                           "Young's modulus.");
    // Without a radius the slenderness is given as 0, not divided out.
    for (const Slot s : {kSlender, kWeakSlender}) {
        // The test is an exact zero on the radius the section gives. The formula is cleared so
        // only the note explains the 0.
        if ((s == kSlender ? section.radiusY : section.radiusMin) == 0) {
            out.working[s].formula.clear();
            out.working[s].notes.push_back("No radius of gyration: the slenderness is given "
                                           "as 0.");
        }
    }
    return out;
}

// Only the weakest-axis kind picks the sentence. The angle is shown as its absolute value, so -30
// and 30 degrees both read 30°.
std::string GoverningAxisNote(const SlendernessResult& column, double weakAxisAngle) {
    switch (column.governs) {
    case WeakAxis::Indicated:
        return "The axis indicated on the \"Geometry\" page buckles first!";
    case WeakAxis::Vertical:
        return "The vertical axis is weaker: the column buckles about it first!";
    case WeakAxis::Inclined:
        return "A principal axis at " + FormatFixed(std::fabs(weakAxisAngle)) +
               "° to the sides buckles first!";
    case WeakAxis::None:
        break;
    }
    // With no column the note is a single space, not an empty string.
    return " ";
}

} // namespace zolk
