#pragma once
// The beam along its length on the Bending page, painted as the sheet paints it. It draws
// what it is given and never evaluates; its accessible description says the same in words.
#include "app/output/beam_painting.h"
#include "bending/beam_line.h"
#include "number/quantity.h"

#include <QWidget>

class BeamDiagram : public QWidget {
    Q_OBJECT

  public:
    explicit BeamDiagram(QWidget* parent = nullptr);

    void setBeam(const zolk::BeamLine& beam);
    const zolk::BeamLine& beam() const { return picture_.beam; }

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
    // The extremes and the description are worked out once per beam, for every paint.
    zolk::BeamPicture picture_;
    void Describe();
};
