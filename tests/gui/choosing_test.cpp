// Choosing shapes, load cases, column cases and materials with real presses.
#include "gui_support.h"

#include "app/form/entry.h"
#include "app/shared/selection_tables.h"
#include "app/shared/table_text.h"
#include "material/material.h"

#include <QLabel>
#include <QRadioButton>
#include <QtTest>
#include <memory>

using namespace guitest;

using zolk::TableText;

// Each case gets a newly shown window and drives it only by presses and keys. Right and middle
// buttons are used on purpose, to show that any mouse button chooses.
class ChoosingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TKalvero> form;
    TKalvero& Form() { return *form; }
    QLineEdit* Edit(const char* name) { return Find<QLineEdit>(Form(), name); }
    // Finds any widget below the window by its object name and presses it, with the left button
    // unless told otherwise. Widgets are found by name so that the rows of a data table can name
    // them as strings.
    void PressNamed(const QString& name, Qt::MouseButton button = Qt::LeftButton) {
        Press(Form().findChild<QWidget*>(name), button);
    }

    // The expected view of a shape code comes from ExpectedShape in the support code, not from the
    // tables the window runs on.
    static const ShapeView& Shape(int code) { return ExpectedShape(code); }

    // Checks the whole section group for one shape. Of all 16 shape buttons, only the chosen one
    // shows down. Each dimension field and its "Label" companion show exactly when the shape lists
    // that field. Each approximation note shows exactly when the shape has one, and then carries
    // the expected text.
    void CheckSectionGroup(int code) {
        for (int other = 0; other < 16; ++other)
            QVERIFY2(ShowsDown(Form(), Shape(other).button) == (other == code),
                     Shape(other).button);
        const ShapeView& shape = Shape(code);
        for (const QString& field : kDimensionFields) {
            const bool shown = shape.fields.contains(field);
            QVERIFY2(ShownOnPage(Form(), field) == shown, qPrintable(field));
            QVERIFY2(ShownOnPage(Form(), field + "Label") == shown, qPrintable(field));
        }
        QCOMPARE(ShownOnPage(Form(), "Approx1"), shape.approx1 != nullptr);
        QCOMPARE(ShownOnPage(Form(), "Approx2"), shape.approx2 != nullptr);
        if (shape.approx1) {
            QCOMPARE(Text(Form(), "Approx1"), QString(shape.approx1));
            QCOMPARE(Text(Form(), "Approx2"), QString(shape.approx2));
        }
    }

  private slots:
    // Runs once for the whole test. The recorder collects the messages the window raises, so that
    // Messages() can be checked by the cases below.
    void initTestCase() {
        zolk::ApplyLook();
        InstallMessageRecorder();
    }
    void init() {
        form = ShowNewForm();
        // Stops the case at once if no window was made, rather than failing later on a null form.
        QVERIFY(form);
    }
    void cleanup() { form.reset(); }

    // 32 rows: every shape once with the left button and once with the right.
    void everyShape_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("button");
        for (int code = 0; code < 16; ++code) {
            QTest::addRow("%s", Shape(code).button) << code << int(Qt::LeftButton);
            QTest::addRow("%s right", Shape(code).button) << code << int(Qt::RightButton);
        }
    }
    // Oval is pressed first, so the chosen button is a change from Oval for every code but 15,
    // where it is a second press of the same button. After the press, the geometry labels must
    // equal a fresh evaluation of the window's own fields.
    void everyShape() {
        QFETCH(int, code);
        QFETCH(int, button);
        PressNamed("GeometryTab");
        PressNamed("Oval");
        PressNamed(Shape(code).button, Qt::MouseButton(button));
        QCOMPARE(Form().SectionCode, code);
        CheckSectionGroup(code);
        QCOMPARE(Labels(Form(), kGeometryLabels), FreshGeometry(Form()));
        // Again: stays pressed, same state, evaluated again.
        PressNamed(Shape(code).button);
        CheckSectionGroup(code);
        QVERIFY(Messages().isEmpty());
    }

    // The five geometry labels of each shape on the start fields, in %.3E. For Rect they match a
    // 10 x 10 rectangle: A = 100, I = 10·10³/12 = 833.3, W = 833.3/5 = 166.7. For Circle they
    // match r = 10: A = π·10² = 314.2, I = π·10⁴/4 = 7854.
    void shapeValuesOfTheDefaults_data() {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("Rect") << "Rect"
                              << QStringList{"1.000E+02", "8.333E+02", "1.667E+02", "1.410E+03",
                                             "2.080E+02"};
        QTest::newRow("Circle") << "Circle"
                                << QStringList{"3.142E+02", "7.854E+03", "7.854E+02", "1.571E+04",
                                               "1.571E+03"};
        QTest::newRow("Rectpipe, Bredt's modulus")
            << "Rectpipe"
            << QStringList{"3.600E+01", "4.920E+02", "9.840E+01", "7.290E+02", "1.620E+02"};
        QTest::newRow("Oval") << "Oval"
                              << QStringList{"2.827E+01", "2.898E+02", "5.796E+01", "5.796E+02",
                                             "1.159E+02"};
        QTest::newRow("t2profile")
            << "t2profile"
            << QStringList{"1.900E+01", "8.408E+01", "1.682E+01", "7.093E+00", "7.093E+00"};
    }
    // No field is typed here, so the labels come only from the start values of the fields.
    void shapeValuesOfTheDefaults() {
        QFETCH(QString, shape);
        QFETCH(QStringList, labels);
        PressNamed("GeometryTab");
        PressNamed(shape);
        QCOMPARE(Labels(Form(), kGeometryLabels), labels);
    }

    // Positions are exact pixels within the page. Trapez leaves s at x 176, Poly6 moves s to 56
    // and its label to 16, and Circle places r2 at (56, 520).
    void notesFollowTheShape() {
        PressNamed("GeometryTab");
        PressNamed("Circle");
        QVERIFY(!ShownOnPage(Form(), "Approx1"));
        PressNamed("Trapez");
        QCOMPARE(Text(Form(), "Approx1"), QString("Not available!"));
        QCOMPARE(Text(Form(), "Approx2"), QString(" "));
        QCOMPARE(Edit("s")->x(), 176);
        PressNamed("Poly6");
        QCOMPARE(Text(Form(), "Approx1"), QString("Approximation!"));
        QCOMPARE(Text(Form(), "Approx2"), QString(" "));
        QCOMPARE(Edit("s")->x(), 56);
        QCOMPARE(Find(Form(), "sLabel")->x(), 16);
        PressNamed("Circle");
        QCOMPARE(Edit("r2")->pos(), QPoint(56, 520));
        // A move is never undone.
        PressNamed("Rect");
        QCOMPARE(Edit("s")->x(), 56);
        QCOMPARE(Edit("r1")->x(), 56);
    }

    // Switching from Oval to Circle leaves only Circle down. Pressing Circle again keeps it down
    // rather than releasing it.
    void ovalThenCircle() {
        PressNamed("GeometryTab");
        PressNamed("Oval");
        PressNamed("Circle");
        QVERIFY(ShowsDown(Form(), "Circle"));
        QVERIFY(!ShowsDown(Form(), "Oval"));
        QVERIFY(!ShowsDown(Form(), "Triangle"));
        PressNamed("Circle");
        QVERIFY(ShowsDown(Form(), "Circle"));
    }

    // The start h is 10, so t1 = 10 breaks the Cross's limit and the area shows zero. Rect does
    // not use t1, so choosing it clears the red and the area is back to 100.
    void thicknessLimitMarksAndClears() {
        PressNamed("GeometryTab");
        PressNamed("Cross");
        Retype(Edit("t1"), "10"); // t1 = h
        QCOMPARE(Background(Edit("t1")), kInvalid);
        QCOMPARE(Background(Edit("t2")), kValid);
        QCOMPARE(Text(Form(), "Geom_Area"), QString("0.000E+00"));
        PressNamed("Rect");
        QCOMPARE(Background(Edit("t1")), kValid);
        QCOMPARE(Text(Form(), "Geom_Area"), QString("1.000E+02"));
    }

    // One row per load case; the button name and the list of controls it shows come from
    // ExpectedLoadCase.
    void loadCases_data() {
        QTest::addColumn<int>("loadCase");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("shown");
        for (int c = 0; c < 6; ++c)
            QTest::newRow(ExpectedLoadCase(c).button)
                << c << QString(ExpectedLoadCase(c).button) << ExpectedLoadCase(c).shown;
    }
    // After a right press, LoadCase equals the row's index and only its button is down. Every load
    // case control is shown exactly when listed. When shown, the line load field sits at y 192.
    void loadCases() {
        QFETCH(int, loadCase);
        QFETCH(QString, button);
        QFETCH(QStringList, shown);
        PressNamed("BendingTab");
        PressNamed(button, Qt::RightButton);
        QCOMPARE(Form().LoadCase, loadCase);
        for (int other = 0; other < 6; ++other)
            QCOMPARE(ShowsDown(Form(), ExpectedLoadCase(other).button), other == loadCase);
        for (const QString& control : kLoadCaseControls)
            QVERIFY2(ShownOnPage(Form(), control) == shown.contains(control), qPrintable(control));
        if (shown.contains("Bending_q"))
            QCOMPARE(Edit("Bending_q")->y(), 192);
        QCOMPARE(Labels(Form(), kBendingLabels), FreshBending(Form()));
    }

    // The labels fit M = F·s·(L−s)/L with F = 100 and L = 100. Moving s to 25 gives 100·25·75/100
    // = 1875, and σ = 1875/166.7 = 11.25.
    void pinnedBeamFromTheCantilever() {
        PressNamed("GeometryTab");
        PressNamed("Rect");
        PressNamed("BendingTab");
        PressNamed("BeampConc");
        QVERIFY(!ShowsDown(Form(), "CantiConc"));
        QCOMPARE(Labels(Form(), kBendingLabels),
                 QStringList({"2.500E+03", "1.500E+01", "1.190E-02", "50.0"}));
        Retype(Edit("Bending_s"), "25");
        QCOMPARE(Labels(Form(), kBendingLabels),
                 QStringList({"1.875E+03", "1.125E+01", "8.319E-03", "44.1"}));
        Retype(Edit("Bending_s"), "150"); // out of range: nothing computed
        QCOMPARE(Background(Edit("Bending_s")), kInvalid);
        QCOMPARE(Labels(Form(), kBendingLabels),
                 QStringList({"0.000E+00", "0.000E+00", "0.000E+00", "0.0"}));
        // The line load moment qL²/2 = 5.000E+04 on L = 100 fits q = 10.
        PressNamed("CantiLine"); // s does not matter here
        QCOMPARE(Labels(Form(), kBendingLabels),
                 QStringList({"5.000E+04", "3.000E+02", "7.143E-01", "0.0"}));
    }

    // Critical loads of the 10 x 10 rectangle in steel. BuckFree is π²·210000·833.3/(4·100²) =
    // 4.318E+04. BuckPin2 is four times that, and BuckSlide sixteen times.
    void bucklingCases_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("bucklingCase");
        QTest::addColumn<QString>("load");
        QTest::addRow("BuckFree") << "BuckFree" << 0 << "4.318E+04";
        QTest::addRow("BuckPin1") << "BuckPin1" << 1 << "3.525E+05";
        QTest::addRow("BuckPin2") << "BuckPin2" << 2 << "1.727E+05";
        QTest::addRow("BuckSlide") << "BuckSlide" << 3 << "6.909E+05";
    }
    // BuckPin2 is pressed first, so every row but its own is a change of case. The middle button
    // is used for the choice.
    void bucklingCases() {
        QFETCH(QString, button);
        QFETCH(int, bucklingCase);
        QFETCH(QString, load);
        PressNamed("GeometryTab");
        PressNamed("Rect");
        PressNamed("BucklingTab");
        PressNamed("BuckPin2");
        PressNamed(button, Qt::MiddleButton);
        QCOMPARE(Form().BucklingCase, bucklingCase);
        for (const char* other : {"BuckFree", "BuckPin1", "BuckPin2", "BuckSlide"})
            QCOMPARE(ShowsDown(Form(), other), button == other);
        QCOMPARE(Text(Form(), "Buck_Load"), load);
    }

    // Each radio with the Young's modulus it must give.
    void materials_data() {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<double>("modulus");
        // Each radio with its caption, the value label beside it and E; written out here,
        // not taken from the tables the window runs on.
        const struct {
            const char* radio;
            double modulus;
        } rows[] = {{"RSteel", 210000},  {"RAluminum", 71000},  {"RBrass", 98000},
                    {"RBronze", 110000}, {"RCopper", 123000},   {"RTitanium", 110000},
                    {"RNickel", 210000}, {"RMagnesium", 44000}, {"RZinc", 98000},
                    {"RQuarz", 75000}};
        for (const auto& row : rows)
            QTest::newRow(row.radio) << QString(row.radio) << row.modulus;
    }
    // Typing "abc" first leaves the custom field red and its radio checked. A fixed material is
    // then chosen by right press. Its E replaces YoungsModulus, while the custom field keeps its
    // text and its red.
    void materials() {
        QFETCH(QString, radio);
        QFETCH(double, modulus);
        Retype(Edit("Mat_Youngs"), "abc");
        PressNamed(radio, Qt::RightButton);
        QCOMPARE(Form().YoungsModulus, modulus);
        QVERIFY(Form().findChild<QRadioButton*>(radio)->isChecked());
        // A fixed material leaves the custom field alone.
        QCOMPARE(Edit("Mat_Youngs")->text(), QString("abc"));
        QCOMPARE(Background(Edit("Mat_Youngs")), kInvalid);
    }

    // 1e-10 is the smallest modulus taken as it stands. Anything not a number, or below that
    // floor, gives 0.
    void customModulus_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("modulus");
        QTest::addRow("number") << "70000" << 70000.0;
        QTest::addRow("letters") << "abc" << 0.0;
        QTest::addRow("zero") << "0" << 0.0;
        QTest::addRow("negative") << "-5" << 0.0;
        QTest::addRow("the floor") << "1e-10" << 1e-10;
        QTest::addRow("below the floor") << "9e-11" << 0.0;
    }
    // Any typing in the field checks the custom radio, even when the text is no number. The field
    // turns red exactly when the modulus is 0.
    void customModulus() {
        QFETCH(QString, text);
        QFETCH(double, modulus);
        Retype(Edit("Mat_Youngs"), text);
        QCOMPARE(Form().YoungsModulus, modulus);
        QVERIFY(Find<QRadioButton>(Form(), "RCustom")->isChecked());
        QCOMPARE(Background(Edit("Mat_Youngs")), modulus > 0 ? kValid : kInvalid);
    }

    // A press on the custom field, even a right press, selects the custom material again and reads
    // its text back as E.
    void pressInCustomFieldSelectsIt() {
        Edit("Mat_Youngs")->setText("70000"); // programmatic: still a change of its text
        PressNamed("RSteel");
        QCOMPARE(Form().YoungsModulus, 210000.0);
        QTest::mousePress(Edit("Mat_Youngs"), Qt::RightButton, {}, QPoint(4, 4));
        QCOMPARE(Form().YoungsModulus, 70000.0);
        QVERIFY(Find<QRadioButton>(Form(), "RCustom")->isChecked());
    }

    // An arrow key moves the check within GroupBox7, and the newly checked radio must set its
    // material as a press would.
    void keyboardCheckedRadioSelectsItsMaterial() {
        auto* steel = Find<QRadioButton>(Form(), "RSteel");
        steel->setFocus();
        QTest::keyClick(steel, Qt::Key_Down);
        QRadioButton* checked = nullptr;
        for (auto* radio : Find(Form(), "GroupBox7")->findChildren<QRadioButton*>())
            if (radio->isChecked())
                checked = radio;
        QVERIFY(checked && checked != steel);
        // Steel's neighbour below is aluminium, 71000 N/mm^2.
        QCOMPARE(checked->objectName(), QString("RAluminum"));
        QCOMPARE(Form().YoungsModulus, 71000.0);
    }

    // A new material leaves the bending labels as they were until the Bending tab is pressed. Then
    // they change and match a fresh evaluation.
    void materialReachesResultsOnlyWhenShown() {
        PressNamed("BendingTab");
        const QStringList before = Labels(Form(), kBendingLabels);
        PressNamed("MaterialTab");
        PressNamed("RAluminum");
        QCOMPARE(Labels(Form(), kBendingLabels), before);
        PressNamed("BendingTab");
        QVERIFY(Labels(Form(), kBendingLabels) != before);
        QCOMPARE(Labels(Form(), kBendingLabels), FreshBending(Form()));
    }

    // h = 1e200 overflows, so one message is recorded. The typed text stays, while the labels and
    // SectionInertia fall to zero. Backspace leaves 1e20, and A = 1e20·10 = 1e21 computes without
    // a message.
    void faultWhileTypingShowsZerosAndKeepsText() {
        PressNamed("GeometryTab");
        PressNamed("Rect");
        Retype(Edit("h"), "1e200");
        QCOMPARE(Messages(), QStringList{"Floating point overflow"});
        QCOMPARE(Edit("h")->text(), QString("1e200"));
        QCOMPARE(Labels(Form(), kGeometryLabels), QStringList(5, "0.000E+00"));
        QCOMPARE(Form().SectionInertia, 0.0);
        Messages().clear();
        QTest::keyClick(Edit("h"), Qt::Key_Backspace); // 1e20 computes again
        QVERIFY(Messages().isEmpty());
        QCOMPARE(Text(Form(), "Geom_Area"), QString("1.000E+21"));
    }

    // The messages are cleared after typing, so that only those raised when the Buckling page is
    // shown are counted.
    void faultInBuckling() {
        // pi^2 E I / (4 L^2) = 6.854e306 / L^2: beyond the range for L = 0.001.
        Retype(Edit("Mat_Youngs"), "1e308");
        Retype(Edit("Len"), "0.001");
        Messages().clear();
        PressNamed("BucklingTab");
        QCOMPARE(Messages(), QStringList{"Floating point overflow"});
        QCOMPARE(Labels(Form(), kBucklingLabels), QStringList(2, "0.000E+00"));
        QCOMPARE(Form().CriticalLoad, 0.0);
    }
};

QTEST_MAIN(ChoosingTest)
#include "choosing_test.moc"
