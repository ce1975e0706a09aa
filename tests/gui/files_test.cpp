// Keeping a calculation: save and open through the form's slots and the menu's keys, all or
// nothing; the unsaved-changes question; the command line on a saved file.
#include "gui_support.h"

#include "app/form/messages.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <QtTest>
#include <cmath>
#include <unistd.h>

using namespace guitest;

namespace {

// The eleven material buttons, in the order roundTrip indexes with row % 11, so index 10, the
// custom material, is the only one reached by row 10 alone among the sixteen rows.
const char* const kRadios[] = {"RSteel",  "RAluminum",  "RBrass", "RBronze", "RCopper", "RTitanium",
                               "RNickel", "RMagnesium", "RZinc",  "RQuarz",  "RCustom"};
// The three unit systems; roundTrip enters values in row % 3 and then shows them in (row + 1) % 3,
// so the shown system always differs from the typed one.
const char* const kUnitRadios[] = {"UnitsNmm", "UnitsKnm", "UnitsUs"};

// Everything a user sees of a calculation: each field's text and colour, each choice, each
// label's text.
QStringList Snapshot(TKalvero& form) {
    QStringList s;
    // A field whose background equals kInvalid gets " red", so a lost or added invalid mark makes
    // two snapshots differ even when the texts match.
    for (QLineEdit* edit : form.findChildren<QLineEdit*>())
        s << edit->objectName() + "=" + edit->text() + (Background(edit) == kInvalid ? " red" : "");
    // Only checked buttons are listed, so a choice that changes is seen as one name replaced by
    // another.
    for (QRadioButton* radio : form.findChildren<QRadioButton*>())
        if (radio->isChecked())
            s << radio->objectName();
    for (QComboBox* combo : form.findChildren<QComboBox*>())
        s << combo->objectName() + "=" + combo->currentText();
    // The three codes are form members, not widgets, so they are added here; a wrong code behind
    // the same checked button would still be caught.
    s << QString("codes %1 %2 %3").arg(form.SectionCode).arg(form.LoadCase).arg(form.BucklingCase);
    // Labels hold the results, so comparing them checks that the calculation was evaluated again
    // after opening, not only that the inputs came back.
    for (QLabel* label : form.findChildren<QLabel*>())
        s << label->objectName() + ":" + label->text();
    return s;
}

// A function-local list of the file names the unsaved-changes handler was asked about; init
// empties it before each test.
QStringList& Asked() {
    static QStringList asked;
    return asked;
}
// What the handler answers. cleanup sets it to Discard after every test, and
// closingAsksOnlyAboutUnsavedChanges sets it before each close it checks.
zolk::UnsavedChoice answer = zolk::UnsavedChoice::Cancel;

} // namespace

// Each test gets a freshly shown form from init; the temporary folder lives as long as the test
// object, so tests share it and keep apart by using their own file names.
class FilesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TKalvero> form_;
    TKalvero& Form() { return *form_; }
    // Looks the name up on whatever form_ holds now, so after form_ is replaced it finds the new
    // window's field.
    QLineEdit* Edit(const char* name) { return Find<QLineEdit>(Form(), name); }
    QTemporaryDir dir_;

    // Writes the bytes as given, replacing any earlier file of that name, which lets every data
    // row of badFilesChangeNothing reuse bad.zolk.
    QString Write(const char* name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }

  private slots:
    void initTestCase() {
        // The display name starts every window title that theTitleAndCtrlS and theTitleBlock
        // compare.
        QApplication::setApplicationDisplayName("ZOLK");
        // Messages are recorded instead of shown, and the unsaved-changes question is answered
        // from answer, so no modal dialog stops a test.
        InstallMessageRecorder();
        zolk::SetUnsavedHandler([](QWidget*, const QString& name) {
            Asked() << name;
            return answer;
        });
    }
    void init() {
        // Cleared so recent files and other remembered settings from an earlier test or run do not
        // leak in.
        QSettings().clear();
        Messages().clear();
        Asked().clear();
        form_ = ShowNewForm();
    }
    void cleanup() {
        // The form is destroyed before the settings are cleared, so the clearing also removes
        // anything stored while the form went away.
        answer = zolk::UnsavedChoice::Discard;
        form_.reset();
        QSettings().clear();
    }

    // An I with root fillets: the file keeps rf, and --results prints every exact line with
    // a value, T / tau max of the IPE 200 as a converged solve gives it.
    void resultsOfAFilletedIGiveTheExactSection() {
        Press(Find(Form(), "GeometryTab"));
        Press(Find(Form(), "DoubleT"));
        const std::pair<const char*, const char*> typed[] = {
            {"h", "200"}, {"w", "100"}, {"t1", "8.5"}, {"t2", "5.6"}, {"rf", "12"}};
        for (const auto& [field, text] : typed)
            Retype(Find<QLineEdit>(Form(), field), text);
        const QString path = dir_.filePath("ipe.zolk");
        QVERIFY(Form().SaveCalculation(path));
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QJsonObject section =
            QJsonDocument::fromJson(saved.readAll()).object().value("section").toObject();
        // The file stores field texts as strings, so rf comes back as the text "12", not as a
        // number.
        QCOMPARE(section.value("rf").toString(), QString("12"));

        QProcess process;
        // ZOLK_PROGRAM is the path of the built program; --results prints one tab-separated row
        // per result.
        process.start(QStringLiteral(ZOLK_PROGRAM), {"--results", path});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        for (const char* name :
             {"Torsion Constant (exact)", "Torsional Section Modulus (exact)", "Shear Centre y",
              "Shear Centre z", "Warping Constant", "Plastic Section Modulus",
              "Plastic Section Modulus, vertical axis"})
            QVERIFY2(std::isfinite(CopiedValue(out, name)), qPrintable(QString(name) + "\n" + out));
        // Relative error under 0.5%: a printed 4900 gives |4900/4922 − 1| ≈ 0.0045 and passes,
        // while 4890 gives ≈ 0.0065 and fails.
        QVERIFY(std::fabs(CopiedValue(out, "Torsional Section Modulus (exact)") / 4922 - 1) <
                0.005);
    }

    void roundTrip_data() {
        QTest::addColumn<int>("row");
        // Sixteen rows, one per shape in ExpectedShape; the same row also picks material (row %
        // 11), units (row % 3), load case (row % 6), limit and method (row % 7), buckling case
        // (row % 4) and the final page (row % 5), so the rows mix the choices.
        for (int row = 0; row < 16; ++row)
            QTest::addRow("shape %d", row) << row;
    }
    // A calculation made by presses and keys, saved, and opened in a new window: the same
    // fields, colours, choices and labels.
    void roundTrip() {
        QFETCH(int, row);
        Press(Find(Form(), "MaterialTab"));
        Press(Find(Form(), kRadios[row % 11]));
        // Only row 10 takes this branch, and being even it types "7e4x". The file must therefore
        // bring back a custom modulus text exactly as typed.
        if (row % 11 == 10)
            Retype(Edit("Mat_Youngs"), row % 2 ? "70000" : "7e4x");
        // Rows 0, 3, 6, 9, 12 and 15 enter a strength of "-1", the others "355".
        Retype(Edit("Mat_Strength"), row % 3 ? "355" : "-1");
        Press(Find(Form(), kUnitRadios[row % 3]));
        Press(Find(Form(), "GeometryTab"));
        Press(Find(Form(), ExpectedShape(row).button));
        const QStringList texts{"40", "30", "4", "3", "20", "12", "25"};
        for (int i = 0; i < 7; ++i)
            Retype(Edit(qPrintable(kDimensionFields[i])), row == 5 && i == 1 ? "1,5" : texts[i]);
        Retype(Edit("Len"), "1.25");
        Press(Find(Form(), "BendingTab"));
        Press(Find(Form(), ExpectedLoadCase(row % 6).button));
        Retype(Edit("Bending_F"), "1.5");
        Retype(Edit("Bending_s"), row == 7 ? "150" : "30");
        Retype(Edit("Bending_q"), "0.25");
        // The index is set directly rather than by keys; row % 7 runs through the first seven
        // entries.
        Find<QComboBox>(Form(), "Bending_Limit")->setCurrentIndex(row % 7);
        Press(Find(Form(), "BucklingTab"));
        Press(Find(Form(), qPrintable(kBucklingButtons[row % 4])));
        Find<QComboBox>(Form(), "Buck_Method")->setCurrentIndex(row % 7);
        // keyClicks appends to the field's text instead of replacing it as Retype does, so the
        // saved text is whatever the field held followed by "800".
        QTest::keyClicks(Edit("Buck_Axial"), "800");
        // A field typed in one system and shown in another.
        Press(Find(Form(), "MaterialTab"));
        // Switching the system after typing makes the shown texts converted ones, and the opened
        // file must reproduce that display.
        Press(Find(Form(), kUnitRadios[(row + 1) % 3]));
        // The save is made from a different page for each row.
        Press(Find(Form(), kTabs[row % 5]));
        const QStringList before = Snapshot(Form());

        const QString path = dir_.filePath(QString("round%1.zolk").arg(row));
        QVERIFY(Form().SaveCalculation(path));
        // The old window is destroyed before the new one is shown, so the inputs can only reach
        // the new window through the file.
        form_.reset();
        form_ = ShowNewForm();
        QVERIFY(Form().OpenCalculation(path));
        QCOMPARE(Snapshot(Form()), before);
        // A freshly opened calculation is not counted as modified, and opening it reports nothing
        // even when some of its fields are marked invalid.
        QVERIFY(!Form().IsModified());
        QVERIFY(Messages().isEmpty());
    }

    void badFilesChangeNothing_data() {
        // Each row gives the file's bytes and a piece of the single message its refused opening
        // must show.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::addRow("empty") << QByteArray() << "The file is empty.";
        // A bare word on the third line; badJsonSaysWhere opens the same text to check the
        // position in the message.
        QTest::addRow("not JSON") << QByteArray("{\n  \"format\": \"zolk-calculation\",\n  oops\n}")
                                  << "The file is not JSON: ";
        QTest::addRow("JSON, not ZOLK")
            << QByteArray("{\"format\": \"other\"}") << "not a ZOLK calculation";
        QTest::addRow("version 2")
            << QByteArray("{\"format\": \"zolk-calculation\", \"version\": 2}")
            << "written by a newer ZOLK (version 2 of the format)";
        QTest::addRow("wrong type")
            << QByteArray("{\"format\": \"zolk-calculation\", \"version\": 1, \"length\": 100}")
            << "\"length\" must be a text";
        QTest::addRow("unknown shape") << QByteArray("{\"format\": \"zolk-calculation\", "
                                                     "\"version\": 1, \"section\": {\"shape\": "
                                                     "\"Star\"}}")
                                       << "\"section.shape\" names no choice";
        // 10 << 20 is 10,485,760 spaces; the file is refused for its size.
        QTest::addRow("10 MB") << QByteArray(10 << 20, ' ') << "far larger than a calculation";
    }
    void badFilesChangeNothing() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        // The form first differs from its start state, so an opening that reset the form before
        // failing would show up in the snapshot comparison.
        Retype(Edit("h"), "17");
        const QStringList before = Snapshot(Form());
        const QString path = Write("bad.zolk", bytes);
        QVERIFY(!Form().OpenCalculation(path));
        QCOMPARE(Messages().size(), 1);
        QVERIFY2(Messages()[0].contains(message), qPrintable(Messages()[0]));
        QCOMPARE(Snapshot(Form()), before);
        // A refused file does not become the calculation's path.
        QVERIFY(Form().CalculationPath().isEmpty());
    }

    void badJsonSaysWhere() {
        const QString path =
            Write("where.zolk", "{\n  \"format\": \"zolk-calculation\",\n  oops\n}");
        QVERIFY(!Form().OpenCalculation(path));
        QVERIFY2(Messages()[0].contains("at line 3, column "), qPrintable(Messages()[0]));
    }

    void missingAndUnknownKeys() {
        // The unknown top-level key "future" is ignored, and every missing key keeps the form's
        // start text.
        const QString path = Write(
            "sparse.zolk", "{\"format\": \"zolk-calculation\", \"version\": 1, \"future\": [1],"
                           " \"section\": {\"shape\": \"Rect\", \"h\": \"20\"}}");
        QVERIFY(Form().OpenCalculation(path));
        QCOMPARE(Form().SectionCode, 0);
        QCOMPARE(Edit("h")->text(), QString("20"));
        QCOMPARE(Edit("w")->text(), QString("10")); // the start text
        // A rectangle is section code 0; h = 20 from the file and w = 10 from the start text give
        // 20 × 10 = 200, shown as 2.000E+02.
        QCOMPARE(Text(Form(), "Geom_Area"), QString("2.000E+02"));
        QVERIFY(Find(Form(), "MaterialF")->isVisible()); // the start page
    }

    void notFoundAndUnreadable() {
        QVERIFY(!Form().OpenCalculation(dir_.filePath("none.zolk")));
        // A file that does not exist and one that cannot be read give different messages.
        QVERIFY(Messages().last().contains("There is no file"));
        // Permission bits do not stop root from reading, so the unreadable case cannot be made
        // then.
        if (geteuid() == 0)
            QSKIP("root reads a file without read permission");
        const QString path = Write("locked.zolk", "{}");
        // An empty permission set removes every read and write bit from the file.
        QFile::setPermissions(path, QFileDevice::Permissions());
        QVERIFY(!Form().OpenCalculation(path));
        QVERIFY(Messages().last().contains("cannot be read"));
    }

    // A save that cannot be written leaves the old file as it was.
    void aFailedSaveKeepsTheOldFile() {
        // The folder does not exist, so the save fails, says so, and leaves the calculation
        // without a path.
        QVERIFY(!Form().SaveCalculation(dir_.filePath("no folder/calc.zolk")));
        QVERIFY(Messages().last().contains("could not be saved"));
        QVERIFY(Form().CalculationPath().isEmpty());
        if (geteuid() == 0)
            QSKIP("root writes into a folder without write permission");
        // A folder of its own, so its permissions can be changed without touching dir_; it is
        // removed when the test ends.
        QTemporaryDir folder;
        const QString path = folder.filePath("calc.zolk");
        QVERIFY(Form().SaveCalculation(path));
        QFile original(path);
        QVERIFY(original.open(QIODevice::ReadOnly));
        const QByteArray bytes = original.readAll();
        // Only the folder loses write permission; the file itself stays writable. The failing save
        // shows that saving needs to create something in the folder, and the old bytes survive
        // untouched.
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        Retype(Edit("h"), "99");
        QVERIFY(!Form().SaveCalculation(path));
        QFile again(path);
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(again.readAll(), bytes);
        // Write permission is given back so the temporary folder can delete its contents when it
        // goes out of scope.
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner);
    }

    // Ctrl+S saves a named calculation at once; the title says when it differs from its file.
    void theTitleAndCtrlS() {
        const QString path = dir_.filePath("named.zolk");
        QVERIFY(Form().SaveCalculation(path));
        // The title is the display name, a dash and the file name, with no path.
        QCOMPARE(Form().windowHandle()->title(), QString("ZOLK — named.zolk"));
        Press(Find(Form(), "GeometryTab"));
        QCOMPARE(Form().windowHandle()->title(), QString("ZOLK — named.zolk")); // a page: no change
        Retype(Edit("h"), "12");
        // A trailing "*" marks a calculation that differs from its file.
        QCOMPARE(Form().windowHandle()->title(), QString("ZOLK — named.zolk*"));
        // With a path already known, Ctrl+S saves there at once, without asking for a name.
        QTest::keyClick(Edit("h"), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(Form().windowHandle()->title(), QString("ZOLK — named.zolk"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("\"h\": \"12\""));
        Retype(Edit("h"), "10"); // back as saved
        // Typing the saved text again removes the mark: the star follows a comparison with the
        // saved calculation, not whether something was typed since the save.
        Retype(Edit("h"), "12");
        QCOMPARE(Form().windowHandle()->title(), QString("ZOLK — named.zolk"));
    }

    void closingAsksOnlyAboutUnsavedChanges() {
        // An unchanged calculation that was never saved closes without a question.
        QVERIFY(Form().close()); // never saved: closes at once
        QVERIFY(Asked().isEmpty());
        form_ = ShowNewForm();
        QVERIFY(Form().SaveCalculation(dir_.filePath("ask.zolk")));
        QVERIFY(Form().close()); // saved, unchanged
        QVERIFY(Asked().isEmpty());
        form_ = ShowNewForm();
        QVERIFY(Form().OpenCalculation(dir_.filePath("ask.zolk")));
        Retype(Edit("Len"), "250");
        answer = zolk::UnsavedChoice::Cancel;
        // Cancel keeps the window open, and the question names the file.
        QVERIFY(!Form().close());
        QCOMPARE(Asked(), QStringList{"ask.zolk"});
        QVERIFY(Form().isVisible());
        answer = zolk::UnsavedChoice::Save;
        // Ctrl+Q quits by closing the window, so the same question is asked; with Save the new
        // length is written before the window goes.
        QTest::keyClick(Edit("Len"), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!Form().isVisible());
        QFile file(dir_.filePath("ask.zolk"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("\"length\": \"250\""));
    }

    void newGoesBackToTheStart() {
        const QStringList start = Snapshot(Form());
        Retype(Edit("h"), "55");
        Press(Find(Form(), "BendingTab"));
        // The shortcut is sent to the focused widget, as a user's key would be, while the Bending
        // page is shown.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
        QVERIFY(Form().CalculationPath().isEmpty());
        // The pages were all evaluated: the Bending labels show results, not their design text.
        QCOMPARE(Text(Form(), "Bending_M"), QString("1.000E+04"));
        QCOMPARE(Edit("h")->text(), QString("10"));
        // mid(10) drops the "Geom_Area:" prefix of the snapshot line, leaving the area text the
        // form showed at the start.
        QCOMPARE(Text(Form(), "Geom_Area"),
                 start[start.indexOf(QRegularExpression("^Geom_Area:.*"))].mid(10));
    }

    // The menu opens with F10 and every entry is there, with its key.
    void theMenuByKeyboard() {
        auto* button = Find<QToolButton>(Form(), "MenuButton");
        // Queued before F10. The menu runs its own event loop, where this timer fires and closes
        // it, so the key click returns instead of waiting on an open menu.
        QTimer::singleShot(0, this, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu)
                menu->close();
        });
        QTest::keyClick(Form().windowHandle(), Qt::Key_F10);
        QStringList entries;
        for (QAction* action : button->menu()->actions())
            if (!action->isSeparator())
                entries << action->text().remove('&') + "|" + action->shortcut().toString();
        QCOMPARE(entries, QStringList({"New|Ctrl+N", "Open…|Ctrl+O", "Open Recent|", "Save|Ctrl+S",
                                       "Save As…|Ctrl+Shift+S", "Export Calculation Sheet…|Ctrl+E",
                                       "Print…|Ctrl+P", "Sheet Title Block…|",
                                       "Copy Results|Ctrl+Shift+C", "Section Details…|Ctrl+D",
                                       "Profile…|Ctrl+L", "Units|", "High-Contrast Results|",
                                       "Keyboard Shortcuts|", "About ZOLK|", "Quit|Ctrl+Q"}));
        QCOMPARE(button->accessibleName(), QString("Menu"));
    }

    void recentFilesAreKept() {
        // Ten saves, r0 to r9; the list keeps the eight newest, newest first.
        for (int i = 0; i < 10; ++i)
            QVERIFY(Form().SaveCalculation(dir_.filePath(QString("r%1.zolk").arg(i))));
        // The file is removed only on disk, so the stored list still names it; the menu leaves it
        // out when it is built.
        QFile::remove(dir_.filePath("r8.zolk"));
        const QStringList recent = QSettings().value("recentFiles").toStringList();
        QCOMPARE(recent.size(), 8);
        QVERIFY(recent.first().endsWith("r9.zolk"));
        auto* button = Find<QToolButton>(Form(), "MenuButton");
        QMenu* menu = nullptr;
        for (QAction* action : button->menu()->actions())
            if (action->menu() && action->text() == "Open &Recent")
                menu = action->menu();
        QVERIFY(menu);
        // Emitting aboutToShow fills the submenu the same way opening it would, but without an
        // event loop.
        emit menu->aboutToShow();
        QCOMPARE(menu->actions().size(), 7); // r8 is gone
        // Entries are numbered with a mnemonic and show only the file name.
        QCOMPARE(menu->actions().first()->text(), QString("&1 r9.zolk"));
    }

    // The command line on a saved file: the Disclaimer page's copy, the sheet, the statuses.
    void theCommandLine() {
        Press(Find(Form(), "GeometryTab"));
        Press(Find(Form(), "Rect"));
        Press(Find(Form(), "BucklingTab")); // its labels by its own rule
        const QString path = dir_.filePath("cli.zolk");
        QVERIFY(Form().SaveCalculation(path));
        Press(Find(Form(), "DisclaimerTab"));
        // Ctrl+Shift+C is Copy Results; the clipboard text is the reference for what --results
        // must print.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                        Qt::ControlModifier | Qt::ShiftModifier);
        const QString copied = QApplication::clipboard()->text();

        const QString zolk = QStringLiteral(ZOLK_PROGRAM);
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Without DISPLAY or a platform setting, the command line must work with no display at
        // all.
        environment.remove("DISPLAY");
        environment.remove("QT_QPA_PLATFORM");
        process.setProcessEnvironment(environment);
        process.start(zolk, {"--results", path});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        // The --results output must equal the window's copied results exactly.
        QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()), copied);

        const QString pdf = dir_.filePath("cli.pdf");
        // --sheet takes the PDF path first and then the calculation file.
        process.start(zolk, {"--sheet", pdf, path});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        const QString sheet = PdfText(pdf);
        QVERIFY2(sheet.contains("Critical Load = " + Text(Form(), "Buck_Load")), qPrintable(sheet));

        process.start(zolk, {"--results", dir_.filePath("none.zolk")});
        QVERIFY(process.waitForFinished(60000));
        // A file that cannot be opened gives status 1; usage errors such as an unknown option or
        // --results without a file give status 2.
        QCOMPARE(process.exitCode(), 1);
        QVERIFY(process.readAllStandardError().contains("There is no file"));
        process.start(zolk, {"--no-such-option"});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 2);
        process.start(zolk, {"--results"});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 2);
        process.start(zolk, {"--version"});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.readAllStandardOutput(), QByteArray("ZOLK 0.2\n"));

        // No window and no display plugin: a platform that does not exist stops nothing.
        environment.insert("QT_QPA_PLATFORM", "no-such-platform");
        process.setProcessEnvironment(environment);
        const QString other = dir_.filePath("other.zolk");
        Press(Find(Form(), "GeometryTab"));
        Press(Find(Form(), "Circle"));
        QVERIFY(Form().SaveCalculation(other));
        const QString otherCopied = Form().AllResultLines();
        process.start(zolk, {"--results", path, other});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        // With several files, each block starts with a "File", path line, and the blocks come in
        // command-line order.
        QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()),
                 "File\t" + path + "\t\n" + copied + "File\t" + other + "\t\n" + otherCopied);
        // One bad file among them is told; the others still print, and the status is 1.
        process.start(zolk, {"--results", path, dir_.filePath("none.zolk"), other});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 1);
        const QString printed = QString::fromUtf8(process.readAllStandardOutput());
        QVERIFY(printed.contains("File\t" + path) && printed.contains("File\t" + other));
        QVERIFY(!printed.contains("none.zolk"));
        QVERIFY(process.readAllStandardError().contains("\"none.zolk\" could not be opened"));
        for (const char* option : {"--help", "--version"}) {
            process.start(zolk, {option});
            QVERIFY(process.waitForFinished(60000));
            QCOMPARE(process.exitCode(), 0);
            // Help and version output each end with status 0 and print something.
            QVERIFY(process.readAllStandardOutput().size() > 5);
        }
        // Rounded for reading: each number to the digits asked, every word as it stands.
        process.start(zolk, {"--results", "--digits", "3", path});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        const QList<QStringList> exact = CopiedRows(copied);
        const QList<QStringList> rounded =
            CopiedRows(QString::fromUtf8(process.readAllStandardOutput()));
        QCOMPARE(rounded.size(), exact.size());
        int numbers = 0;
        for (qsizetype i = 0; i < exact.size(); ++i) {
            bool number = false;
            const double value = exact[i].value(1).toDouble(&number);
            QCOMPARE(rounded[i].value(0), exact[i].value(0));
            QCOMPARE(rounded[i].value(2), exact[i].value(2));
            if (!number) {
                QCOMPARE(rounded[i].value(1), exact[i].value(1));
                continue;
            }
            ++numbers;
            // Three significant digits: within half a unit of the third digit.
            const double shown = rounded[i].value(1).toDouble();
            // Within 0.5% of the exact value, for example exact 12345 shown as 12300, off by 45 ≤
            // 61.7. The 1e-300 lets a zero pass when it is shown as exactly 0.
            QVERIFY2(std::abs(shown - value) <= 0.005 * std::abs(value) + 1e-300,
                     qPrintable(exact[i].join(' ') + " / " + rounded[i].join(' ')));
            // Counts significant digits: sign, point and exponent are removed, then leading and
            // trailing zeros, so "-1.23e+04" leaves "123" and "0.0500" leaves "5".
            QVERIFY2(rounded[i]
                             .value(1)
                             .remove('-')
                             .remove('.')
                             .remove(QRegularExpression("e.*"))
                             .remove(QRegularExpression("^0+|0+$"))
                             .size() <= 3,
                     qPrintable(rounded[i].join(' ')));
        }
        // More than ten numeric rows, so the rounding checks above were really made.
        QVERIFY(numbers > 10);
        // 0, 18 and a non-number are each refused as usage errors, while 3 is accepted above.
        for (const char* bad : {"0", "18", "x"}) {
            process.start(zolk, {"--results", "--digits", bad, path});
            QVERIFY(process.waitForFinished(60000));
            QCOMPARE(process.exitCode(), 2);
        }
        // The sheet of one file only.
        process.start(zolk, {"--sheet", pdf, path, other});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 2);
    }

    // No silent zeros: an input that is no number is named with its reason and the status is
    // 3, though the results still print; a group the file leaves out is said, on standard
    // error and in the window's title, and the start values stand in for it.
    void whatTheFileLacksIsSaid() {
        const QString path = dir_.filePath("whole.zolk");
        QVERIFY(Form().SaveCalculation(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject whole = QJsonDocument::fromJson(file.readAll()).object();
        // Writes a changed copy of the saved document into dir_ and returns its path, or an empty
        // text if the file cannot be opened.
        const auto write = [this](const QString& name, const QJsonObject& top) {
            QFile out(dir_.filePath(name));
            if (!out.open(QIODevice::WriteOnly))
                return QString();
            out.write(QJsonDocument(top).toJson());
            return out.fileName();
        };
        QJsonObject words = whole;
        QJsonObject section = words["section"].toObject();
        // h holds a text that is no number, so the file is read but its section cannot be
        // evaluated.
        section["h"] = "two hundred";
        words["section"] = section;
        const QString wordsPath = write("words.zolk", words);
        QJsonObject partial = whole;
        // The whole beam group is left out; the column group stays, so only the beam may be named
        // as missing.
        partial.remove("beam");
        const QString partialPath = write("partial.zolk", partial);

        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "no-such-platform");
        process.setProcessEnvironment(environment);
        const QString zolk = QStringLiteral(ZOLK_PROGRAM);
        process.start(zolk, {"--results", wordsPath});
        QVERIFY(process.waitForFinished(60000));
        // Status 3 means the file was read but has invalid inputs; the results still print, with
        // the area as 0.
        QCOMPARE(process.exitCode(), 3);
        QByteArray error = process.readAllStandardError();
        QVERIFY2(error.contains("h: not a number"), error.constData());
        QVERIFY2(error.contains("the calculation has invalid inputs"), error.constData());
        QVERIFY(process.readAllStandardOutput().contains("Area\t0\t"));

        process.start(zolk, {"--results", partialPath});
        QVERIFY(process.waitForFinished(60000));
        // A missing group is no error: the status stays 0 and the start values are reported on
        // standard error.
        QCOMPARE(process.exitCode(), 0);
        error = process.readAllStandardError();
        QVERIFY2(error.contains("the file gives no beam: the start values are used"),
                 error.constData());
        QVERIFY(!error.contains("no column"));

        // In the window: said in the title, which New clears.
        QVERIFY(Form().OpenCalculation(partialPath));
        QCOMPARE(Form().FileNotice(), QString("the file gives no beam: the start values are used"));
        QVERIFY(Form().windowHandle()->title().contains("gives no beam"));
        // The left-out beam gives the form its start load case.
        QCOMPARE(Form().LoadCase, zolk::kStartLoadCase);
        QVERIFY(Form().OpenCalculation(path));
        // Opening a complete file clears the notice and its part of the title.
        QVERIFY(Form().FileNotice().isEmpty());
        QVERIFY(!Form().windowHandle()->title().contains("gives no"));
    }

    // The title block: entered in its dialog from the menu by keyboard, a change to save,
    // kept in the file, read back, and printed at the top of the sheet.
    void theTitleBlock() {
        const QString path = dir_.filePath("titled.zolk");
        QVERIFY(Form().SaveCalculation(path));
        bool typed = false, chosen = false;
        // Polls every 5 ms, so it also fires inside the event loops of the menu and of the dialog
        // that F10 and T open. The test relies on the F10 key click returning only after both have
        // run, which is why locals captured by reference can be checked right after it.
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [poll, &typed, &chosen] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu && !chosen) {
                // From the event loop, not from here: the dialog's own loop then runs
                // this poll again.
                chosen = true;
                QTimer::singleShot(0, menu, [menu] { QTest::keyClick(menu, Qt::Key_T); });
                return;
            }
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog->objectName() != "TitleBlockDialog")
                return;
            // The poll stops before typing, so it cannot fire again while the key events below are
            // processed.
            poll->stop();
            poll->deleteLater();
            // Project first, then Tab to the next field.
            QTest::keyClicks(QApplication::focusWidget(), "Footbridge «Aare»");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClicks(QApplication::focusWidget(), "Handrail post P3");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClicks(QApplication::focusWidget(), "A. Example");
            typed = true;
            // Return accepts the dialog, and the three texts become the calculation's title block.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        poll->start(5);
        QTest::keyClick(Form().windowHandle(), Qt::Key_F10);
        QVERIFY(typed);
        // An entered title block is a change to save, so the title shows the star.
        QCOMPARE(Form().windowHandle()->title(), QString("ZOLK — titled.zolk*"));
        const zolk::TitleBlock title = Form().CurrentCalculation().title;
        QCOMPARE(QString::fromStdString(title.project), QString("Footbridge «Aare»"));
        QCOMPARE(QString::fromStdString(title.member), QString("Handrail post P3"));
        QCOMPARE(QString::fromStdString(title.engineer), QString("A. Example"));

        QVERIFY(Form().SaveCalculation(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The member text is written into the file.
        QVERIFY2(bytes.contains("\"member\": \"Handrail post P3\""), bytes.constData());
        // A new calculation has none; opening the file brings it back.
        QVERIFY(Form().NewCalculation());
        QVERIFY(Form().CurrentCalculation().title.project.empty());
        QVERIFY(Form().OpenCalculation(path));
        QCOMPARE(Form().CurrentCalculation().title.engineer, std::string("A. Example"));
        QCOMPARE(Form().windowHandle()->title(), QString("ZOLK — titled.zolk"));

        const QString pdf = dir_.filePath("titled.pdf");
        // The sheet is read back through pdftotext, so the texts must appear as words on the page.
        QVERIFY(Form().SaveCalculationSheet(pdf));
        const QString sheet = PdfText(pdf);
        QVERIFY2(sheet.contains("Project: Footbridge «Aare»") &&
                     sheet.contains("Member: Handrail post P3") &&
                     sheet.contains("Engineer: A. Example"),
                 qPrintable(sheet));
        // Above the material line.
        QVERIFY(sheet.indexOf("Project:") < sheet.indexOf("Material:"));
        // A file whose title block is not texts is refused whole.
        const QString bad = Write("bad-title.zolk", R"({"format": "zolk-calculation", "version": 1,
            "title": {"project": 7}})");
        // A single field of the wrong type refuses the whole file with exactly one message.
        QVERIFY(!Form().OpenCalculation(bad));
        QVERIFY2(Messages().size() == 1 &&
                     Messages()[0].contains("\"title.project\" must be a text"),
                 qPrintable(Messages().join('|')));
        Messages().clear();
    }
};

// Creates the application and runs every private slot as a test, with init and cleanup around
// each; the moc include supplies the meta-object code that Q_OBJECT needs for a class declared in
// a .cpp file.
QTEST_MAIN(FilesTest)
#include "files_test.moc"
