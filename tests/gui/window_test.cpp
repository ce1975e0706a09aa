// The window: start-up state, page tabs, the Geometry page's fields, dragging, the exit image.
#include "gui_support.h"

#include "app/form/entry.h"
#include "app/shared/selection_tables.h"
#include "app/widgets/panel.h"
#include "app/widgets/picture_box.h"

#include <QLabel>
#include <QRadioButton>
#include <QtTest>
#include <memory>

using namespace guitest;

namespace {

// Builds the move event by hand so the test chooses which buttons count as held during the move.
// The event's own button is NoButton, and the held set is passed as buttons. sendEvent delivers it
// at once, so the window's position can be compared on the very next line.
void SendMove(QWidget* widget, QPoint pos, Qt::MouseButtons buttons) {
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), widget->mapToGlobal(QPointF(pos)),
                     Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// One expected control. name is matched against the objectName. className is checked with
// QObject::inherits, so a subclass also passes. parent is compared with the objectName of the
// control's parentWidget.
struct ControlRow {
    const char* name;
    const char* className;
    const char* parent;
};

// Every control of the form, with the class that stands for it and its parent.
const ControlRow kControls[] = {
    {"ZOLK", "PictureBox", "Kalvero"},
    {"EXIT", "PictureBox", "Kalvero"},
    {"MaterialF", "Panel", "Kalvero"},
    {"GroupBox7", "GroupBox", "MaterialF"},
    {"Label1", "QLabel", "GroupBox7"},
    {"Label2", "QLabel", "GroupBox7"},
    {"Label4", "QLabel", "GroupBox7"},
    {"Label6", "QLabel", "GroupBox7"},
    {"Label8", "QLabel", "GroupBox7"},
    {"Label9", "QLabel", "GroupBox7"},
    {"Label10", "QLabel", "GroupBox7"},
    {"Label11", "QLabel", "GroupBox7"},
    {"Label17", "QLabel", "GroupBox7"},
    {"Label19", "QLabel", "GroupBox7"},
    {"Label21", "QLabel", "GroupBox7"},
    {"Mat_Youngs", "QLineEdit", "GroupBox7"},
    {"RAluminum", "QRadioButton", "GroupBox7"},
    {"RBrass", "QRadioButton", "GroupBox7"},
    {"RBronze", "QRadioButton", "GroupBox7"},
    {"RCopper", "QRadioButton", "GroupBox7"},
    {"RQuarz", "QRadioButton", "GroupBox7"},
    {"RMagnesium", "QRadioButton", "GroupBox7"},
    {"RNickel", "QRadioButton", "GroupBox7"},
    {"RSteel", "QRadioButton", "GroupBox7"},
    {"RTitanium", "QRadioButton", "GroupBox7"},
    {"RZinc", "QRadioButton", "GroupBox7"},
    {"RCustom", "QRadioButton", "GroupBox7"},
    {"MaterialTab", "Panel", "Kalvero"},
    {"GeometryTab", "Panel", "Kalvero"},
    {"BendingTab", "Panel", "Kalvero"},
    {"BucklingTab", "Panel", "Kalvero"},
    {"DisclaimerTab", "Panel", "Kalvero"},
    {"GeometryF", "Panel", "Kalvero"},
    {"GroupBox8", "GroupBox", "GeometryF"},
    {"Rect", "PictureBox", "GroupBox8"},
    {"Rectpipe", "PictureBox", "GroupBox8"},
    {"Tprofile", "PictureBox", "GroupBox8"},
    {"Lprofile", "PictureBox", "GroupBox8"},
    {"t2profile", "PictureBox", "GroupBox8"},
    {"Cross", "PictureBox", "GroupBox8"},
    {"Triangle", "PictureBox", "GroupBox8"},
    {"Trapez", "PictureBox", "GroupBox8"},
    {"GroupBox9", "GroupBox", "GeometryF"},
    {"BendingF", "Panel", "Kalvero"},
    {"BucklingF", "Panel", "Kalvero"},
    {"DisclaimerF", "Panel", "Kalvero"},
    {"GroupBox14", "GroupBox", "DisclaimerF"},
    {"Label74", "QLabel", "GroupBox14"},
    {"Label75", "QLabel", "GroupBox14"},
    {"Label77", "QLabel", "DisclaimerF"},
    {"Poly8", "PictureBox", "GroupBox8"},
    {"DoubleT", "PictureBox", "GroupBox8"},
    {"Hprofile", "PictureBox", "GroupBox8"},
    {"Oval", "PictureBox", "GroupBox8"},
    {"Poly6", "PictureBox", "GroupBox8"},
    {"Uprofile", "PictureBox", "GroupBox8"},
    {"Cprofile", "PictureBox", "GroupBox8"},
    {"Circle", "PictureBox", "GroupBox8"},
    {"Label14", "QLabel", "GroupBox8"},
    {"Label13", "QLabel", "GroupBox8"},
    {"Label12", "QLabel", "GroupBox8"},
    {"Label15", "QLabel", "GroupBox8"},
    {"Label25", "QLabel", "GroupBox8"},
    {"Geom_PolarMod", "QLabel", "GroupBox8"},
    {"Geom_PolarIn", "QLabel", "GroupBox8"},
    {"Geom_Modulus", "QLabel", "GroupBox8"},
    {"Geom_Inertia", "QLabel", "GroupBox8"},
    {"Geom_Area", "QLabel", "GroupBox8"},
    {"Approx1", "QLabel", "GroupBox8"},
    {"Approx2", "QLabel", "GroupBox8"},
    {"Label3", "QLabel", "GroupBox9"},
    {"Len", "QLineEdit", "GroupBox9"},
    {"s", "QLineEdit", "GroupBox8"},
    {"sLabel", "QLabel", "GroupBox8"},
    {"r1", "QLineEdit", "GroupBox8"},
    {"r2", "QLineEdit", "GroupBox8"},
    {"r2Label", "QLabel", "GroupBox8"},
    {"r1Label", "QLabel", "GroupBox8"},
    {"t1", "QLineEdit", "GroupBox8"},
    {"t2", "QLineEdit", "GroupBox8"},
    {"t2Label", "QLabel", "GroupBox8"},
    {"t1Label", "QLabel", "GroupBox8"},
    {"w", "QLineEdit", "GroupBox8"},
    {"h", "QLineEdit", "GroupBox8"},
    {"hLabel", "QLabel", "GroupBox8"},
    {"wLabel", "QLabel", "GroupBox8"},
    {"GB_Canti_BC", "GroupBox", "BendingF"},
    {"CantiConc", "PictureBox", "GB_Canti_BC"},
    {"CantiLine", "PictureBox", "GB_Canti_BC"},
    {"FLabel", "QLabel", "GB_Canti_BC"},
    {"qLabel", "QLabel", "GB_Canti_BC"},
    {"BeampConc", "PictureBox", "GB_Canti_BC"},
    {"BeamConc", "PictureBox", "GB_Canti_BC"},
    {"BeampLine", "PictureBox", "GB_Canti_BC"},
    {"BeamLine", "PictureBox", "GB_Canti_BC"},
    {"PosLabel", "QLabel", "GB_Canti_BC"},
    {"Bending_F", "QLineEdit", "GB_Canti_BC"},
    {"Bending_q", "QLineEdit", "GB_Canti_BC"},
    {"Bending_s", "QLineEdit", "GB_Canti_BC"},
    {"GroupBox3", "GroupBox", "BendingF"},
    {"Label16", "QLabel", "GroupBox3"},
    {"Bending_M", "QLabel", "GroupBox3"},
    {"Label18", "QLabel", "GroupBox3"},
    {"Bending_delta", "QLabel", "GroupBox3"},
    {"Label20", "QLabel", "GroupBox3"},
    {"Bending_sig", "QLabel", "GroupBox3"},
    {"Pos2Label", "QLabel", "GroupBox3"},
    {"Bending_xm", "QLabel", "GroupBox3"},
    {"GroupBox5", "GroupBox", "BucklingF"},
    {"BuckFree", "PictureBox", "GroupBox5"},
    {"BuckPin2", "PictureBox", "GroupBox5"},
    {"BuckPin1", "PictureBox", "GroupBox5"},
    {"BuckSlide", "PictureBox", "GroupBox5"},
    {"GroupBox6", "GroupBox", "BucklingF"},
    {"Buck_Load", "QLabel", "GroupBox6"},
    {"Label23", "QLabel", "GroupBox6"},
    {"Label5", "QLabel", "GroupBox6"},
    {"Buck_Stress", "QLabel", "GroupBox6"},
    {"Label7", "QLabel", "GroupBox6"},
    {"Label39", "QLabel", "GroupBox14"},
};

} // namespace

// init gives each test function a fresh form from ShowNewForm, and cleanup destroys it, so no
// state carries over from one test to the next. cleanup also fails the test if the message
// recorder collected anything while it ran.
class WindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TKalvero> form;

    // Dereferences without a check; init's QVERIFY has already failed the test if ShowNewForm
    // returned null.
    TKalvero& Form() { return *form; }
    // kPages and kTabs are indexed together, so tab i belongs to page i. For page 2, only the
    // third page is visible and only the third tab has the darker 128 gray; the other four tabs
    // have 192.
    void CheckOnlyPage(int page) {
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(Find(Form(), kPages[i])->isVisible(), i == page);
            QCOMPARE(Background(Find(Form(), kTabs[i])),
                     i == page ? QColor(128, 128, 128) : QColor(192, 192, 192));
        }
    }

  private slots:
    // Runs once before all tests. The look is applied first, then the recorder is installed, so
    // anything logged while building any form is caught.
    void initTestCase() {
        zolk::ApplyLook();
        InstallMessageRecorder();
    }
    void init() {
        form = ShowNewForm();
        QVERIFY(form);
    }
    // The form is reset before the check so that messages emitted while the window is destroyed
    // are also counted. On failure, every message is printed, one per line.
    void cleanup() {
        form.reset();
        QVERIFY2(Messages().isEmpty(), qPrintable(Messages().join('\n')));
    }

    void startUpState() {
        // Only the first page is shown at start.
        CheckOnlyPage(0);
        QCOMPARE(Form().YoungsModulus, 210000.0);
        QCOMPARE(Form().ElementLength, 100.0);
        QCOMPARE(Form().SectionCode, 2);
        QCOMPARE(Form().LoadCase, 4);
        QCOMPARE(Form().BucklingCase, 0);
        QCOMPARE(Form().Dragging, 0);
        // Of all the picture buttons, only Triangle, CantiConc and BuckFree are shown pressed, and
        // each has some picture assigned.
        for (const auto& row : zolk::kPictureButtons) {
            // Built from data() and size(), so the name does not rely on a terminating null.
            const QByteArray name(row.button.data(), row.button.size());
            const bool down = name == "Triangle" || name == "CantiConc" || name == "BuckFree";
            QVERIFY2(ShowsDown(Form(), name) == down, name);
            QVERIFY2(ShownPicture(Form(), name) >= 0, name);
        }
        // The triangle of the design texts, and buckling case 0 with E and L.
        const QStringList geometry{Text(Form(), "Geom_Area"), Text(Form(), "Geom_Inertia"),
                                   Text(Form(), "Geom_Modulus"), Text(Form(), "Geom_PolarIn"),
                                   Text(Form(), "Geom_PolarMod")};
        // Closed forms for the 10 x 10 triangle: A = 10·10/2 = 50, I = 10·10³/36 ≈ 277.8, and W =
        // I/(2h/3) = 277.8/6.667 ≈ 41.67.
        QCOMPARE(geometry,
                 QStringList({"5.000E+01", "2.778E+02", "4.167E+01", "2.165E+02", "5.000E+01"}));
        // Euler load for the clamped-free column: π²·210000·277.8/(4·100²) ≈ 14393. The stress is
        // that load over the area: 14393/50 ≈ 287.9.
        QCOMPARE(Text(Form(), "Buck_Load"), QString("1.439E+04"));
        QCOMPARE(Text(Form(), "Buck_Stress"), QString("2.879E+02"));
        // The bending results stay at their placeholder, and MaxMoment stays at zero, until the
        // Bending page is first shown.
        for (const char* label : {"Bending_M", "Bending_sig", "Bending_delta", "Bending_xm"})
            QCOMPARE(Text(Form(), label), QString("0.00"));
        QCOMPARE(Form().MaxMoment, 0.0);
        QVERIFY(Find<QRadioButton>(Form(), "RSteel")->isChecked());
        // isVisibleTo is measured against the group, because the Geometry page is hidden at start
        // and plain isVisible would be false for every control on it.
        QVERIFY(Find(Form(), "Approx1")->isVisibleTo(Find(Form(), "GroupBox8")));
        QCOMPARE(Text(Form(), "Approx2"), QString("Equilateral tri, h discarded"));
        // Fields the start shape and load case do not use are hidden inside their group.
        QVERIFY(!Find(Form(), "t1")->isVisibleTo(Find(Form(), "GroupBox8")));
        QVERIFY(!Find(Form(), "Bending_s")->isVisibleTo(Find(Form(), "GB_Canti_BC")));
    }

    // A new calculation without a window (the command line's) is the one the window starts
    // with: each field's text as the form shows it, and the choices.
    void startCalculationIsTheWindowsStart() {
        // The calculation built without any window, compared with the one the shown form holds.
        const zolk::Calculation start = zolk::StartCalculation();
        const zolk::Calculation& shown = Form().CurrentCalculation();
        const char* const fields[] = {"Mat_Youngs",   "h",           "w",          "t1",
                                      "t2",           "r1",          "r2",         "s",
                                      "Len",          "Bending_F",   "Bending_s",  "Bending_q",
                                      "Mat_Strength", "Mat_Density", "Buck_Axial", "rf"};
        // The names must follow the InputId order, since index i picks both the field and the id.
        // Adding an input without naming its field here stops the build.
        static_assert(std::size(fields) == zolk::kInputCount);
        for (int i = 0; i < zolk::kInputCount; ++i) {
            const auto id = static_cast<zolk::InputId>(i);
            // The field text is converted to std::string so that QCOMPARE sees the same type
            // InputText returns.
            QCOMPARE(Find<QLineEdit>(Form(), fields[i])->text().toStdString(),
                     zolk::InputText(start, id));
            QCOMPARE(zolk::InputText(shown, id), zolk::InputText(start, id));
        }
        // The non-text choices are compared one member at a time.
        QCOMPARE(shown.typedIn, start.typedIn);
        QCOMPARE(shown.material, start.material);
        QCOMPARE(shown.shape, start.shape);
        QCOMPARE(shown.loadCase, start.loadCase);
        QCOMPARE(shown.bucklingCase, start.bucklingCase);
        QCOMPARE(shown.deflectionLimit, start.deflectionLimit);
        QCOMPARE(shown.designMethod, start.designMethod);
    }

    void everyControlWithItsClassAndParent() {
        // Mismatches are collected instead of stopping at the first one, so a single run reports
        // every wrong control.
        QStringList wrong;
        for (const ControlRow& row : kControls) {
            QWidget* control = Find(Form(), row.name);
            // An absent control is reported and skipped, so its parent is never read.
            if (!control) {
                wrong << QString("%1 missing").arg(row.name);
                continue;
            }
            // Each listed control has a parent widget; top-level controls report the form, whose
            // objectName is "Kalvero".
            const QString parent = control->parentWidget()->objectName();
            // The message names the actual class from the meta-object, not the expected one.
            if (!control->inherits(row.className) || parent != row.parent)
                wrong << QString("%1 is a %2 in %3")
                             .arg(row.name, control->metaObject()->className(), parent);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(", ")));
        // The table uses this name as the parent of the top-level controls.
        QCOMPARE(Form().objectName(), QString("Kalvero"));
    }

    void keyboardTabOrder() {
        // The edits of each group in the order the focus chain visits them.
        const auto chain = [&](const char* group) {
            QStringList order;
            QWidget* start = Find(Form(), group);
            // Walks the focus chain once around, from the group back to itself. It keeps only line
            // edits inside the group, and only the first visit to each.
            for (QWidget* w = start->nextInFocusChain(); w != start; w = w->nextInFocusChain())
                if (start->isAncestorOf(w) && qobject_cast<QLineEdit*>(w) &&
                    !order.contains(w->objectName()))
                    order << w->objectName();
            return order;
        };
        // The root fillet, added later, comes after the seven the form began with.
        QCOMPARE(chain("GroupBox8"), QStringList({"s", "r1", "r2", "t1", "t2", "w", "h", "rf"}));
        // Load fields, in the chain's order.
        QCOMPARE(chain("GB_Canti_BC"), QStringList({"Bending_F", "Bending_q", "Bending_s"}));
        // Only Steel of the radio buttons is a tab stop.
        for (auto* radio : Find(Form(), "GroupBox7")->findChildren<QRadioButton*>())
            QCOMPARE(bool(radio->focusPolicy() & Qt::TabFocus), radio->objectName() == "RSteel");
    }

    // The size is fixed: the minimum and maximum both equal the size, so the window cannot be
    // resized or maximized to another size.
    void windowFrame() {
        // The window is the outline's box; what stands inside keeps its place on the outline.
        QVERIFY(Form().windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(Form().size(), QSize(530, 845));
        QCOMPARE(Form().minimumSize(), QSize(530, 845));
        QCOMPARE(Form().maximumSize(), QSize(530, 845));
        QVERIFY(!Form().isMaximized());
        // The mask spans the whole window, but the four corner pixels are outside it. Points just
        // beside a corner, such as (6, 0), and points on the left edge are inside.
        QCOMPARE(Form().mask().boundingRect(), QRect(0, 0, 530, 845));
        for (const QPoint corner : {QPoint(0, 0), QPoint(529, 0), QPoint(0, 844), QPoint(529, 844)})
            QVERIFY(!Form().mask().contains(corner)); // the cut corners
        QVERIFY(Form().mask().contains(QPoint(6, 0)));
        QVERIFY(Form().mask().contains(QPoint(8, 375)));
        // Fixed positions and sizes of a page, a tab and the two images, in window coordinates.
        QCOMPARE(Find(Form(), "MaterialF")->geometry(), QRect(16, 49, 498, 780));
        QCOMPARE(Find(Form(), "DisclaimerTab")->geometry(), QRect(316, 34, 73, 16));
        QCOMPARE(Find(Form(), "ZOLK")->pos(), QPoint(14, 4));
        QCOMPARE(Find(Form(), "EXIT")->pos(), QPoint(495, 10));
        // The form's background is black, while the pages use 107 gray.
        QCOMPARE(Background(&Form()), QColor(Qt::black));
        QCOMPARE(Background(Find(Form(), "BendingF")), QColor(107, 107, 107));
        QCOMPARE(Form().windowTitle(), QString("Kalvero"));
    }

    // Placement is static and depends only on the available rectangle.
    void placement_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("position");
        // Where the outline stood on a maximised window, when it fits there.
        QTest::addRow("1600x1200") << QRect(0, 0, 1600, 1200) << QPoint(232, 125);
        // A shifted area shifts the result: 48 + 232 = 280 and 30 + 125 = 155.
        QTest::addRow("a panel on the left and top")
            << QRect(48, 30, 1552, 1170) << QPoint(280, 155);
        // Moved up only as far as needed, and never above the available area's top.
        QTest::addRow("1920x1000") << QRect(0, 0, 1920, 1000) << QPoint(232, 125);
        QTest::addRow("1920x960") << QRect(0, 0, 1920, 960) << QPoint(232, 115);
        // 738 − 845 is negative, so y is clamped to the area's top at 30.
        QTest::addRow("1366x768 under a 30 px panel") << QRect(0, 30, 1366, 738) << QPoint(232, 30);
        QTest::addRow("narrow") << QRect(0, 0, 700, 1200) << QPoint(170, 125);
        QTest::addRow("narrower than the outline") << QRect(0, 0, 400, 600) << QPoint(0, 0);
        // Only the origin differs from the 1600 row: 1600 + 232 = 1832.
        QTest::addRow("second screen") << QRect(1600, 0, 1280, 1024) << QPoint(1832, 125);
    }
    void placement() {
        QFETCH(QRect, available);
        QFETCH(QPoint, position);
        QCOMPARE(TKalvero::Placement(available), position);
    }

    // Ten rows, one for each of the five tabs with each of the two buttons.
    void tabsShowTheirPage_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("button");
        for (int page = 0; page < 5; ++page) {
            QTest::addRow("%s left", kTabs[page]) << page << int(Qt::LeftButton);
            QTest::addRow("%s right", kTabs[page]) << page << int(Qt::RightButton);
        }
    }
    void tabsShowTheirPage() {
        QFETCH(int, page);
        QFETCH(int, button);
        // First shows a different page, for example page 1 when page is 4, so the tested press
        // must actually switch pages.
        Press(Find(Form(), kTabs[(page + 2) % 5]));
        Press(Find(Form(), kTabs[page]), Qt::MouseButton(button));
        CheckOnlyPage(page);
        // A second press on the tab already shown keeps the same page.
        Press(Find(Form(), kTabs[page]));
        CheckOnlyPage(page);
    }

    // Indices outside 0 to 4, on either side, leave page 0 shown.
    void showPageOutOfRangeChangesNothing() {
        Form().ShowPage(-1);
        Form().ShowPage(5);
        CheckOnlyPage(0);
    }

    // With L = 100: M = 100·100 = 1e4, and σ = M/W = 1e4/41.67 ≈ 240.
    void firstShowingOfBendingEvaluatesIt() {
        Press(Find(Form(), "BendingTab"));
        // Cantilever, F = 100 at the end of the triangle: M = F L, sigma = M / W.
        QCOMPARE(Text(Form(), "Bending_M"), QString("1.000E+04"));
        QCOMPARE(Text(Form(), "Bending_sig"), QString("2.400E+02"));
        QCOMPARE(Text(Form(), "Bending_xm"), QString("0.0"));
        QCOMPARE(Form().MaxMoment, 10000.0);
    }

    // Pages without their own results do not re-evaluate the Buckling page. Its label keeps the
    // value for L = 100 until that page is shown again.
    void pagesWithoutEvaluationLeaveLabels() {
        Press(Find(Form(), "GeometryTab"));
        Retype(Find<QLineEdit>(Form(), "Len"), "200");
        Press(Find(Form(), "DisclaimerTab"));
        Press(Find(Form(), "MaterialTab"));
        QCOMPARE(Text(Form(), "Buck_Load"), QString("1.439E+04"));
        Press(Find(Form(), "BucklingTab"));
        // Doubling L to 200 quarters the Euler load: 14393/4 ≈ 3598.
        QCOMPARE(Text(Form(), "Buck_Load"), QString("3.598E+03"));
    }

    // keyClick delivers one key at a time, so the results are checked after each keystroke without
    // the field losing focus.
    void typingIntoHeightUpdatesAtOnce() {
        Press(Find(Form(), "GeometryTab"));
        auto* height = Find<QLineEdit>(Form(), "h");
        height->setFocus();
        QTest::keyClick(height, Qt::Key_End);
        QTest::keyClick(height, Qt::Key_0); // "100"
        // h becomes 100, so A = 10·100/2 = 500.
        QCOMPARE(Text(Form(), "Geom_Area"), QString("5.000E+02"));
        QCOMPARE(Background(height), kValid);
        QTest::keyClick(height, Qt::Key_X); // "100x"
        QCOMPARE(Background(height), kInvalid);
        // An unreadable height turns the field invalid and zeroes both the area label and
        // SectionArea.
        QCOMPARE(Text(Form(), "Geom_Area"), QString("0.000E+00"));
        QCOMPARE(Form().SectionArea, 0.0);
        QTest::keyClick(height, Qt::Key_Backspace);
        QCOMPARE(Background(height), kValid);
        // Back to "100": I = 10·100³/36 ≈ 277778.
        QCOMPARE(Text(Form(), "Geom_Inertia"), QString("2.778E+05"));
    }

    void focusFromAnotherWindowIsNoPageEntry() {
        // Focus coming back from another window, as after a fault's message box, must not
        // evaluate the page again: a fault would then be shown over and over.
        Press(Find(Form(), "GeometryTab"));
        QLineEdit other;
        other.show();
        QApplication::setActiveWindow(&other);
        other.setFocus();
        // Focus moves only through the event loop after a window is activated, so the test waits
        // for it.
        QVERIFY(QTest::qWaitFor([&] { return other.hasFocus(); }));
        // Changed behind the form's back. An evaluation on focus return would replace the
        // triangle's 50 with another area.
        Form().SectionCode = 0; // an evaluation now would show the rectangle's area
        QApplication::setActiveWindow(&Form());
        Find<QLineEdit>(Form(), "h")->setFocus();
        QVERIFY(QTest::qWaitFor([&] { return Find<QLineEdit>(Form(), "h")->hasFocus(); }));
        // The label still shows the triangle's area, so regaining focus did not evaluate the page.
        QCOMPARE(Text(Form(), "Geom_Area"), QString("5.000E+01"));
    }

    void hiddenRadiiAreStillChecked() {
        Press(Find(Form(), "GeometryTab"));
        // setText, not typing, still triggers the check. Both radius fields are marked even though
        // the triangle hides them, and the shown area stays the same.
        Find<QLineEdit>(Form(), "r2")->setText("10"); // r1 = r2: both radius fields marked
        QCOMPARE(Background(Find(Form(), "r1")), kInvalid);
        QCOMPARE(Background(Find(Form(), "r2")), kInvalid);
        QCOMPARE(Text(Form(), "Geom_Area"), QString("5.000E+01"));
    }

    // Negative numbers, zero, letters and the tiny 1e-10 all leave ElementLength at zero.
    void lengthField_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("length");
        QTest::addRow("number") << "250" << 250.0;
        QTest::addRow("negative") << "-5" << 0.0;
        QTest::addRow("zero") << "0" << 0.0;
        QTest::addRow("letters") << "x" << 0.0;
        QTest::addRow("at the floor") << "1e-10" << 0.0;
    }
    void lengthField() {
        QFETCH(QString, text);
        QFETCH(double, length);
        Press(Find(Form(), "GeometryTab"));
        const QString area = Text(Form(), "Geom_Area");
        Retype(Find<QLineEdit>(Form(), "Len"), text);
        QCOMPARE(Form().ElementLength, length);
        // The field is marked valid exactly when a positive length was read.
        QCOMPARE(Background(Find(Form(), "Len")), length > 0 ? kValid : kInvalid);
        // The length does not enter the section properties, so the area label stays the same for
        // every row.
        QCOMPARE(Text(Form(), "Geom_Area"), area);
    }

    void dragOnMarginMovesWindow_data() {
        QTest::addColumn<int>("button");
        QTest::addRow("left") << int(Qt::LeftButton);
        QTest::addRow("right") << int(Qt::RightButton);
        QTest::addRow("middle") << int(Qt::MiddleButton);
    }
    // Every one of the three buttons drags.
    void dragOnMarginMovesWindow() {
        QFETCH(int, button);
        const auto b = Qt::MouseButton(button);
        const QPoint start = Form().pos();
        // A press on the bare form, away from any control, starts a drag.
        QTest::mousePress(&Form(), b, {}, QPoint(240, 500));
        QCOMPARE(Form().Dragging, 1);
        SendMove(&Form(), QPoint(270, 540), b);
        // The window moves by the pointer's offset from the press point: (270 − 240, 540 − 500) =
        // (30, 40).
        QCOMPARE(Form().pos(), start + QPoint(30, 40));
        QTest::mouseRelease(&Form(), b, {}, QPoint(240, 500));
        QCOMPARE(Form().Dragging, 0);
        // After release, a move with no button held does not move the window.
        SendMove(&Form(), QPoint(300, 600), Qt::NoButton);
        QCOMPARE(Form().pos(), start + QPoint(30, 40));
    }

    // Tabs, a page, both images, a group box and a label: a press on any of them must not start a
    // drag.
    void pressOnControlsDoesNotDrag_data() {
        QTest::addColumn<QString>("control");
        for (const char* name : {"BendingTab", "MaterialF", "ZOLK", "EXIT", "GroupBox7", "Label2"})
            QTest::newRow(name) << QString(name);
    }
    void pressOnControlsDoesNotDrag() {
        QFETCH(QString, control);
        QWidget* widget = Form().findChild<QWidget*>(control);
        const QPoint start = Form().pos();
        // Pressed at (2, 2) inside the child, with a following move on the form itself while the
        // button is held.
        QTest::mousePress(widget, Qt::RightButton, {}, QPoint(2, 2));
        SendMove(&Form(), QPoint(300, 600), Qt::RightButton);
        QTest::mouseRelease(widget, Qt::RightButton, {}, QPoint(2, 2));
        QCOMPARE(Form().Dragging, 0);
        QCOMPARE(Form().pos(), start);
    }

    // Per the comments, picture 52 is EXIT's UP image and 53 its DN image.
    void exitImage() {
        auto* exit = Find<PictureBox>(Form(), "EXIT");
        QCOMPARE(ShownPicture(Form(), "EXIT"), 52);
        // Pressed and released outside: DN, then UP, and the window stays.
        QTest::mousePress(exit, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(ShownPicture(Form(), "EXIT"), 53);
        // Released at (60, 60), outside the image, so the press does not count as a click.
        QTest::mouseRelease(exit, Qt::LeftButton, {}, QPoint(60, 60));
        QCOMPARE(ShownPicture(Form(), "EXIT"), 52);
        QVERIFY(Form().isVisible());
        // The right button never closes.
        Press(exit, Qt::RightButton);
        QVERIFY(Form().isVisible());
        // A left click does.
        Press(exit, Qt::LeftButton);
        // A left click hides the window, and the image returns to UP.
        QVERIFY(!Form().isVisible());
        QCOMPARE(ShownPicture(Form(), "EXIT"), 52);
    }

    void picturesAreDrawnUnscaledAtTheTopLeft() {
        Press(Find(Form(), "GeometryTab"));
        // A 100 x 100 picture on a 105 x 105 button: a 5-pixel strip of the page remains.
        const QImage rect = Find(Form(), "Rect")->grab().toImage();
        QCOMPARE(rect.size(), QSize(105, 105));
        // Both ends of the 100 x 100 area show the UP background, so the picture is not stretched
        // to 105.
        QCOMPARE(QColor(rect.pixel(1, 1)), QColor(192, 192, 192)); // the UP background
        QCOMPARE(QColor(rect.pixel(99, 99)), QColor(192, 192, 192));
        QCOMPARE(QColor(rect.pixel(102, 50)), QColor(107, 107, 107)); // right strip
        QCOMPARE(QColor(rect.pixel(50, 102)), QColor(107, 107, 107)); // bottom strip
        const QImage triangle = Find(Form(), "Triangle")->grab().toImage();
        // The Triangle button, pressed at start, paints its DN gray.
        QCOMPARE(QColor(triangle.pixel(1, 1)), QColor(128, 128, 128)); // DN: gray
    }

    void materialCaptionsAndValues() {
        // Each material's radio caption and the fixed value beside it, in 1e5 N/mm^2.
        const struct {
            const char* radio;
            const char* caption;
            const char* label;
            const char* value;
        } rows[] = {
            {"RSteel", "Steel", "Label2", "2.10E+5"},
            {"RAluminum", "Aluminum", "Label17", "0.71E+5"},
            {"RBrass", "Brass", "Label19", "0.98E+5"},
            {"RBronze", "Bronze", "Label21", "1.10E+5"},
            {"RCopper", "Copper", "Label4", "1.23E+5"},
            {"RTitanium", "Titanium", "Label6", "1.10E+5"},
            {"RNickel", "Nickel", "Label8", "2.10E+5"},
            {"RMagnesium", "Magnesium", "Label9", "0.44E+5"},
            {"RZinc", "Zinc", "Label10", "0.98E+5"},
            {"RQuarz", "Glass (Quartz)", "Label11", "0.75E+5"},
        };
        // Each radio's caption and the fixed modulus beside it, read from a separate label.
        for (const auto& row : rows) {
            QCOMPARE(Find<QRadioButton>(Form(), row.radio)->text(), QString(row.caption));
            QCOMPARE(Text(Form(), row.label), QString(row.value));
        }
        QCOMPARE(Find<QRadioButton>(Form(), "RCustom")->text(), QString("Custom Material"));
        // Steel is checked at start, so the modulus field shows steel's value.
        QCOMPARE(Find<QLineEdit>(Form(), "Mat_Youngs")->text(), QString("2.10E+5"));
    }

    void staticCaptions() {
        QCOMPARE(Find<Panel>(Form(), "MaterialTab")->caption(), QString("Material"));
        QCOMPARE(Text(Form(), "Label23"), QString("Critical Load  [N]"));
        QCOMPARE(Text(Form(), "Label14"), QString("Area  [mm^2]"));
        QCOMPARE(Text(Form(), "Label77"), QString("ZOLK V. 0.2"));
        QCOMPARE(Find<QGroupBox>(Form(), "GB_Canti_BC")->title(), QString("BC's / Loading"));
        // Every caption fits its label, on the lines the label has room for.
        QStringList clipped;
        // Every label of the form is checked, on all pages, hidden or not.
        for (QLabel* label : Form().findChildren<QLabel*>()) {
            const QFontMetrics metrics = label->fontMetrics();
            // Word-wrapped labels are measured within their own width, which makes them taller;
            // others are measured on one line.
            const int flags = label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
            QRect needed =
                metrics.boundingRect(QRect(0, 0, label->width(), 1000), flags, label->text());
            if (!label->wordWrap())
                needed.setWidth(metrics.horizontalAdvance(label->text()));
            // Width must fit exactly, while height gets 2 pixels of slack.
            if (needed.width() > label->width() || needed.height() > label->height() + 2)
                clipped << QString("%1 (%2x%3)")
                               .arg(label->objectName())
                               .arg(needed.width())
                               .arg(needed.height());
        }
        // The failure lists each clipped label with the size its text needs.
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(", ")));
    }
};

// Creates the application and runs every private slot in turn. The moc include is needed because
// the Q_OBJECT class is declared in this file.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
