// V(x), M(x), w(x) and the reactions of the six load cases.
//
// Each is a scale (F or q L for V, F L or q L^2 for M, F L^3 / (E I) or q L^4 / (E I) for w)
// times a polynomial in x / L and a / L of moderate size. The scales are carried as a
// mantissa and a power of two, as the labels' rescue does, so that no intermediate such as
// L^4 of a long beam overflows where the value itself is in range.
#include "bending/beam_line.h"
#include "bending/load_cases.h"

#include "number/number.h"
#include "number/rescale.h"
#include "number/usable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace zolk {
namespace {

// A product of powers of the inputs, as mantissa * 2^exponent.
struct Scale {
    double mantissa = 1;
    long long exponent = 0;
};

Scale Product(std::initializer_list<std::pair<double, int>> factors) {
    Scale s;
    for (const auto& [value, power] : factors) {
        const Split split = SplitExponent(value);
        s.exponent += static_cast<long long>(power) * split.exponent;
        for (int i = 0; i < power; ++i)
            s.mantissa *= split.mantissa;
        for (int i = 0; i > power; --i)
            s.mantissa /= split.mantissa;
    }
    return s;
}

// scale * polynomial; a value beyond the double range cannot occur where the labels were in
// range, since the largest of them is the label.
double Times(const Scale& scale, double polynomial) {
    const std::optional<double> value = Rescale(scale.mantissa * polynomial, scale.exponent);
    return value ? *value : std::copysign(std::numeric_limits<double>::infinity(), polynomial);
}

// The scales of one beam: the load for V, load times L for M, and for w the load times L^3
// (or L^4 for q) over E I; zero without a load.
struct Scales {
    Scale shear, moment, deflection;
};

Scales ScalesOf(const BeamLine& beam) {
    Scales s;
    const bool point = CarriesPointLoad(beam.loadCase);
    const double load = point ? beam.force : beam.lineLoad;
    const int extra = point ? 0 : 1; // q carries one more L
    s.shear = Product({{load, 1}, {beam.length, extra}});
    s.moment = Product({{load, 1}, {beam.length, 1 + extra}});
    s.deflection = Product(
        {{load, 1}, {beam.length, 3 + extra}, {beam.youngsModulus, -1}, {beam.inertia, -1}});
    if (load == 0)
        s.shear.mantissa = s.moment.mantissa = s.deflection.mantissa = 0;
    return s;
}

const bending::LoadCaseRow& RowOf(const BeamLine& beam) {
    return bending::kLoadCaseRows[beam.loadCase];
}

// From s itself: a / L of a very short beam would carry the rounding of a tiny a.
double Alpha(const BeamLine& beam) {
    return std::clamp(beam.alpha, 0.0, 1.0);
}

// V, M and w at the fraction xi of the length, with the beam's scales.
BeamPoint AtFraction(const BeamLine& beam, const Scales& s, double xi, bool rightOfLoad) {
    BeamPoint p;
    if (!beam.forces)
        return p;
    const bending::LineShape shape =
        RowOf(beam).line(std::clamp(xi, 0.0, 1.0), Alpha(beam), rightOfLoad);
    p.shear = Times(s.shear, shape.shear);
    p.moment = Times(s.moment, shape.moment);
    if (beam.deflection)
        p.deflection = Times(s.deflection, shape.deflection);
    return p;
}

BeamPoint At(const BeamLine& beam, double x, bool rightOfLoad) {
    return beam.length > 0 ? AtFraction(beam, ScalesOf(beam), x / beam.length, rightOfLoad)
                           : BeamPoint{};
}

} // namespace

BeamLine MakeBeamLine(const BendingTexts& texts, std::uint8_t loadCase,
                      const BendingMember& member) {
    const ExplainedBending explained = ExplainBendingTexts(texts, loadCase, member);
    return MakeBeamLine(explained.input, loadCase, explained.result);
}

BeamLine MakeBeamLine(const bending::LoadInputs& in, std::uint8_t loadCase,
                      const BendingResult& result) {
    BeamLine beam;
    if (loadCase >= kLoadCaseCount || result.fault != Fault::None)
        return beam;
    const LoadCaseFacts& facts = bending::kLoadCaseRows[loadCase].facts;
    beam.loadCase = loadCase;
    beam.force = in.force;
    beam.lineLoad = in.lineLoad;
    beam.length = in.length;
    beam.youngsModulus = in.youngsModulus;
    beam.inertia = in.inertia;
    // The stages of the evaluation: V, M and the reactions wherever it shows M (of a
    // positive length), w wherever it shows delta.
    const bending::Stage stage = bending::Reached(facts, in);
    beam.forces = in.length > 0 && stage != bending::Stage::None;
    beam.deflection = beam.forces && stage == bending::Stage::Deflection;
    if (facts.positioned && in.positionValid)
        beam.alpha = 0.01 * in.position;
    return beam;
}

Reactions BeamReactions(const BeamLine& beam) {
    Reactions r;
    if (!beam.forces)
        return r;
    const Scales s = ScalesOf(beam);
    const bending::LineEnds ends = RowOf(beam).ends(Alpha(beam));
    // A free or pinned end has no reaction of that kind: a plain 0, never -0.
    const auto times = [](const Scale& scale, double v) { return v == 0 ? 0.0 : Times(scale, v); };
    r.left = times(s.shear, ends.left);
    r.right = times(s.shear, ends.right);
    r.leftMoment = times(s.moment, ends.leftMoment);
    r.rightMoment = times(s.moment, ends.rightMoment);
    return r;
}

BeamPoint BeamAt(const BeamLine& beam, double x) {
    return At(beam, x, false);
}

double ShearRightOf(const BeamLine& beam, double x) {
    return At(beam, x, true).shear;
}

BeamExtremes BeamExtremesOf(const BeamLine& beam) {
    BeamExtremes e;
    if (!beam.forces)
        return e;
    // Where each can peak, as fractions of L: the ends, the load, the middle (where V of a
    // line load is 0), and where the deflection under a point load between supports has
    // its slope 0 (the label's position).
    const double alpha = Alpha(beam);
    const double peak = RowOf(beam).ends(alpha).peak;
    std::array<double, 5> places{0.0, alpha, 0.5, peak, 1.0};
    std::sort(places.begin(), places.end());
    const Scales s = ScalesOf(beam); // once: they cost more than the polynomials
    // In order along the beam, so that a tie keeps the first place; evaluated at the
    // fractions themselves, which a very short beam's x / L would round.
    for (const double xi : places) {
        const double x = xi * beam.length;
        const BeamPoint p = AtFraction(beam, s, xi, false);
        for (const double v : {p.shear, AtFraction(beam, s, xi, true).shear})
            if (std::fabs(v) > std::fabs(e.shear)) {
                e.shear = v;
                e.shearAt = x;
            }
        if (std::fabs(p.moment) > std::fabs(e.moment)) {
            e.moment = p.moment;
            e.momentAt = x;
        }
        if (p.moment > e.sagging) {
            e.sagging = p.moment;
            e.saggingAt = x;
        }
        if (p.moment < e.hogging) {
            e.hogging = p.moment;
            e.hoggingAt = x;
        }
        if (std::fabs(p.deflection) > std::fabs(e.deflection)) {
            e.deflection = p.deflection;
            e.deflectionAt = x;
        }
    }
    return e;
}

namespace bending {

// V, M and w over their scales, with alpha = a / L and beta = 1 - alpha; u runs from the right
// end.

// Each side of a point load in terms that vanish with the distance to it (xi - alpha) and to
// the near end, using alpha + beta = 1: the textbook forms subtract terms of order 1 whose
// difference is of order alpha^2, and a load a hair from a support left only rounding.
LineShape ClampedPointLoadLine(double xi, double alpha, bool rightOfLoad) {
    const double beta = 1 - alpha;
    const double u = 1 - xi;
    const bool right = xi > alpha || (rightOfLoad && xi >= alpha);
    const bool leftPart = xi <= alpha;
    return {right ? -Square(alpha) * (1 + 2 * beta) : Square(beta) * (1 + 2 * alpha),
            leftPart ? Square(beta) * ((xi - alpha) + 2 * alpha * xi)
                     : Square(alpha) * ((alpha - xi) + 2 * beta * u),
            leftPart ? Square(beta) * Square(xi) * (3 * (alpha - xi) + 2 * beta * xi) / 6
                     : Square(alpha) * Square(u) * (3 * (xi - alpha) + 2 * alpha * u) / 6};
}

LineShape ClampedLineLoadLine(double xi, double, bool) {
    const double u = 1 - xi;
    return {0.5 - xi, (6 * xi - 6 * Square(xi) - 1) / 12, Square(xi) * Square(u) / 24};
}

LineShape PinnedPointLoadLine(double xi, double alpha, bool rightOfLoad) {
    const double beta = 1 - alpha;
    const double u = 1 - xi;
    const bool right = xi > alpha || (rightOfLoad && xi >= alpha);
    return {right ? -alpha : beta, xi <= alpha ? beta * xi : alpha * u,
            xi <= alpha ? beta * xi * ((alpha - xi) * (alpha + xi) + 2 * alpha * beta) / 6
                        : alpha * u * ((xi - alpha) * (beta + u) + 2 * alpha * beta) / 6};
}

LineShape PinnedLineLoadLine(double xi, double, bool) {
    const double u = 1 - xi;
    return {0.5 - xi, xi * u / 2, xi * (1 - 2 * Square(xi) + Cube(xi)) / 24};
}

LineShape CantileverPointLoadLine(double xi, double, bool) {
    return {1, -(1 - xi), Square(xi) * (3 - xi) / 6};
}

LineShape CantileverLineLoadLine(double xi, double, bool) {
    const double u = 1 - xi;
    return {u, -Square(u) / 2, Square(xi) * (6 - 4 * xi + Square(xi)) / 24};
}

// The reactions over their scales, and where the deflection peaks: under a point load between
// supports where its slope is 0 (the label's position), at the middle of the symmetric
// cases, at the free end of the cantilever.

LineEnds ClampedPointLoadEnds(double alpha) {
    const double beta = 1 - alpha;
    return {Square(beta) * (3 * alpha + beta), Square(alpha) * (alpha + 3 * beta),
            -alpha * Square(beta), -Square(alpha) * beta,
            alpha > beta ? 1 / (1 / (2 * alpha) + 1) : 1 - 1 / (1 / (2 * beta) + 1)};
}

LineEnds ClampedLineLoadEnds(double) {
    return {0.5, 0.5, -1.0 / 12, -1.0 / 12, 0.5};
}

LineEnds PinnedPointLoadEnds(double alpha) {
    const double beta = 1 - alpha;
    return {beta, alpha, 0, 0,
            alpha > beta ? std::sqrt((1 - Square(beta)) * (1.0 / 3))
                         : 1 - std::sqrt((1 - Square(alpha)) * (1.0 / 3))};
}

LineEnds PinnedLineLoadEnds(double) {
    return {0.5, 0.5, 0, 0, 0.5};
}

LineEnds CantileverPointLoadEnds(double) {
    return {1, 0, -1, 0, 1};
}

LineEnds CantileverLineLoadEnds(double) {
    return {1, 0, -0.5, 0, 1};
}

} // namespace bending

} // namespace zolk
