// The window with the keyboard alone, the keyboard focus across page switches, what a
// screen reader hears, and the fault box: real key events routed through the window.
#include "gui_support.h"

#include "app/form/entry.h"
#include "app/form/messages.h"
#include "app/widgets/picture_box.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <memory>

using namespace guitest;

namespace {

// Drives the main window with real key events sent to its window handle, mouse clicks and the
// accessibility interfaces, then reads back focus, page visibility, drawn pixels and results.
// Data-driven slots pair each `_data` table with a body that fetches its columns in the same
// order. Everything goes through the `FormTest` helpers: `Form()`, `Edit`, `Press`, `Retype`,
// `Labels` and the `Messages()` recorder, which collects fault texts in place of boxes.
// `faultBoxBelongsToTheWindow` swaps in the real box by setting a null handler and must call
// `InstallMessageRecorder` again before it asserts, so later slots record messages again.
QString FocusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString("(none)");
}

// Qt returns a null interface for a widget it has none for, so callers that index into it first
// check with `QVERIFY`.
QAccessibleInterface* Accessible(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

} // namespace

// The slots rely on the start state their own checks show: the Material page shown (page 0), steel
// checked and focused, and the triangle chosen.
class DesktopTest : public FormTest {
    Q_OBJECT

    // Keys as a user types them: to the window, which hands them to its focus widget.
    void Type(const QString& text) {
        // Each character becomes one key click on the window handle, so it takes the same focus
        // routing a user's keystroke does. A `'\b'` arrives as Backspace, which the callers use to
        // erase text from the cursor back.
        for (const QChar c : text)
            QTest::keyClick(Form().windowHandle(), c.toLatin1());
    }
    // Sent to the window rather than to a widget, so page-switching shortcuts and focus handling
    // see the key as they would from the keyboard.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Form().windowHandle(), key, modifiers);
    }
    // Returns the index of the single visible page among the five in `kPages`, -1 if none is
    // visible and -2 as soon as a second one is. An ambiguous state therefore never compares equal
    // to a real page index.
    int ShownPage() {
        int shown = -1;
        for (int p = 0; p < 5; ++p)
            if (Find(Form(), kPages[p])->isVisible()) {
                if (shown >= 0)
                    return -2;
                shown = p;
            }
        return shown;
    }
    // A mouse click into an edit, as a user puts the cursor there, then End.
    void ClickInto(const char* name) {
        QTest::mouseClick(Edit(name), Qt::LeftButton, {}, QPoint(5, 5));
        // Confirms the click really moved the focus before anything is typed, so a later failure
        // points at the page switch, not the click.
        QCOMPARE(FocusName(), QString(name));
        Key(Qt::Key_End);
    }

  private slots:

    // The four cases users met: a field of the page just hidden kept the focus, and what
    // was typed next changed it with nothing on screen to show it.
    void typingAfterAPageSwitchNeverReachesAHiddenField_data() {
        QTest::addColumn<QString>("firstTab");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("secondTab");
        QTest::addColumn<QString>("typed");
        QTest::addRow("line load, then Buckling") << "BendingTab"
                                                  << "CantiLine"
                                                  << "Bending_q"
                                                  << "BucklingTab"
                                                  << "777";
        QTest::addRow("h, then Material") << "GeometryTab"
                                          << ""
                                          << "h"
                                          << "MaterialTab"
                                          << "5";
        QTest::addRow("custom modulus, then Buckling") << "MaterialTab"
                                                       << ""
                                                       << "Mat_Youngs"
                                                       << "BucklingTab"
                                                       << "9";
        QTest::addRow("force, then Disclaimer") << "BendingTab"
                                                << ""
                                                << "Bending_F"
                                                << "DisclaimerTab"
                                                << "12";
    }
    // Records the field's text, the modulus and the buckling labels before the switch. After the
    // typing, none of them may have changed, and the focus must sit on a visible widget.
    void typingAfterAPageSwitchNeverReachesAHiddenField() {
        QFETCH(QString, firstTab);
        QFETCH(QString, choice);
        QFETCH(QString, field);
        QFETCH(QString, secondTab);
        QFETCH(QString, typed);
        Press(Form().findChild<QWidget*>(firstTab));
        if (!choice.isEmpty())
            Press(Form().findChild<QWidget*>(choice));
        ClickInto(field.toLatin1());
        const QString before = Edit(field.toLatin1())->text();
        const double modulus = Form().YoungsModulus;
        const QStringList buckling = Labels(Form(), kBucklingLabels);
        Press(Form().findChild<QWidget*>(secondTab));
        Type(typed);
        QCOMPARE(Edit(field.toLatin1())->text(), before);
        // What was typed went where the user sees the cursor, or nowhere.
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus && focus->isVisible());
        // Only a visible custom-modulus edit may legitimately take the digits and change the
        // modulus. This can happen when the second page is Material and the focus lands there.
        if (focus != Edit("Mat_Youngs"))
            QCOMPARE(Form().YoungsModulus, modulus);
        // An unchanged buckling result shows that no hidden input feeding it received the keys.
        QCOMPARE(Labels(Form(), kBucklingLabels), buckling);
    }

    // An empty `choice` keeps the start state: triangle, cantilever with point load, and
    // `BuckFree`. The expected focus is then the first field or the checked choice of that page.
    void showingAPageFocusesItsFirstVisibleField_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("focus");
        QTest::addRow("Material: the checked material") << ""
                                                        << "MaterialTab"
                                                        << "RSteel";
        QTest::addRow("Geometry, triangle") << ""
                                            << "GeometryTab"
                                            << "w";
        QTest::addRow("Geometry, circle") << "Circle"
                                          << "GeometryTab"
                                          << "r1";
        QTest::addRow("Geometry, hexagon") << "Poly6"
                                           << "GeometryTab"
                                           << "s";
        QTest::addRow("Geometry, I-section") << "DoubleT"
                                             << "GeometryTab"
                                             << "t1";
        QTest::addRow("Bending, cantilever") << ""
                                             << "BendingTab"
                                             << "Bending_F";
        QTest::addRow("Bending, line load") << "BeamLine"
                                            << "BendingTab"
                                            << "Bending_q";
        QTest::addRow("Buckling: the chosen case") << ""
                                                   << "BucklingTab"
                                                   << "BuckFree";
        QTest::addRow("Disclaimer: the page") << ""
                                              << "DisclaimerTab"
                                              << "DisclaimerF";
    }
    // The choice is activated directly on the picture, without a press or a page switch. Going by
    // way of the Disclaimer page makes every row a real switch to `tab`. In the Disclaimer row,
    // the second press lands on the page already shown.
    void showingAPageFocusesItsFirstVisibleField() {
        QFETCH(QString, choice);
        QFETCH(QString, tab);
        QFETCH(QString, focus);
        if (!choice.isEmpty())
            Form().findChild<PictureBox*>(choice)->activate();
        Press(Find(Form(), "DisclaimerTab"));
        Press(Form().findChild<QWidget*>(tab));
        QCOMPARE(FocusName(), focus);
    }

    // With E = 1e308 and L = 0.001, the critical load overflows on every evaluation, so the number
    // of messages counts evaluations. One per page arrival shows that a page shown by key is
    // evaluated once, not twice.
    void aTabPressEvaluatesOnce() {
        // E = 1e308 and L = 0.001: the critical load overflows, one box per evaluation.
        Retype(Edit("Mat_Youngs"), "1e308");
        Press(Find(Form(), "GeometryTab"));
        ClickInto("Len");
        // The length starts as "100". After End, three Backspaces clear it and the new value is
        // typed.
        Type("\b\b\b0.001");
        QCOMPARE(Edit("Len")->text(), QString("0.001"));
        // The recorder is cleared between steps so that each comparison counts only the messages
        // of the step just taken.
        Messages().clear();
        Press(Find(Form(), "BucklingTab"));
        QCOMPARE(Messages(), QStringList{"Floating point overflow"});
        Messages().clear();
        Key(Qt::Key_PageDown, Qt::ControlModifier); // Disclaimer: no evaluation
        Key(Qt::Key_PageUp, Qt::ControlModifier);   // Buckling again
        QCOMPARE(Messages(), QStringList{"Floating point overflow"});
        Messages().clear();
    }

    // The "as X sends it" row sends Ctrl+Shift+Tab as Backtab. The next row sends it as Tab with
    // Shift, so both forms must step backwards.
    void pageKeysStepThroughThePages_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("step");
        QTest::addRow("Ctrl+Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier) << 1;
        QTest::addRow("Ctrl+PgDown") << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << 1;
        QTest::addRow("Ctrl+Shift+Tab as X sends it")
            << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier) << -1;
        QTest::addRow("Ctrl+Shift+Tab")
            << int(Qt::Key_Tab) << int(Qt::ControlModifier | Qt::ShiftModifier) << -1;
        QTest::addRow("Ctrl+PgUp") << int(Qt::Key_PageUp) << int(Qt::ControlModifier) << -1;
    }
    void pageKeysStepThroughThePages() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, step);
        QCOMPARE(ShownPage(), 0);
        // Ten steps round the five pages, wrapping at both ends, from whichever field
        // holds the focus.
        for (int i = 1; i <= 10; ++i) {
            Key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            // C++ `%` keeps the sign of the dividend, so the extra +5 and second `% 5` map
            // backward steps into 0..4. For example, step -1 at i = 1 gives (-1 + 5) % 5 = 4, the
            // Disclaimer page, and at i = 10 gives 0 again.
            QCOMPARE(ShownPage(), ((i * step) % 5 + 5) % 5);
            // Each page tab's background marks the selection: 128 grey for the shown page's tab,
            // 192 grey for all others.
            for (int p = 0; p < 5; ++p)
                QCOMPARE(Background(Find(Form(), kTabs[p])),
                         p == ShownPage() ? QColor(128, 128, 128) : QColor(192, 192, 192));
        }
    }

    void aPageKeyRunsThePagesEvaluation() {
        // Two Ctrl+Tab presses from page 0 reach page 2. The results must already be present
        // without any further input.
        Key(Qt::Key_Tab, Qt::ControlModifier);
        Key(Qt::Key_Tab, Qt::ControlModifier); // Bending, first shown
        QCOMPARE(ShownPage(), 2);
        // Cantilever, F = 100, L = 100 on the triangle: M = F L, sigma = M / W.
        QCOMPARE(Text(Form(), "Bending_M"), QString("1.000E+04"));
        QCOMPARE(Text(Form(), "Bending_sig"), QString("2.400E+02"));
    }

    void tabReachesEveryShapeButNotTheExit() {
        Press(Find(Form(), "GeometryTab"));
        // A set, so a widget reached several times in the 40 presses counts once.
        QSet<QString> reached;
        for (int i = 0; i < 40; ++i) {
            Key(Qt::Key_Tab);
            reached << FocusName();
        }
        // The sixteen shapes are listed in screen order, four to a row; the arrow-key table below
        // relies on this grid.
        const QStringList shapes{"Triangle", "Trapez",   "Rectpipe",  "Lprofile",
                                 "Rect",     "Tprofile", "t2profile", "Cross",
                                 "Poly6",    "Uprofile", "Cprofile",  "Circle",
                                 "Poly8",    "DoubleT",  "Hprofile",  "Oval"};
        for (const QString& shape : shapes)
            QVERIFY2(reached.contains(shape), qPrintable(shape));
        for (const char* expected : {"w", "h", "Len"})
            QVERIFY(reached.contains(expected));
        QVERIFY(!reached.contains("EXIT"));
        // Tab skips `EXIT` because it takes no focus at all, not because of its place in the tab
        // order.
        QCOMPARE(Find(Form(), "EXIT")->focusPolicy(), Qt::NoFocus);
        for (const QString& name : reached) {
            // A press that left no focus widget records "(none)", which `findChild` cannot find,
            // so that case fails here as well.
            QWidget* w = Form().findChild<QWidget*>(name);
            QVERIFY2(w && w->isVisible(), qPrintable(name)); // nothing of a hidden page
        }
    }

    // Arrow keys move within a group in the order the buttons stand on screen.
    void arrowKeysMoveWithinTheGroup_data() {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        QTest::addRow("right") << "GeometryTab"
                               << "Triangle" << int(Qt::Key_Right) << "Trapez";
        QTest::addRow("right at the row's end") << "GeometryTab"
                                                << "Lprofile" << int(Qt::Key_Right) << "Rect";
        QTest::addRow("left wraps") << "GeometryTab"
                                    << "Triangle" << int(Qt::Key_Left) << "Oval";
        QTest::addRow("down") << "GeometryTab"
                              << "Triangle" << int(Qt::Key_Down) << "Rect";
        QTest::addRow("down, third column") << "GeometryTab"
                                            << "Cprofile" << int(Qt::Key_Down) << "Hprofile";
        QTest::addRow("up wraps") << "GeometryTab"
                                  << "Triangle" << int(Qt::Key_Up) << "Poly8";
        QTest::addRow("load case down") << "BendingTab"
                                        << "CantiConc" << int(Qt::Key_Down) << "CantiLine";
        QTest::addRow("load case right") << "BendingTab"
                                         << "CantiConc" << int(Qt::Key_Right) << "BeampConc";
        QTest::addRow("column right") << "BucklingTab"
                                      << "BuckFree" << int(Qt::Key_Right) << "BuckPin2";
        QTest::addRow("column down, one row") << "BucklingTab"
                                              << "BuckPin2" << int(Qt::Key_Down) << "BuckPin1";
        QTest::addRow("column left wraps") << "BucklingTab"
                                           << "BuckFree" << int(Qt::Key_Left) << "BuckSlide";
    }
    // The focus is set with `TabFocusReason` as keyboard focus. The arrow must then move only the
    // focus, so `SectionCode` taken before the move must still hold afterwards.
    void arrowKeysMoveWithinTheGroup() {
        QFETCH(QString, tab);
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        Press(Form().findChild<QWidget*>(tab));
        const std::uint8_t section = Form().SectionCode;
        Form().findChild<QWidget*>(from)->setFocus(Qt::TabFocusReason);
        Key(Qt::Key(key));
        QCOMPARE(FocusName(), to);
        QCOMPARE(Form().SectionCode, section); // moving the focus chooses nothing
    }

    // Space, Return and keypad Enter all choose the focused picture. The 10 × 10 rectangle's area
    // is 100. The T-section chosen by Return gets code 10 and area 19.
    void spaceAndReturnChooseAsAPressDoes() {
        Press(Find(Form(), "GeometryTab"));
        Find(Form(), "Rect")->setFocus(Qt::TabFocusReason);
        Key(Qt::Key_Space);
        QCOMPARE(Form().SectionCode, 0);
        QVERIFY(ShowsDown(Form(), "Rect"));
        QVERIFY(!ShowsDown(Form(), "Triangle"));
        QCOMPARE(Text(Form(), "Geom_Area"), QString("1.000E+02"));
        Key(Qt::Key_Right); // Tprofile
        Key(Qt::Key_Return);
        QCOMPARE(Form().SectionCode, 10);
        QVERIFY(ShowsDown(Form(), "Tprofile"));
        QCOMPARE(Text(Form(), "Geom_Area"), QString("1.900E+01"));

        // Ctrl+Tab from Geometry shows Bending; the second Ctrl+Tab below shows Buckling.
        Key(Qt::Key_Tab, Qt::ControlModifier); // Bending
        Find(Form(), "BeamLine")->setFocus(Qt::TabFocusReason);
        Key(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(Form().LoadCase, 1);
        Key(Qt::Key_Tab, Qt::ControlModifier); // Buckling
        Find(Form(), "BuckSlide")->setFocus(Qt::TabFocusReason);
        Key(Qt::Key_Space);
        QCOMPARE(Form().BucklingCase, 3);
        // `FreshBuckling` gives the labels a full evaluation would produce, so the key-chosen case
        // must leave the page fully up to date.
        QCOMPARE(Labels(Form(), kBucklingLabels), FreshBuckling(Form()));
    }

    void materialsByArrowKeys() {
        // Radio buttons take the arrow keys themselves. Down moves both the focus and the check to
        // aluminium, whose modulus the form then takes as 71000.
        Find(Form(), "RSteel")->setFocus(Qt::TabFocusReason);
        Key(Qt::Key_Down);
        QCOMPARE(FocusName(), QString("RAluminum"));
        QVERIFY(Find<QRadioButton>(Form(), "RAluminum")->isChecked());
        QCOMPARE(Form().YoungsModulus, 71000.0);
    }

    // Pixel (1, 50) lies on the left edge of the picture's background, 192 grey when unfocused.
    // With focus, all four edge points take the palette's Highlight colour while the centre (50,
    // 50) stays as drawn, so the frame lies only along the border.
    void theFocusedButtonShowsAFrame() {
        Press(Find(Form(), "GeometryTab"));
        QWidget* rect = Find(Form(), "Rect");
        const QImage unfocused = rect->grab().toImage();
        QCOMPARE(QColor(unfocused.pixel(1, 50)), QColor(192, 192, 192));
        rect->setFocus(Qt::TabFocusReason);
        const QImage focused = rect->grab().toImage();
        const QColor frame = rect->palette().color(QPalette::Highlight);
        for (const QPoint p : {QPoint(1, 50), QPoint(50, 1), QPoint(103, 50), QPoint(50, 103)})
            QCOMPARE(QColor(focused.pixel(p)), frame);
        QCOMPARE(QColor(focused.pixel(50, 50)), QColor(unfocused.pixel(50, 50)));
    }

    // On a screen lower than the window (the offscreen screen is 800 x 600), the window moves
    // by the least that shows the focused field, and back when the focus returns to the top.
    void aTallWindowFollowsTheFocus() {
        // The window must be taller than the available screen for any scrolling to occur;
        // otherwise the slot is skipped.
        const QRect available = Form().screen()->availableGeometry();
        if (Form().height() <= available.height())
            QSKIP("the screen is taller than the window");
        Form().move(available.topLeft());
        Key(Qt::Key_Tab, Qt::ControlModifier); // Geometry
        auto* length = Find<QLineEdit>(Form(), "Len");
        // Up to 20 Tab presses to reach the length edit; the comparison after the loop fails if it
        // was never reached.
        for (int i = 0; i < 20 && QApplication::focusWidget() != length; ++i)
            Key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), length);
        const QRect shown(length->mapToGlobal(QPoint(0, 0)), length->size());
        QVERIFY2(available.contains(shown),
                 qPrintable(QString("%1,%2").arg(shown.top()).arg(shown.bottom())));
        // The edit's bottom on the screen's bottom shows the window moved just enough, not more.
        QCOMPARE(shown.bottom(), available.bottom()); // by the least
        QTest::keyClick(length, Qt::Key_End);
        QTest::keyClicks(length, "7"); // typed where it is seen
        // The default "100" plus the typed 7 shows the key reached the edit now on screen.
        QCOMPARE(length->text(), QString("1007"));
        Key(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier); // Material
        auto* steel = Find<QRadioButton>(Form(), "RSteel");
        QCOMPARE(QApplication::focusWidget(), steel);
        // Back on Material, the focused steel button near the top must be inside the screen, so
        // the window moved back.
        QVERIFY(available.contains(QRect(steel->mapToGlobal(QPoint(0, 0)), steel->size())));
    }

    // At start the checked material has the focus: a digit typed at once changes nothing. The
    // Buckling page gives it to the chosen case, with its frame.
    void theChoiceOfAPageHasTheFocus() {
        // The key goes straight to whatever holds the focus at start. Steel stays checked and the
        // modulus and its edit keep the steel values, showing the digit reached no edit.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
        QVERIFY(Find<QRadioButton>(Form(), "RSteel")->isChecked());
        QCOMPARE(Form().YoungsModulus, 210000.0);
        QCOMPARE(Find<QLineEdit>(Form(), "Mat_Youngs")->text(), QString("2.10E+5"));
        Press(Find(Form(), "BucklingTab"));
        Press(Find(Form(), "BuckPin2"));
        Press(Find(Form(), "DisclaimerTab"));
        // Sent to the focus widget on the Disclaimer page, so it shows that the shortcut works
        // from there too. The focus then lands on the chosen case `BuckPin2`, framed at pixel (1,
        // 1).
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                        Qt::ControlModifier | Qt::ShiftModifier);
        auto* chosen = Find<PictureBox>(Form(), "BuckPin2");
        QVERIFY(chosen->hasFocus());
        QCOMPARE(QColor(chosen->grab().toImage().pixel(1, 1)),
                 chosen->palette().color(QPalette::Highlight));
    }

    // A mouse user sees the pressed picture exactly as drawn; the keyboard brings the frame
    // back.
    void aMousePressShowsNoFrame() {
        Press(Find(Form(), "GeometryTab"));
        auto* tube = Find<PictureBox>(Form(), "Rectpipe");
        const QColor frame = tube->palette().color(QPalette::Highlight);
        // A press both focuses and chooses the tube (`SectionCode` 1). The corner pixel must equal
        // the picture's own pixel, with no frame over it.
        Press(tube);
        QVERIFY(tube->hasFocus());
        QCOMPARE(Form().SectionCode, 1);
        const QImage pressed = tube->grab().toImage();
        QCOMPARE(QColor(pressed.pixel(1, 1)), QColor(tube->picture().pixel(1, 1)));
        QVERIFY(QColor(pressed.pixel(1, 1)) != frame);
        // Tab away and Shift+Tab back returns the focus by keyboard, which brings the frame back.
        Key(Qt::Key_Tab);
        Key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(FocusName(), QString("Rectpipe"));
        QCOMPARE(QColor(tube->grab().toImage().pixel(1, 1)), frame);
        // A second press hides it again, and a key on the button shows it.
        Press(tube);
        QVERIFY(QColor(tube->grab().toImage().pixel(1, 1)) != frame);
        Key(Qt::Key_Space);
        QCOMPARE(QColor(tube->grab().toImage().pixel(1, 1)), frame);
    }

    // Each row names a control, the name a screen reader reads and its role. For result labels,
    // the name joins the caption and the current value, for example 5.000E+01 for the start
    // triangle's area of 50.
    void screenReaderNames() {
        struct Row {
            const char* control;
            const char* name;
            QAccessible::Role role;
        };
        const Row rows[] = {
            {"MaterialTab", "Material", QAccessible::PageTab},
            {"GeometryTab", "Geometry", QAccessible::PageTab},
            {"BendingTab", "Bending", QAccessible::PageTab},
            {"BucklingTab", "Buckling", QAccessible::PageTab},
            {"DisclaimerTab", "Disclaimer", QAccessible::PageTab},
            {"Rect", "Rectangle", QAccessible::RadioButton},
            {"Rectpipe", "Rectangular tube", QAccessible::RadioButton},
            {"Triangle", "Triangle", QAccessible::RadioButton},
            {"Trapez", "Trapezoid", QAccessible::RadioButton},
            {"DoubleT", "I-section", QAccessible::RadioButton},
            {"Hprofile", "H-section", QAccessible::RadioButton},
            {"Poly6", "Hexagon", QAccessible::RadioButton},
            {"Poly8", "Octagon", QAccessible::RadioButton},
            {"Lprofile", "Angle", QAccessible::RadioButton},
            {"Cross", "Cross", QAccessible::RadioButton},
            {"Tprofile", "T-section", QAccessible::RadioButton},
            {"t2profile", "T-section on its side", QAccessible::RadioButton},
            {"Uprofile", "Channel open downwards", QAccessible::RadioButton},
            {"Cprofile", "Channel open to the right", QAccessible::RadioButton},
            {"Circle", "Circular ring", QAccessible::RadioButton},
            {"Oval", "Elliptical ring", QAccessible::RadioButton},
            {"BeamConc", "Both ends clamped, point load", QAccessible::RadioButton},
            {"BeamLine", "Both ends clamped, line load", QAccessible::RadioButton},
            {"BeampConc", "Both ends pinned, point load", QAccessible::RadioButton},
            {"BeampLine", "Both ends pinned, line load", QAccessible::RadioButton},
            {"CantiConc", "Cantilever, point load at the free end", QAccessible::RadioButton},
            {"CantiLine", "Cantilever, line load", QAccessible::RadioButton},
            {"BuckFree", "Clamped base, free top", QAccessible::RadioButton},
            {"BuckPin1", "Clamped base, pinned top", QAccessible::RadioButton},
            {"BuckPin2", "Both ends pinned", QAccessible::RadioButton},
            {"BuckSlide", "Clamped base, top guided", QAccessible::RadioButton},
            {"EXIT", "Close", QAccessible::Button},
            {"h", "h [mm]", QAccessible::EditableText},
            {"w", "w [mm]", QAccessible::EditableText},
            {"t1", "t1 [mm]", QAccessible::EditableText},
            {"r2", "r2 [mm]", QAccessible::EditableText},
            {"s", "s [mm]", QAccessible::EditableText},
            {"Len", "Length, L [mm]", QAccessible::EditableText},
            {"Bending_F", "Force, F [N]", QAccessible::EditableText},
            {"Bending_s", "Position, s [%]", QAccessible::EditableText},
            {"Bending_q", "Line Load, q [N/mm]", QAccessible::EditableText},
            {"Mat_Youngs", "Custom Material, Young's Modulus [N/mm^2]", QAccessible::EditableText},
            {"RSteel", "Steel", QAccessible::RadioButton},
            {"Geom_Area", "Area [mm^2]: 5.000E+01", QAccessible::StaticText},
            {"Geom_PolarMod", "Polar Section Modulus [mm^3]: 5.000E+01", QAccessible::StaticText},
            {"Buck_Load", "Critical Load [N]: 1.439E+04", QAccessible::StaticText},
            {"Bending_M", "Bending Moment [Nmm]: 0.00", QAccessible::StaticText},
            {"BendingF", "Bending page", QAccessible::Pane},
        };
        QStringList names;
        for (const Row& row : rows) {
            QWidget* widget = Form().findChild<QWidget*>(row.control);
            QAccessibleInterface* a = Accessible(widget);
            QVERIFY2(a, row.control);
            QCOMPARE(a->text(QAccessible::Name), QString(row.name));
            QVERIFY2(a->role() == row.role, row.control);
            names << a->text(QAccessible::Name);
            // For the picture buttons, the tooltip must match the spoken name too.
            if (qobject_cast<PictureBox*>(widget))
                QCOMPARE(widget->toolTip(), QString(row.name));
        }
        // A duplicate name would collapse in the set, so equal sizes mean every control is told
        // apart by name.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
        // The checked state follows the chosen shape: the triangle at start, not the rectangle.
        QVERIFY(Accessible(Find(Form(), "Triangle"))->state().checked);
        QVERIFY(!Accessible(Find(Form(), "Rect"))->state().checked);
    }

    void aResultsNameFollowsItsValue() {
        Press(Find(Form(), "GeometryTab"));
        // h = 20 on the triangle with w = 10 gives 10·20/2 = 100 for the area. The bending moment
        // stays F·L = 100·100 = 1e4, since h does not enter it.
        Retype(Edit("h"), "20");
        QCOMPARE(Accessible(Find(Form(), "Geom_Area"))->text(QAccessible::Name),
                 QString("Area [mm^2]: 1.000E+02"));
        Press(Find(Form(), "BendingTab"));
        QCOMPARE(Accessible(Find(Form(), "Bending_M"))->text(QAccessible::Name),
                 QString("Bending Moment [Nmm]: 1.000E+04"));
    }

    void screenReaderPressActions() {
        QAccessibleInterface* tab = Accessible(Find(Form(), "BucklingTab"));
        QVERIFY(tab->actionInterface());
        // The press action on a page tab shows that page, Buckling, at index 3, as a click would.
        tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(ShownPage(), 3);
        QAccessibleInterface* pin = Accessible(Find(Form(), "BuckPin2"));
        // The press action on a picture chooses it: the case becomes 2 and the checked state moves
        // from `BuckFree` to `BuckPin2`.
        pin->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(Form().BucklingCase, 2);
        QVERIFY(pin->state().checked);
        QVERIFY(!Accessible(Find(Form(), "BuckFree"))->state().checked);
    }

    // The box of a genuine overflow: owned by the window and centred over it. Values that
    // are fine never raise one, whatever their intermediates do.
    void faultBoxBelongsToTheWindow() {
        // A null handler makes faults show the real message box in place of the recorder.
        zolk::SetMessageHandler(nullptr); // the real box
        QString title, text;
        QWidget* owner = nullptr;
        QPointF boxCentre;
        int boxes = 0;
        QTimer closer;
        // Polls every 20 ms for a visible modal message box, records its title, text, parent and
        // centre, and accepts it. The box is thus closed without user input and counted once per
        // appearance.
        connect(&closer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            ++boxes;
            title = box->windowTitle();
            text = box->text();
            owner = box->parentWidget();
            boxCentre = QRectF(box->geometry()).center();
            box->accept();
        });
        closer.start(20);
        Press(Find(Form(), "GeometryTab"));
        Press(Find(Form(), "Rect"));
        ClickInto("h");
        // h starts as "10". Two Backspaces clear it and "1e200" is typed one character at a time.
        // Only the last value leaves range: 1e20 cubed is 1e60, but 1e200 cubed is 1e600, beyond
        // double range. So exactly one box is expected.
        Type("\b\b1e200");
        closer.stop();
        // Restores recording before any assertion can end the slot, so that later slots find the
        // recorder in place.
        InstallMessageRecorder();
        QCOMPARE(boxes, 1);
        QCOMPARE(title, QString("ZOLK"));
        QCOMPARE(text, QString("Floating point overflow"));
        QCOMPARE(owner, &Form());
        const QPointF offCentre = boxCentre - QRectF(Form().geometry()).center();
        // Allows 3 pixels either way between the box's centre and the window's, for rounding in
        // placement.
        QVERIFY2(std::abs(offCentre.x()) <= 3 && std::abs(offCentre.y()) <= 3,
                 qPrintable(QString("box centre %1,%2, window %3,%4")
                                .arg(boxCentre.x())
                                .arg(boxCentre.y())
                                .arg(QRectF(Form().geometry()).center().x())
                                .arg(QRectF(Form().geometry()).center().y())));
        // After the overflow, all five geometry results show zero rather than a partial value.
        QCOMPARE(Labels(Form(), kGeometryLabels), QStringList(5, "0.000E+00"));
    }

    // `lineLoad` is empty in every row, so the line load is cleared. The four buckling rows use L
    // = 1e200, whose square, 1e400, alone is beyond double range. The expected critical load and
    // stress are zeros with no message.
    void noFalseAlarms_data() {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("loadCase");
        QTest::addColumn<QString>("lineLoad");
        QTest::addColumn<QStringList>("labels");
        for (const char* column : {"BuckFree", "BuckPin1", "BuckPin2", "BuckSlide"})
            QTest::addRow("column %s, L = 1e200", column)
                << "BucklingTab" << column << "" << QStringList{"0.000E+00", "0.000E+00"};
        // With q left empty, nothing loads the beam, so all four labels are zero even though the
        // fourth power of 1e100, 1e400, would leave double range.
        QTest::addRow("cantilever, no line load, L = 1e100")
            << "BendingTab"
            << "CantiLine"
            << "" << QStringList{"0.000E+00", "0.000E+00", "0.000E+00", "0.0"};
    }
    void noFalseAlarms() {
        QFETCH(QString, tab);
        QFETCH(QString, loadCase);
        QFETCH(QString, lineLoad);
        QFETCH(QStringList, labels);
        Press(Find(Form(), "GeometryTab"));
        Press(Find(Form(), "Rect")); // 10 x 10, steel
        Retype(Edit("Len"), tab == "BucklingTab" ? "1e200" : "1e100");
        if (tab == "BendingTab")
            Retype(Edit("Bending_q"), lineLoad);
        Press(Form().findChild<QWidget*>(tab));
        Press(Form().findChild<QWidget*>(loadCase));
        // Joining the recorded texts puts any false alarm into the failure message.
        QVERIFY2(Messages().isEmpty(), qPrintable(Messages().join(", ")));
        QCOMPARE(Labels(Form(), tab == "BucklingTab" ? kBucklingLabels : kBendingLabels), labels);
    }
};

QTEST_MAIN(DesktopTest)
#include "desktop_test.moc"
