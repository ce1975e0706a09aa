// The checks through the real window: the strength of each material, the beam's check and the
// column's design, by the pages' own rules, with real presses and keys. Expected values are
// written from the start state's closed forms: a triangle 10 x 10 (A = 50, W = 41.67), 100 long,
// a cantilever with F = 100 at its end (sigma = 240, delta = 0.5714).
#include "gui_support.h"

#include "app/form/entry.h"

#include <QComboBox>
#include <QRegularExpression>
#include <QtTest>
#include <cmath>
#include <numbers>

using namespace guitest;

namespace {

QString E(double value) {
    return QString::asprintf("%.3E", value);
}

constexpr double kArea = 50, kStress = 240;
constexpr double kDeflection = 100.0 * 1e6 / (3 * 210000.0 * 10000 / 36);

} // namespace

class ChecksTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TKalvero> form_;
    TKalvero& Form() { return *form_; }
    QLineEdit* Edit(const char* name) { return Find<QLineEdit>(Form(), name); }

  private slots:
    // The window's own style and font, so that texts are measured as they are shown.
    void initTestCase() { zolk::ApplyLook(); }
    void init() { form_ = ShowNewForm(); }
    void cleanup() { form_.reset(); }

    void theStartStateIsSteel() {
        QCOMPARE(Edit("Mat_Strength")->text(), QString("235"));
        QCOMPARE(Edit("Mat_Density")->text(), QString("7850"));
        QVERIFY(Text(Form(), "Mat_Grade").startsWith("S235"));
        QCOMPARE(Text(Form(), "Mat_Mass"), E(7850 * kArea * 1e-6));
        // The bending labels wait for their page, as the others on it do.
        QCOMPARE(Text(Form(), "Bending_Util"), QString("—"));
    }

    void aMaterialFillsItsStrengthDensityAndGrade_data() {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("strength");
        QTest::addColumn<double>("density");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QString>("caption");
        QTest::addRow("Aluminum") << "RAluminum"
                                  << "240" << 2700.0 << "6061-T6"
                                  << "Yield Strength, fy  [N/mm^2]";
        QTest::addRow("Zinc") << "RZinc"
                              << "208" << 6600.0 << "Zamak 3"
                              << "Yield Strength, fy  [N/mm^2]";
        QTest::addRow("Quartz") << "RQuarz"
                                << "48" << 2200.0 << "Fused quartz"
                                << "Tensile Strength, ft  [N/mm^2]";
    }
    void aMaterialFillsItsStrengthDensityAndGrade() {
        QFETCH(QString, radio);
        QFETCH(QString, strength);
        QFETCH(double, density);
        QFETCH(QString, grade);
        QFETCH(QString, caption);
        Press(Find(Form(), qPrintable(radio)));
        QCOMPARE(Edit("Mat_Strength")->text(), strength);
        QCOMPARE(Edit("Mat_Density")->text(), QString::number(density));
        QVERIFY2(Text(Form(), "Mat_Grade").startsWith(grade),
                 qPrintable(Text(Form(), "Mat_Grade")));
        QCOMPARE(Text(Form(), "LabelStrength"), caption);
        QCOMPARE(Text(Form(), "Mat_Mass"), E(density * kArea * 1e-6));
    }

    // Typing keeps the material, notes it, and marks what is no positive number.
    void anEnteredStrengthKeepsTheMaterial() {
        Press(Find(Form(), "MaterialTab"));
        Retype(Edit("Mat_Strength"), "355");
        QVERIFY(Find<QRadioButton>(Form(), "RSteel")->isChecked());
        QCOMPARE(Text(Form(), "Mat_Grade"), QString("value entered"));
        QCOMPARE(Background(Edit("Mat_Strength")), kValid);
        Retype(Edit("Mat_Density"), "-1");
        QCOMPARE(Background(Edit("Mat_Density")), kInvalid);
        QCOMPARE(Text(Form(), "Mat_Mass"), E(0));
        // The custom material keeps what the fields hold.
        Press(Find(Form(), "RCustom"));
        QCOMPARE(Edit("Mat_Strength")->text(), QString("355"));
    }

    // fy reaches the Bending and Buckling checks as E does: on their tab or their own fields.
    void aNewStrengthReachesTheChecksByThePageRules() {
        Press(Find(Form(), "BendingTab"));
        QCOMPARE(Text(Form(), "Bending_Util"), QString::number(100 * kStress / 235, 'f', 1));
        QCOMPARE(Text(Form(), "Bending_Safety"), QString("0.979"));
        QCOMPARE(Text(Form(), "Bending_SpanRatio"),
                 "L/" + QString::number(std::floor(100 / kDeflection)));
        QCOMPARE(Text(Form(), "Bending_Verdict"),
                 QString("Stress exceeds fy; deflection exceeds L/250"));
        Press(Find(Form(), "MaterialTab"));
        Retype(Edit("Mat_Strength"), "480");
        QCOMPARE(Text(Form(), "Bending_Util"), QString("102.1")); // not yet
        Press(Find(Form(), "BendingTab"));
        QCOMPARE(Text(Form(), "Bending_Util"), QString("50.0"));
        QCOMPARE(Text(Form(), "Bending_Safety"), QString("2.00"));
        QVERIFY(Text(Form(), "Bending_Verdict").startsWith("Stress within fy;"));
    }

    void dashesWhereThereIsNothingToCheck() {
        Press(Find(Form(), "BendingTab"));
        Retype(Edit("Bending_F"), "0");
        for (const char* label : {"Bending_Util", "Bending_Safety", "Bending_SpanRatio"})
            QCOMPARE(Text(Form(), label), QString("—"));
        Press(Find(Form(), "MaterialTab"));
        Retype(Edit("Mat_Strength"), "x");
        Press(Find(Form(), "BucklingTab"));
        for (const char* label :
             {"Buck_DesignStress", "Buck_DesignLoad", "Buck_Reduction", "Buck_Util"})
            QCOMPARE(Text(Form(), label), QString("—"));
    }

    // The combos by keyboard alone.
    void theLimitAndTheMethodByKeyboard() {
        Press(Find(Form(), "BendingTab"));
        auto* limit = Find<QComboBox>(Form(), "Bending_Limit");
        limit->setFocus(Qt::TabFocusReason);
        QTest::keyClick(limit, Qt::Key_Down);
        QCOMPARE(limit->currentText(), QString("L/300"));
        QVERIFY(Text(Form(), "Bending_Verdict").endsWith("deflection exceeds L/300"));

        Press(Find(Form(), "BucklingTab"));
        auto* method = Find<QComboBox>(Form(), "Buck_Method");
        QCOMPARE(method->currentText(), QString("Johnson parabola"));
        // Weakest axis of the triangle: lambda = 2 L / sqrt(I2 / A), I2 = h w^3 / 48.
        const double lambda = 200 / std::sqrt(10 * 1000 / 48.0 / kArea);
        const double pi = std::numbers::pi;
        const double johnson = 235 - std::pow(235 * lambda / (2 * pi), 2) / 210000;
        QCOMPARE(Text(Form(), "Buck_DesignStress"), E(johnson));
        method->setFocus(Qt::TabFocusReason);
        QTest::keyClick(method, Qt::Key_Down);
        QCOMPARE(method->currentText(), QString("EN 1993-1-1, curve a0"));
        const double relative = lambda / pi * std::sqrt(235 / 210000.0);
        const double phi = 0.5 * (1 + 0.13 * (relative - 0.2) + relative * relative);
        const double chi = 1 / (phi + std::sqrt(phi * phi - relative * relative));
        QCOMPARE(Text(Form(), "Buck_Reduction"), QString::number(chi, 'f', 3));
        QCOMPARE(Text(Form(), "Buck_DesignLoad"), E(chi * 235 * kArea));
    }

    // A red field says why in its own tooltip, and goes back to none once valid.
    void aRedFieldSaysWhy_data() {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");
        QTest::addRow("comma") << "Rect"
                               << "h"
                               << "1,5"
                               << "Not a number: use a point as the decimal separator.";
        QTest::addRow("letters") << "Rect"
                                 << "w"
                                 << "abc"
                                 << "Not a number.";
        QTest::addRow("zero") << "Rect"
                              << "h"
                              << "0"
                              << "h must be greater than 1e-10.";
        QTest::addRow("thickness") << "DoubleT"
                                   << "t1"
                                   << "25"
                                   << "t1 must be less than h / 2 for this shape.";
        QTest::addRow("radius") << "Circle"
                                << "r2"
                                << "30"
                                << "r1 must be at least 1e-10 and greater than r2, and r2 not "
                                   "negative (0 for a solid circle).";
        QTest::addRow("length") << "Rect"
                                << "Len"
                                << "-1"
                                << "L must be greater than 1e-10.";
    }
    void aRedFieldSaysWhy() {
        QFETCH(QString, shape);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, reason);
        Press(Find(Form(), "GeometryTab"));
        Press(Find(Form(), qPrintable(shape)));
        Retype(Edit("h"), "40");
        Retype(Edit("w"), "30");
        Retype(Edit("r1"), "20");
        QCOMPARE(Edit(qPrintable(field))->toolTip(), QString());
        Retype(Edit(qPrintable(field)), text);
        QCOMPARE(Background(Edit(qPrintable(field))), kInvalid);
        QCOMPARE(Edit(qPrintable(field))->toolTip(), reason);
        Retype(Edit(qPrintable(field)), field == "r2" ? "10" : "4");
        QCOMPARE(Edit(qPrintable(field))->toolTip(), QString());
    }

    void theAxialLoadIsChecked() {
        Press(Find(Form(), "BucklingTab"));
        Edit("Buck_Axial")->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(Edit("Buck_Axial"), "5000");
        const double lambda = 200 / std::sqrt(10 * 1000 / 48.0 / kArea);
        const double johnson = 235 - std::pow(235 * lambda / (2 * std::numbers::pi), 2) / 210000;
        QCOMPARE(Text(Form(), "Buck_Util"),
                 QString::number(100 * 5000 / (johnson * kArea), 'f', 1));
        QVERIFY(Text(Form(), "Buck_Verdict").startsWith("N within the design load"));
        Retype(Edit("Buck_Axial"), "-3");
        QCOMPARE(Background(Edit("Buck_Axial")), kInvalid);
        QCOMPARE(Text(Form(), "Buck_Util"), QString("—"));
        Retype(Edit("Buck_Axial"), "");
        QCOMPARE(Background(Edit("Buck_Axial")), kValid);
    }
    // An angle 50 x 50 x 5 as a cantilever: the page says that its results hold while the
    // member is held against sideways bending, and what it reaches free to bend, found by hand
    // as 1.30 times the stress and 1.54 times the deflection, moving towards its horizontal leg.
    void theFreeAngleNote() {
        EnterAngle50x5(Form());
        Press(Find(Form(), "BendingTab"));
        Press(Find(Form(), "CantiConc"));
        Retype(Edit("Bending_F"), "300");
        auto* note = Find<QLabel>(Form(), "Bending_AxisNote");
        QVERIFY(note->isVisible());
        const QStringList lines = note->text().split('\n');
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QString("These results hold when the member is held against sideways "
                                   "bending."));
        const QRegularExpression free("^Free to bend: σ (\\S+) N/mm², δ (\\S+) mm down, (\\S+) mm "
                                      "to the right$");
        const QRegularExpressionMatch m = free.match(lines[1]);
        QVERIFY2(m.hasMatch(), qPrintable(lines[1]));
        const double stress = Text(Form(), "Bending_sig").toDouble();
        const double deflection = Text(Form(), "Bending_delta").toDouble();
        QVERIFY(std::fabs(m.captured(1).toDouble() / stress - 1.30) < 0.01);
        QVERIFY(std::fabs(m.captured(2).toDouble() / deflection - 1.54) < 0.01);
        QVERIFY(m.captured(3).toDouble() > 0);
        // Wholly on the page, and its working in the tooltip.
        QVERIFY(note->parentWidget()->rect().contains(note->geometry()));
        QVERIFY2(note->fontMetrics().horizontalAdvance(lines[1]) <= note->width(),
                 qPrintable(QString::number(note->fontMetrics().horizontalAdvance(lines[1]))));
        QVERIFY2(note->toolTip().contains("δv = δ·I·Iz / (I·Iz − Iyz²)"),
                 qPrintable(note->toolTip()));

        // In kip and inch the note follows, without an evaluation.
        Press(Find(Form(), "MaterialTab"));
        Press(Find(Form(), "UnitsUs"));
        QVERIFY2(note->text().contains(" ksi, δ ") && note->text().endsWith(" in to the right"),
                 qPrintable(note->text()));
        QVERIFY(note->fontMetrics().horizontalAdvance(note->text().split('\n')[1]) <=
                note->width());
        Press(Find(Form(), "UnitsNmm"));

        // A symmetric section has no note.
        Press(Find(Form(), "GeometryTab"));
        Press(Find(Form(), "Rect"));
        Press(Find(Form(), "BendingTab"));
        QCOMPARE(note->text(), QString());
        QCOMPARE(note->toolTip(), QString());
    }
};

QTEST_MAIN(ChecksTest)
#include "checks_test.moc"
