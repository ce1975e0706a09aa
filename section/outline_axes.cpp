// A shape's values from its exact outline, for shapes whose formulas know no fillets.
#include "outline/integrals.h"
#include "section/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zolk::section {

SecondAxis OutlineAxes(const outline::Outline& o, SectionValues& v, const SecondAxis* near) {
    // Integrated about a point near the centroid (the sharp shape's, or the middle of the
    // box), so that thin plates far from the box's corner lose no digits to cancellation,
    // nor the second moments to the parallel-axis step (a section 1e23 wide).
    const outline::Box box = outline::BoundsOf(o);
    const double mx = near ? box.left + near->centroidFromLeft : 0.5 * (box.left + box.right);
    const double my = near ? box.bottom + near->centroidFromBottom : 0.5 * (box.bottom + box.top);
    const outline::Moments m = outline::MomentsOf(outline::Shifted(o, -mx, -my));
    outline::Moments c = outline::CentroidalMoments(m);
    c.xx = std::max(c.xx, 0.0);
    c.yy = std::max(c.yy, 0.0);
    const double cx = mx + m.sx / m.area, cy = my + m.sy / m.area;
    v.area = m.area;
    v.inertia = c.yy;
    v.modulus = c.yy / std::max(box.top - cy, cy - box.bottom);
    SecondAxis a;
    // Inside the box, whatever rounding did to a section of absurd proportions.
    a.centroidFromBottom = std::clamp(cy - box.bottom, 0.0, box.top - box.bottom);
    a.centroidFromLeft = std::clamp(cx - box.left, 0.0, box.right - box.left);
    a.inertiaZ = c.xx;
    a.modulusZ = c.xx / std::max(box.right - cx, cx - box.left);
    // A symmetric outline integrates its product to rounding noise, which must not count as
    // an unsymmetric section.
    a.product = std::fabs(c.xy) > 1e-10 * std::sqrt(c.xx * c.yy) ? c.xy : 0;
    if (a.product != 0) {
        // A linear function of x and y peaks on the boundary: at a piece's end, or inside an
        // arc where it stands still along it.
        const double slope = a.product / a.inertiaZ;
        const auto take = [&](outline::Point q) {
            a.reach = std::max(a.reach, std::fabs((q.y - cy) - slope * (q.x - cx)));
        };
        for (const outline::Loop& loop : o.loops)
            for (const outline::Piece& p : loop) {
                take(p.from);
                take(p.to);
                if (!p.arc)
                    continue;
                // d/dt (ry sin t - slope rx cos t) = 0 where tan t = -ry / (slope rx).
                const double still = std::atan2(-p.ry, slope * p.rx);
                const double lo = std::min(p.start, p.end), hi = std::max(p.start, p.end);
                for (int k = -4; k <= 4; ++k) {
                    const double t = still + k * std::numbers::pi;
                    if (t > lo && t < hi)
                        take({p.centre.x + p.rx * std::cos(t), p.centre.y + p.ry * std::sin(t)});
                }
            }
    }
    return a;
}

} // namespace zolk::section
