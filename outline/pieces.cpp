// Building, walking and moving the pieces of an outline.
#include "outline/outline.h"

#include <algorithm>
#include <cmath>

namespace zolk::outline {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The point at angle t of the piece's ellipse; exactly on its axes at whole quarter turns,
// where the corners of rounded rectangles and fillets start and end.
Point Along(const Piece& p, double t) {
    const double quarters = std::round(t / (kPi / 2));
    if (std::fabs(t - quarters * (kPi / 2)) <= 1e-15 * std::max(1.0, std::fabs(t))) {
        const int quarter = ((static_cast<int>(quarters) % 4) + 4) % 4;
        const double c = quarter == 0 ? 1 : quarter == 2 ? -1 : 0;
        const double s = quarter == 1 ? 1 : quarter == 3 ? -1 : 0;
        return {p.centre.x + p.rx * c, p.centre.y + p.ry * s};
    }
    return {p.centre.x + p.rx * std::cos(t), p.centre.y + p.ry * std::sin(t)};
}

} // namespace

Piece Line(Point a, Point b) {
    Piece p;
    p.from = a;
    p.to = b;
    return p;
}

Piece EllipseArc(Point c, double rx, double ry, double start, double end) {
    Piece p;
    p.arc = true;
    p.centre = c;
    p.rx = rx;
    p.ry = ry;
    p.start = start;
    p.end = end;
    p.from = Along(p, start);
    p.to = Along(p, end);
    return p;
}

Piece CircleArc(Point c, double r, double start, double end) {
    return EllipseArc(c, r, r, start, end);
}

Point PointAt(const Piece& p, double s) {
    if (p.arc)
        return Along(p, p.start + s * (p.end - p.start));
    return {p.from.x + s * (p.to.x - p.from.x), p.from.y + s * (p.to.y - p.from.y)};
}

double LengthOf(const Piece& p) {
    if (!p.arc)
        return std::hypot(p.to.x - p.from.x, p.to.y - p.from.y);
    if (p.rx == p.ry)
        return p.rx * std::fabs(p.end - p.start);
    // The speed of an elliptic arc is smooth: Simpson's rule on many panels is ample.
    const int n = 512;
    const double h = (p.end - p.start) / n;
    double sum = 0;
    for (int i = 0; i <= n; ++i) {
        const double t = p.start + i * h;
        const double speed = std::hypot(p.rx * std::sin(t), p.ry * std::cos(t));
        sum += speed * (i == 0 || i == n ? 1 : (i % 2 ? 4 : 2));
    }
    return std::fabs(sum * h / 3);
}

Loop Reversed(const Loop& loop) {
    Loop back;
    back.reserve(loop.size());
    for (auto it = loop.rbegin(); it != loop.rend(); ++it) {
        Piece p = *it;
        std::swap(p.from, p.to);
        std::swap(p.start, p.end);
        back.push_back(p);
    }
    return back;
}

Outline QuarterTurned(const Outline& o) {
    auto turn = [](Point q) { return Point{-q.y, q.x}; };
    Outline turned = o;
    for (Loop& loop : turned.loops)
        for (Piece& p : loop) {
            p.from = turn(p.from);
            p.to = turn(p.to);
            if (p.arc) {
                // (cx + rx cos t, cy + ry sin t) turns to (-cy + ry cos u, cx + rx sin u)
                // with u = t + pi/2.
                p.centre = turn(p.centre);
                std::swap(p.rx, p.ry);
                p.start += kPi / 2;
                p.end += kPi / 2;
            }
        }
    return turned;
}

Outline Shifted(const Outline& o, double dx, double dy) {
    Outline moved = o;
    for (Loop& loop : moved.loops)
        for (Piece& p : loop) {
            for (Point* q : {&p.from, &p.to, &p.centre}) {
                q->x += dx;
                q->y += dy;
            }
        }
    return moved;
}

Box BoundsOf(const Outline& o) {
    Box box{INFINITY, INFINITY, -INFINITY, -INFINITY};
    auto take = [&box](Point q) {
        box.left = std::min(box.left, q.x);
        box.right = std::max(box.right, q.x);
        box.bottom = std::min(box.bottom, q.y);
        box.top = std::max(box.top, q.y);
    };
    for (const Loop& loop : o.loops)
        for (const Piece& p : loop) {
            take(p.from);
            take(p.to);
            if (!p.arc)
                continue;
            // The ellipse's extreme points that lie on the arc, at whole quarter turns.
            const double lo = std::min(p.start, p.end), hi = std::max(p.start, p.end);
            for (int k = static_cast<int>(std::ceil(lo / (kPi / 2)));
                 k <= static_cast<int>(std::floor(hi / (kPi / 2))); ++k) {
                take(Along(p, k * (kPi / 2)));
            }
        }
    return box;
}

Loop Polygon(const std::vector<Point>& corners) {
    return RoundedPolygon(corners, std::vector<double>(corners.size(), 0.0));
}

Loop RoundedPolygon(const std::vector<Point>& corners, const std::vector<double>& radii) {
    const std::size_t n = corners.size();
    // Each corner's way in and way out: its own point when sharp, the two tangent points of
    // its arc when rounded.
    std::vector<Point> in(n), out(n);
    std::vector<Piece> arcs(n);
    std::vector<bool> rounded(n, false);
    for (std::size_t i = 0; i < n; ++i) {
        const Point a = corners[(i + n - 1) % n], p = corners[i], b = corners[(i + 1) % n];
        in[i] = out[i] = p;
        if (radii[i] <= 0)
            continue;
        const double lu = std::hypot(p.x - a.x, p.y - a.y), lv = std::hypot(b.x - p.x, b.y - p.y);
        const Point u{(p.x - a.x) / lu, (p.y - a.y) / lu}, v{(b.x - p.x) / lv, (b.y - p.y) / lv};
        const double cross = u.x * v.y - u.y * v.x, dot = u.x * v.x + u.y * v.y;
        if (1 + dot < 1e-12)
            continue; // the edges double back: no arc touches both
        const double turn = std::atan2(cross, dot);
        const double r = radii[i];
        // The tangent points lie r tan(turn / 2) from the corner.
        const double d = r * std::fabs(cross) / (1 + dot);
        in[i] = {p.x - u.x * d, p.y - u.y * d};
        out[i] = {p.x + v.x * d, p.y + v.y * d};
        // The centre lies on the side the boundary turns to.
        const Point normal = turn > 0 ? Point{-u.y, u.x} : Point{u.y, -u.x};
        const Point c{in[i].x + normal.x * r, in[i].y + normal.y * r};
        const double start = std::atan2(in[i].y - c.y, in[i].x - c.x);
        arcs[i] = CircleArc(c, r, start, start + turn);
        arcs[i].from = in[i];
        arcs[i].to = out[i];
        rounded[i] = true;
    }
    Loop loop;
    for (std::size_t i = 0; i < n; ++i) {
        if (rounded[i])
            loop.push_back(arcs[i]);
        const Point from = out[i], to = in[(i + 1) % n];
        if (std::hypot(to.x - from.x, to.y - from.y) > 0)
            loop.push_back(Line(from, to));
    }
    return loop;
}

} // namespace zolk::outline
