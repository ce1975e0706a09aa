/*
 * Shared helpers for the GUI tests: building and showing a fresh form, recording messages instead
 * of showing dialogs, and pressing, retyping and reading widgets by object name. Other helpers
 * work out a page's expected label texts straight from the calculation functions, using the form's
 * current texts, codes and member values, so tests can compare them with what the form shows.
 * Tables give the expected button, fields and notes for each shape and load case. PDF helpers run
 * pdftotext on a written sheet, CopiedRows and CopiedValue parse tab-separated results, and
 * FormTest's init and cleanup give each test a first-start form and fail it on any recorded
 * message.
 */
#include "gui_support.h"

#include <QProcess>

#include "app/form/entry.h"
#include "app/form/messages.h"
#include "app/shared/selection_tables.h"
#include "app/widgets/panel.h"
#include "app/widgets/picture_box.h"

#include <QLabel>
#include <QSettings>
#include <QXmlStreamReader>
#include <QtTest>
#include <cmath>

namespace guitest {

QStringList& Messages() {
    // One list for the whole process; InstallMessageRecorder appends to it and the tests clear it.
    static QStringList messages;
    return messages;
}

std::unique_ptr<TKalvero> ShowNewForm() {
    // Messages are cleared first, so a test sees only what happens from the new form onwards.
    Messages().clear();
    auto form = std::make_unique<TKalvero>();
    form->show();
    // Returns null when the window is not exposed within QTest's wait; FormTest::init checks for
    // that.
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    return form;
}

void InstallMessageRecorder() {
    zolk::SetMessageHandler([](QWidget*, const QString& text) { Messages().append(text); });
}

QColor Background(const QWidget* widget) {
    // A line edit's field colour is its Base role; other widgets use Window. Snapshot compares the
    // result with kInvalid.
    if (auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->palette().color(QPalette::Base);
    return widget->palette().color(QPalette::Window);
}

QString Text(TKalvero& form, const char* label) {
    return Find<QLabel>(form, label)->text();
}

void Retype(QLineEdit* edit, const QString& text) {
    // Focus first, so the key events reach the field. Ctrl+A and Backspace clear it by keys, and
    // the form reacts to each keystroke as it would to typing.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

void Press(QWidget* widget, Qt::MouseButton button) {
    // Press and release three pixels inside the widget's top-left corner, so the click lands on
    // the widget itself.
    QTest::mousePress(widget, button, {}, QPoint(3, 3));
    QTest::mouseRelease(widget, button, {}, QPoint(3, 3));
}

int ShownPicture(TKalvero& form, const char* button) {
    // A pixmap's cacheKey identifies its data, so the shown picture is matched against the form's
    // table; -1 means none matches.
    const qint64 key = Find<PictureBox>(form, button)->picture().cacheKey();
    for (int i = 0; i < TKalvero::kPictureCount; ++i)
        if (form.ButtonPictures[i].cacheKey() == key)
            return i;
    return -1;
}

bool ShowsDown(TKalvero& form, const char* button) {
    const int shown = ShownPicture(form, button);
    if (shown < 0)
        return false;
    // Pictures come in pairs per button, and an odd index is the pressed one: index 5 is the down
    // picture of kPictureButtons[2].
    return shown % 2 == 1 && zolk::kPictureButtons[shown / 2].button == button;
}

} // namespace guitest

#include "bending/bending.h"
#include "buckling/buckling.h"
#include "number/number.h"
#include "section/section.h"

namespace guitest {

namespace {

QString Exponent(double value) {
    return QString::fromStdString(zolk::FormatExponent(value));
}

std::string EditText(TKalvero& form, const char* name) {
    return Find<QLineEdit>(form, name)->text().toStdString();
}

} // namespace

QStringList FreshGeometry(TKalvero& form) {
    std::array<std::string, 7> texts;
    zolk::SectionTexts views;
    const char* names[] = {"h", "w", "t1", "t2", "r1", "r2", "s"};
    for (int i = 0; i < 7; ++i) {
        texts[i] = EditText(form, names[i]);
        views[i] = texts[i];
    }
    // Uses the form's current SectionCode, so the expected values follow the shape that is
    // selected now.
    const auto r = zolk::EvaluateSectionTexts(views, form.SectionCode).values;
    return {Exponent(r.area), Exponent(r.inertia), Exponent(r.modulus), Exponent(r.polarInertia),
            Exponent(r.polarModulus)};
}

QStringList FreshBending(TKalvero& form) {
    const std::string f = EditText(form, "Bending_F"), s = EditText(form, "Bending_s"),
                      q = EditText(form, "Bending_q");
    // Takes modulus, inertia, section modulus and length from the form's members, so the
    // expectation matches only once the material and geometry pages have been evaluated.
    const auto r = zolk::EvaluateBendingTexts(
        {f, s, q}, form.LoadCase,
        {form.YoungsModulus, form.SectionInertia, form.SectionModulus, form.ElementLength});
    return {Exponent(r.moment), Exponent(r.stress), Exponent(r.deflection),
            QString::fromStdString(zolk::FormatFixed(r.position))};
}

QStringList FreshBuckling(TKalvero& form) {
    const auto r = zolk::EvaluateEuler(form.BucklingCase, form.YoungsModulus, form.SectionInertia,
                                       form.SectionArea, form.ElementLength);
    return {Exponent(r.criticalLoad), Exponent(r.stress)};
}

QStringList Labels(TKalvero& form, const QStringList& names) {
    QStringList texts;
    for (const QString& name : names)
        texts << form.findChild<QLabel*>(name)->text();
    return texts;
}

const ShapeView& ExpectedShape(int code) {
    static const QStringList plates{"h", "w", "t1", "t2"};
    static const char* thin = "Thin walled only!";
    static const ShapeView shapes[] = {
        {"Rect", {"h", "w"}, "Approximation!", " "},
        {"Rectpipe", plates, "Approximation!", thin},
        {"Triangle", {"h", "w"}, "Approximation!", "Equilateral tri, h discarded"},
        {"Trapez", {"h", "w", "s"}, "Not available!", " "},
        {"DoubleT", plates, "Approximation!", thin},
        {"Hprofile", plates, "Approximation!", thin},
        {"Poly6", {"s"}, "Approximation!", " "},
        {"Poly8", {"s"}, "Approximation!", " "},
        {"Lprofile", plates, "Approximation!", thin},
        {"Cross", plates, "Approximation!", thin},
        {"Tprofile", plates, "Approximation!", thin},
        {"t2profile", plates, "Approximation!", thin},
        {"Uprofile", plates, "Approximation!", thin},
        {"Cprofile", plates, "Approximation!", thin},
        {"Circle", {"r1", "r2"}, nullptr, nullptr},
        {"Oval", plates, "Approximation!", "h/w = (h-2*t1)/(w-2*t2)!"},
    };
    // Indexed by section code 0 to 15 in the form's order; the circle is the only shape with no
    // notes.
    return shapes[code];
}

const LoadCaseView& ExpectedLoadCase(int loadCase) {
    static const QStringList point{"FLabel",    "Bending_F", "PosLabel",
                                   "Bending_s", "Pos2Label", "Bending_xm"};
    static const QStringList line{"qLabel", "Bending_q"};
    static const LoadCaseView cases[] = {
        {"BeamConc", point},
        {"BeamLine", line},
        {"BeampConc", point},
        {"BeampLine", line},
        {"CantiConc", {"FLabel", "Bending_F"}},
        {"CantiLine", line},
    };
    // Six load cases; the simply supported point-load cases also show position fields, while the
    // cantilever point load shows only the force.
    return cases[loadCase];
}

void FormTest::initTestCase() {
    zolk::ApplyLook();
    InstallMessageRecorder();
}

void FormTest::init() {
    // Each test starts as a first start: nothing remembered from an earlier test or run.
    QSettings().clear();
    form = ShowNewForm();
    QVERIFY(form);
    // The form is made active so keyboard shortcuts and focus go to it.
    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void FormTest::cleanup() {
    form.reset();
    // Any recorded message fails the test and is printed, so a message dialog the form would have
    // shown cannot pass unnoticed.
    QVERIFY2(Messages().isEmpty(), qPrintable(Messages().join('\n')));
}

bool ShownOnPage(TKalvero& form, const QString& name) {
    QWidget* widget = form.findChild<QWidget*>(name);
    QWidget* page = widget->parentWidget();
    // Climbs to the nearest Panel ancestor; isVisibleTo answers relative to that page, so a field
    // on a page that is hidden right now still counts as shown on it.
    while (page && !qobject_cast<Panel*>(page))
        page = page->parentWidget();
    return widget->isVisibleTo(page);
}

QString PdfText(const QString& path) {
    QProcess process;
    // -layout keeps the sheet's columns on one line and "-" sends the text to standard output;
    // empty on a timeout.
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, "-"});
    if (!process.waitForFinished(30000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

void EnterAngle50x5(TKalvero& form) {
    Press(Find(form, "GeometryTab"));
    Press(Find(form, "Lprofile"));
    for (const auto& [field, text] :
         {std::pair{"h", "50"}, std::pair{"w", "50"}, std::pair{"t1", "5"}, std::pair{"t2", "5"},
          std::pair{"Len", "1000"}})
        Retype(Find<QLineEdit>(form, field), text);
}

QList<PdfWord> PdfWords(const QString& path) {
    QProcess process;
    // -bbox prints XHTML with page elements carrying a size and word elements carrying a box.
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, "-"});
    if (!process.waitForFinished(30000))
        return {};
    QList<PdfWord> words;
    QXmlStreamReader xml(process.readAllStandardOutput());
    int page = 0;
    QSizeF size;
    const auto number = [&xml](const char* name) {
        return xml.attributes().value(QLatin1String(name)).toDouble();
    };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            // Pages are counted from 1, and each word carries the size of its own page.
            ++page;
            size = QSizeF(number("width"), number("height"));
        } else if (xml.name() == QLatin1String("word")) {
            const QRectF box(QPointF(number("xMin"), number("yMin")),
                             QPointF(number("xMax"), number("yMax")));
            words.append({page, xml.readElementText(), box, size});
        }
    }
    return words;
}

} // namespace guitest

namespace guitest {

QList<QStringList> CopiedRows(const QString& copied) {
    QList<QStringList> rows;
    // Empty lines are dropped, and each remaining line is split at tabs into its cells.
    for (const QString& line : copied.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        rows << line.split(QLatin1Char('\t'));
    return rows;
}

double CopiedValue(const QString& copied, const QString& name) {
    for (const QStringList& row : CopiedRows(copied))
        if (row.size() == 3 && row[0] == name) {
            bool ok = false;
            const double value = row[1].toDouble(&ok);
            return ok ? value : std::nan("");
        }
    return std::nan("");
}

} // namespace guitest
