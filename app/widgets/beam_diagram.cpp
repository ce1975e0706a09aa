#include "app/widgets/beam_diagram.h"
#include "app/form/palette_colours.h"
#include "app/form/table_text.h"

#include "number/number.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

QString Exponent(double value) {
    return QString::fromStdString(zolk::FormatExponent(value));
}

// Per cent of L in the fixed format, as the position label shows it.
QString PerCent(double x, double length) {
    return QString::fromStdString(zolk::FormatFixed(length > 0 ? 100 * x / length : 0));
}

// The page's result colours: moment yellow, deflection red; shear in the stress orange.
const QColor kShear(255, 128, 0);
const QColor kMoment(255, 255, 0);
const QColor kDeflection(255, 0, 0);
const QColor kAxis(40, 40, 40);
const QColor kText(230, 230, 230);
const QColor kBeam(0, 0, 0);
const QColor kLoad(255, 0, 0);

constexpr int kSide = 14;   // left and right margin of the x axis
constexpr int kSketch = 44; // height of the beam sketch
constexpr int kFooter = 62; // reactions and signs below the strips

struct Strip {
    QString caption;
    QString unit;
    QColor colour;
    double extreme;
    double at;
    bool downwards; // positive values drawn downwards (the deflection)
    double factor;  // of the shown unit, in the core's
};

} // namespace

BeamDiagram::BeamDiagram(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAccessibleName(QStringLiteral("Diagrams of shear force, bending moment and deflection"));
}

void BeamDiagram::setUnits(zolk::UnitSystem units) {
    units_ = units;
    description_ = Describe(beam_, extremes_, units_);
    setAccessibleDescription(description_.join(QLatin1Char('\n')));
    update();
}

void BeamDiagram::setHighContrast(bool on) {
    highContrast_ = on;
    update();
}

QColor BeamDiagram::Shown(const QColor& colour) const {
    return highContrast_ ? zolk::ReadableOnPage(colour) : colour;
}

void BeamDiagram::setBeam(const zolk::BeamLine& beam) {
    beam_ = beam;
    extremes_ = zolk::BeamExtremesOf(beam);
    description_ = Describe(beam, extremes_, units_);
    setAccessibleDescription(description_.join(QLatin1Char('\n')));
    update();
}

QStringList BeamDiagram::Describe(const zolk::BeamLine& beam, const zolk::BeamExtremes& e,
                                  zolk::UnitSystem units) {
    const zolk::Reactions r = zolk::BeamReactions(beam);
    const double l = beam.length;
    QStringList lines;
    const QString force = zolk::UnitText(zolk::Quantity::Force, units);
    const QString moment = zolk::UnitText(zolk::Quantity::Moment, units);
    const QString length = zolk::UnitText(zolk::Quantity::Length, units);
    const QString along = zolk::UnitText(zolk::Quantity::PercentOfLength, units);
    // Values in the shown units.
    const auto in = [units](zolk::Quantity quantity, double value) {
        return Exponent(value / zolk::UnitIn(quantity, units).factor);
    };
    using Q = zolk::Quantity;
    lines << QStringLiteral("Shear force V: largest %1 %2 at %3 %4")
                 .arg(in(Q::Force, e.shear), force, PerCent(e.shearAt, l), along);
    lines << QStringLiteral("Bending moment M: largest magnitude %1 %2 at %3 %4")
                 .arg(in(Q::Moment, std::fabs(e.moment)), moment, PerCent(e.momentAt, l), along);
    lines << QStringLiteral("Deflection w: largest %1 %2 at %3 %4")
                 .arg(in(Q::Length, e.deflection), length, PerCent(e.deflectionAt, l), along);
    const zolk::LoadCaseFacts facts = zolk::FactsOf(beam.loadCase);
    QStringList reactions{QStringLiteral("left %1 %2").arg(in(Q::Force, r.left), force)};
    if (facts.right != zolk::Support::Free)
        reactions << QStringLiteral("right %1 %2").arg(in(Q::Force, r.right), force);
    if (facts.left == zolk::Support::Clamped)
        reactions << QStringLiteral("left moment %1 %2").arg(in(Q::Moment, r.leftMoment), moment);
    if (facts.right == zolk::Support::Clamped)
        reactions << QStringLiteral("right moment %1 %2").arg(in(Q::Moment, r.rightMoment), moment);
    lines << QStringLiteral("Reactions: ") + reactions.join(QStringLiteral(", "));
    // A clamped beam bends both ways: each way's largest moment.
    if (e.sagging > 0 && e.hogging < 0) {
        lines << QStringLiteral("Bending moment M: largest sagging %1 %2 at %3 %4")
                     .arg(in(Q::Moment, e.sagging), moment, PerCent(e.saggingAt, l), along);
        lines << QStringLiteral("Bending moment M: largest hogging %1 %2 at %3 %4")
                     .arg(in(Q::Moment, e.hogging), moment, PerCent(e.hoggingAt, l), along);
    }
    return lines;
}

void BeamDiagram::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const zolk::BeamLine& beam = beam_;
    const double l = beam.length;
    const double left = kSide, right = width() - kSide;
    const auto px = [&](double x) { return l > 0 ? left + (right - left) * x / l : left; };

    // The beam, its supports and its load, small, as on the picture of the case.
    const double beamY = 26;
    p.setPen(QPen(kBeam, 3));
    p.drawLine(QPointF(left, beamY), QPointF(right, beamY));
    p.setPen(QPen(kBeam, 1));
    const auto clamp = [&](double x, double dir) {
        p.drawLine(QPointF(x, beamY - 9), QPointF(x, beamY + 9));
        for (int i = -9; i < 9; i += 4)
            p.drawLine(QPointF(x, beamY + i), QPointF(x + 4 * dir, beamY + i + 4));
    };
    const auto pin = [&](double x) {
        const QPointF tri[] = {{x, beamY + 2}, {x - 5, beamY + 10}, {x + 5, beamY + 10}};
        p.drawPolygon(tri, 3);
    };
    const zolk::LoadCaseFacts facts = zolk::FactsOf(beam.loadCase);
    if (facts.left == zolk::Support::Pinned)
        pin(left);
    else if (facts.left == zolk::Support::Clamped)
        clamp(left, -1);
    if (facts.right == zolk::Support::Pinned)
        pin(right);
    else if (facts.right == zolk::Support::Clamped)
        clamp(right, 1);
    p.setPen(QPen(Shown(kLoad), 1.5));
    p.setBrush(Shown(kLoad));
    const auto arrow = [&](double x, double length, bool down) {
        const double tip = down ? beamY - 3 : beamY - 3 - length;
        const double tail = down ? beamY - 3 - length : beamY - 3;
        p.drawLine(QPointF(x, tail), QPointF(x, tip));
        const double d = down ? -4 : 4;
        const QPointF head[] = {{x, tip}, {x - 2.5, tip + d}, {x + 2.5, tip + d}};
        p.drawPolygon(head, 3);
    };
    const bool point = facts.load == zolk::LoadKind::Point;
    const double a = beam.alpha * l; // where F acts between supports
    if (point) {
        const double at = facts.positioned ? a : l; // else at the free end
        arrow(px(at), 18, beam.force >= 0);
    } else {
        // Clear of the clamps at the ends.
        const double from = left + 6, to = right - 6;
        for (int i = 0; i <= 12; ++i)
            arrow(from + (to - from) * i / 12, 10, beam.lineLoad >= 0);
        p.drawLine(QPointF(from, beamY - 13), QPointF(to, beamY - 13));
    }
    p.setBrush(Qt::NoBrush);

    // The three strips.
    const zolk::BeamExtremes& e = extremes_;
    const auto strip = [this](const char* name, zolk::Quantity quantity, const QColor& colour,
                              double extreme, double at, bool down) {
        const QString unit = zolk::UnitText(quantity, units_);
        return Strip{QStringLiteral("%1 [%2]").arg(QLatin1String(name), unit),
                     unit,
                     colour,
                     extreme,
                     at,
                     down,
                     zolk::UnitIn(quantity, units_).factor};
    };
    const Strip strips[] = {
        strip("Shear force V", zolk::Quantity::Force, Shown(kShear), e.shear, e.shearAt, false),
        strip("Bending moment M", zolk::Quantity::Moment, Shown(kMoment), e.moment, e.momentAt,
              false),
        strip("Deflection w", zolk::Quantity::Length, Shown(kDeflection), e.deflection,
              e.deflectionAt, true),
    };
    const double top = kSketch, bottom = height() - kFooter;
    const double stripHeight = (bottom - top) / 3;
    const QFontMetricsF metrics(font());
    // Samples: one per two pixels of the axis, which draws a parabola or a cubic smooth, with
    // the load's place added so that V jumps there; each sampled once for all three strips.
    std::vector<double> xs;
    const int samples = std::max(64, int(right - left) / 2);
    for (int i = 0; i <= samples; ++i)
        xs.push_back(l * i / samples);
    if (facts.positioned)
        xs.insert(std::upper_bound(xs.begin(), xs.end(), a), a);
    std::vector<zolk::BeamPoint> at(xs.size());
    std::vector<double> shearRight(xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i) {
        at[i] = zolk::BeamAt(beam, xs[i]);
        shearRight[i] = zolk::ShearRightOf(beam, xs[i]);
    }

    for (int k = 0; k < 3; ++k) {
        const Strip& s = strips[k];
        const double y0 = top + k * stripHeight + metrics.height() + 4;
        const double y1 = top + (k + 1) * stripHeight - 6;
        p.setPen(s.colour);
        p.drawText(QPointF(left - 6, top + k * stripHeight + metrics.ascent() + 1), s.caption);
        const auto value = [&](std::size_t i) {
            return k == 0 ? at[i].shear : k == 1 ? at[i].moment : at[i].deflection;
        };
        // Zero where the values put it: in the strip when they have both signs, else at
        // the edge they keep away from.
        double low = 0, high = 0;
        for (std::size_t i = 0; i < xs.size(); ++i) {
            low = std::min({low, value(i), k == 0 ? shearRight[i] : 0.0});
            high = std::max({high, value(i), k == 0 ? shearRight[i] : 0.0});
        }
        const double span = high - low;
        const auto py = [&](double v) {
            if (span <= 0)
                return s.downwards ? y0 : y1;
            const double t = (v - low) / span; // 0 at the lowest, 1 at the highest
            return s.downwards ? y0 + t * (y1 - y0) : y1 - t * (y1 - y0);
        };
        p.setPen(QPen(kAxis, 1));
        p.drawLine(QPointF(left, py(0)), QPointF(right, py(0)));
        if (span <= 0)
            continue; // flat at zero: nothing to mark
        QPolygonF curve;
        curve.reserve(qsizetype(2 * xs.size() + 2));
        curve << QPointF(px(0), py(0));
        for (std::size_t i = 0; i < xs.size(); ++i) {
            curve << QPointF(px(xs[i]), py(value(i)));
            if (k == 0 && shearRight[i] != value(i))
                curve << QPointF(px(xs[i]), py(shearRight[i])); // the jump, vertical
        }
        curve << QPointF(px(l), py(0));
        QColor fill = s.colour;
        fill.setAlpha(50);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawPolygon(curve);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setBrush(Qt::NoBrush);
        QPen pen(s.colour, 1.5);
        pen.setCosmetic(true);
        p.setPen(pen);
        p.drawPolyline(curve);
        // The extreme: a dot and its value, where it stays inside the strip; the moment of a
        // beam that bends both ways, both its largest sagging and its largest hogging.
        std::vector<std::pair<double, double>> marks{{s.extreme, s.at}};
        if (k == 1 && e.sagging > 0 && e.hogging < 0)
            marks = {{e.sagging, e.saggingAt}, {e.hogging, e.hoggingAt}};
        for (const auto& [extreme, place] : marks) {
            const QPointF dot(px(place), py(extreme));
            p.setBrush(s.colour);
            p.setPen(QPen(kBeam, 1));
            p.drawEllipse(dot, 3, 3);
            p.setBrush(Qt::NoBrush);
            const QString text = QStringLiteral("%1 %2 at %3 %")
                                     .arg(Exponent(extreme / s.factor), s.unit, PerCent(place, l));
            const double tw = metrics.horizontalAdvance(text);
            double tx = dot.x() + 6;
            if (tx + tw > width() - 2)
                tx = dot.x() - 6 - tw;
            tx = std::max(2.0, tx);
            double ty = dot.y() + (dot.y() - y0 < (y1 - y0) / 2 ? metrics.ascent() + 2 : -4);
            // On a backing of the page's grey, so that the curve never crosses the figures.
            const QRectF box(tx - 2, ty - metrics.ascent() - 1, tw + 4, metrics.height() + 2);
            p.fillRect(box, QColor(107, 107, 107, 220));
            p.setPen(Shown(kText));
            p.drawText(QPointF(tx, ty), text);
        }
    }

    // The reactions, on two lines where they do not fit on one, and the signs the curves
    // follow.
    QStringList lines{description_.value(3)}; // the reactions
    if (metrics.horizontalAdvance(lines[0]) > width() - 4) {
        const qsizetype moments = lines[0].indexOf(QStringLiteral(", left moment"));
        lines = QStringList{lines[0].left(moments),
                            QStringLiteral("           ") + lines[0].mid(moments + 2)};
    }
    lines << QStringLiteral("Loads and w positive downwards, M positive sagging, "
                            "V the upward forces left of x");
    p.setPen(Shown(kText));
    double y = bottom + metrics.ascent() + 4;
    for (const QString& line : lines) {
        p.drawText(QPointF(left - 6, y), line);
        y += metrics.height() + 3;
    }
}
