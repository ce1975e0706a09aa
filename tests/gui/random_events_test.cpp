// Seeded random presses and edits anywhere on the window; after every event the window's
// invariants must hold. Set ZOLK_SEED to replay another sequence, ZOLK_EVENTS for its length.
#include "gui_support.h"

#include "app/form/entry.h"
#include "app/shared/selection_tables.h"
#include "app/shared/table_text.h"
#include "app/widgets/panel.h"
#include "app/widgets/picture_box.h"

#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest>
#include <memory>
#include <random>

using namespace guitest;

namespace {

using zolk::TableText;

// The texts a retype draws from, with equal chance: plain numbers, zero and negative zero,
// negatives, empty and non-numeric text, a comma decimal, padding spaces, nan and inf, an
// unfinished exponent, values past the double range (1e400), values near its limits and a 20-digit
// integer.
const QStringList kTexts{"10",     "0",
                         "-5",     "1e-10",
                         "2.5",    "abc",
                         "",       "1e200",
                         "1e308",  "-1e308",
                         "50",     "100",
                         "1,5",    " 7 ",
                         "1e400",  "0.001",
                         "99.999", "1e-300",
                         "nan",    "inf",
                         "+3",     "4e",
                         "-0",     "150",
                         "1e154",  "12345678901234567890"};

// ZOLK_SEED is used when it reads as an unsigned number; otherwise a fixed default keeps runs
// repeatable.
unsigned Seed() {
    bool ok = false;
    const unsigned seed = qEnvironmentVariable("ZOLK_SEED").toUInt(&ok);
    return ok ? seed : 20261211u;
}

// Falls back to 3000 events when ZOLK_EVENTS is unset or unreadable; a count of zero or less runs
// no events.
int EventCount() {
    bool ok = false;
    const int count = qEnvironmentVariable("ZOLK_EVENTS").toInt(&ok);
    return ok ? count : 3000;
}

} // namespace

class RandomEventsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TKalvero> form;
    TKalvero& Form() { return *form; }
    // Stays false until the Bending page has been visible once, and never goes back, because one
    // form serves the whole run. While it is false, the Bending labels may still read "0.00".
    bool bendingEvaluated = false;

    // Returns an empty string when every invariant holds; otherwise a description of the first one
    // found broken.
    QString CheckInvariants() {
        int visiblePage = -1, pages = 0, grayTabs = 0;
        // Exactly one page may be visible and exactly one tab may be gray (128, 128, 128), and
        // that gray tab must belong to the visible page.
        for (int i = 0; i < 5; ++i) {
            if (Find(Form(), kPages[i])->isVisible()) {
                visiblePage = i;
                ++pages;
            }
            if (Background(Find(Form(), kTabs[i])) == QColor(128, 128, 128))
                ++grayTabs;
        }
        if (pages != 1 || grayTabs != 1)
            return "not exactly one page and one gray tab";
        if (Background(Find(Form(), kTabs[visiblePage])) != QColor(128, 128, 128))
            return "the gray tab is not the visible page's";

        // Against the expectations written in the tests, not the window's own tables.
        for (int code = 0; code < 16; ++code)
            if (ShowsDown(Form(), ExpectedShape(code).button) != (code == Form().SectionCode))
                return QString("wrong DN picture on ") + ExpectedShape(code).button;
        // A load case or buckling button shows its DN picture exactly when its code equals the
        // form's current LoadCase or BucklingCase.
        for (int code = 0; code < 6; ++code)
            if (ShowsDown(Form(), ExpectedLoadCase(code).button) != (code == Form().LoadCase))
                return QString("wrong DN picture on ") + ExpectedLoadCase(code).button;
        for (int code = 0; code < 4; ++code)
            if (ShowsDown(Form(), kBucklingButtons[code].toLatin1()) !=
                (code == Form().BucklingCase))
                return "wrong DN picture on " + kBucklingButtons[code];

        // Each dimension field and its caption are shown exactly when the current shape lists
        // them. ShownOnPage ignores whether the page itself is shown, so this holds on every page.
        const ShapeView& shape = ExpectedShape(Form().SectionCode);
        for (const QString& field : kDimensionFields)
            if (ShownOnPage(Form(), field) != shape.fields.contains(field) ||
                ShownOnPage(Form(), field + "Label") != shape.fields.contains(field))
                return "visibility of " + field;
        // Approx1 is visible only for shapes that have notes, and then both note texts must match
        // the expected ones.
        if (ShownOnPage(Form(), "Approx1") != (shape.approx1 != nullptr) ||
            (shape.approx1 && (Text(Form(), "Approx1") != shape.approx1 ||
                               Text(Form(), "Approx2") != shape.approx2)))
            return "notes";
        const LoadCaseView& loadCase = ExpectedLoadCase(Form().LoadCase);
        for (const QString& control : kLoadCaseControls)
            if (ShownOnPage(Form(), control) != loadCase.shown.contains(control))
                return "visibility of " + control;

        // Static, so each pattern is compiled once for the whole run. The exponent form allows
        // "1.234E+05" or "-2.000E-310"; the fixed form has one decimal, as in "12.5".
        static const QRegularExpression exponent("^-?[0-9]\\.[0-9]{3}E[+-][0-9]{2,3}$");
        static const QRegularExpression fixed("^-?[0-9]+\\.[0-9]$");
        // Only M, sig and delta of the Bending labels use the exponent form; Bending_xm is checked
        // separately in the fixed form.
        for (const QString& label : kGeometryLabels + kBucklingLabels + kBendingLabels.mid(0, 3))
            if (!exponent.match(Text(Form(), label.toLatin1())).hasMatch() &&
                !(kBendingLabels.contains(label) && !bendingEvaluated &&
                  Text(Form(), label.toLatin1()) == "0.00"))
                return label + " is not a formatted number: " + Text(Form(), label.toLatin1());
        const QString xm = Text(Form(), "Bending_xm");
        if (!fixed.match(xm).hasMatch() && !(xm == "0.00" && !bendingEvaluated))
            return "Bending_xm is not a formatted number: " + xm;
        // Every edit must be either the valid gray or the invalid colour, whichever page it is on.
        for (QLineEdit* edit : Form().findChildren<QLineEdit*>())
            if (Background(edit) != kValid && Background(edit) != kInvalid)
                return edit->objectName() + " has a third colour";

        // Only the visible page's labels are compared with a fresh evaluation of its current
        // texts.
        if (visiblePage == 1 && Labels(Form(), kGeometryLabels) != FreshGeometry(Form()))
            return "Geometry labels differ from a fresh evaluation";
        if (visiblePage == 2 && Labels(Form(), kBendingLabels) != FreshBending(Form()))
            return "Bending labels differ from a fresh evaluation";
        if (visiblePage == 3 && Labels(Form(), kBucklingLabels) != FreshBuckling(Form()))
            return "Buckling labels differ from a fresh evaluation";
        return {};
    }

  private slots:
    // The form is created once for the whole test case, so every event acts on the state the
    // earlier ones left.
    void initTestCase() {
        zolk::ApplyLook();
        InstallMessageRecorder();
        form = ShowNewForm();
        QVERIFY(form);
    }

    void invariantsHoldAfterEveryEvent() {
        const unsigned seed = Seed();
        qInfo("seed %u", seed);
        std::mt19937 random(seed);
        // Draws uniformly from 0 to n − 1; n must be at least 1.
        const auto pick = [&](int n) {
            return std::uniform_int_distribution<int>(0, n - 1)(random);
        };
        const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};

        // The targets are the five tabs, the 16 shape buttons, the 6 load case buttons, the 4
        // buckling buttons, the material radios of GroupBox7 and every line edit.
        QList<QWidget*> targets;
        for (const char* tab : kTabs)
            targets << Find(Form(), tab);
        for (int code = 0; code < 16; ++code)
            targets << Find(Form(), ExpectedShape(code).button);
        for (int code = 0; code < 6; ++code)
            targets << Find(Form(), ExpectedLoadCase(code).button);
        for (const QString& button : kBucklingButtons)
            targets << Form().findChild<QWidget*>(button);
        // The materials; the units change only how every page shows the same member, which the
        // units test checks, while this one compares labels with evaluations in N and mm.
        for (auto* radio : Find(Form(), "GroupBox7")->findChildren<QRadioButton*>())
            targets << radio;
        for (auto* edit : Form().findChildren<QLineEdit*>())
            targets << edit;

        const int events = EventCount();
        for (int n = 0; n < events; ++n) {
            // Only targets visible right now are drawn from, because presses switch pages and
            // shapes and so change what is shown.
            QList<QWidget*> visible;
            for (QWidget* t : targets)
                if (t->isVisible())
                    visible << t;
            QWidget* target = visible[pick(visible.size())];
            QString done;
            if (auto* edit = qobject_cast<QLineEdit*>(target)) {
                // The three edit actions are equally likely: retype a whole text, delete the last
                // character, or type one of the 15 characters of the string below.
                switch (pick(3)) {
                case 0:
                    Retype(edit, kTexts[pick(kTexts.size())]);
                    done = "retype " + edit->objectName();
                    break;
                case 1:
                    edit->setFocus();
                    QTest::keyClick(edit, Qt::Key_End);
                    QTest::keyClick(edit, Qt::Key_Backspace);
                    done = "backspace in " + edit->objectName();
                    break;
                default:
                    edit->setFocus();
                    QTest::keyClicks(edit, QString("0123456789.e-+x").mid(pick(15), 1));
                    done = "key in " + edit->objectName();
                    break;
                }
            } else {
                // Any other target is pressed with the left, right or middle button, each equally
                // likely.
                Press(target, buttons[pick(3)]);
                done = "press on " + target->objectName();
            }
            // Set before the check, so the "0.00" allowance ends on the very event that first
            // shows the Bending page.
            if (Find(Form(), "BendingF")->isVisible())
                bendingEvaluated = true;
            const QString broken = CheckInvariants();
            if (!broken.isEmpty())
                QFAIL(qPrintable(QString("event %1 (%2): %3").arg(n).arg(done, broken)));
        }
        // Messages recorded during the run are only counted here; they do not fail the test.
        qInfo("%d events, %lld fault messages", events, static_cast<long long>(Messages().size()));
    }
};

QTEST_MAIN(RandomEventsTest)
#include "random_events_test.moc"
