// The warping function on quadratic triangles, and what follows from it.
#include "outline/torsion.h"

#include "outline/integrals.h"

#include <Eigen/Sparse>
#include <Eigen/SparseCholesky>

#include <algorithm>
#include <array>
#include <cmath>

namespace zolk::outline {
namespace {

// A point of a triangle in area coordinates, with its weight on the unit right triangle
// (weights sum to 1/2).
struct Sample {
    double l1, l2, l3, w;
};

// Dunavant's six-point rule, exact for polynomials of degree 4.
constexpr double kA1 = 0.445948490915965, kB1 = 1 - 2 * kA1, kW1 = 0.223381589678011 / 2;
constexpr double kA2 = 0.091576213509771, kB2 = 1 - 2 * kA2, kW2 = 0.109951743655322 / 2;
constexpr std::array<Sample, 6> kRule{{{kA1, kA1, kB1, kW1},
                                       {kA1, kB1, kA1, kW1},
                                       {kB1, kA1, kA1, kW1},
                                       {kA2, kA2, kB2, kW2},
                                       {kA2, kB2, kA2, kW2},
                                       {kB2, kA2, kA2, kW2}}};

// The six nodes themselves, where the stress is read.
constexpr std::array<Sample, 6> kNodes{{{1, 0, 0, 0},
                                        {0, 1, 0, 0},
                                        {0, 0, 1, 0},
                                        {0.5, 0.5, 0, 0},
                                        {0, 0.5, 0.5, 0},
                                        {0.5, 0, 0.5, 0}}};

// The quadratic shape functions at a point of an element, their gradients in x and y, and
// the point itself; area is the element's area per unit weight there.
struct AtPoint {
    std::array<double, 6> n, dx, dy;
    double x = 0, y = 0, area = 0;
};

AtPoint Evaluate(const std::array<Point, 6>& p, const Sample& s) {
    const double l1 = s.l1, l2 = s.l2, l3 = s.l3;
    AtPoint a;
    a.n = {l1 * (2 * l1 - 1), l2 * (2 * l2 - 1), l3 * (2 * l3 - 1),
           4 * l1 * l2,       4 * l2 * l3,       4 * l3 * l1};
    // Along xi = l2 and eta = l3, with l1 = 1 - xi - eta.
    const std::array<double, 6> dxi{-(4 * l1 - 1), 4 * l2 - 1, 0, 4 * (l1 - l2), 4 * l3, -4 * l3};
    const std::array<double, 6> deta{-(4 * l1 - 1), 0, 4 * l3 - 1, -4 * l2, 4 * l2, 4 * (l1 - l3)};
    double j00 = 0, j01 = 0, j10 = 0, j11 = 0;
    for (std::size_t i = 0; i < 6; ++i) {
        a.x += a.n[i] * p[i].x;
        a.y += a.n[i] * p[i].y;
        j00 += dxi[i] * p[i].x;
        j01 += dxi[i] * p[i].y;
        j10 += deta[i] * p[i].x;
        j11 += deta[i] * p[i].y;
    }
    const double det = j00 * j11 - j01 * j10;
    for (std::size_t i = 0; i < 6; ++i) {
        a.dx[i] = (j11 * dxi[i] - j01 * deta[i]) / det;
        a.dy[i] = (-j10 * dxi[i] + j00 * deta[i]) / det;
    }
    a.area = det;
    return a;
}

std::array<Point, 6> Corners(const Mesh& m, const std::array<int, 6>& e) {
    std::array<Point, 6> p;
    for (std::size_t i = 0; i < 6; ++i)
        p[i] = m.nodes[static_cast<std::size_t>(e[i])];
    return p;
}

// Calls f(point, the element's nodes) at every sample of every element.
template <class F> void OverSamples(const Mesh& m, F f) {
    for (const std::array<int, 6>& e : m.triangles) {
        const std::array<Point, 6> p = Corners(m, e);
        for (const Sample& s : kRule) {
            AtPoint a = Evaluate(p, s);
            a.area *= s.w;
            f(a, e);
        }
    }
}

Point Tangent(const Piece& p, bool atEnd) {
    if (!p.arc)
        return {p.to.x - p.from.x, p.to.y - p.from.y};
    const double t = atEnd ? p.end : p.start, sign = p.end > p.start ? 1 : -1;
    return {-p.rx * std::sin(t) * sign, p.ry * std::cos(t) * sign};
}

// The warping function about the origin: K w = f with the value at node 0 held at 0 (it
// is defined up to a constant). Gives w and w.f, which is w.K.w.
bool SolveWarping(const Mesh& m, Eigen::VectorXd& w, double& energy) {
    const auto n = static_cast<Eigen::Index>(m.nodes.size());
    std::vector<Eigen::Triplet<double>> k;
    k.reserve(m.triangles.size() * 6 * 36);
    Eigen::VectorXd f = Eigen::VectorXd::Zero(n);
    OverSamples(m, [&](const AtPoint& a, const std::array<int, 6>& e) {
        for (std::size_t i = 0; i < 6; ++i) {
            f[e[i]] += (a.dx[i] * a.y - a.dy[i] * a.x) * a.area;
            if (e[i] == 0)
                continue;
            for (std::size_t j = 0; j < 6; ++j)
                if (e[j] != 0)
                    k.emplace_back(e[i], e[j], (a.dx[i] * a.dx[j] + a.dy[i] * a.dy[j]) * a.area);
        }
    });
    k.emplace_back(0, 0, 1.0);
    f[0] = 0;
    Eigen::SparseMatrix<double> matrix(n, n);
    matrix.setFromTriplets(k.begin(), k.end());
    Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> solver(matrix);
    if (solver.info() != Eigen::Success)
        return false;
    w = solver.solve(f);
    if (solver.info() != Eigen::Success || !w.allFinite())
        return false;
    energy = w.dot(f);
    return true;
}

// Integrals over the mesh of the coordinates and the warping function.
struct Sums {
    double area = 0, x = 0, y = 0, xx = 0, yy = 0, xy = 0, w = 0, wx = 0, wy = 0;
};

// The warping function's value at a sample of an element.
double Field(const Eigen::VectorXd& w, const AtPoint& a, const std::array<int, 6>& e) {
    double value = 0;
    for (std::size_t i = 0; i < 6; ++i)
        value += a.n[i] * w[e[i]];
    return value;
}

Sums SumsOf(const Mesh& m, const Eigen::VectorXd& w) {
    Sums s;
    OverSamples(m, [&](const AtPoint& a, const std::array<int, 6>& e) {
        const double dA = a.area, omega = Field(w, a, e);
        s.area += dA;
        s.x += a.x * dA;
        s.y += a.y * dA;
        s.xx += a.x * a.x * dA;
        s.yy += a.y * a.y * dA;
        s.xy += a.x * a.y * dA;
        s.w += omega * dA;
        s.wx += omega * a.x * dA;
        s.wy += omega * a.y * dA;
    });
    return s;
}

// The pole (xs, ys) turns the warping into w + a x + b y with a = -ys, b = xs; it is the
// shear centre when that is orthogonal to x and y about the centroid.
Point ShearCentre(const Sums& s) {
    const double mx = s.x / s.area, my = s.y / s.area;
    const double ixx = s.yy - s.area * my * my, iyy = s.xx - s.area * mx * mx;
    const double ixy = s.xy - s.area * mx * my;
    const double rx = s.wx - mx * s.w, ry = s.wy - my * s.w;
    const double det = iyy * ixx - ixy * ixy;
    const double a = -(ixx * rx - ixy * ry) / det, b = -(iyy * ry - ixy * rx) / det;
    return {b, -a};
}

// Iw: the integral of the squared warping about the pole, less its mean.
double WarpingAbout(const Mesh& m, const Eigen::VectorXd& w, Point pole, double area) {
    const double a = -pole.y, b = pole.x;
    double mean = 0;
    OverSamples(m, [&](const AtPoint& p, const std::array<int, 6>& e) {
        mean += (Field(w, p, e) + a * p.x + b * p.y) * p.area;
    });
    mean /= area;
    double warping = 0;
    OverSamples(m, [&](const AtPoint& p, const std::array<int, 6>& e) {
        const double ws = Field(w, p, e) + a * p.x + b * p.y - mean;
        warping += ws * ws * p.area;
    });
    return warping;
}

// The shear stress per unit torque, (dw/dx - y, dw/dy + x) / J, at each node: the largest
// of the elements that share it, and where the largest of all lies (mesh coordinates).
void NodeStresses(const Mesh& m, const Eigen::VectorXd& w, Torsion& t) {
    t.nodeStress.assign(m.nodes.size(), 0.0);
    for (const std::array<int, 6>& e : m.triangles) {
        const std::array<Point, 6> p = Corners(m, e);
        for (std::size_t k = 0; k < 6; ++k) {
            const AtPoint at = Evaluate(p, kNodes[k]);
            double gx = 0, gy = 0;
            for (std::size_t i = 0; i < 6; ++i) {
                gx += at.dx[i] * w[e[i]];
                gy += at.dy[i] * w[e[i]];
            }
            const double stress = std::hypot(gx - at.y, gy + at.x) / t.constant;
            double& kept = t.nodeStress[static_cast<std::size_t>(e[k])];
            kept = std::max(kept, stress);
            if (stress > t.peakStressPerTorque) {
                t.peakStressPerTorque = stress;
                t.peakAt = {at.x, at.y};
            }
        }
    }
}

} // namespace

bool HasSharpReentrantCorner(const Outline& o) {
    for (const Loop& loop : o.loops)
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const Point u = Tangent(loop[i], true), v = Tangent(loop[(i + 1) % loop.size()], false);
            const double cross = u.x * v.y - u.y * v.x;
            if (cross < -1e-9 * std::hypot(u.x, u.y) * std::hypot(v.x, v.y))
                return true;
        }
    return false;
}

Torsion SolveTorsion(const Outline& o, double h, int maxNodes) {
    Torsion t;
    const Moments exact = MomentsOf(o);
    if (!(exact.area > 0))
        return t;
    // Everything about the centroid, the origin of the warping function.
    const double cx = exact.sx / exact.area, cy = exact.sy / exact.area;
    std::optional<Mesh> made = MeshOutline(Shifted(o, -cx, -cy), h, maxNodes);
    if (!made)
        return t;
    const Mesh& m = *made;
    Eigen::VectorXd w;
    double energy = 0;
    if (!SolveWarping(m, w, energy))
        return t;
    const Sums s = SumsOf(m, w);
    t.polar = s.xx + s.yy;
    t.constant = t.polar - energy;
    t.shearCentre = ShearCentre(s);
    t.warping = WarpingAbout(m, w, t.shearCentre, s.area);
    NodeStresses(m, w, t);
    t.peakAt = {t.peakAt.x + cx, t.peakAt.y + cy};
    t.peakBounded = !HasSharpReentrantCorner(o);
    t.mesh = m;
    for (Point& q : t.mesh.nodes) {
        q.x += cx;
        q.y += cy;
    }
    t.elements = static_cast<int>(m.triangles.size());
    t.nodes = static_cast<int>(m.nodes.size());
    t.solved = std::isfinite(t.constant) && t.constant > 0;
    return t;
}

} // namespace zolk::outline
