#pragma once
// Shared helpers of the window tests: finding controls, reading colours, real events.
#include "app/form/kalvero.h"

#include <QColor>
#include <QLineEdit>
#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

class QWidget;

namespace guitest {

// A fresh form, shown and exposed, with the message record cleared; null if it never
// became exposed.
std::unique_ptr<TKalvero> ShowNewForm();

// The page panels and their tabs, by page index.
inline constexpr std::array<const char*, 5> kPages{"MaterialF", "GeometryF", "BendingF",
                                                   "BucklingF", "DisclaimerF"};
inline constexpr std::array<const char*, 5> kTabs{"MaterialTab", "GeometryTab", "BendingTab",
                                                  "BucklingTab", "DisclaimerTab"};

// Records every message the form shows instead of opening a modal box.
QStringList& Messages();
void InstallMessageRecorder();

template <class T = QWidget> T* Find(TKalvero& form, const char* name) {
    return form.findChild<T*>(QString::fromLatin1(name));
}

QColor Background(const QWidget* widget); // Base for edits, Window otherwise
QString Text(TKalvero& form, const char* label);

// Replaces the whole text of an edit by typing it, key by key.
void Retype(QLineEdit* edit, const QString& text);
void Press(QWidget* widget, Qt::MouseButton button = Qt::LeftButton);
// The angle 50 x 50 x 5, 1000 long: the shape pressed on the Geometry page, its fields typed.
void EnterAngle50x5(TKalvero& form);
// The text of a PDF file as pdftotext lays it out; empty when it cannot be read.
QString PdfText(const QString& path);

// A word of a PDF file where pdftotext -bbox finds it, in points from the page's top left.
struct PdfWord {
    int page; // from 1
    QString text;
    QRectF box;
    QSizeF pageSize;
};
// Every word of the file, page by page; empty when it cannot be read.
QList<PdfWord> PdfWords(const QString& path);

// Index of the picture the button shows in form.ButtonPictures, or -1.
int ShownPicture(TKalvero& form, const char* button);
bool ShowsDown(TKalvero& form, const char* button);

// The rows of a copy: name, value and unit of each line.
QList<QStringList> CopiedRows(const QString& copied);
// The value column of the first row of that name, read as a number: the copy carries
// every digit of a result. NaN where there is no such row or no number.
double CopiedValue(const QString& copied, const QString& name);

inline const QColor kValid(192, 192, 192);
inline const QColor kInvalid(255, 0, 128);

} // namespace guitest

namespace guitest {

// The labels a fresh core evaluation of the page's current texts and the element state
// gives, in the order of the page's result labels.
QStringList FreshGeometry(TKalvero& form);
QStringList FreshBending(TKalvero& form);
QStringList FreshBuckling(TKalvero& form);
QStringList Labels(TKalvero& form, const QStringList& names);

inline const QStringList kGeometryLabels{"Geom_Area", "Geom_Inertia", "Geom_Modulus",
                                         "Geom_PolarIn", "Geom_PolarMod"};
inline const QStringList kBendingLabels{"Bending_M", "Bending_sig", "Bending_delta", "Bending_xm"};
inline const QStringList kBucklingLabels{"Buck_Load", "Buck_Stress"};

// Visible within its page, whether or not the page is shown.
bool ShownOnPage(TKalvero& form, const QString& name);

// What each shape and each load case shows, written out in the tests rather than read from
// the tables the window runs on. A shape: its button, the dimension fields it shows (each
// with its caption "<field>Label") and its two notes (null: both hidden). A load case: its
// button and the controls of the Bending page it shows.
struct ShapeView {
    const char* button;
    QStringList fields;
    const char* approx1;
    const char* approx2;
};
const ShapeView& ExpectedShape(int code); // 0..15
struct LoadCaseView {
    const char* button;
    QStringList shown;
};
const LoadCaseView& ExpectedLoadCase(int loadCase); // 0..5
inline const QStringList kDimensionFields{"h", "w", "t1", "t2", "r1", "r2", "s"};
inline const QStringList kLoadCaseControls{"FLabel", "Bending_F", "PosLabel",  "Bending_s",
                                           "qLabel", "Bending_q", "Pos2Label", "Bending_xm"};
// The buttons of each group: sections by code, load cases by code, columns by case.
inline const QStringList kBucklingButtons{"BuckFree", "BuckPin1", "BuckPin2", "BuckSlide"};

// The fixture of window tests that take a fresh, active form for each test function, with
// the program's look and its messages recorded; a test that leaves a message fails.
class FormTest : public QObject {
    Q_OBJECT

  protected:
    std::unique_ptr<TKalvero> form;
    TKalvero& Form() { return *form; }
    QLineEdit* Edit(const char* name) { return Find<QLineEdit>(Form(), name); }

  private slots:
    void initTestCase();
    void init();
    void cleanup();
};

} // namespace guitest
