#pragma once
// The profile picker: a filter typed as one searches ("ipe2", "HEA 2"), the series, and the
// list of designations with their dimensions and mass per metre in the chosen material;
// Return or a double click takes the row. Works from the keyboard alone.
#include "app/form/profile_catalogue.h"

#include <QDialog>
#include <vector>

class QComboBox;
class QLineEdit;
class QTableWidget;

class ProfilePicker : public QDialog {
    Q_OBJECT

  public:
    // density: the chosen material's, kg/m^3, for the mass per metre.
    ProfilePicker(QWidget* parent, std::vector<zolk::Profile> profiles, double density);

    // The row taken, once the dialog was accepted; null before.
    const zolk::Profile* Chosen() const { return chosen_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Shows the rows of the chosen series that match the filter.
    void Filter();
    void Take();

    std::vector<zolk::Profile> profiles_;
    std::vector<double> mass_; // kg/m, by profile
    std::vector<int> shown_;   // the profile of each table row
    const zolk::Profile* chosen_ = nullptr;
    QLineEdit* filter_;
    QComboBox* series_;
    QTableWidget* table_;
};
