#include "app/widgets/beam_diagram.h"

#include "app/output/beam_painting.h"

#include <QPainter>

BeamDiagram::BeamDiagram(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAccessibleName(QStringLiteral("Diagrams of shear force, bending moment and deflection"));
}

void BeamDiagram::setUnits(zolk::UnitSystem units) {
    picture_.units = units;
    Describe();
}

void BeamDiagram::setHighContrast(bool on) {
    picture_.highContrast = on;
    update();
}

void BeamDiagram::setBeam(const zolk::BeamLine& beam) {
    picture_.beam = beam;
    picture_.extremes = zolk::BeamExtremesOf(beam);
    Describe();
}

void BeamDiagram::Describe() {
    picture_.description = zolk::DescribeBeam(picture_.beam, picture_.extremes, picture_.units);
    setAccessibleDescription(picture_.description.join(QLatin1Char('\n')));
    update();
}

QStringList BeamDiagram::Describe(const zolk::BeamLine& beam, const zolk::BeamExtremes& extremes,
                                  zolk::UnitSystem units) {
    return zolk::DescribeBeam(beam, extremes, units);
}

void BeamDiagram::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    zolk::PaintBeam(painter, QSizeF(size()), font(), picture_);
}
