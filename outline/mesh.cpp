// A conforming Delaunay mesh of an outline (Bowyer-Watson), with quadratic triangles.
#include "outline/mesh.h"

#include "outline/integrals.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace zolk::outline {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A straight step of the boundary between two of its points, on a piece of the outline.
struct Step {
    int a, b;
    const Piece* piece;
    double r0, r1;
};

struct Boundary {
    std::vector<Point> points;
    std::vector<Step> steps;
};

double Distance2(Point a, Point b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

Point Middle(Point a, Point b) {
    return {0.5 * (a.x + b.x), 0.5 * (a.y + b.y)};
}

std::uint64_t Key(int a, int b) {
    const auto lo = static_cast<std::uint32_t>(std::min(a, b));
    const auto hi = static_cast<std::uint32_t>(std::max(a, b));
    return (static_cast<std::uint64_t>(lo) << 32) | hi;
}

// Each loop divided into steps no longer than h, arcs also into steps of at most 15 degrees;
// empty when that takes more than `limit` points.
Boundary Divide(const Outline& o, double h, std::size_t limit) {
    Boundary b;
    for (const Loop& loop : o.loops) {
        const int first = static_cast<int>(b.points.size());
        for (const Piece& p : loop) {
            const double steps = std::ceil(LengthOf(p) / h);
            if (!(steps <= static_cast<double>(limit)) || b.points.size() > limit)
                return {}; // too many: no boundary at all
            int n = std::max(1, static_cast<int>(steps));
            if (p.arc)
                n = std::max(n,
                             static_cast<int>(std::ceil(std::fabs(p.end - p.start) / (kPi / 12))));
            for (int k = 0; k < n; ++k) {
                const int at = static_cast<int>(b.points.size());
                b.points.push_back(PointAt(p, static_cast<double>(k) / n));
                b.steps.push_back(
                    {at, at + 1, &p, static_cast<double>(k) / n, static_cast<double>(k + 1) / n});
            }
        }
        if (static_cast<int>(b.points.size()) > first)
            b.steps.back().b = first;
    }
    return b;
}

// Points in square cells of a grid over a box, to find those near a point.
class Cells {
  public:
    Cells(const Box& box, double size) : box_(box), size_(size) {
        nx_ = std::max(1, static_cast<int>((box.right - box.left) / size) + 1);
        ny_ = std::max(1, static_cast<int>((box.top - box.bottom) / size) + 1);
        cells_.resize(static_cast<std::size_t>(nx_) * static_cast<std::size_t>(ny_));
    }
    void Add(Point p, int id) { cells_[Index(Column(p.x), Row(p.y))].push_back(id); }
    // Calls f(id) for every id filed within `reach` cells of p.
    template <class F> void Near(Point p, int reach, F f) const {
        const int cx = Column(p.x), cy = Row(p.y);
        for (int y = std::max(0, cy - reach); y <= std::min(ny_ - 1, cy + reach); ++y)
            for (int x = std::max(0, cx - reach); x <= std::min(nx_ - 1, cx + reach); ++x)
                for (const int id : cells_[Index(x, y)])
                    f(id);
    }

  private:
    int Column(double x) const {
        return std::clamp(static_cast<int>((x - box_.left) / size_), 0, nx_ - 1);
    }
    int Row(double y) const {
        return std::clamp(static_cast<int>((y - box_.bottom) / size_), 0, ny_ - 1);
    }
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(nx_) +
               static_cast<std::size_t>(x);
    }
    Box box_;
    double size_;
    int nx_ = 1, ny_ = 1;
    std::vector<std::vector<int>> cells_;
};

// Splits every step that another boundary point encroaches on (lies inside the circle on
// the step as diameter) at the middle of its piece, until none is. False if that does not
// end, which only a boundary that touches itself would cause.
bool SplitEncroached(Boundary& b, const Box& box, double h, std::size_t limit) {
    for (int pass = 0; pass < 60 && b.points.size() <= limit; ++pass) {
        Cells cells(box, h);
        for (int i = 0; i < static_cast<int>(b.points.size()); ++i)
            cells.Add(b.points[static_cast<std::size_t>(i)], i);
        std::vector<Step> next;
        bool split = false;
        for (const Step& s : b.steps) {
            const Point pa = b.points[static_cast<std::size_t>(s.a)];
            const Point pb = b.points[static_cast<std::size_t>(s.b)];
            const Point c = Middle(pa, pb);
            const double r2 = 0.25 * Distance2(pa, pb) * (1 + 1e-9);
            bool encroached = false;
            cells.Near(c, 1, [&](int id) {
                if (id != s.a && id != s.b &&
                    Distance2(b.points[static_cast<std::size_t>(id)], c) < r2)
                    encroached = true;
            });
            if (!encroached) {
                next.push_back(s);
                continue;
            }
            split = true;
            const double r = 0.5 * (s.r0 + s.r1);
            const int mid = static_cast<int>(b.points.size());
            b.points.push_back(PointAt(*s.piece, r));
            next.push_back({s.a, mid, s.piece, s.r0, r});
            next.push_back({mid, s.b, s.piece, r, s.r1});
        }
        b.steps = std::move(next);
        if (!split)
            return true;
    }
    return false;
}

// Lattice points inside the boundary, clear of every step's circle and of its points.
std::vector<Point> InteriorPoints(const Boundary& b, const Box& box, double h) {
    Cells near(box, h);
    for (int i = 0; i < static_cast<int>(b.steps.size()); ++i)
        near.Add(Middle(b.points[static_cast<std::size_t>(b.steps[static_cast<std::size_t>(i)].a)],
                        b.points[static_cast<std::size_t>(b.steps[static_cast<std::size_t>(i)].b)]),
                 i);
    std::vector<Point> inside;
    const double dy = h * std::sqrt(3.0) / 2;
    std::vector<double> xs;
    int row = 0;
    for (double y = box.bottom + 0.5 * dy; y < box.top; y += dy, ++row) {
        xs.clear();
        for (const Step& s : b.steps) {
            const Point p = b.points[static_cast<std::size_t>(s.a)];
            const Point q = b.points[static_cast<std::size_t>(s.b)];
            if ((p.y > y) != (q.y > y))
                xs.push_back(p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y));
        }
        std::sort(xs.begin(), xs.end());
        std::size_t passed = 0;
        for (double x = box.left + (row % 2 ? 0.75 : 0.25) * h; x < box.right; x += h) {
            while (passed < xs.size() && xs[passed] < x)
                ++passed;
            if (passed % 2 == 0)
                continue;
            const Point p{x, y};
            bool clear = true;
            near.Near(p, 1, [&](int id) {
                const Step& s = b.steps[static_cast<std::size_t>(id)];
                const Point pa = b.points[static_cast<std::size_t>(s.a)];
                const Point pb = b.points[static_cast<std::size_t>(s.b)];
                const double r = 0.5 * std::sqrt(Distance2(pa, pb));
                const double reach = std::max(0.6 * r, 0.5 * h);
                if (Distance2(p, Middle(pa, pb)) < (r + reach) * (r + reach) &&
                    (Distance2(p, Middle(pa, pb)) < 1.44 * r * r ||
                     Distance2(p, pa) < 0.25 * h * h || Distance2(p, pb) < 0.25 * h * h))
                    clear = false;
            });
            if (clear)
                inside.push_back(p);
        }
    }
    return inside;
}

struct Triangle {
    std::array<int, 3> v;
    std::array<int, 3> n; // the neighbour across the side opposite v[i]; -1 for none
    bool alive;
};

// Bowyer-Watson on points given with slightly moved copies for the predicates, so that the
// lattice's and the straight boundary's many co-circular points decide one way.
class Delaunay {
  public:
    explicit Delaunay(std::vector<Point> points) : p_(std::move(points)) {}

    bool Build(const Box& box) {
        const int n = static_cast<int>(p_.size());
        const double size = std::max(box.right - box.left, box.top - box.bottom);
        const Point c{0.5 * (box.left + box.right), 0.5 * (box.bottom + box.top)};
        p_.push_back({c.x - 20 * size, c.y - 20 * size});
        p_.push_back({c.x + 20 * size, c.y - 20 * size});
        p_.push_back({c.x, c.y + 20 * size});
        t_.push_back({{n, n + 1, n + 2}, {-1, -1, -1}, true});
        mark_.assign(1, 0);
        for (int i = 0; i < n; ++i)
            if (!Insert(i))
                return false;
        return true;
    }
    const std::vector<Triangle>& Triangles() const { return t_; }
    int PointCount() const { return static_cast<int>(p_.size()) - 3; }

  private:
    double Orient(int a, int b, Point c) const {
        const Point pa = p_[static_cast<std::size_t>(a)], pb = p_[static_cast<std::size_t>(b)];
        return (pb.x - pa.x) * (c.y - pa.y) - (pb.y - pa.y) * (c.x - pa.x);
    }
    bool InCircle(const Triangle& t, Point d) const {
        double m[3][3];
        for (int i = 0; i < 3; ++i) {
            const Point q = p_[static_cast<std::size_t>(t.v[static_cast<std::size_t>(i)])];
            const double dx = q.x - d.x, dy = q.y - d.y;
            m[i][0] = dx;
            m[i][1] = dy;
            m[i][2] = dx * dx + dy * dy;
        }
        return m[0][2] * (m[1][0] * m[2][1] - m[2][0] * m[1][1]) +
                   m[1][2] * (m[2][0] * m[0][1] - m[0][0] * m[2][1]) +
                   m[2][2] * (m[0][0] * m[1][1] - m[1][0] * m[0][1]) >
               0;
    }
    int Locate(Point q) const {
        int t = last_;
        for (std::size_t steps = 0; steps < t_.size(); ++steps) {
            const Triangle& tri = t_[static_cast<std::size_t>(t)];
            int across = -1;
            for (int i = 0; i < 3 && across < 0; ++i)
                if (Orient(tri.v[static_cast<std::size_t>((i + 1) % 3)],
                           tri.v[static_cast<std::size_t>((i + 2) % 3)], q) < 0)
                    across = tri.n[static_cast<std::size_t>(i)];
            if (across < 0)
                return t;
            t = across;
        }
        return -1;
    }
    bool Insert(int i) {
        const Point q = p_[static_cast<std::size_t>(i)];
        const int start = Locate(q);
        if (start < 0)
            return false;
        ++stamp_;
        std::vector<int> cavity{start}, stack{start};
        mark_[static_cast<std::size_t>(start)] = stamp_;
        while (!stack.empty()) {
            const int t = stack.back();
            stack.pop_back();
            for (const int nb : t_[static_cast<std::size_t>(t)].n)
                if (nb >= 0 && mark_[static_cast<std::size_t>(nb)] != stamp_ &&
                    InCircle(t_[static_cast<std::size_t>(nb)], q)) {
                    mark_[static_cast<std::size_t>(nb)] = stamp_;
                    cavity.push_back(nb);
                    stack.push_back(nb);
                }
        }
        // A fan of new triangles from q to the cavity's rim.
        std::unordered_map<int, int> startsAt, endsAt;
        std::vector<int> made;
        for (const int t : cavity) {
            const Triangle old = t_[static_cast<std::size_t>(t)];
            t_[static_cast<std::size_t>(t)].alive = false;
            for (std::size_t k = 0; k < 3; ++k) {
                const int nb = old.n[k];
                if (nb >= 0 && mark_[static_cast<std::size_t>(nb)] == stamp_)
                    continue;
                const int a = old.v[(k + 1) % 3], b = old.v[(k + 2) % 3];
                if (Orient(a, b, q) <= 0)
                    return false; // the cavity is not seen whole from q
                const int id = static_cast<int>(t_.size());
                t_.push_back({{a, b, i}, {-1, -1, nb}, true});
                mark_.push_back(0);
                if (nb >= 0)
                    for (int& back : t_[static_cast<std::size_t>(nb)].n)
                        if (back == t)
                            back = id;
                startsAt[a] = id;
                endsAt[b] = id;
                made.push_back(id);
            }
        }
        for (const int id : made) {
            Triangle& t = t_[static_cast<std::size_t>(id)];
            t.n[0] = startsAt.at(t.v[1]); // across b-q: the new triangle that starts at b
            t.n[1] = endsAt.at(t.v[0]);   // across q-a: the one that ends at a
        }
        last_ = made.front();
        return true;
    }

    std::vector<Point> p_;
    std::vector<Triangle> t_;
    std::vector<int> mark_;
    int stamp_ = 0;
    int last_ = 0;
};

// The points in an order that keeps each insertion near the one before: rows of cells,
// every other row run backwards.
void SortNearby(std::vector<Point>& points, const Box& box, double cell) {
    const auto key = [&](Point p) {
        const long row = static_cast<long>((p.y - box.bottom) / cell);
        return std::pair(row, row % 2 ? -p.x : p.x);
    };
    std::sort(points.begin(), points.end(), [&](Point a, Point b) { return key(a) < key(b); });
}

using Steps = std::unordered_map<std::uint64_t, const Step*>;

// Inside (1) and outside (0) of each triangle, by crossing the boundary's steps from a
// triangle on a corner of the enclosing triangle; -1 for those no longer in the mesh.
std::vector<int> Sides(const Delaunay& delaunay, const Steps& steps) {
    const std::vector<Triangle>& t = delaunay.Triangles();
    const int n = delaunay.PointCount();
    std::vector<int> side(t.size(), -1);
    std::vector<int> queue;
    for (std::size_t i = 0; i < t.size() && queue.empty(); ++i)
        if (t[i].alive && std::max({t[i].v[0], t[i].v[1], t[i].v[2]}) >= n) {
            side[i] = 0;
            queue.push_back(static_cast<int>(i));
        }
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const auto at = static_cast<std::size_t>(queue[head]);
        for (std::size_t k = 0; k < 3; ++k) {
            const int nb = t[at].n[k];
            if (nb < 0 || side[static_cast<std::size_t>(nb)] >= 0)
                continue;
            const bool crosses = steps.count(Key(t[at].v[(k + 1) % 3], t[at].v[(k + 2) % 3])) > 0;
            side[static_cast<std::size_t>(nb)] = side[at] ^ (crosses ? 1 : 0);
            queue.push_back(nb);
        }
    }
    return side;
}

// The inside triangles with a node in the middle of each side (on the curve for a boundary
// step); nothing when a boundary step is not a side of the mesh.
std::optional<Mesh> QuadraticMesh(const Delaunay& delaunay, const std::vector<int>& side,
                                  const Steps& steps, const std::vector<Point>& all) {
    const std::vector<Triangle>& t = delaunay.Triangles();
    const int n = delaunay.PointCount();
    Mesh mesh;
    std::vector<int> node(static_cast<std::size_t>(n), -1);
    std::unordered_map<std::uint64_t, int> middle;
    std::size_t found = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (!t[i].alive || side[i] != 1)
            continue;
        if (std::max({t[i].v[0], t[i].v[1], t[i].v[2]}) >= n)
            return std::nullopt; // a boundary step was not recovered
        std::array<int, 6> e{};
        for (std::size_t k = 0; k < 3; ++k) {
            int& id = node[static_cast<std::size_t>(t[i].v[k])];
            if (id < 0) {
                id = static_cast<int>(mesh.nodes.size());
                mesh.nodes.push_back(all[static_cast<std::size_t>(t[i].v[k])]);
            }
            e[k] = id;
        }
        for (std::size_t k = 0; k < 3; ++k) {
            const int a = t[i].v[k], b = t[i].v[(k + 1) % 3];
            const std::uint64_t key = Key(a, b);
            auto [it, added] = middle.try_emplace(key, static_cast<int>(mesh.nodes.size()));
            if (added) {
                const auto step = steps.find(key);
                if (step != steps.end()) {
                    ++found;
                    const Step& s = *step->second;
                    mesh.nodes.push_back(PointAt(*s.piece, 0.5 * (s.r0 + s.r1)));
                } else {
                    mesh.nodes.push_back(
                        Middle(all[static_cast<std::size_t>(a)], all[static_cast<std::size_t>(b)]));
                }
            }
            e[3 + k] = it->second;
        }
        mesh.triangles.push_back(e);
    }
    if (found != steps.size() || mesh.triangles.empty())
        return std::nullopt;
    return mesh;
}

} // namespace

std::optional<Mesh> MeshOutline(const Outline& o, double h, int maxNodes) {
    if (!(h > 0) || o.loops.empty())
        return std::nullopt;
    const Box box = BoundsOf(o);
    const double width = box.right - box.left, height = box.top - box.bottom;
    // The lattice holds about one point per 0.87 h^2 of area, and is laid over the box.
    const double area = MomentsOf(o).area;
    if (!(width > 0 && height > 0 && area > 0) || area / (0.8 * h * h) > maxNodes ||
        width * height / (h * h) > 100.0 * maxNodes)
        return std::nullopt;
    Boundary boundary = Divide(o, h, static_cast<std::size_t>(maxNodes));
    if (boundary.points.size() < 3 || static_cast<int>(boundary.points.size()) > maxNodes ||
        !SplitEncroached(boundary, box, h, static_cast<std::size_t>(maxNodes)) ||
        static_cast<int>(boundary.points.size()) > maxNodes)
        return std::nullopt;
    std::vector<Point> interior = InteriorPoints(boundary, box, h);
    SortNearby(interior, box, 2 * h);

    // The predicates see every point moved by a millionth of h in a fixed, irregular way.
    std::vector<Point> all = boundary.points;
    all.insert(all.end(), interior.begin(), interior.end());
    std::vector<Point> moved = all;
    for (std::size_t i = 0; i < moved.size(); ++i) {
        const double a = 2.399963 * static_cast<double>(i); // golden angle steps
        moved[i].x += 1e-6 * h * std::cos(a);
        moved[i].y += 1e-6 * h * std::sin(a);
    }
    Delaunay delaunay(moved);
    if (!delaunay.Build(box))
        return std::nullopt;
    std::unordered_map<std::uint64_t, const Step*> steps;
    for (const Step& s : boundary.steps)
        steps[Key(s.a, s.b)] = &s;
    return QuadraticMesh(delaunay, Sides(delaunay, steps), steps, all);
}

} // namespace zolk::outline
