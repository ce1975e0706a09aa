#pragma once
// The beam along its length, painted: the beam with its supports and load, then shear force,
// bending moment and deflection in three strips over one x axis, each curve from its closed
// form with its extreme marked, and the reactions below. The Bending page's diagram and the
// calculation sheet both paint it here.
#include "bending/beam_line.h"
#include "number/quantity.h"

#include <QFont>
#include <QImage>
#include <QSizeF>
#include <QStringList>

class QPainter;

namespace zolk {

// The description's lines, one per item: the three extremes and the reactions, in the units.
QStringList DescribeBeam(const BeamLine& beam, const BeamExtremes& extremes,
                         UnitSystem units = UnitSystem::NewtonMillimetre);

struct BeamPicture {
    BeamLine beam;
    BeamExtremes extremes;   // of the beam, worked out once
    QStringList description; // as DescribeBeam gives it
    UnitSystem units = UnitSystem::NewtonMillimetre;
    bool highContrast = false; // strokes and texts in tints that read at 4.5:1 on the page grey
};

// Paints the picture on the painter in the box (0, 0) to size, its texts in font. Draws what
// it is given and never evaluates.
void PaintBeam(QPainter& painter, const QSizeF& size, const QFont& font,
               const BeamPicture& picture);

// The beam painted on the page's grey at ratio times size pixels, in the application's font.
QImage BeamImage(const BeamLine& beam, UnitSystem units, const QSize& size, int ratio);

} // namespace zolk
