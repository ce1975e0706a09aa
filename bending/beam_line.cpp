// V(x), M(x), w(x) and the reactions of the six load cases.
//
// Each is a scale (F or q L for V, F L or q L^2 for M, F L^3 / (E I) or q L^4 / (E I) for w)
// times a polynomial in x / L and a / L of moderate size. The scales are carried as a
// mantissa and a power of two, as the labels' rescue does, so that no intermediate such as
// L^4 of a long beam overflows where the value itself is in range.
#include "bending/beam_line.h"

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

// A field as the evaluation reads it: a text that is no number counts as 0.
double ReadOrZero(std::string_view text) {
    return ReadNumber(text).value_or(0);
}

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

// V, M and w at xi = x / L over their scales, with alpha = a / L and beta = 1 - alpha.
struct Shape {
    double shear, moment, deflection;
};

Shape ShapeAt(std::uint8_t loadCase, double xi, double alpha, bool rightOfLoad) {
    const double beta = 1 - alpha;
    const double u = 1 - xi; // from the right end
    switch (loadCase) {
    case 0: {
        const double left = Square(beta) * (3 * alpha + beta); // R_A / F
        const bool right = xi > alpha || (rightOfLoad && xi >= alpha);
        return {right ? left - 1 : left,
                -alpha * Square(beta) + left * xi - (xi > alpha ? xi - alpha : 0),
                xi <= alpha
                    ? Square(beta) * Square(xi) * (3 * alpha - 3 * alpha * xi - beta * xi) / 6
                    : Square(alpha) * Square(u) * (3 * beta - 3 * beta * u - alpha * u) / 6};
    }
    case 1:
        return {0.5 - xi, (6 * xi - 6 * Square(xi) - 1) / 12, Square(xi) * Square(u) / 24};
    case 2: {
        const bool right = xi > alpha || (rightOfLoad && xi >= alpha);
        return {right ? -alpha : beta, xi <= alpha ? beta * xi : alpha * u,
                xi <= alpha ? beta * xi * (1 - Square(beta) - Square(xi)) / 6
                            : alpha * u * (1 - Square(alpha) - Square(u)) / 6};
    }
    case 3:
        return {0.5 - xi, xi * u / 2, xi * (1 - 2 * Square(xi) + Cube(xi)) / 24};
    case 4:
        return {1, -u, Square(xi) * (3 - xi) / 6};
    case 5:
        return {u, -Square(u) / 2, Square(xi) * (6 - 4 * xi + Square(xi)) / 24};
    }
    return {0, 0, 0};
}

// From s itself: a / L of a very short beam would carry the rounding of a tiny a.
double Alpha(const BeamLine& beam) {
    return std::clamp(beam.alpha, 0.0, 1.0);
}

// V, M and w at the fraction xi of the length.
BeamPoint AtFraction(const BeamLine& beam, double xi, bool rightOfLoad) {
    BeamPoint p;
    if (!beam.forces)
        return p;
    const Scales s = ScalesOf(beam);
    const Shape shape = ShapeAt(beam.loadCase, std::clamp(xi, 0.0, 1.0), Alpha(beam), rightOfLoad);
    p.shear = Times(s.shear, shape.shear);
    p.moment = Times(s.moment, shape.moment);
    if (beam.deflection)
        p.deflection = Times(s.deflection, shape.deflection);
    return p;
}

BeamPoint At(const BeamLine& beam, double x, bool rightOfLoad) {
    return beam.length > 0 ? AtFraction(beam, x / beam.length, rightOfLoad) : BeamPoint{};
}

} // namespace

BeamLine MakeBeamLine(const BendingTexts& texts, std::uint8_t loadCase,
                      const BendingMember& member) {
    return MakeBeamLine(texts, loadCase, member, EvaluateBendingTexts(texts, loadCase, member));
}

BeamLine MakeBeamLine(const BendingTexts& texts, std::uint8_t loadCase, const BendingMember& member,
                      const BendingResult& result) {
    BeamLine beam;
    if (loadCase >= kLoadCaseCount || result.fault != Fault::None)
        return beam;
    beam.loadCase = loadCase;
    beam.force = ReadOrZero(texts.force);
    beam.lineLoad = ReadOrZero(texts.lineLoad);
    beam.length = member.length;
    beam.youngsModulus = member.youngsModulus;
    beam.inertia = member.inertia;
    const bool pointBetweenSupports = loadCase == 0 || loadCase == 2;
    const bool lengthUsable = member.length >= kUsable;
    // The same gates as the evaluation: M needs a valid s where the load stands between
    // supports, and the clamped beam a usable L for it (the others show M of any L, 0
    // without one); delta needs a usable L, I, W and E.
    beam.forces = member.length > 0 && (!pointBetweenSupports || result.positionValid) &&
                  (loadCase != 0 || lengthUsable);
    beam.deflection = beam.forces && lengthUsable && member.inertia >= kUsable &&
                      member.modulus >= kUsable && member.youngsModulus >= kUsable;
    if (pointBetweenSupports && result.positionValid)
        beam.alpha = 0.01 * ReadOrZero(texts.position);
    return beam;
}

Reactions BeamReactions(const BeamLine& beam) {
    Reactions r;
    if (!beam.forces)
        return r;
    const Scales s = ScalesOf(beam);
    const double alpha = Alpha(beam), beta = 1 - alpha;
    switch (beam.loadCase) {
    case 0: // clamped at both ends, F at a
        r.left = Times(s.shear, Square(beta) * (3 * alpha + beta));
        r.right = Times(s.shear, Square(alpha) * (alpha + 3 * beta));
        r.leftMoment = Times(s.moment, -alpha * Square(beta));
        r.rightMoment = Times(s.moment, -Square(alpha) * beta);
        break;
    case 1: // clamped at both ends, q
        r.left = r.right = Times(s.shear, 0.5);
        r.leftMoment = r.rightMoment = Times(s.moment, -1.0 / 12);
        break;
    case 2: // pinned at both ends, F at a
        r.left = Times(s.shear, beta);
        r.right = Times(s.shear, alpha);
        break;
    case 3: // pinned at both ends, q
        r.left = r.right = Times(s.shear, 0.5);
        break;
    case 4: // cantilever, F at the free end
        r.left = Times(s.shear, 1);
        r.leftMoment = Times(s.moment, -1);
        break;
    case 5: // cantilever, q
        r.left = Times(s.shear, 1);
        r.leftMoment = Times(s.moment, -0.5);
        break;
    }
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
    const double alpha = Alpha(beam), beta = 1 - alpha;
    double peak = 0.5;
    if (beam.loadCase == 0)
        peak = alpha > beta ? 1 / (1 / (2 * alpha) + 1) : 1 - 1 / (1 / (2 * beta) + 1);
    else if (beam.loadCase == 2)
        peak = alpha > beta ? std::sqrt((1 - Square(beta)) * (1.0 / 3))
                            : 1 - std::sqrt((1 - Square(alpha)) * (1.0 / 3));
    else if (beam.loadCase >= 4)
        peak = 1;
    std::array<double, 5> places{0.0, alpha, 0.5, peak, 1.0};
    std::sort(places.begin(), places.end());
    // In order along the beam, so that a tie keeps the first place; evaluated at the
    // fractions themselves, which a very short beam's x / L would round.
    for (const double xi : places) {
        const double x = xi * beam.length;
        const BeamPoint p = AtFraction(beam, xi, false);
        for (const double v : {p.shear, AtFraction(beam, xi, true).shear})
            if (std::fabs(v) > std::fabs(e.shear)) {
                e.shear = v;
                e.shearAt = x;
            }
        if (std::fabs(p.moment) > std::fabs(e.moment)) {
            e.moment = p.moment;
            e.momentAt = x;
        }
        if (std::fabs(p.deflection) > std::fabs(e.deflection)) {
            e.deflection = p.deflection;
            e.deflectionAt = x;
        }
    }
    return e;
}

} // namespace zolk
