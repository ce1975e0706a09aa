// The high-contrast option through the real window: chosen in the menu by keyboard, kept for
// the next start, and measured on the drawn pixels by the WCAG formula written here.
#include "gui_support.h"

#include <QApplication>
#include <QMenu>
#include <QRadioButton>
#include <QSettings>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <cmath>

using namespace guitest;

namespace {

const QColor kPage(107, 107, 107);

double Channel(int c) {
    const double s = c / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

double Luminance(QRgb c) {
    return 0.2126 * Channel(qRed(c)) + 0.7152 * Channel(qGreen(c)) + 0.0722 * Channel(qBlue(c));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Whether c is a tint of design: on the straight line from design to white, past design.
bool TintOf(QRgb c, const QColor& design) {
    double t = -1;
    for (const auto& [got, own] :
         {std::pair{qRed(c), design.red()}, std::pair{qGreen(c), design.green()},
          std::pair{qBlue(c), design.blue()}}) {
        if (own == 255) {
            if (got != 255)
                return false;
            continue;
        }
        const double here = double(got - own) / (255 - own);
        if (t < 0)
            t = here;
        else if (std::fabs(here - t) > 0.02)
            return false;
    }
    return t > 0;
}

struct Drawn {
    int design = 0; // pixels of exactly the design colour
    int tints = 0;  // pixels of a tint of it
    double leastTintContrast = 99;
};

Drawn Pixels(QWidget* widget, const QColor& design) {
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    Drawn d;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (c == design.rgb())
                ++d.design;
            else if (TintOf(c, design)) {
                ++d.tints;
                d.leastTintContrast = std::min(d.leastTintContrast, Contrast(c, kPage.rgb()));
            }
        }
    return d;
}

} // namespace

class ContrastTest : public FormTest {
    Q_OBJECT

    // Chooses the menu's entry as a user does: F10, then its letter, once the menu is up.
    void ToggleByMenu() {
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [poll] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                poll->stop();
                poll->deleteLater();
                QTest::keyClick(menu, Qt::Key_H);
            }
        });
        poll->start(5);
        QTest::keyClick(Form().windowHandle(), Qt::Key_F10);
        // The window has the keys again once the menu is closed.
        QTRY_VERIFY(!QApplication::activePopupWidget());
        Form().activateWindow();
        QApplication::setActiveWindow(&Form());
        QTRY_VERIFY(QApplication::activeWindow() == &Form());
    }

    void ShowTheBeam() {
        Press(Find(Form(), "BendingTab"));
        Press(Find(Form(), "BeamConc")); // hogging and sagging: every strip has a curve
        Retype(Edit("Bending_F"), "500");
    }

  private slots:
    void offByDefaultWithTheDesignColours() {
        QVERIFY(!Form().HighContrast());
        ShowTheBeam();
        // The stress orange and the deflection red as the pages draw them, below 4.5:1.
        for (const auto& [label, design] : {std::pair{"Bending_sig", QColor(255, 128, 0)},
                                            std::pair{"Bending_delta", QColor(255, 0, 0)}}) {
            const Drawn d = Pixels(Find(Form(), label), design);
            QVERIFY2(d.design > 0, label);
            QVERIFY(Contrast(design.rgb(), kPage.rgb()) < 4.5);
        }
        QWidget* diagram = Find(Form(), "BendingDiagram");
        for (const QColor& stroke : {QColor(255, 128, 0), QColor(255, 0, 0)})
            QVERIFY(Pixels(diagram, stroke).design > 0);
    }

    void onEveryResultAndStrokeReads() {
        ShowTheBeam();
        ToggleByMenu();
        QVERIFY(Form().HighContrast());
        const struct {
            const char* label;
            QColor design;
        } results[] = {{"Bending_M", QColor(255, 255, 0)},
                       {"Bending_sig", QColor(255, 128, 0)},
                       {"Bending_delta", QColor(255, 0, 0)},
                       {"Bending_Util", QColor(0, 255, 0)}};
        for (const auto& r : results) {
            const Drawn d = Pixels(Find(Form(), r.label), r.design);
            const bool designReads = Contrast(r.design.rgb(), kPage.rgb()) >= 4.5;
            // A colour that reads keeps itself; one that does not is drawn only in a tint
            // that does.
            if (designReads) {
                QVERIFY2(d.design > 0, r.label);
            } else {
                QVERIFY2(d.design == 0 && d.tints > 0, r.label);
                QVERIFY2(d.leastTintContrast >= 4.5,
                         qPrintable(QString("%1: %2").arg(r.label).arg(d.leastTintContrast)));
            }
        }
        QWidget* diagram = Find(Form(), "BendingDiagram");
        for (const QColor& stroke : {QColor(255, 128, 0), QColor(255, 0, 0)}) {
            const Drawn d = Pixels(diagram, stroke);
            QCOMPARE(d.design, 0);
            QVERIFY(d.tints > 0);
            QVERIFY(d.leastTintContrast >= 4.5);
        }

        // A state colour set after the switch is tinted too: a failing check.
        Retype(Edit("Bending_F"), "500000");
        const Drawn fails = Pixels(Find(Form(), "Bending_Util"), QColor(255, 64, 64));
        QVERIFY(fails.design == 0 && fails.tints > 0 && fails.leastTintContrast >= 4.5);

        // Off again: every colour as designed.
        ToggleByMenu();
        QVERIFY(!Form().HighContrast());
        QVERIFY(Pixels(Find(Form(), "Bending_delta"), QColor(255, 0, 0)).design > 0);
        QVERIFY(Pixels(Find(Form(), "Bending_Util"), QColor(255, 64, 64)).design > 0);
        QVERIFY(Pixels(diagram, QColor(255, 0, 0)).design > 0);
    }

    // The focused material's name turns white, the others stay black.
    void theFocusedMaterialStandsOut() {
        ToggleByMenu();
        Press(Find(Form(), "MaterialTab"));
        auto* steel = Find<QRadioButton>(Form(), "RSteel");
        auto* aluminium = Find<QRadioButton>(Form(), "RAluminum");
        QVERIFY(steel->hasFocus());
        QCOMPARE(steel->palette().color(QPalette::WindowText), QColor(Qt::white));
        QTest::keyClick(steel, Qt::Key_Down);
        QVERIFY(aluminium->hasFocus());
        QCOMPARE(aluminium->palette().color(QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(steel->palette().color(QPalette::WindowText), QColor(Qt::black));
        QVERIFY(Contrast(QColor(Qt::white).rgb(), kPage.rgb()) >= 4.5);
        // Drawn: the focused name has light pixels that read at 4.5:1, an unfocused one none.
        const auto light = [](QWidget* w) {
            const QImage image = w->grab().toImage();
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 20; x < image.width(); ++x) { // right of the indicator
                    const QRgb c = image.pixel(x, y);
                    n += Luminance(c) > Luminance(kPage.rgb()) && Contrast(c, kPage.rgb()) >= 4.5;
                }
            return n;
        };
        QVERIFY(light(aluminium) > 0);
        QCOMPARE(light(Find(Form(), "RBrass")), 0);
        ToggleByMenu();
        QCOMPARE(aluminium->palette().color(QPalette::WindowText), QColor(Qt::black));
    }

    // Remembered for the next start, as the menu shows it.
    void keptForTheNextStart() {
        ToggleByMenu();
        form.reset();
        form = ShowNewForm();
        QVERIFY(Form().HighContrast());
        ShowTheBeam();
        QCOMPARE(Pixels(Find(Form(), "Bending_delta"), QColor(255, 0, 0)).design, 0);
        ToggleByMenu();
        form.reset();
        form = ShowNewForm();
        QVERIFY(!Form().HighContrast());
    }
};

QTEST_MAIN(ContrastTest)
#include "contrast_test.moc"
