// What leaves the window: the shown page's results on the clipboard, and the calculation sheet.
#include "app/form/kalvero.h"

#include "app/form/messages.h"
#include "app/output/make_sheet.h"
#include "app/output/sheet.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeySequence>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>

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
    return zolk::MakeSheet(calculation_, zolk::Evaluate(calculation_), units_);
}

void TKalvero::CopyResults() {
    const auto pages = Pages();
    QString text;
    for (int p = 0; p < 4; ++p)
        if (!pages[p]->isHidden())
            text = zolk::PageResultLines(CurrentSheet(), p);
    // The Disclaimer page has no results of its own: it copies the whole calculation.
    if (!pages[4]->isHidden())
        text = AllResultLines();
    QGuiApplication::clipboard()->setText(text);
}

QString TKalvero::AllResultLines() const {
    return zolk::AllResultLines(CurrentSheet());
}

void TKalvero::OnPrint() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(zolk::SheetPageLayout());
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
    // Only the sheet shows the picture: copying needs none.
    zolk::Sheet sheet = CurrentSheet();
    sheet.sectionPicture = SectionPicture();
    QString error;
    if (zolk::WriteSheetPdf(path, sheet, &error))
        return true;
    zolk::ShowMessage(
        this,
        QStringLiteral("The calculation sheet could not be saved as \"%1\": %2").arg(path, error));
    return false;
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
