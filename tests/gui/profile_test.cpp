// The profile picker through the real window, from the keyboard: Ctrl+L, a filter typed as
// one searches, the series, Up and Down, Return. Checked against the published catalogue
// values of the profiles taken (A of IPE 200 28.48 cm², of HEA 220 64.34 cm², the mass of
// IPE 200 22.4 kg/m) and the ring's closed form.
#include "gui_support.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QSettings>
#include <QTableWidget>
#include <QtTest>

#include <cmath>

using namespace guitest;

class ProfileTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TKalvero> form_;
    TKalvero& Form() { return *form_; }
    // Find returns null if no edit has that name, so a wrong name crashes here rather than failing
    // a compare.
    QString Field(const char* name) { return Find<QLineEdit>(Form(), name)->text(); }
    double Area() { return Text(Form(), "Geom_Area").toDouble(); }

    // Ctrl+L goes to the window handle so that it travels as a real key event. The dialog may
    // appear only after later event processing, so this polls up to 50 times, 20 ms apart (about
    // one second). It returns null if no ProfilePicker child turns up or it never becomes exposed.
    QDialog* OpenPicker() {
        QTest::keyClick(Form().windowHandle(), Qt::Key_L, Qt::ControlModifier);
        QDialog* picker = nullptr;
        for (int i = 0; i < 50 && !picker; ++i) {
            picker = Form().findChild<QDialog*>("ProfilePicker");
            if (!picker)
                QTest::qWait(20);
        }
        return picker && QTest::qWaitForWindowExposed(picker) ? picker : nullptr;
    }
    // Column 0 of every row still listed in ProfileList, in table order: the designations left
    // after filtering.
    static QStringList Designations(QDialog* picker) {
        auto* list = picker->findChild<QTableWidget*>("ProfileList");
        QStringList names;
        for (int r = 0; r < list->rowCount(); ++r)
            names << list->item(r, 0)->text();
        return names;
    }

  private slots:
    // Settings are cleared before and after each test, so nothing one test stores there can change
    // the next.
    void init() {
        QSettings().clear();
        form_ = ShowNewForm();
    }
    void cleanup() {
        form_.reset();
        QSettings().clear();
    }

    void typingNarrowsTheListAndReturnTakesTheRow() {
        QDialog* picker = OpenPicker();
        QVERIFY(picker);
        // The filter must hold focus as soon as the picker opens, so typing needs no click first.
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("ProfileFilter"));
        QTest::keyClicks(QApplication::focusWidget(), "ipe2");
        // The lower-case "ipe2" still matches IPE200 to IPE270.
        QCOMPARE(Designations(picker), QStringList({"IPE200", "IPE220", "IPE240", "IPE270"}));
        // The mass per metre in steel: the catalogue's 22.4 kg/m.
        auto* list = picker->findChild<QTableWidget*>("ProfileList");
        // Column 6 of the first row, IPE200, holds the mass per metre; it must lie within 0.05 of
        // 22.4.
        QVERIFY(std::fabs(list->item(0, 6)->text().toDouble() - 22.4) < 0.05);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The picker closes through the event loop, so this retries until it is gone.
        QTRY_VERIFY(!Form().findChild<QDialog*>("ProfilePicker"));
        QVERIFY(ShowsDown(Form(), "DoubleT"));
        QCOMPARE(Field("h"), QString("200"));
        QCOMPARE(Field("w"), QString("100"));
        QCOMPARE(Field("t1"), QString("8.5"));
        QCOMPARE(Field("t2"), QString("5.6"));
        QCOMPARE(Field("rf"), QString("12"));
        // 28.48 cm² is 2848 mm²; the area may differ by up to 0.2 %.
        QVERIFY2(std::fabs(Area() / 2848 - 1) < 0.002, qPrintable(Text(Form(), "Geom_Area")));
    }

    void theSeriesAndTheArrowKeysChoose() {
        QDialog* picker = OpenPicker();
        QVERIFY(picker);
        picker->findChild<QComboBox*>("ProfileSeries")->setCurrentIndex(2); // HEA
        QWidget* filter = picker->findChild<QLineEdit*>("ProfileFilter");
        filter->setFocus();
        QTest::keyClicks(filter, "HEA 2");
        // "HEA 2" with its space still matches designations written without one.
        QCOMPARE(Designations(picker),
                 QStringList({"HEA200", "HEA220", "HEA240", "HEA260", "HEA280"}));
        // Down moves from HEA200 in the first row to HEA220, which Return takes; its depth h is
        // 210.
        QTest::keyClick(filter, Qt::Key_Down);
        QTest::keyClick(filter, Qt::Key_Return);
        QTRY_COMPARE(Field("h"), QString("210"));
        // 64.34 cm² is 6434 mm², within 0.2 %.
        QVERIFY2(std::fabs(Area() / 6434 - 1) < 0.002, qPrintable(Text(Form(), "Geom_Area")));
    }

    void aHollowCircleBecomesTheRing() {
        QDialog* picker = OpenPicker();
        QVERIFY(picker);
        QTest::keyClicks(QApplication::focusWidget(), "chs 168.3x5");
        QCOMPARE(Designations(picker), QStringList({"CHS 168.3x5"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(ShowsDown(Form(), "Circle"));
        // r1 is half the outer diameter, 168.3 / 2 = 84.15, and r2 is r1 less the 5 mm wall,
        // 79.15.
        QCOMPARE(Field("r1"), QString("84.15"));
        QCOMPARE(Field("r2"), QString("79.15"));
        // π·(84.15² − 79.15²) = π·816.5 ≈ 2565.1 mm²; the shown area must match it within 0.1 %.
        const double ring = 3.14159265358979 * (84.15 * 84.15 - 79.15 * 79.15);
        QVERIFY2(std::fabs(Area() / ring - 1) < 0.001, qPrintable(Text(Form(), "Geom_Area")));
    }

    void escapeTakesNothing() {
        QDialog* picker = OpenPicker();
        QVERIFY(picker);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!Form().findChild<QDialog*>("ProfilePicker"));
        // Escape changes nothing: the Triangle stays the pressed shape.
        QVERIFY(ShowsDown(Form(), "Triangle"));
    }
};

QTEST_MAIN(ProfileTest)
#include "profile_test.moc"
