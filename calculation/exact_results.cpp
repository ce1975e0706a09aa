// The exact section's values with their working.
#include "calculation/exact_results.h"

#include "number/convert.h"
#include "number/number.h"

#include <cmath>
#include <cstdio>

namespace zolk {
namespace {

// Writes value through the printf-style format into a 48-character buffer, which snprintf
// truncates if the output is longer, and returns it as a string; it is used for the "%.2f" ratio
// below.
std::string Fixed(double value, const char* format) {
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// How each value was found, in a sentence: the first of the solve's values says how.
std::string Method(ExactId id, const ExactSection& e) {
    // Every ExactId has a case; the empty string after the switch covers only a value outside the
    // enumerators. The torsion-constant sentence reports the element count of the solve in
    // e.torsion.elements.
    switch (id) {
    case ExactId::TorsionConstant:
        return "By finite elements: " + std::to_string(e.torsion.elements) +
               " quadratic triangles on the exact outline; J = Ip − ∫ |∇ω|² dA.";
    case ExactId::TorsionModulus:
        return "T / τmax of the same solve.";
    case ExactId::ShearCentreY:
    case ExactId::ShearCentreZ:
        return "From the centroid, y to the right, z up; same solve.";
    case ExactId::Warping:
        return "About the shear centre; same solve.";
    case ExactId::PlasticModulus:
    case ExactId::PlasticModulusZ:
        return "About the axis that halves the area; exact on the outline.";
    }
    return {};
}

} // namespace

// Copies the section stage's texts into SectionTexts field by field and solves the section once.
// It then fills one Working per row of kExactResults; the header's static_assert makes row i carry
// id i, so indexing working by the id matches the row order.
ExplainedExact ExplainExact(const Calculation& calculation, double meshSize) {
    ExplainedExact out;
    const std::array<std::string, kSectionFieldCount> read = SectionCoreTexts(calculation);
    SectionTexts texts;
    for (int f = 0; f < kSectionFieldCount; ++f)
        texts[f] = read[f];
    out.section = SolveExactSection(texts, calculation.shape, meshSize);
    const ExactSection& e = out.section;
    for (const ExactRow& row : kExactResults) {
        Working& w = out.working[static_cast<std::size_t>(row.id)];
        // Reads this row's field of the solve through the row's pointer to member.
        const double value = e.*row.value;
        // Every value is hidden when the solve failed; Wt alone is also hidden when the solve
        // found no bounded modulus. A hidden value carries 0 and the text "—".
        const bool shown = e.solved && (row.id != ExactId::TorsionModulus || e.modulusBounded);
        w = ResultWorking(std::string(row.symbol), row.quantity, shown ? value : 0,
                          shown ? FormatExponent(value) : "—");
        // Exactly one note per value: no solve, an unbounded Wt, or the method sentence.
        if (!e.solved)
            w.notes.push_back("No value: the section has no values.");
        else if (!shown)
            w.notes.push_back("The torsion stress is infinite at the sharp re-entrant corner, "
                              "so no finite Wt exists; a fillet radius rf gives a finite value.");
        else
            w.notes.push_back(Method(row.id, e));
    }
    return out;
}

std::string FormulaAgainstExact(const Working& formula, const Working& exact, UnitSystem units) {
    // For a "—" result, returns the first note unless it starts with "No value" (rfind at 0 is a
    // prefix test). An unsolved section thus adds nothing, and an unbounded Wt passes on its
    // corner explanation.
    if (exact.result == "—")
        return exact.notes.empty() || exact.notes[0].rfind("No value", 0) == 0 ? std::string()
                                                                               : exact.notes[0];
    // Negated comparisons also reject NaN: a zero, negative or NaN value on either side gives an
    // empty text.
    if (!(exact.value > 0) || !(formula.value > 0))
        return {};
    // Example: formula 1.34e4 against exact 1.0e4 gives 1.34, printed "1.34×".
    const double ratio = formula.value / exact.value;
    const std::string value = FormatIn(exact.value, exact.unit, units) + " " +
                              std::string(UnitIn(exact.unit, units).text);
    // A relative tolerance of 5e-4: a ratio of 1.0004 counts as exact, while 1.0006 falls through
    // and prints "1.00×".
    if (std::fabs(ratio - 1) < 5e-4)
        return "Exact value " + value + ": the formula gives the exact value.";
    return "Exact value " + value + ": the formula gives " + Fixed(ratio, "%.2f") +
           "× the exact value.";
}

} // namespace zolk
