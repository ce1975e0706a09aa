// Reading the three load fields and running the load case, watched for floating-point faults.
#include "bending/bending.h"
#include "bending/load_cases.h"
#include "number/number.h"
#include "number/rescale.h"
#include "number/usable.h"

#include <array>
#include <cmath>

namespace zolk {
namespace {

using bending::LoadCaseFunction;

using bending::kLoadCaseRows;

// Clears the fault flags with every number of the inputs fenced where it stands.
void FenceInputs(bending::LoadInputs& in) {
    ClearFloatFaults({&in.force, &in.position, &in.lineLoad, &in.youngsModulus, &in.inertia,
                      &in.modulus, &in.length});
}

// Runs the case again on E, I, W, L and the load scaled into [0.5, 1) by powers of two, and
// scales M, sigma and delta back by their powers of the inputs (see LoadCaseFunction).
// Gives the results, or the fault of a result beyond the double range or undefined. When the
// scaled run itself leaves the range (a load position so close to a support that a
// distance underflows), its results could be short of digits, and the first fault stands.
Fault Rescued(LoadCaseFunction run, bending::Stage stage, bool pointLoad,
              const bending::LoadInputs& in, Fault first, bending::LoadResults& out) {
    const Split f = SplitExponent(in.force);
    const Split q = SplitExponent(in.lineLoad);
    const Split e = SplitExponent(in.youngsModulus);
    const Split i = SplitExponent(in.inertia);
    const Split w = SplitExponent(in.modulus);
    const Split l = SplitExponent(in.length);
    bending::LoadInputs scaled = in;
    scaled.force = f.mantissa;
    scaled.lineLoad = q.mantissa;
    scaled.youngsModulus = e.mantissa;
    scaled.inertia = i.mantissa;
    scaled.modulus = w.mantissa;
    scaled.length = l.mantissa;
    FenceInputs(scaled);
    const bending::LoadResults small = run(scaled, stage);

    const long long load = pointLoad ? f.exponent : q.exponent;
    const long long moment = load + (pointLoad ? 1LL : 2LL) * l.exponent;
    const long long stress = moment - w.exponent;
    const long long deflection = moment + 2LL * l.exponent - e.exponent - i.exponent;
    const double values[] = {small.moment, small.stress, small.deflection, small.xm};
    if (RaisedAnyFloatFlag(values))
        return first;
    const std::optional<double> m = Rescale(small.moment, moment);
    const std::optional<double> s = Rescale(small.stress, stress);
    const std::optional<double> d = Rescale(small.deflection, deflection);
    if (!m || !s || !d)
        return Fault::Overflow;
    out = {*m, *s, *d, small.xm};
    return Fault::None;
}

} // namespace

LoadCaseFacts FactsOf(std::uint8_t loadCase) {
    return loadCase < kLoadCaseCount ? kLoadCaseRows[loadCase].facts : LoadCaseFacts{};
}

bool CarriesPointLoad(std::uint8_t loadCase) {
    return loadCase < kLoadCaseCount && kLoadCaseRows[loadCase].facts.load == LoadKind::Point;
}

namespace {

// A field that is not a number counts as 0.
double ReadField(std::string_view text, bool& valid) {
    const std::optional<double> number = ReadNumber(text);
    valid = number.has_value();
    return number.value_or(0);
}

} // namespace

namespace bending {

LoadInputs ReadLoadInputs(const BendingTexts& texts, const BendingMember& member,
                          BendingResult& result) {
    const double force = ReadField(texts.force, result.forceValid);
    const double position = ReadField(texts.position, result.positionValid);
    if (position < 0 || position > 100)
        result.positionValid = false;
    const double lineLoad = ReadField(texts.lineLoad, result.lineLoadValid);

    bending::LoadInputs in;
    in.force = force;
    in.position = position;
    in.positionValid = result.positionValid;
    in.lineLoad = lineLoad;
    in.youngsModulus = member.youngsModulus;
    in.inertia = member.inertia;
    in.modulus = member.modulus;
    in.length = member.length;
    in.youngsUsable = in.youngsModulus >= kUsable;
    in.inertiaUsable = in.inertia >= kUsable;
    in.modulusUsable = in.modulus >= kUsable;
    in.lengthUsable = in.length >= kUsable;
    return in;
}

void EvaluateLoadInputs(const LoadInputs& in, std::uint8_t loadCase, BendingResult& result) {
    if (loadCase >= kLoadCaseCount)
        return;
    const bending::LoadCaseRow& row = kLoadCaseRows[loadCase];
    const Stage stage = Reached(row.facts, in);
    LoadInputs fenced = in;
    FenceInputs(fenced);
    bending::LoadResults r = row.run(fenced, stage);
    const double results[] = {r.moment, r.stress, r.deflection, 100 * r.xm};
    result.fault = RaisedFloatFault(results);
    // A raised flag may come from an intermediate alone (q L^4 of a long beam that carries
    // no load, or L^2 of a very short one that underflowed); only a result that is itself
    // out of range is a fault.
    if (RaisedAnyFloatFlag(results))
        result.fault =
            Rescued(row.run, stage, row.facts.load == LoadKind::Point, fenced, result.fault, r);
    const double position100 = 100 * r.xm;
    if (result.fault == Fault::None) {
        result.moment = r.moment;
        result.stress = r.stress;
        result.deflection = r.deflection;
        result.position = position100;
    }
}

} // namespace bending

BendingResult EvaluateBendingTexts(const BendingTexts& texts, std::uint8_t loadCase,
                                   const BendingMember& member) {
    BendingResult result;
    // All three are read and judged whichever case is chosen.
    bending::EvaluateLoadInputs(bending::ReadLoadInputs(texts, member, result), loadCase, result);
    return result;
}

} // namespace zolk
