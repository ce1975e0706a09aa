// The window, the copy and the sheet show one calculation: over every shape, load case and
// column case, the labels a user's keys and presses leave equal Evaluate on the same inputs,
// typed here as the user typed them, and the copied lines and the sheet carry those values.
#include "gui_support.h"

#include "app/output/make_sheet.h"
#include "app/shared/table_text.h"
#include "calculation/calculation.h"

#include "calculation/choices.h"

#include <QApplication>
#include <QClipboard>
#include <QProcess>
#include <QSettings>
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

// The value the sheet gives a result, from the lines of the parts its stage fills.
QString SheetValue(const zolk::Sheet& sheet, zolk::ResultId id) {
    const zolk::ResultStage stage = zolk::kResults[static_cast<std::size_t>(id)].stage;
    QList<const zolk::SheetPart*> parts;
    switch (stage) {
    case zolk::ResultStage::Section:
        parts = {&sheet.parts[zolk::kSheetGeometry]};
        break;
    case zolk::ResultStage::Beam:
        parts = {&sheet.parts[zolk::kSheetBending], &sheet.checks[zolk::kCheckBending]};
        break;
    case zolk::ResultStage::Column:
        parts = {&sheet.parts[zolk::kSheetBuckling], &sheet.checks[zolk::kCheckColumn]};
        break;
    case zolk::ResultStage::Material:
        parts = {&sheet.checks[zolk::kCheckMaterial]};
        break;
    }
    const std::string_view name = zolk::NameOf(id);
    for (const zolk::SheetPart* part : parts)
        for (const zolk::SheetLine& line : part->results)
            if (line.name == QString::fromUtf8(name.data(), qsizetype(name.size())))
                return line.value;
    return QStringLiteral("(not on the sheet)");
}

} // namespace

class CalculationTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TKalvero> form_;
    TKalvero& Form() { return *form_; }

  private slots:
    // Each case starts as a first start: no units remembered from an earlier case or run.
    void init() {
        QSettings().clear();
        form_ = ShowNewForm();
    }
    void cleanup() { form_.reset(); }

    void theWindowShowsTheCalculation_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("loadCase");
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("dimensions");
        QTest::addColumn<int>("units");
        // Every shape once, the load and column cases in turn, so that each appears; the
        // dimensions hold every shape's limits, and one row leaves a field that is no number.
        const QStringList plain{"40", "30", "4", "3", "20", "12", "25"};
        for (int code = 0; code < 16; ++code)
            QTest::addRow("%s", kShapes[code]) << code << code % 6 << code % 4 << plain << 0;
        QTest::addRow("Rect, h no number")
            << 0 << 2 << 1 << QStringList{"4x", "30", "4", "3", "20", "12", "25"} << 0;
        QTest::addRow("DoubleT, t1 too thick")
            << 4 << 3 << 2 << QStringList{"40", "30", "25", "3", "20", "12", "25"} << 0;
        // Typed and shown in other units: the window reads each text in them.
        QTest::addRow("Lprofile, kN and m")
            << 8 << 0 << 3
            << QStringList{"0.04", "0.03", "0.004", "0.003", "0.02", "0.012", "0.025"} << 1;
        QTest::addRow("Cprofile, kip and in")
            << 13 << 5 << 2 << QStringList{"1.6", "1.2", "0.16", "0.12", "0.8", "0.5", "1"} << 2;
    }

    void theWindowShowsTheCalculation() {
        QFETCH(int, shape);
        QFETCH(int, loadCase);
        QFETCH(int, column);
        QFETCH(QStringList, dimensions);
        QFETCH(int, units);
        const auto system = static_cast<zolk::UnitSystem>(units);
        const char* const kUnitButtons[] = {"UnitsNmm", "UnitsKnm", "UnitsUs"};

        // What the user does: a material, a shape and its fields, the length, a load case
        // and its fields, a column case, and a look at each page.
        Press(Find(Form(), "MaterialTab"));
        if (units != 0)
            Press(Find(Form(), kUnitButtons[units]));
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

        // The same inputs as a value, typed in the units shown.
        zolk::Calculation c = zolk::StartCalculation();
        c.units = system;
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
        c.axialLoad = "800";
        for (const zolk::InputId id :
             {zolk::InputId::H, zolk::InputId::W, zolk::InputId::T1, zolk::InputId::T2,
              zolk::InputId::R1, zolk::InputId::R2, zolk::InputId::S, zolk::InputId::Length,
              zolk::InputId::Force, zolk::InputId::LineLoad, zolk::InputId::AxialLoad})
            c.typedIn[static_cast<std::size_t>(id)] = system;
        // The strength and density as aluminium fills them, in N and mm whatever is shown.
        c.strength = "240";
        c.density = "2700";
        const zolk::Evaluation e = zolk::Evaluate(c);
        const zolk::Sheet made = zolk::MakeSheet(c, e, system);
        QCOMPARE(e.element.youngsModulus, Form().YoungsModulus);
        // The plain rows show a real section, not the zeros of a rejected one.
        if (!QString(QTest::currentDataTag()).contains(','))
            QVERIFY(e.section.result.values.area > 0 && e.beam.bending.result.stress != 0);

        for (const Shown& shown : kShown) {
            if (units != 0 && Find(Form(), shown.label)->isHidden())
                continue;
            // In N and mm the label is the core's own text; in any units it is the sheet's.
            const QString expected =
                units == 0 ? QString::fromStdString(zolk::ResultOf(e, shown.id).result)
                           : SheetValue(made, shown.id);
            QVERIFY2(Text(Form(), shown.label) == expected,
                     qPrintable(QString("%1: %2, not %3")
                                    .arg(shown.label, Text(Form(), shown.label), expected)));
            if (!Find(Form(), shown.label)->isHidden())
                QCOMPARE(SheetValue(made, shown.id), Text(Form(), shown.label));
        }

        // The copy of every page holds each value the window shows, with its unit.
        Press(Find(Form(), "DisclaimerTab"));
        QApplication::clipboard()->clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                        Qt::ControlModifier | Qt::ShiftModifier);
        const QString copied = QApplication::clipboard()->text();
        // The whole copy is the sheet's lines of the same calculation, made without a window.
        QCOMPARE(copied, zolk::AllResultLines(made));
        // The copy carries every digit: each shown value reads back to exactly its double.
        const QList<QStringList> rows = CopiedRows(copied);
        for (const Shown& shown : kShown) {
            if (Find(Form(), shown.label)->isHidden() || Text(Form(), shown.label) == "—" ||
                units != 0)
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
             {std::pair{"Area", zolk::UnitText(zolk::Quantity::Area, system)},
              std::pair{"Bending Moment", zolk::UnitText(zolk::Quantity::Moment, system)},
              std::pair{"Weakest-Axis Load", zolk::UnitText(zolk::Quantity::Force, system)}})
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
        // The same sheet as the one made from the calculation alone.
        zolk::Sheet alone = made;
        alone.sectionPicture = zolk::ShapePicture(c.shape, QStringLiteral(":/pictures/"));
        QString error;
        QVERIFY2(zolk::WriteSheetPdf(dir.filePath("alone.pdf"), alone, &error), qPrintable(error));
        QCOMPARE(PdfText(dir.filePath("alone.pdf")), sheet);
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
