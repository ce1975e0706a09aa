#include "bending/load_cases.h"
#include "number/usable.h"

#include <cmath>

namespace zolk::bending {
namespace {

// 5/384, the line-load factor of the simply supported beam.
constexpr double kPinnedLineDeflection = 0.013020833333333334;

// The largest deflection and where it stands, as a fraction of L from the left end.
struct Peak {
    double deflection = 0;
    double xm = 0;
};

// M from the moment stage on, sigma from the stress stage, delta (and xm) at the deflection
// stage. The moment is computed only where the stage allows it.
template <typename Moment, typename Deflection>
LoadResults Gated(const LoadInputs& in, Stage stage, Moment moment, Deflection deflection) {
    LoadResults r;
    if (stage == Stage::None)
        return r;
    r.moment = moment();
    if (stage < Stage::Stress)
        return r;
    r.stress = r.moment / in.modulus;
    if (stage == Stage::Deflection) {
        const Peak peak = deflection();
        r.deflection = peak.deflection;
        r.xm = peak.xm;
    }
    return r;
}

// A point load's deflection is the same mirrored, so it is worked out with the load on the
// half nearer the right end: peak(far, near) takes the load's distances from the farther and
// the nearer support and gives the deflection and its distance from the farther support, as
// a fraction of L. Measured from the left end whichever side of the middle the load is on.
template <typename PeakFromFar> Peak Mirrored(double a, double b, PeakFromFar peak) {
    if (a > b)
        return peak(a, b);
    const Peak fromRight = peak(b, a);
    return {fromRight.deflection, 1 - fromRight.xm};
}

} // namespace

Stage Reached(const LoadCaseFacts& facts, const LoadInputs& in) {
    if (facts.positioned && !in.positionValid)
        return Stage::None;
    if (facts.momentNeedsLength && !in.lengthUsable)
        return Stage::None;
    if (!in.inertiaUsable || !in.modulusUsable || !in.lengthUsable)
        return Stage::Moment;
    return in.youngsUsable ? Stage::Deflection : Stage::Stress;
}

// Both ends clamped, point load F at s per cent of L from the left.
LoadResults ClampedPointLoad(const LoadInputs& in, Stage stage) {
    const double f = in.force;
    const double l = in.length;
    const double a = 0.01 * in.position * l;
    const double b = l - a;
    const double e = in.youngsModulus;
    const double i = in.inertia;
    // The larger of the two clamping moments.
    const auto moment = [&] {
        return in.position < 50 ? f * a * Square(b) / Square(l) : f * Square(a) * b / Square(l);
    };
    return Gated(in, stage, moment, [&] {
        return Mirrored(a, b, [&](double far, double near) {
            return Peak{2 * f * Cube(far) * Square(near) / (3 * e * i * Square(l)) /
                            Square(2 * far / l + 1),
                        1 / (l / (2 * far) + 1)};
        });
    });
}

LoadResults ClampedLineLoad(const LoadInputs& in, Stage stage) {
    const double q = in.lineLoad;
    const double l = in.length;
    return Gated(
        in, stage, [&] { return q * Square(l) * (1.0 / 12); },
        [&] { return Peak{q * Fourth(l) / (384 * in.youngsModulus * in.inertia)}; });
}

// Both ends pinned, point load F at s per cent of L from the left. Every valid s, 0 and loads
// near a support included, gets its deflection.
LoadResults PinnedPointLoad(const LoadInputs& in, Stage stage) {
    const double f = in.force;
    const double l = in.length;
    const double a = 0.01 * in.position * l;
    const double b = l - a;
    const double g = 0.01 * in.position;
    return Gated(
        in, stage, [&] { return f * g * (1 - g) * l; },
        [&] {
            return Mirrored(a, b, [&](double, double near) {
                const double free = Square(l) - Square(near);
                return Peak{f * near * std::sqrt(Cube(free)) /
                                (9 * std::sqrt(3.0) * in.youngsModulus * in.inertia * l),
                            std::sqrt(free * (1.0 / 3)) / l};
            });
        });
}

LoadResults PinnedLineLoad(const LoadInputs& in, Stage stage) {
    const double q = in.lineLoad;
    const double l = in.length;
    return Gated(
        in, stage, [&] { return 0.125 * q * Square(l); },
        [&] {
            return Peak{kPinnedLineDeflection * q * Fourth(l) / (in.youngsModulus * in.inertia)};
        });
}

LoadResults CantileverPointLoad(const LoadInputs& in, Stage stage) {
    const double f = in.force;
    const double l = in.length;
    return Gated(
        in, stage, [&] { return f * l; },
        [&] { return Peak{f * Cube(l) / (3 * in.youngsModulus * in.inertia)}; });
}

LoadResults CantileverLineLoad(const LoadInputs& in, Stage stage) {
    const double q = in.lineLoad;
    const double l = in.length;
    return Gated(
        in, stage, [&] { return 0.5 * q * Square(l); },
        [&] { return Peak{q * Fourth(l) / (8 * in.youngsModulus * in.inertia)}; });
}

} // namespace zolk::bending
