// Green's theorem on lines and elliptic arcs.
#include "outline/integrals.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace zolk::outline {
namespace {

constexpr double kPi = 3.14159265358979323846;

// An n-point Gauss-Legendre rule on [0, 1], by Newton's method on the Legendre polynomial.
template <int N> struct GaussRule {
    std::array<double, N> s{}, w{};
    GaussRule() {
        for (int i = 0; i < N; ++i) {
            double x = std::cos(kPi * (i + 0.75) / (N + 0.5));
            double dp = 0;
            for (int iteration = 0; iteration < 100; ++iteration) {
                double p0 = 1, p1 = x;
                for (int k = 2; k <= N; ++k) {
                    const double p2 = ((2 * k - 1) * x * p1 - (k - 1) * p0) / k;
                    p0 = p1;
                    p1 = p2;
                }
                dp = N * (x * p1 - p0) / (x * x - 1);
                const double step = p1 / dp;
                x -= step;
                if (std::fabs(step) < 1e-16)
                    break;
            }
            s[static_cast<std::size_t>(i)] = 0.5 * (1 - x);
            w[static_cast<std::size_t>(i)] = 1 / ((1 - x * x) * dp * dp);
        }
    }
};

// Twelve points integrate the trigonometric terms of degree 4 that arcs give over a quarter
// turn to below 1e-18 of their size; three the cubics of lines exactly.
const GaussRule<12>& ArcRule() {
    static const GaussRule<12> rule;
    return rule;
}
const GaussRule<3>& LineRule() {
    static const GaussRule<3> rule;
    return rule;
}

// Calls f(x, y, dx/dr, dy/dr, weight) at the quadrature points of the piece's parameter
// range [r0, r1] (r in [0, 1]), the weights summing to r1 - r0: one panel on a line, one per
// quarter turn at most on an arc.
template <class F> void AlongPiece(const Piece& p, double r0, double r1, F f) {
    if (!p.arc) {
        const GaussRule<3>& rule = LineRule();
        const double dx = p.to.x - p.from.x, dy = p.to.y - p.from.y;
        for (std::size_t i = 0; i < rule.s.size(); ++i) {
            const double r = r0 + rule.s[i] * (r1 - r0);
            f(p.from.x + r * dx, p.from.y + r * dy, dx, dy, rule.w[i] * (r1 - r0));
        }
        return;
    }
    const GaussRule<12>& rule = ArcRule();
    const double sweep = std::fabs(p.end - p.start) * (r1 - r0);
    const int panels = std::max(1, static_cast<int>(std::ceil(sweep / (kPi / 2) - 1e-12)));
    const double width = (r1 - r0) / panels, dt = p.end - p.start;
    // The nodes' angles from the panel's start, turned by the start's angle: two sines per
    // panel rather than two per node (fillets are quarter turns, so the offsets repeat).
    thread_local double offsetAngle = NAN;
    thread_local std::array<double, 12> cosOffset{}, sinOffset{};
    if (width * dt != offsetAngle) {
        offsetAngle = width * dt;
        for (std::size_t i = 0; i < rule.s.size(); ++i) {
            cosOffset[i] = std::cos(rule.s[i] * offsetAngle);
            sinOffset[i] = std::sin(rule.s[i] * offsetAngle);
        }
    }
    for (int k = 0; k < panels; ++k) {
        const double a = p.start + (r0 + k * width) * dt;
        const double ca = std::cos(a), sa = std::sin(a);
        for (std::size_t i = 0; i < rule.s.size(); ++i) {
            const double c = ca * cosOffset[i] - sa * sinOffset[i];
            const double s = sa * cosOffset[i] + ca * sinOffset[i];
            f(p.centre.x + p.rx * c, p.centre.y + p.ry * s, -p.rx * s * dt, p.ry * c * dt,
              rule.w[i] * width);
        }
    }
}

// The parameters in (0, 1) where the piece crosses the line y = c, in order.
std::vector<double> Crossings(const Piece& p, double c) {
    std::vector<double> at;
    if (!p.arc) {
        const double dy = p.to.y - p.from.y;
        if (dy != 0) {
            const double r = (c - p.from.y) / dy;
            if (r > 0 && r < 1)
                at.push_back(r);
        }
        return at;
    }
    const double k = (c - p.centre.y) / p.ry;
    if (std::fabs(k) >= 1)
        return at;
    const double dt = p.end - p.start;
    const double lo = std::min(p.start, p.end), hi = std::max(p.start, p.end);
    for (const double base : {std::asin(k), kPi - std::asin(k)})
        for (int m = static_cast<int>(std::floor((lo - base) / (2 * kPi)));
             base + 2 * kPi * m <= hi; ++m) {
            const double r = (base + 2 * kPi * m - p.start) / dt;
            if (r > 0 && r < 1)
                at.push_back(r);
        }
    std::sort(at.begin(), at.end());
    return at;
}

} // namespace

Moments MomentsOf(const Outline& o) {
    Moments m;
    // The integral of x^a y^b over the area is that of x^(a+1) y^b / (a+1) dy round it.
    const auto add = [&m](double x, double y, double, double dy, double w) {
        const double xdy = x * dy * w;
        m.area += xdy;
        m.sx += x / 2 * xdy;
        m.sy += y * xdy;
        m.xx += x * x / 3 * xdy;
        m.yy += y * y * xdy;
        m.xy += x / 2 * y * xdy;
    };
    for (const Loop& loop : o.loops)
        for (const Piece& p : loop)
            AlongPiece(p, 0, 1, add);
    return m;
}

Moments CentroidalMoments(const Moments& m) {
    if (m.area == 0)
        return m;
    const double cx = m.sx / m.area, cy = m.sy / m.area;
    Moments c;
    c.area = m.area;
    c.xx = m.xx - m.area * cx * cx;
    c.yy = m.yy - m.area * cy * cy;
    c.xy = m.xy - m.area * cx * cy;
    return c;
}

PartBelow PartBelowLine(const Outline& o, double c) {
    // With P(y) zero on y = c, the integral of -dP/dy over the part below is that of P dx along
    // the boundary below the line alone: the closing run along the line adds nothing.
    PartBelow below;
    for (const Loop& loop : o.loops)
        for (const Piece& p : loop) {
            std::vector<double> cuts = Crossings(p, c);
            cuts.insert(cuts.begin(), 0.0);
            cuts.push_back(1.0);
            for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
                if (PointAt(p, 0.5 * (cuts[i] + cuts[i + 1])).y >= c)
                    continue;
                AlongPiece(p, cuts[i], cuts[i + 1],
                           [c, &below](double, double y, double dx, double, double w) {
                               below.area -= (y - c) * dx * w;
                               below.firstMoment += (y - c) * (y - c) / 2 * dx * w;
                           });
            }
        }
    return below;
}

Plastic PlasticAboutHorizontal(const Outline& o) {
    const Moments m = MomentsOf(o);
    if (!(m.area > 0))
        return {};
    const Box box = BoundsOf(o);
    double lo = box.bottom, hi = box.top;
    for (int i = 0; i < 200 && hi - lo > 1e-15 * (std::fabs(lo) + std::fabs(hi)); ++i) {
        const double mid = 0.5 * (lo + hi);
        (PartBelowLine(o, mid).area < 0.5 * m.area ? lo : hi) = mid;
    }
    const double c = 0.5 * (lo + hi);
    // |y - c| integrates to twice the part below plus the integral of (y - c) over all.
    const PartBelow below = PartBelowLine(o, c);
    return {2 * below.firstMoment + (m.sy - c * m.area), c};
}

} // namespace zolk::outline
