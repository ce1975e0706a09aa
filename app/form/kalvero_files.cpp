// The calculation's file: save, open, new, the unsaved-changes question, recent files, drop.
#include "app/form/kalvero.h"
#include "ui_title_block.h"

#include "app/form/messages.h"
#include "app/shared/selection_tables.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QWindow>

namespace {

// QSettings key of the recent-file list, which keeps at most kRecentCount absolute paths, newest
// first.
const QString kRecentKey = QStringLiteral("recentFiles");
constexpr int kRecentCount = 8;
const QString kFilter = QStringLiteral("ZOLK calculation (*.zolk)");

// Adds the suffix unless the path already ends in it in any case. For example, "beam" becomes
// "beam.zolk", while "Beam.ZOLK" stays as it is.
QString WithSuffix(const QString& path) {
    return path.endsWith(QStringLiteral(".zolk"), Qt::CaseInsensitive)
               ? path
               : path + QStringLiteral(".zolk");
}

} // namespace

// The page saved is the last page that is not hidden, or 0 when every page is hidden.
zolk::SavedCalculation TKalvero::CurrentSaved() const {
    int page = 0;
    const auto pages = Pages();
    for (int p = 0; p < kPageCount; ++p)
        if (!pages[p]->isHidden())
            page = p;
    return {CurrentCalculation(), page};
}

// A calculation with no file path always reports unmodified, so MayDiscard lets it go without
// asking.
bool TKalvero::IsModified() const {
    if (filePath_.isEmpty())
        return false;
    // The page shown is kept in the file but is no change to the calculation.
    zolk::SavedCalculation now = CurrentSaved();
    now.page = filePage_;
    // Compares the whole serialised bytes against those kept at the last save, open or new.
    return zolk::CalculationFileBytes(now) != fileBytes_;
}

// Builds the display name, then " — ", the file name and "*" when modified, then the notice in
// brackets. The window's title is only touched when a native window exists and the text differs.
void TKalvero::UpdateTitle() {
    QString title = QApplication::applicationDisplayName();
    if (!filePath_.isEmpty())
        title += QStringLiteral(" — ") + QFileInfo(filePath_).fileName() +
                 (IsModified() ? QStringLiteral("*") : QString());
    // What the file left out, where it does not stop the typing.
    if (!fileNotice_.isEmpty())
        title += QStringLiteral(" (") + fileNotice_ + QLatin1Char(')');
    if (QWindow* window = windowHandle(); window && window->title() != title)
        window->setTitle(title);
}

bool TKalvero::SaveCalculation(const QString& path) {
    const zolk::SavedCalculation saved = CurrentSaved();
    const QByteArray bytes = zolk::CalculationFileBytes(saved);
    QString error;
    // On a failed write the path, baseline bytes and notice stay as they were, so the title still
    // names the previous file.
    if (!zolk::WriteFileWhole(path, bytes, &error)) {
        zolk::ShowMessage(
            this,
            QStringLiteral("The calculation could not be saved as \"%1\": %2").arg(path, error));
        return false;
    }
    filePath_ = path;
    fileBytes_ = bytes;
    fileNotice_.clear(); // the file now holds every group
    // The page just saved becomes the one IsModified puts into the comparison.
    filePage_ = saved.page;
    RememberRecent(path);
    UpdateTitle();
    return true;
}

bool TKalvero::OpenCalculation(const QString& path) {
    const zolk::FileReading reading = zolk::ReadCalculationFileAt(path, start_);
    // When the file cannot be read, nothing is applied and the current calculation stays.
    if (!reading.saved) {
        zolk::ShowMessage(this, QStringLiteral("The calculation \"%1\" could not be opened. %2")
                                    .arg(QFileInfo(path).fileName(), reading.error));
        return false;
    }
    ApplySaved(*reading.saved);
    // The groups the file lacked, joined with "; ", go into the title as a notice.
    fileNotice_ = reading.missing.join(QStringLiteral("; "));
    filePath_ = path;
    filePage_ = reading.saved->page;
    // The baseline is the serialised state after ApplySaved, so right after opening the bytes
    // match and the title shows no "*".
    fileBytes_ = zolk::CalculationFileBytes(CurrentSaved());
    RememberRecent(path);
    UpdateTitle();
    return true;
}

// Resets to start_ but keeps the units shown. Clearing the path makes IsModified false until the
// next save. Always returns true.
bool TKalvero::NewCalculation() {
    zolk::SavedCalculation start = start_;
    start.calculation.units = units_; // the units shown stay a preference, not an input
    ApplySaved(start);
    fileNotice_.clear();
    filePath_.clear();
    fileBytes_.clear();
    UpdateTitle();
    return true;
}

void TKalvero::ApplySaved(const zolk::SavedCalculation& saved) {
    const zolk::Calculation& c = saved.calculation;
    // Every input, the title block and the listed choices as the file has them; the picture
    // choices through their selectors below, which let go of the buttons chosen now.
    const std::uint8_t shape = SectionCode, loadCase = LoadCase, bucklingCase = BucklingCase;
    calculation_ = c;
    SectionCode = shape;
    LoadCase = loadCase;
    BucklingCase = bucklingCase;
    // The choices as the file has them, without what choosing by hand does besides (a
    // material's preset strength): the file holds the fields' own texts.
    for (const auto& [radio, code] : radios_) {
        const QSignalBlocker block(radio);
        radio->setChecked(code == c.material);
    }
    {
        // Blocked so the combo box handlers from BindControls do not run; calculation_ already
        // holds these values.
        const QSignalBlocker limit(Bending_Limit), method(Buck_Method);
        Bending_Limit->setCurrentIndex(c.deflectionLimit);
        Buck_Method->setCurrentIndex(Buck_Method->findData(static_cast<int>(c.designMethod)));
    }
    SetUnits(c.units, false); // shows every field's text
    if (c.material == zolk::kCustomMaterial)
        SelectMaterial(zolk::kCustomMaterial); // E from the custom field, and its colour
    else
        Element.youngsModulus = zolk::EvaluateMaterial(CurrentCalculation()).value;
    OnStrengthChange();
    OnLengthChange();
    // Each selector first lets go of the button of the code restored above, then presses the
    // file's. The material, strength and length come first, because the section, bending and
    // buckling evaluations read them from Element.
    SelectSection(c.shape);
    SelectLoadCase(c.loadCase);
    SelectBucklingCase(c.bucklingCase);
    // Every page as if visited.
    EvaluateSection();
    EvaluateBending();
    EvaluateBuckling();
    // ShowPage is given the saved page as an int8.
    ShowPage(static_cast<std::int8_t>(saved.page));
}

// Asks only when modified. Save passes on whether the save succeeded, so a failed save keeps the
// calculation open; Cancel gives false.
bool TKalvero::MayDiscard() {
    if (!IsModified())
        return true;
    switch (zolk::AskUnsaved(this, QFileInfo(filePath_).fileName())) {
    case zolk::UnsavedChoice::Save:
        return SaveCalculation(filePath_);
    case zolk::UnsavedChoice::Discard:
        return true;
    case zolk::UnsavedChoice::Cancel:
        break;
    }
    return false;
}

// Ignoring the event keeps the window open when the user cancels or the save fails.
void TKalvero::closeEvent(QCloseEvent* event) {
    if (MayDiscard())
        event->accept();
    else
        event->ignore();
}

// A calculation without a file goes through the Save As dialog.
void TKalvero::OnSave() {
    if (filePath_.isEmpty())
        OnSaveAs();
    else
        SaveCalculation(filePath_);
}

void TKalvero::OnSaveAs() {
    // Suggests the current path, or a default name for a calculation never saved.
    const QString suggested = filePath_.isEmpty() ? QStringLiteral("calculation.zolk") : filePath_;
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("Save calculation"), suggested, kFilter);
    if (!path.isEmpty())
        SaveCalculation(WithSuffix(path));
}

void TKalvero::OnOpen() {
    if (!MayDiscard())
        return;
    // The question comes before the dialog, so a Cancel never shows it. The dialog starts in the
    // current file's folder.
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Open calculation"),
                                                      QFileInfo(filePath_).path(), kFilter);
    if (!path.isEmpty())
        OpenCalculation(path);
}

void TKalvero::OnNew() {
    if (MayDiscard())
        NewCalculation();
}

void TKalvero::OnOpenRecent(const QString& path) {
    if (MayDiscard())
        OpenCalculation(path);
}

// Moves the path to the front, dropping any older entry of the same absolute path, then trims to
// kRecentCount. For example, saving b with [a, b] gives [b, a].
void TKalvero::RememberRecent(const QString& path) {
    QSettings settings;
    QStringList recent = settings.value(kRecentKey).toStringList();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    recent.removeAll(absolute);
    recent.prepend(absolute);
    while (recent.size() > kRecentCount)
        recent.removeLast();
    settings.setValue(kRecentKey, recent);
}

// Rebuilt each time, so it lists only files that still exist, numbered from 1 with an ampersand
// mnemonic. The menu is disabled when none remain.
void TKalvero::FillRecentMenu() {
    recentMenu_->clear();
    int shown = 0;
    for (const QString& path : QSettings().value(kRecentKey).toStringList()) {
        if (!QFileInfo::exists(path) || shown == kRecentCount)
            continue;
        ++shown;
        QAction* action = recentMenu_->addAction(
            QStringLiteral("&%1 %2").arg(shown).arg(QFileInfo(path).fileName()));
        action->setToolTip(path);
        connect(action, &QAction::triggered, this, [this, path] { OnOpenRecent(path); });
    }
    recentMenu_->setEnabled(shown > 0);
}

void TKalvero::dragEnterEvent(QDragEnterEvent* event) {
    // Only a single local file ending in .zolk (any case) is accepted for dropping.
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls[0].isLocalFile() &&
        urls[0].toLocalFile().endsWith(QStringLiteral(".zolk"), Qt::CaseInsensitive))
        event->acceptProposedAction();
}

void TKalvero::dropEvent(QDropEvent* event) {
    const QString path = event->mimeData()->urls().value(0).toLocalFile();
    // The drop is accepted before the unsaved-changes question, so a Cancel still ends the drag as
    // accepted.
    event->acceptProposedAction();
    if (MayDiscard())
        OpenCalculation(path);
}

void TKalvero::OnTitleBlock() {
    QDialog dialog(this);
    Ui::TitleBlockDialog ui;
    ui.setupUi(&dialog);
    // Pairs each edit with a pointer to the title block member it shows, so filling and reading
    // back share one table.
    const std::pair<QLineEdit*, std::string zolk::TitleBlock::*> fields[] = {
        {ui.TitleProject, &zolk::TitleBlock::project},
        {ui.TitleMember, &zolk::TitleBlock::member},
        {ui.TitleEngineer, &zolk::TitleBlock::engineer}};
    for (const auto& [edit, text] : fields)
        edit->setText(QString::fromStdString(calculation_.title.*text));
    // Cancelling leaves the title block unchanged. On acceptance each text is trimmed before it is
    // stored.
    if (dialog.exec() != QDialog::Accepted)
        return;
    for (const auto& [edit, text] : fields)
        calculation_.title.*text = edit->text().trimmed().toStdString();
    UpdateTitle(); // a changed title block is a change to save
}
