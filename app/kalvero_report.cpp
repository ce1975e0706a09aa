// What leaves the window: the shown page's results on the clipboard, and the calculation sheet.
#include "app/kalvero.h"

#include "app/messages.h"
#include "app/panel.h"
#include "app/selection_tables.h"
#include "app/sheet.h"
#include "app/table_text.h"
#include "number/number.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeySequence>
#include <QPageLayout>
#include <QPdfWriter>
#include <QRadioButton>
#include <QSaveFile>
#include <QShortcut>

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

QString Choice(zolk::ButtonGroup group, std::uint8_t code) {
    const int button = zolk::PictureButtonIndex(group, code);
    return button < 0 ? QString() : zolk::TableText(zolk::kPictureButtons[button].spoken);
}

// An input field by its caption, as entered.
zolk::SheetLine Input(const QLineEdit* edit) {
    const auto [name, unit] = zolk::SplitCaption(edit->accessibleName());
    return {name, edit->text().trimmed(), unit, {}};
}

// A value the evaluation used, named by a caption of the form.
zolk::SheetLine Used(const QLabel* caption, const QString& value) {
    const auto [name, unit] = zolk::SplitCaption(caption->text());
    return {name, value, unit, {}};
}

} // namespace

void TKalvero::WireSheet() {
    const auto keys = [this](std::initializer_list<QKeySequence> sequences, auto slot) {
        for (const QKeySequence& key : sequences)
            connect(new QShortcut(key, this), &QShortcut::activated, this, slot);
    };
    keys({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)}, &TKalvero::CopyResults);
    keys({QKeySequence(Qt::CTRL | Qt::Key_P), QKeySequence(Qt::CTRL | Qt::Key_S)},
         &TKalvero::OnSaveSheet);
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
    zolk::Sheet sheet;
    sheet.date = QDate::currentDate();
    const auto tabs = Tabs();
    for (int p = 0; p < 4; ++p)
        sheet.parts[p].title = static_cast<Panel*>(tabs[p])->caption();

    // Material: the one shown checked, whose E the evaluations use.
    zolk::SheetPart& material = sheet.parts[zolk::kSheetMaterial];
    material.choiceName = QStringLiteral("Material");
    for (const auto& [radio, code] : radios_)
        if (radio->isChecked())
            material.choice = radio->text();
    const QString modulus = Text(zolk::EnteredText(YoungsModulus));
    material.inputs << Used(Label1, modulus);

    // The section from its fields as they stand.
    const zolk::ExplainedSection section = ExplainSection();
    zolk::SheetPart& geometry = sheet.parts[zolk::kSheetGeometry];
    geometry.choiceName = QStringLiteral("Shape");
    geometry.choice = Choice(zolk::ButtonGroup::Section, SectionCode);
    for (const QLineEdit* edit : SectionEdits())
        if (!edit->isHidden())
            geometry.inputs << Input(edit);
    geometry.inputs << Input(Len);
    geometry.results = SheetResults(SectionResultLabels(), section.working);

    // The beam and the column on that section, E and L.
    const zolk::SectionValues& v = section.result.values;
    const zolk::ExplainedBending bending =
        ExplainBending({YoungsModulus, v.inertia, v.modulus, ElementLength}, &sheet.beam);
    zolk::SheetPart& beam = sheet.parts[zolk::kSheetBending];
    beam.choiceName = QStringLiteral("Load case");
    beam.choice = Choice(zolk::ButtonGroup::LoadCase, LoadCase);
    for (const QLineEdit* edit : {Bending_F, Bending_s, Bending_q})
        if (!edit->isHidden())
            beam.inputs << Input(edit);
    const QString length = Text(zolk::EnteredText(ElementLength));
    beam.inputs << Used(Label1, modulus) << Used(Label13, Text(zolk::FormatExponent(v.inertia)))
                << Used(Label12, Text(zolk::FormatExponent(v.modulus))) << Used(Label3, length);
    beam.results = SheetResults(BendingResultLabels(), bending.working);

    const zolk::ExplainedBuckling buckling = ExplainColumn(v.area, v.inertia, section.result.axes);
    zolk::SheetPart& column = sheet.parts[zolk::kSheetBuckling];
    column.choiceName = QStringLiteral("End conditions");
    column.choice = Choice(zolk::ButtonGroup::Buckling, BucklingCase);
    column.inputs << Used(Label1, modulus) << Used(Label14, Text(zolk::FormatExponent(v.area)))
                  << Used(Label13, Text(zolk::FormatExponent(v.inertia))) << Used(Label3, length);
    column.results = SheetResults(BucklingResultLabels(), buckling.working);

    sheet.disclaimer << Label74->text() << Label75->text() << Label39->text();
    return sheet;
}

zolk::SheetLine TKalvero::ResultLine(const QLabel* label, const zolk::Working& working) const {
    const auto [name, unit] = zolk::SplitCaption(resultCaptions_.value(label));
    // The sheet wraps the sentences to its columns itself.
    return {name, Text(working.result), unit,
            Text(zolk::WorkingText(working, zolk::Prose::OneLine))};
}

void TKalvero::CopyResults() {
    const zolk::Sheet sheet = CurrentSheet();
    const auto pages = Pages();
    QString text;
    for (int p = 0; p < 4; ++p)
        if (!pages[p]->isHidden())
            text = zolk::ResultLines(sheet.parts[p]);
    // The Disclaimer page has no results of its own: it copies the whole calculation.
    if (!pages[4]->isHidden())
        for (const zolk::SheetPart& part : sheet.parts)
            text += zolk::ResultLines(part);
    QGuiApplication::clipboard()->setText(text);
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
