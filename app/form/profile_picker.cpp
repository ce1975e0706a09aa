// The profile picker.
#include "app/form/profile_picker.h"

#include "calculation/calculation.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString Number(double value) {
    // Zero dimensions, such as the unused slots of a ring, show as blank cells. Six significant
    // digits show values like 8.5 or 168.3 without trailing zeros.
    return value > 0 ? QString::number(value, 'g', 6) : QString();
}

} // namespace

// Builds the dialog and computes every profile's mass once, so a later change of filter only
// rebuilds the table rows.
ProfilePicker::ProfilePicker(QWidget* parent, std::vector<zolk::Profile> profiles, double density)
    : QDialog(parent), profiles_(std::move(profiles)), filter_(new QLineEdit(this)),
      series_(new QComboBox(this)), table_(new QTableWidget(this)) {
    setObjectName(QStringLiteral("ProfilePicker"));
    setWindowTitle(QStringLiteral("Profile"));
    filter_->setObjectName(QStringLiteral("ProfileFilter"));
    filter_->setPlaceholderText(QStringLiteral("ipe 200, HEA 2, W310, CHS 168"));
    series_->setObjectName(QStringLiteral("ProfileSeries"));
    // Combo index 0 is "All series", so index i + 1 stands for series i of kProfileSeries. Filter
    // subtracts 1 to undo this offset.
    series_->addItem(QStringLiteral("All series"));
    for (const zolk::ProfileSeries& s : zolk::kProfileSeries)
        series_->addItem(QString::fromUtf8(s.name.data(), static_cast<qsizetype>(s.name.size())));
    table_->setObjectName(QStringLiteral("ProfileList"));
    table_->setColumnCount(7);
    table_->setHorizontalHeaderLabels({QStringLiteral("Designation"), QStringLiteral("h, d [mm]"),
                                       QStringLiteral("b [mm]"), QStringLiteral("tw, t [mm]"),
                                       QStringLiteral("tf [mm]"), QStringLiteral("r [mm]"),
                                       QStringLiteral("kg/m")});
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every column in view: no sideways scrolling to find the mass.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The mass of each row from its exact area, as the Geometry page would give it.
    for (const zolk::Profile& p : profiles_) {
        // The profile's texts go through the same section evaluation as typed fields, with the
        // series' section code choosing the shape. Its area and the density then give kg/m.
        const std::array<std::string, zolk::kSectionFieldCount> texts = zolk::ProfileTexts(p);
        zolk::SectionTexts views;
        for (int f = 0; f < zolk::kSectionFieldCount; ++f)
            views[f] = texts[f];
        const zolk::SectionResult r = zolk::EvaluateSectionTexts(
            views, zolk::kProfileSeries[static_cast<std::size_t>(p.series)].shape);
        // mass_ is filled in the order of profiles_, so mass_[k] belongs to profiles_[k]. Filter
        // relies on this index match.
        mass_.push_back(zolk::MassPerLength(density, r.values.area).value);
    }
    auto* top = new QHBoxLayout;
    auto* filterLabel = new QLabel(QStringLiteral("&Filter"), this);
    filterLabel->setBuddy(filter_);
    top->addWidget(filterLabel);
    top->addWidget(filter_, 1);
    top->addWidget(series_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK goes through Take, so it accepts only when a row is current.
    connect(buttons, &QDialogButtonBox::accepted, this, &ProfilePicker::Take);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(table_, 1);
    layout->addWidget(buttons);
    connect(filter_, &QLineEdit::textChanged, this, &ProfilePicker::Filter);
    connect(series_, &QComboBox::currentIndexChanged, this, &ProfilePicker::Filter);
    connect(table_, &QTableWidget::cellDoubleClicked, this, &ProfilePicker::Take);
    // The dialog watches the filter's key presses so that the list can be moved through while
    // focus stays in the filter.
    filter_->installEventFilter(this);
    resize(720, 560);
    // Filling the table here shows every profile before any typing, with the first row selected.
    Filter();
    filter_->setFocus();
}

void ProfilePicker::Filter() {
    shown_.clear();
    // This gives -1 for "All series", which the first test in the loop lets through.
    const int series = series_->currentIndex() - 1;
    for (int i = 0; i < static_cast<int>(profiles_.size()); ++i) {
        const zolk::Profile& p = profiles_[static_cast<std::size_t>(i)];
        if ((series < 0 || p.series == series) &&
            zolk::ProfileMatches(p.designation, filter_->text()))
            shown_.push_back(i);
    }
    // shown_ maps each table row to its index in profiles_. The table's rows and items are rebuilt
    // from it on every change of filter or series.
    table_->setRowCount(static_cast<int>(shown_.size()));
    for (int row = 0; row < static_cast<int>(shown_.size()); ++row) {
        const auto k = static_cast<std::size_t>(shown_[static_cast<std::size_t>(row)]);
        const zolk::Profile& p = profiles_[k];
        const QString cells[] = {p.designation,
                                 Number(p.h),
                                 Number(p.b),
                                 Number(p.tw),
                                 Number(p.tf),
                                 Number(p.r),
                                 QString::number(mass_[k], 'f', 1)};
        for (int c = 0; c < 7; ++c)
            table_->setItem(row, c, new QTableWidgetItem(cells[c]));
    }
    // Selecting the first match lets Return take it straight away.
    if (!shown_.empty())
        table_->selectRow(0);
}

void ProfilePicker::Take() {
    const int row = table_->currentRow();
    // With no current row, for example when the filter matches nothing, the dialog stays open and
    // chosen_ stays null.
    if (row < 0 || row >= static_cast<int>(shown_.size()))
        return;
    // chosen_ points into profiles_, so it remains valid only as long as the dialog exists.
    chosen_ = &profiles_[static_cast<std::size_t>(shown_[static_cast<std::size_t>(row)])];
    accept();
}

// In the filter, Up and Down move through the list and Return takes its row.
bool ProfilePicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == filter_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            // Down moves one row on and Up one row back from the current row. At either end the
            // key is still consumed, so the cursor in the filter does not jump.
            const int row = table_->currentRow() + (key == Qt::Key_Down ? 1 : -1);
            if (row >= 0 && row < table_->rowCount())
                table_->selectRow(row);
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Take();
            return true;
        }
    }
    // Other keys and other watched objects fall through, so typing still reaches the filter.
    return QDialog::eventFilter(watched, event);
}
