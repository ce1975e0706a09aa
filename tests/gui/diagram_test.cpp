// The diagrams on the Bending page through the real window: where they stand, that a
// keystroke redraws them, that their description carries the labels' values, and that a
// hidden page keeps them as they were.
#include "gui_support.h"

#include "app/form/entry.h"

#include <QAccessible>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest>

using namespace guitest;

class DiagramTest : public FormTest {
    Q_OBJECT

    QWidget* Diagram() { return Find(Form(), "BendingDiagram"); }
    QStringList Description() {
        return QAccessible::queryAccessibleInterface(Diagram())
            ->text(QAccessible::Description)
            .split(QLatin1Char('\n'));
    }
    // The figure after "largest" (or "largest magnitude") and its position, of one line.
    static std::pair<QString, QString> Extreme(const QString& line) {
        static const QRegularExpression pattern(
            QStringLiteral("largest (?:magnitude )?(\\S+) .* at (\\S+) % of L"));
        const QRegularExpressionMatch m = pattern.match(line);
        return {m.captured(1), m.captured(2)};
    }

  private slots:

    void standsBelowTheResultsOnTheBendingPage() {
        QWidget* diagram = Diagram();
        QVERIFY(diagram);
        QVERIFY(Find(Form(), "BendingF")->isAncestorOf(diagram));
        QCOMPARE(diagram->parentWidget()->objectName(), QString("DiagramsGroup"));
        // Below the strength check, to the foot of the page.
        QCOMPARE(diagram->parentWidget()->geometry(), QRect(16, 532, 465, 233));
        QVERIFY(!diagram->isVisible());
        Press(Find(Form(), "BendingTab"));
        QVERIFY(diagram->isVisible());
        // Nothing of it below the page's last 15 pixels.
        const QRect onPage(diagram->mapTo(Find(Form(), "BendingF"), QPoint(0, 0)), diagram->size());
        QVERIFY(onPage.bottom() < 780 - 15);
    }

    void theCantileverInWords() {
        // F = 100, L = 100 and the 10 x 10 steel square.
        Press(Find(Form(), "GeometryTab"));
        Press(Find(Form(), "Rect"));
        Press(Find(Form(), "BendingTab"));
        QCOMPARE(Description(),
                 QStringList({"Shear force V: largest 1.000E+02 N at 0.0 % of L",
                              "Bending moment M: largest magnitude 1.000E+04 N·mm at 0.0 % of L",
                              "Deflection w: largest 1.905E-01 mm at 100.0 % of L",
                              "Reactions: left 1.000E+02 N, left moment -1.000E+04 N·mm"}));
    }

    void aKeystrokeRedrawsIt() {
        Press(Find(Form(), "BendingTab"));
        const QImage before = Diagram()->grab().toImage();
        auto* force = Find<QLineEdit>(Form(), "Bending_F");
        force->setFocus();
        QTest::keyClick(force, Qt::Key_End);
        QTest::keyClick(force, Qt::Key_5); // 1005
        const QImage after = Diagram()->grab().toImage();
        QVERIFY(before != after);
        QVERIFY2(Description()[1].contains(" 1.005E+05 N·mm"), qPrintable(Description()[1]));
    }

    void theMarkedExtremesAreTheLabels_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("force");
        for (const char* b : {"BeamConc", "BeampConc"})
            for (const char* s : {"25", "50", "75", "10"}) {
                QTest::addRow("%s at %s", b, s) << b << s << "100";
                QTest::addRow("%s at %s, upwards", b, s) << b << s << "-40";
            }
        for (const char* b : {"BeamLine", "BeampLine", "CantiConc", "CantiLine"})
            QTest::newRow(b) << b << "50"
                             << "100";
    }
    void theMarkedExtremesAreTheLabels() {
        QFETCH(QString, button);
        QFETCH(QString, position);
        QFETCH(QString, force);
        Press(Find(Form(), "BendingTab"));
        Press(Form().findChild<QWidget*>(button));
        Retype(Find<QLineEdit>(Form(), "Bending_s"), position);
        Retype(Find<QLineEdit>(Form(), "Bending_F"), force);
        const QStringList lines = Description();
        const auto magnitude = [](QString t) { return t.remove(QLatin1Char('-')); };
        QCOMPARE(magnitude(Extreme(lines[1]).first), magnitude(Text(Form(), "Bending_M")));
        QCOMPARE(Extreme(lines[2]).first, Text(Form(), "Bending_delta"));
        if (button == "BeamConc" || button == "BeampConc")
            QCOMPARE(Extreme(lines[2]).second, Text(Form(), "Bending_xm"));
    }

    void aHiddenPageKeepsItsDiagram() {
        Press(Find(Form(), "BendingTab"));
        const QStringList shown = Description();
        Press(Find(Form(), "MaterialTab"));
        Press(Find(Form(), "RAluminum"));
        QCOMPARE(Description(), shown);
        Press(Find(Form(), "BendingTab"));
        QVERIFY(Description() != shown); // E of aluminium: three times the deflection
        QCOMPARE(Description()[0], shown[0]);
    }

    void zerosAreDrawnFlat() {
        Press(Find(Form(), "GeometryTab"));
        Retype(Find<QLineEdit>(Form(), "Len"), "0");
        Press(Find(Form(), "BendingTab"));
        QCOMPARE(Description(),
                 QStringList({"Shear force V: largest 0.000E+00 N at 0.0 % of L",
                              "Bending moment M: largest magnitude 0.000E+00 N·mm at 0.0 % of L",
                              "Deflection w: largest 0.000E+00 mm at 0.0 % of L",
                              "Reactions: left 0.000E+00 N, left moment 0.000E+00 N·mm"}));
    }

    // A beam clamped at both ends bends both ways: the description names the largest sagging
    // moment under the load and the largest hogging one at a clamp, from the closed forms.
    void aClampedBeamShowsBothMoments() {
        Press(Find(Form(), "BendingTab"));
        Press(Find(Form(), "BeamConc"));
        Retype(Find<QLineEdit>(Form(), "Bending_s"), "25");
        // F = 100 N at a = 25 of L = 100: Mmid = 2 F a^2 b^2 / L^3, Ma = -F a b^2 / L^2.
        const double a = 25, b = 75, f = 100, l = 100;
        const QStringList lines = Description();
        QCOMPARE(lines.size(), 6);
        QCOMPARE(lines[4],
                 QString("Bending moment M: largest sagging %1 N·mm at 25.0 % of L")
                     .arg(QString::asprintf("%.3E", 2 * f * a * a * b * b / (l * l * l))));
        QCOMPARE(lines[5], QString("Bending moment M: largest hogging %1 N·mm at 0.0 % of L")
                               .arg(QString::asprintf("%.3E", -f * a * b * b / (l * l))));
    }
};

QTEST_MAIN(DiagramTest)
#include "diagram_test.moc"
