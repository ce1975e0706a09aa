// The Section Details window.
#include "app/form/section_details.h"

#include "app/form/kalvero.h"
#include "app/widgets/section_view.h"
#include "number/convert.h"
#include "section/shapes.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include <optional>

namespace {

// One table line. The formula value and the exact value are each optional, and an absent one shows
// as a blank, a dash or an ellipsis.
struct Row {
    const char* name;
    zolk::Quantity quantity;
    std::optional<double> formula;
    std::optional<double> exact;
};

// Converts the value into the chosen unit system through FormatIn. An absent value gives an empty
// string, which FillTable then replaces in the exact column.
QString Value(const std::optional<double>& value, zolk::Quantity q, zolk::UnitSystem units) {
    return value ? QString::fromStdString(zolk::FormatIn(*value, q, units)) : QString();
}

} // namespace

// Keeps no section data of its own: each refresh reads the form's shown section and its exact
// solution afresh.
SectionDetails::SectionDetails(TKalvero* form)
    : QDialog(form), form_(form), view_(new SectionView(this)), table_(new QTableWidget(this)),
      status_(new QLabel(this)) {
    setObjectName(QStringLiteral("SectionDetails"));
    setWindowTitle(QStringLiteral("Section Details"));
    view_->setObjectName(QStringLiteral("SectionView"));
    table_->setObjectName(QStringLiteral("SectionTable"));
    table_->setColumnCount(4);
    table_->setHorizontalHeaderLabels({QStringLiteral("Value"), QStringLiteral("Formula"),
                                       QStringLiteral("Exact"), QStringLiteral("Unit")});
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setMinimumWidth(470);
    status_->setWordWrap(true);
    auto* copy = new QPushButton(QStringLiteral("&Copy"), this);
    copy->setObjectName(QStringLiteral("SectionCopy"));
    connect(copy, &QPushButton::clicked, this, &SectionDetails::CopyTable);
    // The standard Copy key sequence is bound to the whole dialog, so the platform's copy keys
    // copy the table without the button being pressed.
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this,
            &SectionDetails::CopyTable);
    auto* side = new QVBoxLayout;
    side->addWidget(table_, 1);
    side->addWidget(status_);
    side->addWidget(copy, 0, Qt::AlignRight);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(view_, 1);
    layout->addLayout(side);
    resize(980, 560);
    // Each exactChanged from the form refreshes both the drawing and the table. The first Refresh
    // below fills them before any signal arrives.
    connect(form_, &TKalvero::exactChanged, this, &SectionDetails::Refresh);
    Refresh();
}

void SectionDetails::Refresh() {
    const bool current = form_->ExactIsCurrent();
    const zolk::ExactSection& e = form_->Exact().section;
    // Exact values count only when they belong to the current fields and the solver succeeded.
    // Otherwise ev and ea keep their defaults and FillTable hides them.
    const bool solved = current && e.solved;
    // The outline's own integrals, exact for every shape.
    zolk::SectionValues ev;
    zolk::section::SecondAxis ea;
    if (solved)
        ea = zolk::section::OutlineAxes(e.outline, ev);
    // The table is filled before the early returns below, so the formula column shows even while
    // exact values are pending or absent.
    FillTable(ev, ea);
    // While the solution is stale, the previous drawing is left in the view.
    if (!current) {
        status_->setText(QStringLiteral("Exact values: …"));
        return;
    }
    if (!e.solved) {
        status_->setText(QStringLiteral("No exact values: the section has none, or is too "
                                        "slender to solve."));
        // With no solution, an empty drawing clears the view.
        view_->setDrawing({});
        return;
    }
    QString status = QStringLiteral("Exact values by finite elements on %1 quadratic triangles "
                                    "(%2 nodes) on the exact outline.")
                         .arg(e.torsion.elements)
                         .arg(e.torsion.nodes);
    // Without a bounded torsion modulus, the Wt exact cell shows a dash and this sentence gives
    // the reason.
    if (!e.modulusBounded)
        status += QStringLiteral(" The torsion stress is infinite at the sharp re-entrant corner: "
                                 "a fillet radius rf gives a finite Wt.");
    status_->setText(status);
    SectionView::Drawing drawing;
    drawing.outline = e.outline;
    drawing.torsion = e.torsion;
    const zolk::outline::Box box = zolk::outline::BoundsOf(e.outline);
    // The centroid is measured from the outline's bounding box, so adding the box's left and
    // bottom edges puts it in outline coordinates. For example, a box left of -50 and a
    // centroidFromLeft of 50 give x = 0.
    drawing.centroid = {box.left + ea.centroidFromLeft, box.bottom + ea.centroidFromBottom};
    drawing.weakAxisAngle = form_->ShownSection().result.axes.weakAxisAngle;
    drawing.showShearCentre = true;
    // The shear centre offsets are relative to the centroid, so they are added to its position.
    drawing.shearCentre = {drawing.centroid.x + e.shearCentreY,
                           drawing.centroid.y + e.shearCentreZ};
    drawing.note = QStringLiteral("Torsion shear stress; C centroid, S shear centre, dashed the "
                                  "principal axes.");
    view_->setDrawing(std::move(drawing));
}

void SectionDetails::FillTable(const zolk::SectionValues& ev, const zolk::section::SecondAxis& ea) {
    using Q = zolk::Quantity;
    const zolk::ExplainedSection& shown = form_->ShownSection();
    const zolk::SectionValues& v = shown.result.values;
    const zolk::AxisValues& a = shown.result.axes;
    const bool current = form_->ExactIsCurrent();
    const zolk::ExactSection& e = form_->Exact().section;
    const bool solved = current && e.solved;
    // Wraps a value only when solved, so every exact cell is empty when the solution is stale or
    // has failed.
    const auto exact = [solved](double value) {
        return solved ? std::optional<double>(value) : std::nullopt;
    };
    // Rows without a formula value (shear centre, warping, plastic moduli) show a number only in
    // the exact column.
    const Row rows[] = {
        {"Area, A", Q::Area, v.area, exact(ev.area)},
        {"Moment of Inertia, I", Q::SecondMoment, v.inertia, exact(ev.inertia)},
        {"Section Modulus, W", Q::SectionModulus, v.modulus, exact(ev.modulus)},
        {"Moment of Inertia, vertical axis, Iz", Q::SecondMoment, a.inertiaZ, exact(ea.inertiaZ)},
        {"Section Modulus, vertical axis, Wz", Q::SectionModulus, a.modulusZ, exact(ea.modulusZ)},
        {"Product of Inertia, Iyz", Q::SecondMoment, a.product, exact(ea.product)},
        {"Centroid above the bottom", Q::Length, a.centroidFromBottom,
         exact(ea.centroidFromBottom)},
        {"Centroid from the left", Q::Length, a.centroidFromLeft, exact(ea.centroidFromLeft)},
        {"Torsion Constant, J", Q::SecondMoment, v.polarInertia, exact(e.torsionConstant)},
        {"Torsional Section Modulus, Wt", Q::SectionModulus, v.polarModulus,
         solved && e.modulusBounded ? exact(e.torsionModulus) : std::nullopt},
        {"Shear Centre y", Q::Length, std::nullopt, exact(e.shearCentreY)},
        {"Shear Centre z", Q::Length, std::nullopt, exact(e.shearCentreZ)},
        {"Warping Constant, Iw", Q::Warping, std::nullopt, exact(e.warping)},
        {"Plastic Section Modulus, Wpl", Q::SectionModulus, std::nullopt, exact(e.plasticModulus)},
        {"Plastic Section Modulus, vertical axis", Q::SectionModulus, std::nullopt,
         exact(e.plasticModulusZ)},
    };
    const zolk::UnitSystem units = form_->Units();
    table_->setRowCount(static_cast<int>(std::size(rows)));
    for (int r = 0; r < static_cast<int>(std::size(rows)); ++r) {
        const Row& row = rows[r];
        QString exactText = Value(row.exact, row.quantity, units);
        // A stale solution shows an ellipsis in every exact cell. A missing exact value under a
        // current solution shows a dash.
        if (!current)
            exactText = QStringLiteral("…");
        else if (exactText.isEmpty())
            exactText = QStringLiteral("—");
        // The unit text comes from the same quantity and unit system that the values are formatted
        // in, so the Unit column always matches them.
        const std::string_view unit = zolk::UnitIn(row.quantity, units).text;
        const QString cells[] = {
            QString::fromUtf8(row.name), Value(row.formula, row.quantity, units), exactText,
            QString::fromUtf8(unit.data(), static_cast<qsizetype>(unit.size()))};
        for (int c = 0; c < 4; ++c)
            table_->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    table_->resizeColumnsToContents();
}

QString SectionDetails::TableText() const {
    QString text;
    for (int r = 0; r < table_->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table_->columnCount(); ++c)
            cells << table_->item(r, c)->text();
        text += cells.join('\t') + '\n';
    }
    return text;
}

void SectionDetails::CopyTable() const {
    // Copies the table as it stands, ellipsis or dash markers included.
    QApplication::clipboard()->setText(TableText());
}
