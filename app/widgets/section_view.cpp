// Painting the section with its torsion stress.
#include "app/widgets/section_view.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int kMargin = 28;
constexpr int kLegendWidth = 64;

using Mapping = SectionView::Mapping;

Mapping Fit(const zolk::outline::Box& box, const QRectF& area) {
    Mapping m;
    const double w = box.right - box.left, h = box.top - box.bottom;
    m.scale = std::min(area.width() / std::max(w, 1e-300), area.height() / std::max(h, 1e-300));
    m.left = box.left;
    m.top = box.top;
    m.dx = area.left() + 0.5 * (area.width() - w * m.scale);
    m.dy = area.top() + 0.5 * (area.height() - h * m.scale);
    return m;
}

QPainterPath OutlinePath(const zolk::outline::Outline& o, const Mapping& map) {
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const zolk::outline::Loop& loop : o.loops) {
        bool first = true;
        for (const zolk::outline::Piece& p : loop) {
            const int steps = p.arc ? 24 : 1;
            for (int k = first ? 0 : 1; k <= steps; ++k) {
                const QPointF q = map(zolk::outline::PointAt(p, double(k) / steps));
                if (first)
                    path.moveTo(q);
                else
                    path.lineTo(q);
                first = false;
            }
        }
        path.closeSubpath();
    }
    return path;
}

} // namespace

SectionView::SectionView(QWidget* parent) : QWidget(parent) {
    setMinimumSize(360, 320);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SectionView::setDrawing(Drawing drawing) {
    drawing_ = std::move(drawing);
    update();
}

QColor SectionView::StressColour(double share) {
    const double s = std::clamp(share, 0.0, 1.0) * 4;
    const int band = std::min(3, static_cast<int>(s));
    const double f = s - band;
    const int up = static_cast<int>(255 * f), down = 255 - up;
    switch (band) {
    case 0:
        return {0, up, 255}; // blue to cyan
    case 1:
        return {0, 255, down}; // cyan to green
    case 2:
        return {up, 255, 0}; // green to yellow
    default:
        return {255, down, 0}; // yellow to red
    }
}

void SectionView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    const Drawing& d = drawing_;
    if (d.outline.loops.empty()) {
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("No section"));
        return;
    }
    const QRectF area(kMargin, kMargin, width() - 2 * kMargin - kLegendWidth,
                      height() - 2 * kMargin);
    const Mapping map = Fit(zolk::outline::BoundsOf(d.outline), area);
    const QPainterPath shape = OutlinePath(d.outline, map);
    if (!PaintStress(painter, d.torsion, map))
        painter.fillPath(shape, QColor(200, 200, 200));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawPath(shape);
    PaintMarks(painter, d, map, area);
    PaintLegend(painter, d.note);
}

bool SectionView::PaintStress(QPainter& painter, const zolk::outline::Torsion& t,
                              const Mapping& map) const {
    const double peak =
        t.nodeStress.empty() ? 0 : *std::max_element(t.nodeStress.begin(), t.nodeStress.end());
    if (!t.solved || !(peak > 0))
        return false;
    // Each six-node triangle as four flat ones, coloured by the mean of their nodes.
    static constexpr int kParts[4][3] = {{0, 3, 5}, {3, 1, 4}, {5, 4, 2}, {3, 4, 5}};
    for (const auto& e : t.mesh.triangles)
        for (const auto& part : kParts) {
            QPolygonF tri;
            double sum = 0;
            for (const int k : part) {
                tri << map(t.mesh.nodes[static_cast<std::size_t>(e[k])]);
                sum += t.nodeStress[static_cast<std::size_t>(e[k])];
            }
            const QColor colour = StressColour(sum / 3 / peak);
            painter.setBrush(colour);
            painter.setPen(QPen(colour, 0.6));
            painter.drawPolygon(tri);
        }
    return true;
}

void SectionView::PaintMarks(QPainter& painter, const Drawing& d, const Mapping& map,
                             const QRectF& area) const {
    // Principal axes through the centroid, dashed, across the drawing area.
    const QPointF c = map(d.centroid);
    const double reach = std::hypot(area.width(), area.height()) / 2;
    painter.save();
    painter.setPen(QPen(QColor(90, 90, 90), 1, Qt::DashLine));
    painter.setClipRect(area.adjusted(-kMargin / 2, -kMargin / 2, kMargin / 2, kMargin / 2));
    for (const double degrees : {d.weakAxisAngle, d.weakAxisAngle + 90}) {
        const double a = degrees * std::numbers::pi / 180;
        const QPointF along(std::cos(a) * reach, -std::sin(a) * reach);
        painter.drawLine(c - along, c + along);
    }
    painter.restore();
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawEllipse(c, 5, 5);
    painter.drawText(c + QPointF(7, -7), QStringLiteral("C"));
    if (d.showShearCentre) {
        const QPointF s = map(d.shearCentre);
        const QPolygonF diamond{s + QPointF(0, -6), s + QPointF(6, 0), s + QPointF(0, 6),
                                s + QPointF(-6, 0)};
        painter.setBrush(Qt::black);
        painter.drawPolygon(diamond);
        painter.setBrush(Qt::NoBrush);
        painter.drawText(s + QPointF(8, 14), QStringLiteral("S"));
    }
    if (d.torsion.solved) {
        const QPointF p = map(d.torsion.peakAt);
        painter.setPen(QPen(Qt::black, 2));
        painter.drawEllipse(p, 7, 7);
        painter.drawText(p + QPointF(9, -9), QStringLiteral("τmax"));
    }
}

void SectionView::PaintLegend(QPainter& painter, const QString& note) const {
    // The share of the peak stress, top to bottom.
    const QRectF bar(width() - kLegendWidth + 8, kMargin + 16, 16, height() - 2 * kMargin - 48);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(bar.left() - 4, kMargin + 6), QStringLiteral("τ / τmax"));
    for (int y = 0; y < static_cast<int>(bar.height()); ++y)
        painter.fillRect(QRectF(bar.left(), bar.top() + y, bar.width(), 1),
                         StressColour(1 - y / bar.height()));
    painter.drawRect(bar);
    painter.drawText(QPointF(bar.right() + 4, bar.top() + 5), QStringLiteral("1"));
    painter.drawText(QPointF(bar.right() + 4, bar.center().y() + 5), QStringLiteral("0.5"));
    painter.drawText(QPointF(bar.right() + 4, bar.bottom() + 5), QStringLiteral("0"));
    if (!note.isEmpty())
        painter.drawText(QRectF(kMargin, height() - kMargin + 4, width() - 2 * kMargin, kMargin),
                         Qt::AlignLeft | Qt::TextWordWrap, note);
}
