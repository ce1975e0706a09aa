#include "app/output/beam_painting.h"

#include "app/shared/colours.h"
#include "app/shared/contrast.h"
#include "app/shared/table_text.h"
#include "number/number.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <vector>

namespace zolk {
namespace {

QString Exponent(double value) {
    return QString::fromStdString(FormatExponent(value));
}

// Per cent of L in the fixed format, as the position label shows it.
QString PerCent(double x, double length) {
    return QString::fromStdString(FormatFixed(length > 0 ? 100 * x / length : 0));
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

// What every part of the painting shares: the painter, the box, the x axis and the tints.
struct Canvas {
    QPainter& p;
    QSizeF size;
    QFontMetricsF metrics;
    const BeamPicture& picture;
    double left, right;

    double px(double x) const {
        const double l = picture.beam.length;
        return l > 0 ? left + (right - left) * x / l : left;
    }
    QColor Shown(const QColor& colour) const {
        return picture.highContrast ? ReadableOnPage(colour) : colour;
    }
};

// The beam, its supports and its load, small, as on the picture of the case.
void PaintSketch(const Canvas& c) {
    QPainter& p = c.p;
    const BeamLine& beam = c.picture.beam;
    const double left = c.left, right = c.right;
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
    const LoadCaseFacts facts = FactsOf(beam.loadCase);
    if (facts.left == Support::Pinned)
        pin(left);
    else if (facts.left == Support::Clamped)
        clamp(left, -1);
    if (facts.right == Support::Pinned)
        pin(right);
    else if (facts.right == Support::Clamped)
        clamp(right, 1);
    p.setPen(QPen(c.Shown(kLoad), 1.5));
    p.setBrush(c.Shown(kLoad));
    const auto arrow = [&](double x, double length, bool down) {
        const double tip = down ? beamY - 3 : beamY - 3 - length;
        const double tail = down ? beamY - 3 - length : beamY - 3;
        p.drawLine(QPointF(x, tail), QPointF(x, tip));
        const double d = down ? -4 : 4;
        const QPointF head[] = {{x, tip}, {x - 2.5, tip + d}, {x + 2.5, tip + d}};
        p.drawPolygon(head, 3);
    };
    if (facts.load == LoadKind::Point) {
        // Between supports at a = alpha L, else at the free end.
        const double at = facts.positioned ? beam.alpha * beam.length : beam.length;
        arrow(c.px(at), 18, beam.force >= 0);
    } else {
        // Clear of the clamps at the ends.
        const double from = left + 6, to = right - 6;
        for (int i = 0; i <= 12; ++i)
            arrow(from + (to - from) * i / 12, 10, beam.lineLoad >= 0);
        p.drawLine(QPointF(from, beamY - 13), QPointF(to, beamY - 13));
    }
    p.setBrush(Qt::NoBrush);
}

// The beam sampled along its length: one place per two pixels of the axis, which draws a
// parabola or a cubic smooth, with the load's place added so that V jumps there; each
// sampled once for all three strips.
struct Samples {
    std::vector<double> xs;
    std::vector<BeamPoint> at;
    std::vector<double> shearRight;
};

Samples Sample(const Canvas& c) {
    const BeamLine& beam = c.picture.beam;
    const double l = beam.length;
    Samples s;
    const int samples = std::max(64, int(c.right - c.left) / 2);
    for (int i = 0; i <= samples; ++i)
        s.xs.push_back(l * i / samples);
    if (FactsOf(beam.loadCase).positioned) {
        const double a = beam.alpha * l;
        s.xs.insert(std::upper_bound(s.xs.begin(), s.xs.end(), a), a);
    }
    s.at.resize(s.xs.size());
    s.shearRight.resize(s.xs.size());
    for (std::size_t i = 0; i < s.xs.size(); ++i) {
        s.at[i] = BeamAt(beam, s.xs[i]);
        s.shearRight[i] = ShearRightOf(beam, s.xs[i]);
    }
    return s;
}

// A dot on the extreme and its value beside it, on a backing of the page's grey so that the
// curve never crosses the figures, inside the strip from y0 to y1.
void PaintMark(const Canvas& c, const Strip& s, QPointF dot, double extreme, double place,
               double y0, double y1) {
    QPainter& p = c.p;
    const QFontMetricsF& metrics = c.metrics;
    p.setBrush(s.colour);
    p.setPen(QPen(kBeam, 1));
    p.drawEllipse(dot, 3, 3);
    p.setBrush(Qt::NoBrush);
    const QString text =
        QStringLiteral("%1 %2 at %3 %")
            .arg(Exponent(extreme / s.factor), s.unit, PerCent(place, c.picture.beam.length));
    const double tw = metrics.horizontalAdvance(text);
    double tx = dot.x() + 6;
    if (tx + tw > c.size.width() - 2)
        tx = dot.x() - 6 - tw;
    tx = std::max(2.0, tx);
    const double ty = dot.y() + (dot.y() - y0 < (y1 - y0) / 2 ? metrics.ascent() + 2 : -4);
    const QRectF box(tx - 2, ty - metrics.ascent() - 1, tw + 4, metrics.height() + 2);
    p.fillRect(box, QColor(107, 107, 107, 220));
    p.setPen(c.Shown(kText));
    p.drawText(QPointF(tx, ty), text);
}

// Strip k (0 shear, 1 moment, 2 deflection) between top and top + height.
void PaintStrip(const Canvas& c, const Samples& samples, const Strip& s, int k, double top,
                double height) {
    QPainter& p = c.p;
    const std::vector<double>& xs = samples.xs;
    const double y0 = top + c.metrics.height() + 4;
    const double y1 = top + height - 6;
    p.setPen(s.colour);
    p.drawText(QPointF(c.left - 6, top + c.metrics.ascent() + 1), s.caption);
    const auto value = [&](std::size_t i) {
        const BeamPoint& at = samples.at[i];
        return k == 0 ? at.shear : k == 1 ? at.moment : at.deflection;
    };
    // Zero where the values put it: in the strip when they have both signs, else at the edge
    // they keep away from.
    double low = 0, high = 0;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        low = std::min({low, value(i), k == 0 ? samples.shearRight[i] : 0.0});
        high = std::max({high, value(i), k == 0 ? samples.shearRight[i] : 0.0});
    }
    const double span = high - low;
    const auto py = [&](double v) {
        if (span <= 0)
            return s.downwards ? y0 : y1;
        const double t = (v - low) / span; // 0 at the lowest, 1 at the highest
        return s.downwards ? y0 + t * (y1 - y0) : y1 - t * (y1 - y0);
    };
    p.setPen(QPen(kAxis, 1));
    p.drawLine(QPointF(c.left, py(0)), QPointF(c.right, py(0)));
    if (span <= 0)
        return; // flat at zero: nothing to mark
    QPolygonF curve;
    curve.reserve(qsizetype(2 * xs.size() + 2));
    curve << QPointF(c.px(0), py(0));
    for (std::size_t i = 0; i < xs.size(); ++i) {
        curve << QPointF(c.px(xs[i]), py(value(i)));
        if (k == 0 && samples.shearRight[i] != value(i))
            curve << QPointF(c.px(xs[i]), py(samples.shearRight[i])); // the jump, vertical
    }
    curve << QPointF(c.px(c.picture.beam.length), py(0));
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
    // The extreme; the moment of a beam that bends both ways, both its largest sagging and its
    // largest hogging.
    const BeamExtremes& e = c.picture.extremes;
    std::vector<std::pair<double, double>> marks{{s.extreme, s.at}};
    if (k == 1 && e.sagging > 0 && e.hogging < 0)
        marks = {{e.sagging, e.saggingAt}, {e.hogging, e.hoggingAt}};
    for (const auto& [extreme, place] : marks)
        PaintMark(c, s, QPointF(c.px(place), py(extreme)), extreme, place, y0, y1);
}

// The reactions, on two lines where they do not fit on one, and the signs the curves follow.
void PaintFooter(const Canvas& c, double bottom) {
    QStringList lines{c.picture.description.value(3)}; // the reactions
    if (c.metrics.horizontalAdvance(lines[0]) > c.size.width() - 4) {
        const qsizetype moments = lines[0].indexOf(QStringLiteral(", left moment"));
        lines = QStringList{lines[0].left(moments),
                            QStringLiteral("           ") + lines[0].mid(moments + 2)};
    }
    lines << QStringLiteral("Loads and w positive downwards, M positive sagging, "
                            "V the upward forces left of x");
    c.p.setPen(c.Shown(kText));
    double y = bottom + c.metrics.ascent() + 4;
    for (const QString& line : lines) {
        c.p.drawText(QPointF(c.left - 6, y), line);
        y += c.metrics.height() + 3;
    }
}

} // namespace

QStringList DescribeBeam(const BeamLine& beam, const BeamExtremes& e, UnitSystem units) {
    const Reactions r = BeamReactions(beam);
    const double l = beam.length;
    QStringList lines;
    const QString force = UnitText(Quantity::Force, units);
    const QString moment = UnitText(Quantity::Moment, units);
    const QString length = UnitText(Quantity::Length, units);
    const QString along = UnitText(Quantity::PercentOfLength, units);
    // Values in the shown units.
    const auto in = [units](Quantity quantity, double value) {
        return Exponent(value / UnitIn(quantity, units).factor);
    };
    using Q = Quantity;
    lines << QStringLiteral("Shear force V: largest %1 %2 at %3 %4")
                 .arg(in(Q::Force, e.shear), force, PerCent(e.shearAt, l), along);
    lines << QStringLiteral("Bending moment M: largest magnitude %1 %2 at %3 %4")
                 .arg(in(Q::Moment, std::fabs(e.moment)), moment, PerCent(e.momentAt, l), along);
    lines << QStringLiteral("Deflection w: largest %1 %2 at %3 %4")
                 .arg(in(Q::Length, e.deflection), length, PerCent(e.deflectionAt, l), along);
    const LoadCaseFacts facts = FactsOf(beam.loadCase);
    QStringList reactions{QStringLiteral("left %1 %2").arg(in(Q::Force, r.left), force)};
    if (facts.right != Support::Free)
        reactions << QStringLiteral("right %1 %2").arg(in(Q::Force, r.right), force);
    if (facts.left == Support::Clamped)
        reactions << QStringLiteral("left moment %1 %2").arg(in(Q::Moment, r.leftMoment), moment);
    if (facts.right == Support::Clamped)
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

void PaintBeam(QPainter& p, const QSizeF& size, const QFont& font, const BeamPicture& picture) {
    p.setFont(font);
    p.setRenderHint(QPainter::Antialiasing);
    const Canvas c{p, size, QFontMetricsF(font), picture, double(kSide), size.width() - kSide};
    PaintSketch(c);

    const BeamExtremes& e = picture.extremes;
    const UnitSystem units = picture.units;
    const auto strip = [units](const char* name, Quantity quantity, const QColor& colour,
                               double extreme, double at, bool down) {
        const QString unit = UnitText(quantity, units);
        return Strip{QStringLiteral("%1 [%2]").arg(QLatin1String(name), unit),
                     unit,
                     colour,
                     extreme,
                     at,
                     down,
                     UnitIn(quantity, units).factor};
    };
    const Strip strips[] = {
        strip("Shear force V", Quantity::Force, c.Shown(kShear), e.shear, e.shearAt, false),
        strip("Bending moment M", Quantity::Moment, c.Shown(kMoment), e.moment, e.momentAt, false),
        strip("Deflection w", Quantity::Length, c.Shown(kDeflection), e.deflection, e.deflectionAt,
              true),
    };
    const double top = kSketch, bottom = size.height() - kFooter;
    const double stripHeight = (bottom - top) / 3;
    const Samples samples = Sample(c);
    for (int k = 0; k < 3; ++k)
        PaintStrip(c, samples, strips[k], k, top + k * stripHeight, stripHeight);
    PaintFooter(c, bottom);
}

QImage BeamImage(const BeamLine& beam, UnitSystem units, const QSize& size, int ratio) {
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(colours::kPage);
    BeamPicture picture{beam, BeamExtremesOf(beam), {}, units, false};
    picture.description = DescribeBeam(beam, picture.extremes, units);
    QPainter painter(&image);
    PaintBeam(painter, QSizeF(size), QGuiApplication::font(), picture);
    return image;
}

} // namespace zolk
