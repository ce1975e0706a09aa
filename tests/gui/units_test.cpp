// The units through the real window: a press on a unit radio button shows every caption in
// its unit and every label converted, the same member throughout; the fields show the typed
// texts again on the way back; the choice is kept for the next start. Expected values are the
// start state's closed forms: a triangle 10 x 10 (A = 50 mm^2), L = 100 mm, a cantilever with
// F = 100 N at its end (M = 1e4 N mm), clamped and free as a column.
#include "gui_support.h"

#include <QRadioButton>
#include <QSettings>
#include <QtTest>

using namespace guitest;

namespace {

QString E(double value) {
    return QString::asprintf("%.3E", value);
}

const double kInertia = 10 * 1000 / 36.0;
const double kLoad = 3.1415926 * 3.1415926 * 210000 * kInertia / (4 * 100 * 100);

} // namespace

class UnitsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TKalvero> form_;
    TKalvero& Form() { return *form_; }
    QLineEdit* Edit(const char* name) { return Find<QLineEdit>(Form(), name); }
    QString Caption(const char* name) { return Find<QLabel>(Form(), name)->text(); }

    void VisitEveryPage() {
        for (const char* tab : {"GeometryTab", "BendingTab", "BucklingTab", "MaterialTab"})
            Press(Find(Form(), tab));
    }

  private slots:
    void init() {
        QSettings().clear();
        form_ = ShowNewForm();
        VisitEveryPage();
    }
    void cleanup() {
        form_.reset();
        QSettings().clear();
    }

    void captionsAndLabelsFollowTheUnits_data() {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QStringList>("captions"); // L, A, M, the critical load, E
        QTest::addColumn<QStringList>("labels");   // Len, Geom_Area, Bending_M, Buck_Load, Label1
        QTest::addRow("kN, m") << "UnitsKnm"
                               << QStringList{"Length, L  [m]", "Area  [cm^2]",
                                              "Bending Moment  [kN m]", "Critical Load  [kN]",
                                              "Young's Modulus [GPa]"}
                               << QStringList{"0.1", E(50 / 100.0), E(1e4 / 1e6), E(kLoad / 1e3),
                                              "2.10E+2"};
        QTest::addRow("kip, in") << "UnitsUs"
                                 << QStringList{"Length, L  [ft]", "Area  [in^2]",
                                                "Bending Moment  [kip ft]", "Critical Load  [kip]",
                                                "Young's Modulus [ksi]"}
                                 << QStringList{"0.328084", E(50 / 645.16),
                                                E(1e4 / 1355817.9483314004),
                                                E(kLoad / 4448.2216152605), "3.05E+4"};
    }
    void captionsAndLabelsFollowTheUnits() {
        QFETCH(QString, radio);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, labels);
        const QStringList captionNames{"Label3", "Label14", "Label16", "Label23", "Label1"};
        QStringList before;
        for (const QString& name : captionNames)
            before << Caption(qPrintable(name));
        const QString area = Text(Form(), "Geom_Area");

        Press(Find(Form(), qPrintable(radio)));
        QStringList shownCaptions;
        for (const QString& name : captionNames)
            shownCaptions << Caption(qPrintable(name));
        QCOMPARE(shownCaptions.mid(0, 4), captions.mid(0, 4));
        QCOMPARE(Caption("Label1"), captions[4]);
        QCOMPARE(Edit("Len")->text(), labels[0]);
        QCOMPARE(Text(Form(), "Geom_Area"), labels[1]);
        QCOMPARE(Text(Form(), "Bending_M"), labels[2]);
        QCOMPARE(Text(Form(), "Buck_Load"), labels[3]);
        QCOMPARE(Text(Form(), "Label2"), labels[4]);
        // The same member: the element state has not moved.
        QCOMPARE(Form().ElementLength, 100.0);
        QVERIFY(Find<QLabel>(Form(), "Geom_Area")->toolTip().contains("mm²\n"));

        Press(Find(Form(), "UnitsNmm"));
        QStringList after;
        for (const QString& name : captionNames)
            after << Caption(qPrintable(name));
        QCOMPARE(after, before);
        QCOMPARE(Text(Form(), "Geom_Area"), area);
    }

    // The fields show their typed texts again, whatever they were, and a field typed in one
    // system is read in it.
    void fieldsKeepWhatWasTyped() {
        Press(Find(Form(), "GeometryTab"));
        Retype(Edit("h"), "12.5");
        Retype(Edit("w"), "1,5"); // no number: shown as typed in every system
        Retype(Edit("Len"), " 250 ");
        const QString area = Text(Form(), "Geom_Area");
        Press(Find(Form(), "MaterialTab"));
        Press(Find(Form(), "UnitsUs"));
        QCOMPARE(Edit("h")->text(), QString("0.492126"));
        QCOMPARE(Edit("w")->text(), QString("1,5"));
        QCOMPARE(Edit("Len")->text(), QString("0.82021")); // 250 / 304.8, trailing zero dropped
        Press(Find(Form(), "UnitsKnm"));
        QCOMPARE(Edit("Len")->text(), QString("0.25"));
        Press(Find(Form(), "UnitsNmm"));
        QCOMPARE(Edit("h")->text(), QString("12.5"));
        QCOMPARE(Edit("Len")->text(), QString(" 250 "));
        Press(Find(Form(), "GeometryTab"));
        QCOMPARE(Text(Form(), "Geom_Area"), area);
    }

    void aFieldTypedInKilonewtonsAndMetres() {
        Press(Find(Form(), "MaterialTab"));
        Press(Find(Form(), "UnitsKnm"));
        Press(Find(Form(), "BendingTab"));
        Retype(Edit("Bending_F"), "2.5"); // kN
        QCOMPARE(Text(Form(), "Bending_M"), E(2500 * 100 / 1e6));
        const double moment = Form().MaxMoment;
        QCOMPARE(moment, 2500.0 * 100);
        Press(Find(Form(), "MaterialTab"));
        Press(Find(Form(), "UnitsNmm"));
        QCOMPARE(Edit("Bending_F")->text(), QString("2500"));
        Press(Find(Form(), "BendingTab"));
        QCOMPARE(Form().MaxMoment, moment);
        QCOMPARE(Text(Form(), "Bending_M"), E(2500 * 100));
    }

    void theChoiceIsKeptForTheNextStart() {
        Press(Find(Form(), "UnitsKnm"));
        form_.reset();
        form_ = ShowNewForm();
        QVERIFY(Find<QRadioButton>(Form(), "UnitsKnm")->isChecked());
        QCOMPARE(Caption("Label3"), QString("Length, L  [m]"));
        QCOMPARE(Edit("Len")->text(), QString("0.1"));
        QCOMPARE(Form().ElementLength, 100.0);
    }

    // Never chosen: the start state of N and mm exactly.
    void withoutAChoiceTheStartStateIsNewtonsAndMillimetres() {
        QVERIFY(Find<QRadioButton>(Form(), "UnitsNmm")->isChecked());
        QCOMPARE(Caption("Label3"), QString("Length, L  [mm]"));
        QCOMPARE(Caption("Label16"), QString("Bending Moment  [Nmm]"));
        QCOMPARE(Caption("Label1"), QString("Young's Modulus [N/mm^2]"));
        QCOMPARE(Text(Form(), "Label2"), QString("2.10E+5"));
    }
};

QTEST_MAIN(UnitsTest)
#include "units_test.moc"
