// The window, the copy and the sheet show one calculation: over every shape, load case and
// column case, the labels a user's keys and presses leave equal Evaluate on the same inputs,
// typed here as the user typed them, and the copied lines and the sheet carry those values.
#include "gui_support.h"

#include "calculation/calculation.h"

#include <QApplication>
#include <QClipboard>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

using namespace guitest;

namespace {

// The buttons as the pages show them, by code.
const char* const kShapes[] = {
    "Rect",     "Rectpipe", "Triangle", "Trapez",    "DoubleT",  "Hprofile", "Poly6",  "Poly8",
    "Lprofile", "Cross",    "Tprofile", "t2profile", "Uprofile", "Cprofile", "Circle", "Oval"};
const char* const kLoadCases[] = {"BeamConc",  "BeamLine",  "BeampConc",
                                  "BeampLine", "CantiConc", "CantiLine"};
const char* const kColumns[] = {"BuckFree", "BuckPin1", "BuckPin2", "BuckSlide"};

// Each result label with the result it shows.
struct Shown {
    const char* label;
    zolk::ResultId id;
};
const Shown kShown[] = {
    {"Geom_Area", zolk::ResultId::Area},
    {"Geom_Inertia", zolk::ResultId::Inertia},
    {"Geom_Modulus", zolk::ResultId::Modulus},
    {"Geom_PolarIn", zolk::ResultId::PolarInertia},
    {"Geom_PolarMod", zolk::ResultId::PolarModulus},
    {"Bending_M", zolk::ResultId::Moment},
    {"Bending_sig", zolk::ResultId::Stress},
    {"Bending_delta", zolk::ResultId::Deflection},
    {"Bending_xm", zolk::ResultId::DeflectionPosition},
    {"Buck_Load", zolk::ResultId::CriticalLoad},
    {"Buck_Stress", zolk::ResultId::BucklingStress},
    {"Buck_EffLength", zolk::ResultId::EffectiveLength},
    {"Buck_Gyration", zolk::ResultId::Gyration},
    {"Buck_Slenderness", zolk::ResultId::Slenderness},
    {"Buck_WeakLoad", zolk::ResultId::WeakLoad},
    {"Buck_WeakStress", zolk::ResultId::WeakStress},
    {"Buck_WeakSlenderness", zolk::ResultId::WeakSlenderness},
    {"Mat_Mass", zolk::ResultId::Mass},
    {"Bending_Util", zolk::ResultId::Utilisation},
    {"Bending_Safety", zolk::ResultId::Safety},
    {"Bending_SpanRatio", zolk::ResultId::SpanRatio},
    {"Buck_EulerLimit", zolk::ResultId::EulerLimit},
    {"Buck_DesignStress", zolk::ResultId::DesignStress},
    {"Buck_DesignLoad", zolk::ResultId::DesignLoad},
    {"Buck_Reduction", zolk::ResultId::Reduction},
    {"Buck_Util", zolk::ResultId::ColumnUtilisation},
};

const char* const kDimensionNames[] = {"h", "w", "t1", "t2", "r1", "r2", "s"};

} // namespace

class CalculationTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TKalvero> form_;
    TKalvero& Form() { return *form_; }

  private slots:
    void init() { form_ = ShowNewForm(); }
    void cleanup() { form_.reset(); }

    void theWindowShowsTheCalculation_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("loadCase");
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("dimensions");
        // Every shape once, the load and column cases in turn, so that each appears; the
        // dimensions hold every shape's limits, and one row leaves a field that is no number.
        const QStringList plain{"40", "30", "4", "3", "20", "12", "25"};
        for (int code = 0; code < 16; ++code)
            QTest::addRow("%s", kShapes[code]) << code << code % 6 << code % 4 << plain;
        QTest::addRow("Rect, h no number")
            << 0 << 2 << 1 << QStringList{"4x", "30", "4", "3", "20", "12", "25"};
        QTest::addRow("DoubleT, t1 too thick")
            << 4 << 3 << 2 << QStringList{"40", "30", "25", "3", "20", "12", "25"};
    }

    void theWindowShowsTheCalculation() {
        QFETCH(int, shape);
        QFETCH(int, loadCase);
        QFETCH(int, column);
        QFETCH(QStringList, dimensions);

        // What the user does: a material, a shape and its fields, the length, a load case
        // and its fields, a column case, and a look at each page.
        Press(Find(Form(), "MaterialTab"));
        Press(Find(Form(), "RAluminum"));
        Press(Find(Form(), "GeometryTab"));
        Press(Find(Form(), kShapes[shape]));
        for (int i = 0; i < 7; ++i)
            Retype(Find<QLineEdit>(Form(), kDimensionNames[i]), dimensions[i]);
        Retype(Find<QLineEdit>(Form(), "Len"), "1250");
        Press(Find(Form(), "BendingTab"));
        Press(Find(Form(), kLoadCases[loadCase]));
        Retype(Find<QLineEdit>(Form(), "Bending_F"), "1500");
        Retype(Find<QLineEdit>(Form(), "Bending_s"), "30");
        Retype(Find<QLineEdit>(Form(), "Bending_q"), "2.5");
        Press(Find(Form(), "BucklingTab"));
        Press(Find(Form(), kColumns[column]));
        QTest::keyClicks(Find<QLineEdit>(Form(), "Buck_Axial"), "800");

        // The same inputs as a value.
        zolk::Calculation c;
        c.material = 1; // aluminium
        c.shape = static_cast<std::uint8_t>(shape);
        for (int i = 0; i < 7; ++i)
            c.dimensions[i] = dimensions[i].toStdString();
        c.length = "1250";
        c.loadCase = static_cast<std::uint8_t>(loadCase);
        c.force = "1500";
        c.position = "30";
        c.lineLoad = "2.5";
        c.bucklingCase = static_cast<std::uint8_t>(column);
        c.strength = "240"; // as aluminium fills them
        c.density = "2700";
        c.axialLoad = "800";
        const zolk::Evaluation e = zolk::Evaluate(c);
        QCOMPARE(e.element.youngsModulus, Form().YoungsModulus);
        // The plain rows show a real section, not the zeros of a rejected one.
        if (!QString(QTest::currentDataTag()).contains(','))
            QVERIFY(e.section.result.values.area > 0 && e.beam.bending.result.stress != 0);

        for (const Shown& shown : kShown) {
            const QString expected = QString::fromStdString(zolk::ResultOf(e, shown.id).result);
            QVERIFY2(Text(Form(), shown.label) == expected,
                     qPrintable(QString("%1: %2, not %3")
                                    .arg(shown.label, Text(Form(), shown.label), expected)));
        }

        // The copy of every page holds each value the window shows, with its unit.
        Press(Find(Form(), "DisclaimerTab"));
        QApplication::clipboard()->clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                        Qt::ControlModifier | Qt::ShiftModifier);
        const QString copied = QApplication::clipboard()->text();
        // The copy carries every digit: each shown value reads back to exactly its double.
        const QList<QStringList> rows = CopiedRows(copied);
        for (const Shown& shown : kShown) {
            if (Find(Form(), shown.label)->isHidden() || Text(Form(), shown.label) == "—")
                continue;
            const double value = zolk::ResultOf(e, shown.id).value;
            const bool found = std::any_of(rows.begin(), rows.end(), [&](const QStringList& row) {
                return row.size() == 3 && row[1].toDouble() == value && !row[2].isNull();
            });
            QVERIFY2(
                found,
                qPrintable(
                    QString("%1 (%2) in\n%3").arg(shown.label).arg(value, 0, 'g', 17).arg(copied)));
        }
        for (const auto& [name, unit] :
             {std::pair{"Area", "mm²"}, std::pair{"Bending Moment", "N·mm"},
              std::pair{"Weakest-Axis Load", "N"}})
            QVERIFY2(std::any_of(rows.begin(), rows.end(),
                                 [&](const QStringList& row) {
                                     return row.size() == 3 && row[0] == name && row[2] == unit;
                                 }),
                     qPrintable(QString(name) + " in\n" + copied));

        // Which axis buckles first, as the Buckling page says it.
        const QString governs = Text(Form(), "Buck_Governs");
        if (governs.trimmed().size() > 0)
            QVERIFY2(copied.contains("Governing axis\t" + governs + "\t\n"), qPrintable(copied));

        // The sheet carries them too.
        QTemporaryDir dir;
        const QString path = dir.filePath("sheet.pdf");
        QVERIFY(Form().SaveCalculationSheet(path));
        const QString sheet = PdfText(path);
        QVERIFY(!sheet.isEmpty());
        QVERIFY(!sheet.contains("Nmm") && !sheet.contains("N mm"));
        if (governs.trimmed().size() > 0)
            QVERIFY(sheet.contains("Governing axis = "));
        for (const Shown& shown : kShown)
            if (!Find(Form(), shown.label)->isHidden())
                QVERIFY2(sheet.contains(Text(Form(), shown.label)),
                         qPrintable(QString(shown.label) + " on the sheet"));
    }
};

QTEST_MAIN(CalculationTest)
#include "calculation_test.moc"
