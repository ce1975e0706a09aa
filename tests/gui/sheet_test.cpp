// The working, the copied results and the calculation sheet, through the real window: the
// tooltips of the result labels, the clipboard after Ctrl+Shift+C and after the context menu
// on each page, and a sheet written through the form's slot and read back with pdftotext.
// Expected values are closed forms written here for the start state: a triangle 10 x 10 of
// steel, L = 100, a cantilever with F = 100 at its end, a column clamped and free.
#include "gui_support.h"

#include "calculation/calculation.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cmath>

using namespace guitest;

namespace {

QString E(double value) {
    return QString::asprintf("%.3E", value);
}

// The start state's values, from the hand formulas.
constexpr double kH = 10, kW = 10, kE = 210000, kL = 100, kF = 100;
const double kArea = kW * kH / 2, kInertia = kW * kH * kH * kH / 36, kModulus = kW * kH * kH / 24;
const double kMoment = kF * kL, kStress = kMoment / kModulus;
const double kDeflection = kF * kL * kL * kL / (3 * kE * kInertia);
const double kLoad = 3.1415926 * 3.1415926 * kE * kInertia / (4 * kL * kL);

const QStringList kAllResults{
    "Geom_Area",       "Geom_Inertia",        "Geom_Modulus",  "Geom_PolarIn",     "Geom_PolarMod",
    "Bending_M",       "Bending_sig",         "Bending_delta", "Bending_xm",       "Buck_Load",
    "Buck_Stress",     "Buck_EffLength",      "Buck_Gyration", "Buck_Slenderness", "Buck_WeakLoad",
    "Buck_WeakStress", "Buck_WeakSlenderness"};

QString Tip(TKalvero& form, const char* label) {
    return Find<QLabel>(form, label)->toolTip();
}

// The tooltip's sentences as one line: they are broken to fit a tooltip's width.
QString Sentences(TKalvero& form, const char* label) {
    return Tip(form, label).replace('\n', ' ');
}

// Why the sheet's words do not stand as a sheet must: on the given number of pages, each
// with the header, nothing on the disclaimer at the foot or off the page. Empty when they do.
QString LaidOut(const QString& path, int pages) {
    const QList<PdfWord> words = PdfWords(path);
    if (words.isEmpty())
        return QStringLiteral("no words in ") + path;
    if (words.last().page != pages)
        return QStringLiteral("%1 pages, not %2").arg(words.last().page).arg(pages);
    for (int page = 1; page <= pages; ++page) {
        double footer = -1;
        bool header = false;
        for (const PdfWord& word : words)
            if (word.page == page) {
                header = header || word.text == QLatin1String("calculation");
                if (word.text == QLatin1String("beta"))
                    footer = word.box.top();
            }
        if (!header || footer < 0)
            return QStringLiteral("page %1 lacks the header or the disclaimer").arg(page);
        for (const PdfWord& word : words) {
            if (word.page != page)
                continue;
            if (!QRectF(QPointF(), word.pageSize).contains(word.box))
                return QStringLiteral("\"%1\" off page %2").arg(word.text).arg(page);
            // The disclaimer's own words start on its first line; all others end above it.
            if (word.box.top() < footer - 1 && word.box.bottom() > footer)
                return QStringLiteral("\"%1\" on the disclaimer of page %2")
                    .arg(word.text)
                    .arg(page);
        }
    }
    return {};
}

} // namespace

class SheetTest : public FormTest {
    Q_OBJECT

  private slots:
    void tooltipsShowTheWorking() {
        for (const char* tab : {"GeometryTab", "BendingTab", "BucklingTab"})
            Press(Find(Form(), tab));
        // Every result's tooltip ends its working with the label's own text.
        for (const QString& name : kAllResults) {
            const QString tip = Tip(Form(), qPrintable(name));
            QVERIFY2(tip.contains(" = " + Text(Form(), qPrintable(name))),
                     qPrintable(name + ": " + tip));
        }
        QVERIFY(Tip(Form(), "Geom_Inertia")
                    .startsWith("I = w·h³ / 36 = 10·10³ / 36 = " + E(kInertia) + " mm⁴"));
        QVERIFY(Tip(Form(), "Geom_Modulus")
                    .startsWith("W = I / e = " + E(kInertia) + " / " + E(2 * kH / 3) + " = " +
                                E(kModulus)));
        QVERIFY(Sentences(Form(), "Geom_PolarIn").contains("equilateral triangle of side w"));
        QVERIFY(Tip(Form(), "Geom_Inertia")
                    .contains("About the vertical axis: Iz = " + E(kH * kW * kW * kW / 48)));
        QVERIFY(Tip(Form(), "Bending_M").startsWith("M = F·L = 100·100 = " + E(kMoment)));
        QVERIFY(Tip(Form(), "Bending_delta")
                    .contains("F·L³ / (3·E·I) = 100·100³ / (3·210000·" + E(kInertia) + ")"));
        QVERIFY(Sentences(Form(), "Buck_Load").contains("k = 4, the effective length Lk = 2·L"));
        QCOMPARE(Text(Form(), "Buck_Load"), E(kLoad));
    }

    // A keystroke changes the working with the label; a bad entry says what is wrong.
    void tooltipsFollowTheFields() {
        Press(Find(Form(), "GeometryTab"));
        Retype(Edit("h"), "20");
        QVERIFY(Tip(Form(), "Geom_Area").startsWith("A = w·h / 2 = 10·20 / 2 = 1.000E+02 mm²"));
        Retype(Edit("h"), "2x");
        QCOMPARE(Text(Form(), "Geom_Area"), QString("0.000E+00"));
        for (const QString& name : kGeometryLabels)
            QVERIFY2(Tip(Form(), qPrintable(name)).contains("h is not a number."),
                     qPrintable(Tip(Form(), qPrintable(name))));
        Retype(Edit("h"), "10");
        Press(Find(Form(), "DoubleT"));
        Retype(Edit("t1"), "6");
        QVERIFY(
            Tip(Form(), "Geom_PolarMod").contains("t1 must be less than h / 2 for this shape."));
        Press(Find(Form(), "BendingTab"));
        Press(Find(Form(), "BeampConc"));
        Retype(Edit("Bending_s"), "150");
        QVERIFY(Sentences(Form(), "Bending_M").contains("s must be a number from 0 to 100"));
    }

    // A page's copy: its choice, then its fields and results, one "name, value, unit" row
    // each; a result with every digit, so that it reads back to the value worked out by hand.
    void copyPutsThePageOnTheClipboard_data() {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QList<QStringList>>("texts"); // rows as they must read
        QTest::addColumn<QList<double>>("values");     // then these results, in order
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("units");
        QTest::addRow("Material") << "MaterialTab"
                                  << QList<QStringList>{{"Material", "Steel", ""},
                                                        {"Young's Modulus", "210000", "N/mm²"}}
                                  << QList<double>{} << QStringList{} << QStringList{};
        QTest::addRow("Geometry") << "GeometryTab"
                                  << QList<QStringList>{{"Shape", "Triangle", ""},
                                                        {"w", "10", "mm"}, // w stands above h
                                                        {"h", "10", "mm"},
                                                        {"Length, L", "100", "mm"}}
                                  << QList<double>{kArea, kInertia, kModulus,
                                                   kW * kW * kW * kW / 46.19, kW * kW * kW / 20}
                                  << QStringList{"Area", "Moment of Inertia", "Section Modulus",
                                                 "Polar Moment of Inertia", "Polar Section Modulus"}
                                  << QStringList{"mm²", "mm⁴", "mm³", "mm⁴", "mm³"};
        QTest::addRow("Bending")
            << "BendingTab"
            << QList<QStringList>{{"Load case", "Cantilever, point load at the free end", ""},
                                  {"Force, F", "100", "N"},
                                  {"Young's Modulus", "210000", "N/mm²"}}
            << QList<double>{kInertia, kModulus, kL, kMoment, kStress, kDeflection}
            << QStringList{"Moment of Inertia", "Section Modulus", "Length, L",
                           "Bending Moment",    "Stress",          "Deflection"}
            << QStringList{"mm⁴", "mm³", "mm", "N·mm", "N/mm²", "mm"};
        QTest::addRow("Buckling") << "BucklingTab"
                                  << QList<QStringList>{{"End conditions", "Clamped base, free top",
                                                         ""},
                                                        {"Young's Modulus", "210000", "N/mm²"}}
                                  << QList<double>{kArea, kInertia, kL, kLoad, kLoad / kArea}
                                  << QStringList{"Area", "Moment of Inertia", "Length, L",
                                                 "Critical Load", "Buckling Stress"}
                                  << QStringList{"mm²", "mm⁴", "mm", "N", "N/mm²"};
    }
    void copyPutsThePageOnTheClipboard() {
        QFETCH(QString, tab);
        QFETCH(QList<QStringList>, texts);
        QFETCH(QList<double>, values);
        QFETCH(QStringList, names);
        QFETCH(QStringList, units);
        Press(Find(Form(), qPrintable(tab)));
        QApplication::clipboard()->clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                        Qt::ControlModifier | Qt::ShiftModifier);
        const QString copied = QApplication::clipboard()->text();
        const QList<QStringList> rows = CopiedRows(copied);
        // Each line is name, value and unit.
        for (const QStringList& row : rows)
            QVERIFY2(row.size() == 3, qPrintable(row.join('|')));
        QVERIFY2(rows.size() >= texts.size() + values.size(), qPrintable(copied));
        for (qsizetype i = 0; i < texts.size(); ++i)
            QCOMPARE(rows[i], texts[i]);
        for (qsizetype i = 0; i < values.size(); ++i) {
            const QStringList& row = rows[texts.size() + i];
            QCOMPARE(row[0], names[i]);
            QCOMPARE(row[2], units[i]);
            // Every digit: far past the label's four.
            QVERIFY2(std::fabs(row[1].toDouble() - values[i]) <= 1e-13 * std::fabs(values[i]),
                     qPrintable(row.join('|')));
        }
    }

    // The copy's values are the calculation's own doubles: each reads back to exactly the
    // value a fresh evaluation of the same inputs gives, in the shown units too.
    void copiedValuesReadBackExactly() {
        Press(Find(Form(), "GeometryTab"));
        Retype(Edit("h"), "7");
        Retype(Edit("w"), "3.3");
        Retype(Edit("Len"), "1234.5");
        // Ending in N and mm, which the next test starts with: the choice is remembered.
        for (const auto& [units, factor] :
             {std::pair{"UnitsUs", zolk::kKipInN * zolk::kFootInMm}, std::pair{"UnitsNmm", 1.0}}) {
            Press(Find(Form(), "MaterialTab"));
            Press(Find(Form(), units));
            Press(Find(Form(), "DisclaimerTab"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                            Qt::ControlModifier | Qt::ShiftModifier);
            const QString copied = QApplication::clipboard()->text();
            const zolk::Evaluation e = zolk::Evaluate(Form().CurrentCalculation());
            const double moment = zolk::ResultOf(e, zolk::ResultId::Moment).value / factor;
            QCOMPARE(CopiedValue(copied, "Bending Moment"), moment);
            if (factor == 1) {
                QCOMPARE(CopiedValue(copied, "Area"),
                         zolk::ResultOf(e, zolk::ResultId::Area).value);
                QCOMPARE(CopiedValue(copied, "Critical Load"),
                         zolk::ResultOf(e, zolk::ResultId::CriticalLoad).value);
                QCOMPARE(CopiedValue(copied, "Stress"),
                         zolk::ResultOf(e, zolk::ResultId::Stress).value);
            }
            // Not the label's rounding.
            QVERIFY(QString::number(CopiedValue(copied, "Area"), 'E', 3) !=
                    QString::number(CopiedValue(copied, "Area"), 'g', 17));
        }
    }

    // The Disclaimer page has no results of its own: it copies every page, in page order,
    // each under a heading line.
    void copyOnTheDisclaimerPageTakesEveryPage() {
        Press(Find(Form(), "DisclaimerTab"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                        Qt::ControlModifier | Qt::ShiftModifier);
        const QString copied = QApplication::clipboard()->text();
        qsizetype at = -1;
        for (const QString& line :
             QStringList{"Material\t\t\n", "Material\tSteel\t\n", "Geometry\t\t\n",
                         "Shape\tTriangle\t\n", "Bending\t\t\n",
                         "Load case\tCantilever, point load at the free end\t\n", "Buckling\t\t\n",
                         "End conditions\tClamped base, free top\t\n", "Critical Load\t"}) {
            const qsizetype found = copied.indexOf(line, at + 1);
            QVERIFY2(found > at, qPrintable(line + " in\n" + copied));
            at = found;
        }
        QVERIFY(copied.startsWith("Material\t\t\n"));
        QVERIFY(std::fabs(CopiedValue(copied, "Critical Load") - kLoad) <= 1e-12 * kLoad);
    }

    // The fields in the order they stand on the page, whatever the order of their names.
    void copiedFieldsStandInScreenOrder() {
        Press(Find(Form(), "GeometryTab"));
        Press(Find(Form(), "Circle"));
        Press(Find(Form(), "BendingTab"));
        Press(Find(Form(), "BeampConc"));
        Press(Find(Form(), "DisclaimerTab"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                        Qt::ControlModifier | Qt::ShiftModifier);
        const QStringList fields{"r1", "r2", "Length, L", "Force, F", "Position, s"};
        QStringList order;
        for (const QStringList& row : CopiedRows(QApplication::clipboard()->text()))
            if (fields.contains(row[0]) && !order.contains(row[0]))
                order << row[0];
        // As the pages place them: r1 over r2, then L; F left of s.
        const auto y = [this](const char* name) {
            return Find(Form(), name)->mapTo(&Form(), QPoint()).y();
        };
        const auto x = [this](const char* name) {
            return Find(Form(), name)->mapTo(&Form(), QPoint()).x();
        };
        QVERIFY(y("r1") < y("r2") && y("r2") < y("Len"));
        QVERIFY(y("Bending_F") == y("Bending_s") && x("Bending_F") < x("Bending_s"));
        QCOMPARE(order, fields);
    }

    void copyFromTheContextMenu() {
        Press(Find(Form(), "BucklingTab"));
        QApplication::clipboard()->clear();
        auto* group = Find<QGroupBox>(Form(), "GroupBox6");
        bool shown = false;
        QTimer::singleShot(0, this, [&shown] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            shown = menu->actions().size() == 1 && menu->actions()[0]->text() == "Copy results";
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        const QPoint at(10, 10);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, group->mapToGlobal(at));
        QApplication::sendEvent(group, &event);
        QVERIFY(shown);
        const QString copied = QApplication::clipboard()->text();
        QVERIFY2(std::fabs(CopiedValue(copied, "Critical Load") - kLoad) <= 1e-12 * kLoad,
                 qPrintable(copied));
    }

    // Ctrl+C in a field still copies the field's selected text.
    void ctrlCInAFieldCopiesItsText() {
        Press(Find(Form(), "GeometryTab"));
        Edit("w")->setFocus();
        Retype(Edit("w"), "12.5");
        Edit("w")->selectAll();
        QTest::keyClick(Edit("w"), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("12.5"));
    }

    void sheetHoldsEveryResultAndItsWorking() {
        QVERIFY2(!QStandardPaths::findExecutable("pdftotext").isEmpty(),
                 "pdftotext (poppler-utils) is needed");
        QTemporaryDir dir;
        const QString path = dir.filePath("sheet.pdf");
        // A new section, and the Bending and Buckling pages not visited since: the sheet
        // evaluates them afresh rather than copying their labels.
        Press(Find(Form(), "GeometryTab"));
        Retype(Edit("h"), "20");
        QVERIFY(Form().SaveCalculationSheet(path));
        const QString text = PdfText(path);
        if (qEnvironmentVariableIsSet("ZOLK_KEEP_SHEET"))
            QFile::copy(path, qEnvironmentVariable("ZOLK_KEEP_SHEET"));
        QVERIFY2(text.contains("ZOLK calculation sheet"), qPrintable(text));
        QVERIFY(text.contains(QDate::currentDate().toString(Qt::ISODate)));
        QVERIFY(text.contains("Steel"));
        QVERIFY(text.contains("Triangle"));
        QVERIFY(text.contains("Cantilever, point load at the free end"));
        QVERIFY(text.contains("Clamped base, free top"));
        for (const char* tab : {"BendingTab", "BucklingTab"})
            Press(Find(Form(), tab));
        for (const QString& name : kAllResults) {
            if (name == "Bending_xm")
                continue; // hidden for the cantilever, and not on the sheet
            QVERIFY2(text.contains(Text(Form(), qPrintable(name))),
                     qPrintable(name + " " + Text(Form(), qPrintable(name)) + "\n" + text));
        }
        QVERIFY(text.contains(E(20.0 * 20 * 20 * 10 / 36))); // I of the new section
        QVERIFY(text.contains("I / e"));
        QVERIFY(text.contains("This is a beta version"));
        QVERIFY(text.contains("Use it at your own risk!"));
        const QString layout = LaidOut(path, 1);
        QVERIFY2(layout.isEmpty(), qPrintable(layout));
    }

    // The longest workings: an angle (a product of inertia, the centroid's depth), the clamped
    // beam with its point load off the middle, an invalid custom modulus.
    void longestSheetFitsItsPage() {
        Press(Find(Form(), "GeometryTab"));
        Press(Find(Form(), "Lprofile"));
        Retype(Edit("t1"), "2");
        Retype(Edit("t2"), "3");
        Press(Find(Form(), "BendingTab"));
        Press(Find(Form(), "BeamConc"));
        Retype(Edit("Bending_s"), "30");
        Press(Find(Form(), "BucklingTab"));
        Press(Find(Form(), "BuckPin1"));
        QTemporaryDir dir;
        const QString path = dir.filePath("long.pdf");
        QVERIFY(Form().SaveCalculationSheet(path));
        if (qEnvironmentVariableIsSet("ZOLK_KEEP_SHEET"))
            QFile::copy(path, qEnvironmentVariable("ZOLK_KEEP_SHEET") + ".long.pdf");
        const QString text = PdfText(path);
        for (const QString& name : kAllResults)
            QVERIFY2(text.contains(Text(Form(), qPrintable(name))), qPrintable(name));
        QVERIFY(text.contains("Product of inertia"));
        QVERIFY(text.contains("Use it at your own risk!"));
        const QString layout = LaidOut(path, text.contains("page 2 of 2") ? 2 : 1);
        QVERIFY2(layout.isEmpty(), qPrintable(layout));
    }

    // An angle used as a beam adds the working of the member free to bend, and a column load
    // the design's: more than one page holds at a readable size. The sheet takes a second
    // page, each with the header and the disclaimer, rather than run into the disclaimer.
    void aSheetTooLongForOnePageTakesASecond() {
        EnterAngle50x5(Form());
        Press(Find(Form(), "BendingTab"));
        Press(Find(Form(), "BeampConc"));
        Retype(Edit("Bending_F"), "1000");
        Retype(Edit("Bending_s"), "25");
        Press(Find(Form(), "BucklingTab"));
        Press(Find(Form(), "BuckPin1"));
        Find<QComboBox>(Form(), "Buck_Method")->setCurrentIndex(2);
        Retype(Edit("Buck_Axial"), "20000");
        QTemporaryDir dir;
        const QString path = dir.filePath("two.pdf");
        QVERIFY(Form().SaveCalculationSheet(path));
        if (qEnvironmentVariableIsSet("ZOLK_KEEP_SHEET"))
            QFile::copy(path, qEnvironmentVariable("ZOLK_KEEP_SHEET") + ".two.pdf");
        const QString layout = LaidOut(path, 2);
        QVERIFY2(layout.isEmpty(), qPrintable(layout));
        const QString text = PdfText(path);
        QVERIFY(text.contains("page 1 of 2") && text.contains("page 2 of 2"));
        for (const QString& name : kAllResults)
            QVERIFY2(text.contains(Text(Form(), qPrintable(name))), qPrintable(name));
        QVERIFY(text.contains("Free to bend, sideways deflection"));
        QVERIFY(text.contains("Verdict = N within the design load"));
        QCOMPARE(text.count("Use it at your own risk!"), 2);
    }

    void unwritableSheetSaysWhyAndLeavesNothing() {
        QTemporaryDir dir;
        for (const QString& path :
             {dir.filePath("missing/sheet.pdf"), dir.path() /* a folder, not a file */}) {
            QVERIFY(!Form().SaveCalculationSheet(path));
            QCOMPARE(Messages().size(), 1);
            QVERIFY2(Messages()[0].startsWith("The calculation sheet could not be saved as \"" +
                                              path + "\": "),
                     qPrintable(Messages()[0]));
            Messages().clear();
        }
        QVERIFY(!QFile::exists(dir.filePath("missing/sheet.pdf")));
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
    }

    // Ctrl+S asks for the name with the sheet's filter, and writes there.
    // Ctrl+E exports the sheet (Ctrl+S saves the calculation itself).
    void ctrlEAsksForTheName() {
        QTemporaryDir dir;
        const QString path = dir.filePath("asked.pdf");
        QString filter;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            filter = dialog->nameFilters().join(';');
            dialog->selectFile(path);
            QWidget* field = dialog->focusWidget();
            QTest::keyClick(field ? field : dialog, Qt::Key_Return);
        });
        QTest::keyClick(&Form(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(filter, QString("Calculation sheet (*.pdf)"));
        QVERIFY(QFile::exists(path));
    }
};

QTEST_MAIN(SheetTest)
#include "sheet_test.moc"
