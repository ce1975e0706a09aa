// V(x), M(x), w(x) and the reactions of the six load cases.
#include "bending/beam_line.h"

#include "number/number.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace zolk {
namespace {

constexpr double kUsable = 1e-10;

double Square(double x) {
    return x * x;
}
double Cube(double x) {
    return x * x * x;
}

// A field as the evaluation reads it: a text that is no number counts as 0.
double ReadOrZero(std::string_view text) {
    return ReadNumber(text).value_or(0);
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
    beam.stiffness = member.youngsModulus * member.inertia;
    const bool pointBetweenSupports = loadCase == 0 || loadCase == 2;
    const bool lengthUsable = member.length >= kUsable;
    // The same gates as the evaluation: M needs a valid s where the load stands between
    // supports, and the clamped beam needs L for it; delta needs I, W, L and E too.
    beam.forces = lengthUsable && (!pointBetweenSupports || result.positionValid);
    beam.deflection = beam.forces && member.inertia >= kUsable && member.modulus >= kUsable &&
                      member.youngsModulus >= kUsable;
    if (pointBetweenSupports && result.positionValid)
        beam.a = 0.01 * ReadOrZero(texts.position) * member.length;
    return beam;
}

Reactions BeamReactions(const BeamLine& beam) {
    Reactions r;
    if (!beam.forces)
        return r;
    const double f = beam.force, q = beam.lineLoad, l = beam.length;
    const double a = beam.a, b = l - a;
    switch (beam.loadCase) {
    case 0: // clamped at both ends, F at a
        r.left = f * Square(b) * (3 * a + b) / Cube(l);
        r.right = f * Square(a) * (a + 3 * b) / Cube(l);
        r.leftMoment = -f * a * Square(b) / Square(l);
        r.rightMoment = -f * Square(a) * b / Square(l);
        break;
    case 1: // clamped at both ends, q
        r.left = r.right = q * l / 2;
        r.leftMoment = r.rightMoment = -q * Square(l) / 12;
        break;
    case 2: // pinned at both ends, F at a
        r.left = f * b / l;
        r.right = f * a / l;
        break;
    case 3: // pinned at both ends, q
        r.left = r.right = q * l / 2;
        break;
    case 4: // cantilever, F at the free end
        r.left = f;
        r.leftMoment = -f * l;
        break;
    case 5: // cantilever, q
        r.left = q * l;
        r.leftMoment = -q * Square(l) / 2;
        break;
    }
    return r;
}

double ShearRightOf(const BeamLine& beam, double x) {
    if (!beam.forces)
        return 0;
    const Reactions r = BeamReactions(beam);
    if ((beam.loadCase == 0 || beam.loadCase == 2) && x >= beam.a)
        return r.left - beam.force;
    return BeamAt(beam, x).shear;
}

BeamPoint BeamAt(const BeamLine& beam, double x) {
    BeamPoint p;
    if (!beam.forces)
        return p;
    const double f = beam.force, q = beam.lineLoad, l = beam.length, ei = beam.stiffness;
    const double a = beam.a, b = l - a;
    const Reactions r = BeamReactions(beam);
    switch (beam.loadCase) {
    case 0:
        p.shear = x <= a ? r.left : r.left - f;
        p.moment = r.leftMoment + r.left * x - (x > a ? f * (x - a) : 0);
        if (beam.deflection) {
            if (x <= a) {
                p.deflection = f * Square(b) * Square(x) * (3 * a * l - 3 * a * x - b * x) /
                               (6 * ei * Cube(l));
            } else {
                const double u = l - x; // measured from the right end
                p.deflection = f * Square(a) * Square(u) * (3 * b * l - 3 * b * u - a * u) /
                               (6 * ei * Cube(l));
            }
        }
        break;
    case 1:
        p.shear = q * (l / 2 - x);
        p.moment = q * (6 * l * x - 6 * Square(x) - Square(l)) / 12;
        if (beam.deflection)
            p.deflection = q * Square(x) * Square(l - x) / (24 * ei);
        break;
    case 2:
        p.shear = x <= a ? r.left : -r.right;
        p.moment = x <= a ? f * b * x / l : f * a * (l - x) / l;
        if (beam.deflection) {
            if (x <= a) {
                p.deflection = f * b * x * (Square(l) - Square(b) - Square(x)) / (6 * ei * l);
            } else {
                const double u = l - x;
                p.deflection = f * a * u * (Square(l) - Square(a) - Square(u)) / (6 * ei * l);
            }
        }
        break;
    case 3:
        p.shear = q * (l / 2 - x);
        p.moment = q * x * (l - x) / 2;
        if (beam.deflection)
            p.deflection = q * x * (Cube(l) - 2 * l * Square(x) + Cube(x)) / (24 * ei);
        break;
    case 4:
        p.shear = f;
        p.moment = -f * (l - x);
        if (beam.deflection)
            p.deflection = f * Square(x) * (3 * l - x) / (6 * ei);
        break;
    case 5:
        p.shear = q * (l - x);
        p.moment = -q * Square(l - x) / 2;
        if (beam.deflection)
            p.deflection = q * Square(x) * (6 * Square(l) - 4 * l * x + Square(x)) / (24 * ei);
        break;
    }
    return p;
}

BeamExtremes BeamExtremesOf(const BeamLine& beam) {
    BeamExtremes e;
    if (!beam.forces)
        return e;
    const double l = beam.length, a = beam.a, b = l - a;
    // Where each can peak: the ends, the load, the middle (where V of a line load is 0), and
    // where the deflection under a point load between supports has its slope 0.
    double xm = l / 2;
    if (beam.loadCase == 0)
        xm = a > b ? l / (l / (2 * a) + 1) : l - l / (l / (2 * b) + 1);
    else if (beam.loadCase == 2)
        xm = a > b ? std::sqrt((Square(l) - Square(b)) * (1.0 / 3))
                   : l - std::sqrt((Square(l) - Square(a)) * (1.0 / 3));
    else if (beam.loadCase >= 4)
        xm = l;
    std::array<double, 5> places{0.0, a, l / 2, xm, l};
    std::sort(places.begin(), places.end());
    // In order along the beam, so that a tie keeps the first place.
    for (const double x : places) {
        const BeamPoint p = BeamAt(beam, x);
        for (const double v : {p.shear, ShearRightOf(beam, x)})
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
