// The Buckling page's slenderness group through the real window: its values for shapes and
// cases chosen with real presses, against closed forms written here; the page's rule that a
// hidden page keeps its labels; the critical load above it untouched.
#include "gui_support.h"

#include "app/form/entry.h"

#include <QtTest>
#include <cmath>

using namespace guitest;

namespace {

const QStringList kSlenderness{"Buck_EffLength", "Buck_Gyration",   "Buck_Slenderness",
                               "Buck_WeakLoad",  "Buck_WeakStress", "Buck_WeakSlenderness"};

QString E(double value) {
    // The result format, written out here: d.dddE+dd.
    QString text = QString::asprintf("%.3E", value);
    return text;
}

} // namespace

class ColumnTest : public FormTest {
    Q_OBJECT

  private slots:

    // The triangle of the start, w = h = 10, steel, L = 100, clamped and free (k = 4):
    // I = w h^3 / 36, Iz = h w^3 / 48, A = 50.
    void theStartTriangle() {
        Press(Find(Form(), "BucklingTab"));
        const double iy = 10.0 * 1000 / 36, iz = 10.0 * 1000 / 48, a = 50, l = 200;
        const double load = 9.86960406437476 * 210000 * iz / (l * l);
        QCOMPARE(Labels(Form(), kSlenderness),
                 QStringList({E(l), E(std::sqrt(iy / a)), E(l / std::sqrt(iy / a)), E(load),
                              E(load / a), E(l / std::sqrt(iz / a))}));
        QCOMPARE(Labels(Form(), kSlenderness),
                 QStringList({"2.000E+02", "2.357E+00", "8.485E+01", "1.079E+04", "2.159E+02",
                              "9.798E+01"}));
        QCOMPARE(Text(Form(), "Buck_Governs"),
                 QString("The vertical axis is weaker: the column buckles about it first!"));
        // The critical load about the bending axis as it always was.
        QCOMPARE(Labels(Form(), kBucklingLabels), QStringList({"1.439E+04", "2.879E+02"}));
    }

    void shapesAndCases_data() {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QStringList>("dims"); // h, w, t1, t2
        QTest::addColumn<QString>("column");
        QTest::addColumn<double>("factor"); // effective length over L
        QTest::addColumn<double>("least");  // least second moment, mm^4
        QTest::addColumn<double>("area");
        QTest::addColumn<QString>("governs");
        // A flat rectangle buckles about the bending axis: I = w h^3 / 12.
        QTest::addRow("flat rectangle, pinned")
            << "Rect" << QStringList{"5", "40", "1", "1"} << "BuckPin2" << 1.0 << 40 * 125 / 12.0
            << 200.0 << "The axis indicated on the \"Geometry\" page buckles first!";
        // A tall one about the vertical axis: Iz = h w^3 / 12.
        QTest::addRow("tall rectangle, clamped and pinned")
            << "Rect" << QStringList{"40", "5", "1", "1"} << "BuckPin1" << 0.7 << 40 * 125 / 12.0
            << 200.0 << "The vertical axis is weaker: the column buckles about it first!";
        // The sharp-cornered equal angle L 100 x 100 x 10 about its diagonal: Iv = I - Iyz.
        QTest::addRow("equal angle, guided")
            << "Lprofile" << QStringList{"100", "100", "10", "10"} << "BuckSlide" << 0.5
            << 734254.3859649126 << 1900.0
            << "A principal axis at 45.0° to the sides buckles first!";
    }
    void shapesAndCases() {
        QFETCH(QString, shape);
        QFETCH(QStringList, dims);
        QFETCH(QString, column);
        QFETCH(double, factor);
        QFETCH(double, least);
        QFETCH(double, area);
        QFETCH(QString, governs);
        Press(Find(Form(), "GeometryTab"));
        Press(Form().findChild<QWidget*>(shape));
        const char* fields[] = {"h", "w", "t1", "t2"};
        for (int i = 0; i < 4; ++i)
            Retype(Edit(fields[i]), dims[i]);
        Press(Find(Form(), "BucklingTab"));
        Press(Form().findChild<QWidget*>(column));
        const double length = factor * 100;
        const double load = 9.86960406437476 * 210000 * least / (length * length);
        QCOMPARE(Text(Form(), "Buck_EffLength"), E(length));
        QCOMPARE(Text(Form(), "Buck_WeakLoad"), E(load));
        QCOMPARE(Text(Form(), "Buck_WeakStress"), E(load / area));
        QCOMPARE(Text(Form(), "Buck_WeakSlenderness"), E(length / std::sqrt(least / area)));
        QCOMPARE(Text(Form(), "Buck_Governs"), governs);
        QCOMPARE(Labels(Form(), kBucklingLabels), FreshBuckling(Form()));
    }

    void aHiddenPageKeepsItsLabels() {
        Press(Find(Form(), "BucklingTab"));
        const QStringList shown = Labels(Form(), kSlenderness);
        Press(Find(Form(), "GeometryTab"));
        Retype(Edit("h"), "30");
        Retype(Edit("Len"), "250");
        QCOMPARE(Labels(Form(), kSlenderness), shown);
        Press(Find(Form(), "BucklingTab"));
        QVERIFY(Labels(Form(), kSlenderness) != shown);
        QCOMPARE(Text(Form(), "Buck_EffLength"), QString("5.000E+02"));
    }

    void noLengthGivesZeros() {
        Press(Find(Form(), "GeometryTab"));
        Retype(Edit("Len"), "0");
        Press(Find(Form(), "BucklingTab"));
        QCOMPARE(Labels(Form(), kSlenderness), QStringList(6, "0.000E+00"));
        QCOMPARE(Text(Form(), "Buck_Governs"), QString(" "));
    }
};

QTEST_MAIN(ColumnTest)
#include "column_test.moc"
