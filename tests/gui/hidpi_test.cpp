// The picture buttons on a screen of 200 %: drawn from the pictures made for that ratio,
// device pixel for device pixel, not from the small ones enlarged. Runs with
// QT_SCALE_FACTOR=2.
#include "gui_support.h"

#include "app/form/entry.h"
#include "app/widgets/picture_box.h"

#include <QtTest>

using namespace guitest;

class HiDpiTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        zolk::ApplyLook();
        InstallMessageRecorder();
    }

    void theNearerDrawingIsShown_data() {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<bool>("fine");
        QTest::newRow("100 %") << 1.0 << false;
        QTest::newRow("125 %") << 1.25 << false;
        QTest::newRow("150 %") << 1.5 << true;
        QTest::newRow("200 %") << 2.0 << true;
        QTest::newRow("300 %") << 3.0 << true;
    }
    void theNearerDrawingIsShown() {
        QFETCH(double, ratio);
        QFETCH(bool, fine);
        QCOMPARE(PictureBox::UsesFinePicture(ratio), fine);
    }

    void buttonsShowTheFinePicturesPixelForPixel() {
        auto form = ShowNewForm();
        QVERIFY(form);
        QCOMPARE(form->devicePixelRatioF(), 2.0);
        Press(Find(*form, "GeometryTab"));
        struct Row {
            const char* button;
            int picture; // index into ButtonPictures: 2 * row of the table, + 1 for DN
            QSize size;
        };
        // Rect released, Triangle pressed, the cantilever pressed, the exit released.
        for (const Row& row : {Row{"Rect", 0, {100, 100}}, Row{"Triangle", 27, {100, 100}},
                               Row{"CantiConc", 41, {100, 50}}, Row{"EXIT", 52, {25, 25}}}) {
            QWidget* button = Find(*form, row.button);
            if (!button->isVisible())
                Press(Find(*form, "BendingTab"));
            const QImage shown = button->grab().toImage();
            QCOMPARE(shown.devicePixelRatio(), 2.0);
            const QImage fine = form->FinePictures[row.picture];
            QCOMPARE(fine.size(), row.size * 2);
            QCOMPARE(
                shown.copy(QRect(QPoint(0, 0), fine.size())).convertToFormat(QImage::Format_RGB32),
                fine.convertToFormat(QImage::Format_RGB32).copy());
        }
        // The logo too.
        const QImage logo = Find(*form, "ZOLK")->grab().toImage();
        const QImage fineLogo = Find<PictureBox>(*form, "ZOLK")->finePicture();
        QCOMPARE(fineLogo.size(), QSize(100, 50));
        QCOMPARE(logo.copy(QRect(0, 0, 100, 50)).convertToFormat(QImage::Format_RGB32),
                 fineLogo.convertToFormat(QImage::Format_RGB32));
    }
};

QTEST_MAIN(HiDpiTest)
#include "hidpi_test.moc"
