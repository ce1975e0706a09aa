// What leaves the window: the shown page's results on the clipboard, and the calculation sheet.
#include "app/form/kalvero.h"

#include "app/form/messages.h"
#include "app/form/selection_tables.h"
#include "app/form/table_text.h"
#include "app/output/sheet.h"
#include "app/widgets/panel.h"
#include "number/number.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeySequence>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QSaveFile>
#include <QShortcut>
#include <algorithm>

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

QString Choice(zolk::ButtonGroup group, std::uint8_t code) {
    const int button = zolk::PictureButtonIndex(group, code);
    return button < 0 ? QString() : zolk::TableText(zolk::kPictureButtons[button].spoken);
}

// A value the evaluation used, with the name and quantity it has in the calculation, in the
// shown units: exactly in the core's own, else as a field would show it.
zolk::SheetLine Used(const char* name, double value, zolk::Quantity quantity,
                     zolk::UnitSystem units) {
    const std::string text = units == zolk::UnitSystem::NewtonMillimetre
                                 ? zolk::EnteredText(value)
                                 : zolk::ShortText(value, quantity, units);
    return {QString::fromUtf8(name), Text(text), zolk::UnitText(quantity, units), {}};
}

// A result's value as its label shows it (and at full precision for the copy), used as the
// input of a later stage.
zolk::SheetLine UsedResult(const zolk::Evaluation& e, zolk::ResultId id, zolk::UnitSystem units) {
    const zolk::Quantity quantity = zolk::kResults[static_cast<std::size_t>(id)].quantity;
    const zolk::Working& working = zolk::ResultOf(e, id);
    const zolk::Working shown = zolk::ShownIn(working, quantity, units);
    return {QString::fromUtf8(zolk::LabelOf(id).name),
            Text(zolk::LabelText(shown)),
            zolk::UnitText(quantity, units),
            {},
            Text(zolk::EnteredText(working.value / zolk::UnitIn(quantity, units).factor))};
}

} // namespace

void TKalvero::WireSheet() {
    const auto keys = [this](std::initializer_list<QKeySequence> sequences, auto slot) {
        for (const QKeySequence& key : sequences)
            connect(new QShortcut(key, this), &QShortcut::activated, this, slot);
    };
    (void)keys; // Ctrl+Shift+C, Ctrl+E and Ctrl+P are the menu's
    // Each page's results offer the same copy on a right click.
    for (QWidget* group : {GroupBox7, GroupBox9, GroupBox3, GroupBox6, SlendernessGroup}) {
        auto* copy = new QAction(QStringLiteral("Copy results"), group);
        copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
        copy->setShortcutContext(Qt::WidgetShortcut); // the window's shortcut does the work
        connect(copy, &QAction::triggered, this, &TKalvero::CopyResults);
        group->addAction(copy);
        group->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
}

zolk::Sheet TKalvero::CurrentSheet() const {
    const zolk::Calculation calculation = CurrentCalculation();
    const zolk::Evaluation e = zolk::Evaluate(calculation);
    // An input field as entered, unless the page hides it.
    const auto input = [&](zolk::InputId id) {
        const zolk::InputField& field = zolk::FieldOf(id);
        // As the field shows it, in the shown units.
        return zolk::SheetLine{
            QString::fromUtf8(field.name),
            (this->*field.edit)->text().trimmed(),
            zolk::UnitText(zolk::kInputs[static_cast<std::size_t>(id)].quantity, units_),
            {}};
    };
    // The fields a page shows, in the order they stand on it: top to bottom, left to right.
    const auto inputs = [&](std::initializer_list<zolk::InputId> ids) {
        QList<std::pair<QPoint, zolk::InputId>> shown;
        for (const zolk::InputId id : ids) {
            const QLineEdit* edit = this->*zolk::FieldOf(id).edit;
            if (!edit->isHidden())
                shown.append({edit->mapTo(this, QPoint(0, 0)), id});
        }
        std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) {
            return std::pair(a.first.y(), a.first.x()) < std::pair(b.first.y(), b.first.x());
        });
        QList<zolk::SheetLine> lines;
        for (const auto& [at, id] : shown)
            lines << input(id);
        return lines;
    };
    const zolk::SheetLine modulus = Used(zolk::FieldOf(zolk::InputId::CustomModulus).name,
                                         e.element.youngsModulus, zolk::Quantity::Modulus, units_);
    const zolk::SheetLine length = Used(zolk::FieldOf(zolk::InputId::Length).name, e.element.length,
                                        zolk::Quantity::MemberLength, units_);

    zolk::Sheet sheet;
    sheet.date = QDate::currentDate();
    QStringList title;
    for (const auto& [name, text] : {std::pair{"Project", &calculation.title.project},
                                     std::pair{"Member", &calculation.title.member},
                                     std::pair{"Engineer", &calculation.title.engineer}})
        if (!text->empty())
            title << QStringLiteral("%1: %2").arg(QLatin1String(name), Text(*text));
    sheet.titleBlock = title.join(QStringLiteral("    "));
    const auto tabs = Tabs();
    for (int p = 0; p < 4; ++p)
        sheet.parts[p].title = static_cast<Panel*>(tabs[p])->caption();

    // Material: the one shown checked, whose E the evaluations use.
    zolk::SheetPart& material = sheet.parts[zolk::kSheetMaterial];
    material.choiceName = QStringLiteral("Material");
    for (const auto& [radio, code] : radios_)
        if (radio->isChecked())
            material.choice = radio->text();
    material.inputs << modulus;

    // The section from its fields as they stand.
    zolk::SheetPart& geometry = sheet.parts[zolk::kSheetGeometry];
    geometry.choiceName = QStringLiteral("Shape");
    geometry.choice = Choice(zolk::ButtonGroup::Section, calculation.shape);
    using zolk::InputId;
    geometry.inputs = inputs(
        {InputId::H, InputId::W, InputId::T1, InputId::T2, InputId::R1, InputId::R2, InputId::S});
    geometry.inputs << input(InputId::Length);
    geometry.results = SheetResults(e, zolk::ResultStage::Section);

    // The beam and the column on that section, E and L.
    sheet.beam = e.beam.line;
    sheet.units = units_;
    zolk::SheetPart& beam = sheet.parts[zolk::kSheetBending];
    beam.choiceName = QStringLiteral("Load case");
    beam.choice = Choice(zolk::ButtonGroup::LoadCase, calculation.loadCase);
    beam.inputs = inputs({InputId::Force, InputId::Position, InputId::LineLoad});
    beam.inputs << modulus << UsedResult(e, zolk::ResultId::Inertia, units_)
                << UsedResult(e, zolk::ResultId::Modulus, units_) << length;
    beam.results = SheetResults(e, zolk::ResultStage::Beam);

    // The angle free to bend sideways, after what holds while it is held.
    const zolk::FreeBending& free = e.beam.free;
    if (free.applies) {
        beam.results << zolk::SheetLine{QStringLiteral("Sideways bending"),
                                        QStringLiteral("These results hold when the member is "
                                                       "held against sideways bending."),
                                        QString(),
                                        {}};
        beam.results << WorkingLine(QStringLiteral("Free to bend, peak stress"), free.stress,
                                    zolk::Quantity::Stress)
                     << WorkingLine(QStringLiteral("Free to bend, vertical deflection"),
                                    free.vertical, zolk::Quantity::Length)
                     << WorkingLine(QStringLiteral("Free to bend, sideways deflection"),
                                    free.sideways, zolk::Quantity::Length);
    }

    zolk::SheetPart& column = sheet.parts[zolk::kSheetBuckling];
    column.choiceName = QStringLiteral("End conditions");
    column.choice = Choice(zolk::ButtonGroup::Buckling, calculation.bucklingCase);
    column.inputs << modulus << UsedResult(e, zolk::ResultId::Area, units_)
                  << UsedResult(e, zolk::ResultId::Inertia, units_) << length;
    column.results = SheetResults(e, zolk::ResultStage::Column);
    // Which axis buckles first, beside the weakest-axis load.
    const std::string governs =
        zolk::GoverningAxisNote(e.column.buckling.column, e.element.axes.weakAxisAngle);
    if (governs != " ")
        column.results << zolk::SheetLine{
            QStringLiteral("Governing axis"), Text(governs), QString(), {}};

    // The checks: the strength with its grade, the beam against it and its span limit, the
    // column by the chosen method.
    const auto check = [&](zolk::ResultId id) { return ResultLine(e, id); };
    const auto words = [](const char* name, const std::string& text) {
        return zolk::SheetLine{QString::fromUtf8(name), Text(text), QString(), {}};
    };
    zolk::SheetPart& strength = sheet.checks[zolk::kCheckMaterial];
    strength.choiceName = QStringLiteral("Material strength");
    strength.choice = Text(e.strength.grade);
    strength.inputs << input(InputId::Strength) << input(InputId::Density);
    if (e.strength.brittle)
        strength.inputs.first().name = QStringLiteral("Tensile Strength, ft");
    strength.results << check(zolk::ResultId::Mass);

    zolk::SheetPart& beamCheck = sheet.checks[zolk::kCheckBending];
    beamCheck.choiceName = QStringLiteral("Span limit");
    beamCheck.choice = QStringLiteral("L/%1").arg(e.beam.check.check.limit);
    beamCheck.results << check(zolk::ResultId::Utilisation) << check(zolk::ResultId::Safety)
                      << check(zolk::ResultId::SpanRatio) << words("Verdict", e.beam.check.verdict);

    zolk::SheetPart& design = sheet.checks[zolk::kCheckColumn];
    design.choiceName = QStringLiteral("Design method");
    design.choice = zolk::TableText(
        zolk::kDesignMethods[static_cast<std::size_t>(calculation.designMethod)].name);
    design.inputs << input(InputId::AxialLoad);
    design.results << check(zolk::ResultId::EulerLimit)
                   << words("Validity", e.column.design.validity)
                   << check(zolk::ResultId::DesignStress) << check(zolk::ResultId::DesignLoad)
                   << check(zolk::ResultId::Reduction) << check(zolk::ResultId::ColumnUtilisation)
                   << words("Verdict", e.column.design.verdict);

    // The disclaimer's sentences, top to bottom as the Disclaimer page shows them.
    QList<QLabel*> sentences = GroupBox14->findChildren<QLabel*>();
    std::sort(sentences.begin(), sentences.end(),
              [](const QLabel* a, const QLabel* b) { return a->y() < b->y(); });
    for (const QLabel* sentence : sentences)
        sheet.disclaimer << sentence->text();
    return sheet;
}

zolk::SheetLine TKalvero::ResultLine(const zolk::Evaluation& evaluation, zolk::ResultId id) const {
    return WorkingLine(QString::fromUtf8(zolk::LabelOf(id).name), zolk::ResultOf(evaluation, id),
                       zolk::kResults[static_cast<std::size_t>(id)].quantity);
}

zolk::SheetLine TKalvero::WorkingLine(const QString& name, const zolk::Working& working,
                                      zolk::Quantity quantity) const {
    const zolk::Working shown = zolk::ShownIn(working, quantity, units_);
    const QString label = Text(zolk::LabelText(shown));
    // A spreadsheet takes the value itself, not the label's four digits.
    const QString exact =
        label == QStringLiteral("—")
            ? label
            : Text(zolk::EnteredText(working.value / zolk::UnitIn(quantity, units_).factor));
    // The sheet wraps the sentences to its columns itself.
    return {name, label, zolk::UnitText(quantity, units_),
            Text(zolk::WorkingText(shown, zolk::Prose::OneLine)), exact};
}

QList<zolk::SheetLine> TKalvero::SheetResults(const zolk::Evaluation& evaluation,
                                              zolk::ResultStage stage) const {
    QList<zolk::SheetLine> lines;
    for (const zolk::ResultRow& row : zolk::kResults) {
        // The checks stand in a block of their own.
        if (row.stage != stage || row.id >= zolk::ResultId::Mass ||
            (this->*zolk::LabelOf(row.id).label)->isHidden())
            continue;
        lines << ResultLine(evaluation, row.id);
    }
    return lines;
}

QString TKalvero::PageResultLines(const zolk::Sheet& sheet, int page) const {
    // Each page with the check that belongs to it.
    const std::array<int, 4> checkOf{zolk::kCheckMaterial, -1, zolk::kCheckBending,
                                     zolk::kCheckColumn};
    QString text = zolk::ResultLines(sheet.parts[page]);
    if (checkOf[page] >= 0)
        text += zolk::ResultLines(sheet.checks[checkOf[page]]);
    return text;
}

void TKalvero::CopyResults() {
    const auto pages = Pages();
    QString text;
    for (int p = 0; p < 4; ++p)
        if (!pages[p]->isHidden())
            text = PageResultLines(CurrentSheet(), p);
    // The Disclaimer page has no results of its own: it copies the whole calculation.
    if (!pages[4]->isHidden())
        text = AllResultLines();
    QGuiApplication::clipboard()->setText(text);
}

QString TKalvero::AllResultLines() const {
    const zolk::Sheet sheet = CurrentSheet();
    QString text;
    // A heading line per page, in the three columns of the rest.
    for (int p = 0; p < 4; ++p)
        text += sheet.parts[p].title + QStringLiteral("\t\t\n") + PageResultLines(sheet, p);
    return text;
}

void TKalvero::OnPrint() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(15, 12, 15, 12), QPageLayout::Millimeter));
    printer.setDocName(QStringLiteral("ZOLK calculation sheet"));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    zolk::Sheet sheet = CurrentSheet();
    sheet.sectionPicture = SectionPicture();
    if (!zolk::PaintSheet(&printer, sheet))
        zolk::ShowMessage(this, QStringLiteral("The calculation sheet could not be printed."));
}

bool TKalvero::SaveCalculationSheet(const QString& path) {
    // Written beside the chosen name and renamed over it only when whole.
    QSaveFile file(path);
    const auto fail = [this, &path](const QString& reason) {
        zolk::ShowMessage(this, QStringLiteral("The calculation sheet could not be saved as "
                                               "\"%1\": %2")
                                    .arg(path, reason));
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    {
        QPdfWriter writer(&file);
        writer.setTitle(QStringLiteral("ZOLK calculation sheet"));
        writer.setCreator(QStringLiteral("ZOLK"));
        writer.setResolution(600);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(15, 12, 15, 12), QPageLayout::Millimeter));
        // Only the sheet shows the picture: copying needs none.
        zolk::Sheet sheet = CurrentSheet();
        sheet.sectionPicture = SectionPicture();
        if (!zolk::PaintSheet(&writer, sheet)) {
            file.cancelWriting();
            return fail(QStringLiteral("the page could not be drawn."));
        }
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

void TKalvero::OnSaveSheet() {
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Save calculation sheet"), QStringLiteral("calculation-sheet.pdf"),
        QStringLiteral("Calculation sheet (*.pdf)"));
    if (path.isEmpty())
        return;
    SaveCalculationSheet(path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)
                             ? path
                             : path + QStringLiteral(".pdf"));
}
