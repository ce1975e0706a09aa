#pragma once
// The Section Details window: the exact section drawn to scale with its torsion stress, and
// every section value by the formula and exactly, in the shown units, copyable. It follows
// the Geometry page's fields as they change.
#include "section/shapes.h"

#include <QDialog>

class QLabel;
class QTableWidget;
class SectionView;
class TKalvero;

class SectionDetails : public QDialog {
    Q_OBJECT

  public:
    explicit SectionDetails(TKalvero* form);

    // The table as tab-separated lines: name, formula, exact, unit.
    QString TableText() const;

  public slots:
    // Shows the form's section and exact values as they are now.
    void Refresh();
    void CopyTable() const;

  private:
    // The table from the formulas' values and the outline's own (ev, ea).
    void FillTable(const zolk::SectionValues& ev, const zolk::section::SecondAxis& ea);

    TKalvero* form_;
    SectionView* view_;
    QTableWidget* table_;
    QLabel* status_;
};
