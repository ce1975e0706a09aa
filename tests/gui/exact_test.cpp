// The root fillet and the exact section through the real window: which shapes show rf, what
// a fillet does to the labels, a fillet without room, and the exact J and Wt in the tooltips
// of the formulas' values once the typing pauses. Expected values are written here: the
// spandrel r^2 (1 - pi/4) per corner, the room between the plates, the IPE 200's exact J and
// Wt from a converged solve of the same outline.
#include "gui_support.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QtTest>

#include <cmath>

using namespace guitest;

class ExactTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TKalvero> form_;
    TKalvero& Form() { return *form_; }
    QLineEdit* Edit(const char* name) { return Find<QLineEdit>(Form(), name); }
    QString Tip(const char* label) { return Find<QLabel>(Form(), label)->toolTip(); }

    // The IPE 200 on the I shape's button, rf typed last.
    void EnterIpe200(const char* rf) {
        Press(Find(Form(), "GeometryTab"));
        Press(Find(Form(), "DoubleT"));
        Retype(Edit("h"), "200");
        Retype(Edit("w"), "100");
        Retype(Edit("t1"), "8.5");
        Retype(Edit("t2"), "5.6");
        Retype(Edit("rf"), rf);
    }

  private slots:
    void init() {
        QSettings().clear();
        form_ = ShowNewForm();
    }
    void cleanup() {
        form_.reset();
        QSettings().clear();
    }

    void rootFilletOnThePlateShapesOnly() {
        Press(Find(Form(), "GeometryTab"));
        QWidget* group = Find(Form(), "GroupBox8");
        const struct {
            const char* button;
            bool fillet;
        } shapes[] = {
            {"Rect", false},    {"Rectpipe", true}, {"Triangle", false}, {"Trapez", false},
            {"DoubleT", true},  {"Hprofile", true}, {"Poly6", false},    {"Poly8", false},
            {"Lprofile", true}, {"Cross", false},   {"Tprofile", true},  {"t2profile", true},
            {"Uprofile", true}, {"Cprofile", true}, {"Circle", false},   {"Oval", false}};
        for (const auto& shape : shapes) {
            Press(Find(Form(), shape.button));
            QCOMPARE(Find(Form(), "rf")->isVisibleTo(group), shape.fillet);
            QCOMPARE(Find(Form(), "rfLabel")->isVisibleTo(group), shape.fillet);
        }
        QCOMPARE(Find<QLabel>(Form(), "rfLabel")->text(), QString("rf  [mm]"));
        QCOMPARE(Edit("rf")->text(), QString("0"));
    }

    void aFilletAddsItsSpandrelsAndOneWithoutRoomIsRed() {
        EnterIpe200("0");
        const double sharp = 2 * 100 * 8.5 + (200 - 17) * 5.6;
        QCOMPARE(Text(Form(), "Geom_Area"), QString::asprintf("%.3E", sharp));
        Retype(Edit("rf"), "12");
        const double rolled = sharp + 4 * 144 * (1 - 3.14159265358979 / 4);
        QCOMPARE(Text(Form(), "Geom_Area"), QString::asprintf("%.3E", rolled));
        QCOMPARE(Background(Edit("rf")), kValid);
        // The flange outstand, (100 - 5.6) / 2 = 47.2, is the room.
        Retype(Edit("rf"), "47.3");
        QCOMPARE(Background(Edit("rf")), kInvalid);
        QVERIFY2(Edit("rf")->toolTip().contains("at most 47.2 mm"),
                 qPrintable(Edit("rf")->toolTip()));
        QCOMPARE(Text(Form(), "Geom_Area"), QString("0.000E+00"));
        Retype(Edit("rf"), "47.2");
        QCOMPARE(Background(Edit("rf")), kValid);
    }

    void theFormulasTooltipsGiveTheExactValues() {
        EnterIpe200("12");
        QVERIFY(!Form().ExactIsCurrent());
        QVERIFY2(Tip("Geom_PolarIn").contains("Exact value: …"), qPrintable(Tip("Geom_PolarIn")));
        QTRY_VERIFY(Form().ExactIsCurrent());
        // Formula 1.31 / 3 (2 b tf^3 + (h - 2 tf) tw^3) = 67,667 against the exact 68,462.
        QVERIFY2(Tip("Geom_PolarIn").contains("the formula gives 0.99× the exact value"),
                 qPrintable(Tip("Geom_PolarIn")));
        // J / tf = 7,961 against T / tau max = 4,922 on the fillet.
        QVERIFY2(Tip("Geom_PolarMod").contains("the formula gives 1.62× the exact value"),
                 qPrintable(Tip("Geom_PolarMod")));
        // Sharp: no finite Wt; a new edit makes the exact value stale again.
        Retype(Edit("rf"), "0");
        QVERIFY(!Form().ExactIsCurrent());
        QTRY_VERIFY(Form().ExactIsCurrent());
        QVERIFY2(Tip("Geom_PolarMod").contains("infinite at the sharp re-entrant corner"),
                 qPrintable(Tip("Geom_PolarMod")));
        // In other units the exact value is shown in them.
        Press(Find(Form(), "MaterialTab"));
        Press(Find(Form(), "UnitsKnm"));
        QVERIFY2(Tip("Geom_PolarIn").contains("cm⁴"), qPrintable(Tip("Geom_PolarIn")));
    }

    // The copy of the Geometry page carries the exact lines, in the current units.
    void theCopyCarriesTheExactLines() {
        EnterIpe200("12");
        const QString copied = Form().AllResultLines();
        for (const char* name :
             {"Torsion Constant (exact)", "Torsional Section Modulus (exact)", "Shear Centre y",
              "Shear Centre z", "Warping Constant", "Plastic Section Modulus",
              "Plastic Section Modulus, vertical axis"})
            QVERIFY2(std::isfinite(CopiedValue(copied, name)), name);
        QVERIFY(std::fabs(CopiedValue(copied, "Torsional Section Modulus (exact)") / 4922 - 1) <
                0.005);
        QVERIFY(std::fabs(CopiedValue(copied, "Plastic Section Modulus") / 220.6e3 - 1) < 0.002);
    }

    // Ctrl+D opens the details: the drawing with its stress map, the table with the exact
    // values as the solve gave them, following the fields, copyable.
    void sectionDetailsFollowTheFields() {
        EnterIpe200("12");
        QTest::keyClick(Form().windowHandle(), Qt::Key_D, Qt::ControlModifier);
        auto* details = Form().findChild<QDialog*>("SectionDetails");
        QVERIFY(details);
        QVERIFY(QTest::qWaitForWindowExposed(details));
        QVERIFY(Form().ExactIsCurrent());
        auto* table = details->findChild<QTableWidget*>("SectionTable");
        const auto cell = [table](const QString& name, int column) {
            for (int r = 0; r < table->rowCount(); ++r)
                if (table->item(r, 0)->text() == name)
                    return table->item(r, column)->text();
            return QString();
        };
        QCOMPARE(cell("Torsional Section Modulus, Wt", 2),
                 QString::asprintf("%.3E", Form().Exact().section.torsionModulus));
        QCOMPARE(cell("Torsion Constant, J", 1), Text(Form(), "Geom_PolarIn"));
        // The map: red where the stress is near its peak.
        QWidget* view = details->findChild<QWidget*>("SectionView");
        const QImage image = view->grab().toImage();
        bool red = false;
        for (int y = 0; y < image.height() && !red; ++y)
            for (int x = 0; x < image.width() - 70 && !red; ++x) {
                const QColor c = image.pixelColor(x, y);
                red = c.red() > 240 && c.green() < 180 && c.blue() < 60; // above 80 %
            }
        QVERIFY(red);
        // Sharp now: the details follow after the pause, with no Wt.
        Form().activateWindow();
        Retype(Edit("rf"), "0");
        QCOMPARE(cell("Torsion Constant, J", 2), QString("…"));
        QTRY_VERIFY(Form().ExactIsCurrent());
        QCOMPARE(cell("Torsional Section Modulus, Wt", 2), QString("—"));
        QVERIFY(details->isVisible());
        auto* copy = details->findChild<QPushButton*>("SectionCopy");
        QTest::mouseClick(copy, Qt::LeftButton);
        QVERIFY(QApplication::clipboard()->text().contains("Warping Constant, Iw\t\t"));
    }
};

QTEST_MAIN(ExactTest)
#include "exact_test.moc"
