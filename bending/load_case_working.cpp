// How each load case makes its results: its formulas in symbols with the loads, the member
// and the load's distances from the ends, up to the stage the case reached.
#include "bending/load_cases.h"

#include <string>
#include <utility>
#include <vector>

namespace zolk::bending {
namespace {

// Slots of BendingWorking.
enum Slot { kM, kSigma, kDelta, kXm };

Term Entered(const char* symbol, double value, Quantity unit) {
    return {symbol, value, true, unit, ""};
}

std::vector<Term> Member(const LoadInputs& in) {
    return {Entered("E", in.youngsModulus, Quantity::Modulus),
            {"I", in.inertia, false, Quantity::SecondMoment, ""},
            Entered("L", in.length, Quantity::MemberLength)};
}

std::vector<Term> Join(std::vector<Term> a, const std::vector<Term>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

void Set(Working& w, std::string formula, std::vector<Term> terms) {
    w.formula = std::move(formula);
    w.terms = std::move(terms);
}

// The stress of every case: sigma = M / W.
void Stress(const LoadInputs& in, const LoadResults& r, BendingWorking& w) {
    Set(w[kSigma], "M / W",
        {{"M", r.moment, false, Quantity::Moment, ""},
         {"W", in.modulus, false, Quantity::SectionModulus, ""}});
}

// The distances of a point load from the left end (a) and the right end (b).
std::vector<Term> Distances(const LoadInputs& in, double& a, double& b) {
    a = 0.01 * in.position * in.length;
    b = in.length - a;
    return {
        Entered("F", in.force, Quantity::Force),
        Entered("L", in.length, Quantity::MemberLength),
        {"a", a, false, Quantity::MemberLength, "the load's distance from the left end, s·L / 100"},
        {"b", b, false, Quantity::MemberLength, "its distance from the right end, L - a"}};
}

// Where the largest deflection is and how large, for a load right of the middle (a > b) and
// for one left of it or at it.
struct PointFormulas {
    const char* deflectionRight;
    const char* positionRight;
    const char* deflectionLeft;
    const char* positionLeft;
};

// The point loads between supports: their deflection formula depends on the side of the
// middle the load is on.
void BetweenSupports(const LoadInputs& in, Stage stage, const LoadResults& r, BendingWorking& w,
                     const char* moment, const PointFormulas& f) {
    if (stage == Stage::None)
        return;
    double a = 0, b = 0;
    const std::vector<Term> terms = Distances(in, a, b);
    Set(w[kM], moment, terms);
    if (stage >= Stage::Stress)
        Stress(in, r, w);
    if (stage < Stage::Deflection)
        return;
    const std::vector<Term> all = Join(terms, Member(in));
    Set(w[kDelta], a > b ? f.deflectionRight : f.deflectionLeft, all);
    Set(w[kXm], a > b ? f.positionRight : f.positionLeft, all);
}

// The cases without a point position: the moment and deflection formulas and the load.
void Uniform(const LoadInputs& in, Stage stage, const LoadResults& r, BendingWorking& w,
             const char* moment, const char* deflection, const char* where, Term load) {
    Set(w[kM], moment, {load, Entered("L", in.length, Quantity::MemberLength)});
    if (stage >= Stage::Stress)
        Stress(in, r, w);
    if (stage >= Stage::Deflection)
        Set(w[kDelta], deflection, Join({load}, Member(in)));
    w[kXm].notes.push_back(where);
}

Term LineLoad(const LoadInputs& in) {
    return Entered("q", in.lineLoad, Quantity::ForcePerLength);
}

Term Force(const LoadInputs& in) {
    return Entered("F", in.force, Quantity::Force);
}

} // namespace

void ClampedPointLoadWorking(const LoadInputs& in, Stage stage, const LoadResults& r,
                             BendingWorking& w) {
    w[kM].notes.push_back("Both ends clamped, point load F at s = " + EnteredText(in.position) +
                          " % of L from the left end: M is the larger clamping moment.");
    BetweenSupports(in, stage, r, w, in.position < 50 ? "F·a·b² / L²" : "F·a²·b / L²",
                    {"2·F·a³·b² / (3·E·I·L²) / (2·a / L + 1)²", "100 / (L / (2·a) + 1)",
                     "2·F·a²·b³ / (3·E·I·L²) / (2·b / L + 1)²", "100·(1 - 1 / (L / (2·b) + 1))"});
}

void ClampedLineLoadWorking(const LoadInputs& in, Stage stage, const LoadResults& r,
                            BendingWorking& w) {
    w[kM].notes.push_back("Both ends clamped, line load q over the whole length: M is the "
                          "clamping moment.");
    Uniform(in, stage, r, w, "q·L² / 12", "q·L⁴ / (384·E·I)",
            "The largest deflection is at the middle.", LineLoad(in));
}

void PinnedPointLoadWorking(const LoadInputs& in, Stage stage, const LoadResults& r,
                            BendingWorking& w) {
    w[kM].notes.push_back("Both ends pinned, point load F at s = " + EnteredText(in.position) +
                          " % of L from the left end: M is under the load.");
    BetweenSupports(in, stage, r, w, "F·a·b / L",
                    {"F·b·√((L² - b²)³) / (9·√3·E·I·L)", "100·√((L² - b²) / 3) / L",
                     "F·a·√((L² - a²)³) / (9·√3·E·I·L)", "100·(1 - √((L² - a²) / 3) / L)"});
}

void PinnedLineLoadWorking(const LoadInputs& in, Stage stage, const LoadResults& r,
                           BendingWorking& w) {
    w[kM].notes.push_back("Both ends pinned, line load q over the whole length: M is at the "
                          "middle.");
    Uniform(in, stage, r, w, "q·L² / 8", "5·q·L⁴ / (384·E·I)",
            "The largest deflection is at the middle.", LineLoad(in));
}

void CantileverPointLoadWorking(const LoadInputs& in, Stage stage, const LoadResults& r,
                                BendingWorking& w) {
    w[kM].notes.push_back("Cantilever, point load F at the free end: M is at the clamped end.");
    Uniform(in, stage, r, w, "F·L", "F·L³ / (3·E·I)", "The largest deflection is at the free end.",
            Force(in));
}

void CantileverLineLoadWorking(const LoadInputs& in, Stage stage, const LoadResults& r,
                               BendingWorking& w) {
    w[kM].notes.push_back("Cantilever, line load q over the whole length: M is at the clamped "
                          "end.");
    Uniform(in, stage, r, w, "q·L² / 2", "q·L⁴ / (8·E·I)",
            "The largest deflection is at the free end.", LineLoad(in));
}

} // namespace zolk::bending
