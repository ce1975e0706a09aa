// The working of the four bending results: the case's formulas for results it made, or why a
// result is 0.
#include "bending/load_cases.h"
#include "number/number.h"

#include <string>
#include <vector>

namespace zolk {
namespace {

constexpr std::array<const char*, 4> kSymbol{"M", "σ", "δ", "xm"};
constexpr std::array<Quantity, 4> kUnit{Quantity::Moment, Quantity::Stress, Quantity::Length,
                                        Quantity::PercentOfLength};

void Append(std::vector<std::string>& to, const std::vector<std::string>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

} // namespace

ExplainedBending ExplainBendingTexts(const BendingTexts& texts, std::uint8_t loadCase,
                                     const BendingMember& member) {
    // The evaluation of EvaluateBendingTexts, keeping the inputs it read.
    ExplainedBending out;
    out.input = bending::ReadLoadInputs(texts, member, out.result);
    const bending::LoadInputs& in = out.input;
    bending::EvaluateLoadInputs(in, loadCase, out.result);
    const BendingResult& r = out.result;
    const double values[] = {r.moment, r.stress, r.deflection, r.position};
    for (std::size_t k = 0; k < out.working.size(); ++k)
        out.working[k] = ResultWorking(kSymbol[k], kUnit[k], values[k],
                                       k == 3 ? FormatFixed(values[k]) : FormatExponent(values[k]));
    if (loadCase >= kLoadCaseCount)
        return out;
    if (r.fault != Fault::None) {
        const std::string why = "No value: the results are beyond the range of numbers (" +
                                std::string(FaultMessage(r.fault)) + ").";
        for (Working& w : out.working)
            w.notes.push_back(why);
        return out;
    }

    const bending::LoadCaseRow& row = bending::kLoadCaseRows[loadCase];
    const LoadCaseFacts& facts = row.facts;
    row.working(in, bending::Reached(facts, in),
                {r.moment, r.stress, r.deflection, r.position / 100}, out.working);

    // The label's sign is the load's; the diagram's is the bending's. A clamped end takes the
    // largest moment of every case that has one, and bends the beam there the other way.
    if (r.moment != 0) {
        const double load = facts.load == LoadKind::Point ? in.force : in.lineLoad;
        const bool hogging = (facts.left == Support::Clamped) == (load > 0);
        out.working[0].notes.push_back(
            std::string("M is the largest moment, with the sign of the load. In the diagram, "
                        "where sagging is positive, it is a ") +
            (hogging ? "hogging moment (tension at the top)."
                     : "sagging moment (tension at the "
                       "bottom)."));
    }

    // A load that is not a number counts as 0: the results are 0 by their formulas.
    const bool point = facts.load == LoadKind::Point;
    if (point && !r.forceValid)
        out.working[0].notes.push_back("F is not a number: read as 0.");
    if (!point && !r.lineLoadValid)
        out.working[0].notes.push_back("q is not a number: read as 0.");

    // Why a result was not made, in the order the case needs its inputs.
    std::vector<std::string> position, section, modulus;
    const bool between = facts.positioned;
    if (between && !r.positionValid)
        position.push_back("s must be a number from 0 to 100 (per cent of L).");
    const std::string length = "L is missing: the length on the Geometry page must be at "
                               "least 1e-10.";
    if (facts.momentNeedsLength && !in.lengthUsable)
        position.push_back(length);
    if (!in.inertiaUsable)
        section.push_back("I is 0: the section on the Geometry page has no values.");
    if (!in.modulusUsable && in.inertiaUsable)
        section.push_back("W is 0: the section on the Geometry page has no values.");
    if (!in.lengthUsable && !facts.momentNeedsLength)
        section.push_back(length);
    if (!in.youngsUsable)
        modulus.push_back("E is missing: choose a material, or enter a custom Young's modulus "
                          "of at least 1e-10.");
    std::vector<std::string> why = position;
    for (std::size_t k = 0; k < out.working.size(); ++k) {
        if (k == 1)
            Append(why, section);
        if (k == 2)
            Append(why, modulus);
        Working& w = out.working[k];
        if (w.formula.empty() && (k < 3 || between))
            Append(w.notes, why);
    }
    return out;
}

} // namespace zolk
