#pragma once
// The beam along its length, drawn: the beam with its supports and load, then shear force,
// bending moment and deflection in three strips over one x axis, each curve from its closed
// form with its extreme marked, and the reactions below. It draws what it is given and
// never evaluates; its accessible description says the same in words.
#include "bending/beam_line.h"
#include "number/quantity.h"

#include <QWidget>

class BeamDiagram : public QWidget {
    Q_OBJECT

  public:
    explicit BeamDiagram(QWidget* parent = nullptr);

    void setBeam(const zolk::BeamLine& beam);
    const zolk::BeamLine& beam() const { return beam_; }

    // The units its values are written in; N and mm at first.
    void setUnits(zolk::UnitSystem units);

    // Strokes and texts in tints that read at 4.5:1 on the page grey; off at first.
    void setHighContrast(bool on);

    // The description's lines, one per item: the three extremes and the reactions.
    static QStringList Describe(const zolk::BeamLine& beam, const zolk::BeamExtremes& extremes,
                                zolk::UnitSystem units = zolk::UnitSystem::NewtonMillimetre);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    zolk::BeamLine beam_;
    // Worked out once per beam, for the description and every paint.
    zolk::BeamExtremes extremes_;
    QStringList description_;
    zolk::UnitSystem units_ = zolk::UnitSystem::NewtonMillimetre;
    bool highContrast_ = false;
    QColor Shown(const QColor& colour) const;
};
