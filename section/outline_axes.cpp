// A shape's values from its exact outline, for shapes whose formulas know no fillets.
#include "outline/integrals.h"
#include "section/shapes.h"

#include <algorithm>
#include <cmath>

namespace zolk::section {

SecondAxis OutlineAxes(const outline::Outline& o, SectionValues& v) {
    const outline::Moments m = outline::MomentsOf(o);
    const outline::Moments c = outline::CentroidalMoments(m);
    const outline::Box box = outline::BoundsOf(o);
    const double cx = m.sx / m.area, cy = m.sy / m.area;
    v.area = m.area;
    v.inertia = c.yy;
    v.modulus = c.yy / std::max(box.top - cy, cy - box.bottom);
    SecondAxis a;
    a.centroidFromBottom = cy - box.bottom;
    a.centroidFromLeft = cx - box.left;
    a.inertiaZ = c.xx;
    a.modulusZ = c.xx / std::max(box.right - cx, cx - box.left);
    // A symmetric outline integrates its product to rounding noise, which must not count as
    // an unsymmetric section.
    a.product = std::fabs(c.xy) > 1e-10 * std::sqrt(c.xx * c.yy) ? c.xy : 0;
    if (a.product != 0) {
        // A linear function of x and y peaks on the boundary: at a line's end or inside an
        // arc, whose points are sampled finely enough for a fibre distance.
        const double slope = a.product / a.inertiaZ;
        for (const outline::Loop& loop : o.loops)
            for (const outline::Piece& p : loop)
                for (int k = 0; k <= (p.arc ? 64 : 1); ++k) {
                    const outline::Point q = outline::PointAt(p, p.arc ? k / 64.0 : k);
                    a.reach = std::max(a.reach, std::fabs((q.y - cy) - slope * (q.x - cx)));
                }
    }
    return a;
}

} // namespace zolk::section
