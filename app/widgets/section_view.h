#pragma once
// The section drawn to scale: its exact outline with the torsion shear stress as a colour
// map, the centroid, the principal axes, the shear centre and where the stress peaks.
#include "outline/torsion.h"

class QPainter;

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>

class SectionView : public QWidget {
    Q_OBJECT

  public:
    // What is drawn, in the outline's own coordinates (mm, y up).
    struct Drawing {
        zolk::outline::Outline outline;
        zolk::outline::Torsion torsion; // its mesh and nodal stresses; unsolved: no map
        zolk::outline::Point centroid;
        double weakAxisAngle = 0; // degrees from the horizontal
        bool showShearCentre = false;
        zolk::outline::Point shearCentre; // in the outline's coordinates
        QString note;                     // under the legend: what the map shows
    };

    explicit SectionView(QWidget* parent = nullptr);
    void setDrawing(Drawing drawing);
    const Drawing& drawing() const { return drawing_; }

    // The colour of a share of the peak stress, 0 to 1: blue, cyan, green, yellow, red.
    static QColor StressColour(double share);

    // The outline's coordinates onto the widget: to scale, y up, centred.
    struct Mapping {
        double scale = 1, left = 0, top = 0, dx = 0, dy = 0;
        QPointF operator()(zolk::outline::Point p) const {
            return {dx + (p.x - left) * scale, dy + (top - p.y) * scale};
        }
    };

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // The stress map; false where there is none to paint.
    bool PaintStress(QPainter& painter, const zolk::outline::Torsion& t, const Mapping& map) const;
    // The centroid, the principal axes, the shear centre and the point of the peak stress.
    void PaintMarks(QPainter& painter, const Drawing& d, const Mapping& map,
                    const QRectF& area) const;
    void PaintLegend(QPainter& painter, const QString& note) const;

    Drawing drawing_;
};
