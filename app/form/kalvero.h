#pragma once
// The main form: every control of the form description, the element state, and the
// operations that move data between the controls and the numeric core.
#include "app/form/profile_catalogue.h"
#include "app/form/result_table.h"
#include "app/output/calculation_file.h"
#include "app/output/sheet.h"
#include "app/shared/selection_tables.h"
#include "calculation/calculation.h"
#include "calculation/choices.h"
#include "calculation/exact_results.h"
#include "number/fault.h"
#include "ui_kalvero.h"

#include <QHash>
#include <QImage>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

class QAction;
class QLineEdit;
class QMenu;
class QRadioButton;

// The controls are the public members inherited from the form description, each
// named as its control.
class TKalvero : public QWidget, public Ui::Kalvero {
    Q_OBJECT

    // The one calculation the window shows: each edit, press and choice writes into it, and
    // every page evaluates from it. First, so that the views below can refer to it.
    zolk::Calculation calculation_;

  public:
    // UP and DN of each picture button.
    static constexpr int kPictureCount = 2 * static_cast<int>(pictures::kButtons.size());
    static constexpr int kPageCount = zolk::kPageCount;

    // Pictures are loaded from pictureRoot + resource name. Throws
    // std::runtime_error("Resource NAME not found") when one is missing.
    explicit TKalvero(QWidget* parent = nullptr,
                      const QString& pictureRoot = QStringLiteral(":/pictures/"));
    // Stops the application's focus signal first: the base destructor still moves focus.
    ~TKalvero() override;

    // Operations.
    void ShowPage(std::int8_t page);
    void SelectSection(std::uint8_t code);
    void EvaluateSection();
    void SelectMaterial(std::uint8_t code);
    void SelectLoadCase(std::uint8_t loadCase);
    void EvaluateBending();
    void SelectBucklingCase(std::uint8_t bucklingCase);
    void EvaluateBuckling();

    // Element state.
    QPolygon WindowRegion;
    std::int32_t Dragging = 0;
    QPoint DragOrigin;
    // UP then DN of each picture button; a picture shares the pixels of its bitmap.
    std::array<QImage, kPictureCount> ButtonPictures;
    std::array<QImage, kPictureCount> ButtonBitmaps; // as loaded
    // The same pictures drawn for a device pixel ratio of 2, for screens of 150 % and more;
    // null until the window meets such a screen.
    std::array<QImage, kPictureCount> FinePictures;
    // What the pages pass to one another, as one value: E, the section about both axes and
    // L, each as last evaluated by its own page.
    zolk::ElementState Element;
    // Its parts by their names in the element state.
    double& YoungsModulus = Element.youngsModulus;
    double& SectionArea = Element.section.area;
    double& SectionInertia = Element.section.inertia;
    double& SectionModulus = Element.section.modulus;
    double& PolarInertia = Element.section.polarInertia;
    double& PolarModulus = Element.section.polarModulus;
    zolk::AxisValues& SectionAxes = Element.axes;
    double& ElementLength = Element.length;
    // The beam's three results and the column's two, as last evaluated; the column about its
    // weakest axis, written with the critical load.
    double MaxMoment = 0, MaxStress = 0, MaxDeflection = 0;
    double CriticalLoad = 0, BucklingStress = 0;
    zolk::SlendernessResult Slenderness;
    // The choices, as views of the calculation.
    std::uint8_t& SectionCode = calculation_.shape;
    std::uint8_t& BucklingCase = calculation_.bucklingCase;
    std::uint8_t& LoadCase = calculation_.loadCase;

    // The layout is given in the coordinates of a window whose client area starts at
    // (3, 29) and whose outline is the box from (232, 125), 530 x 845. The window is that
    // box: kClientOrigin is where the layout's client origin lies in it.
    static constexpr QPoint kOutlineOrigin{232, 125};
    static constexpr QSize kOutlineSize{530, 845};
    static constexpr QPoint kClientOrigin = QPoint(3, 29) - kOutlineOrigin;

    // Where the window goes on a screen with this available area.
    static QPoint Placement(const QRect& available);

    // Shows every field, result, caption and diagram in the unit system, and keeps the choice
    // for the next start. The member itself does not change: each field is read in the unit
    // it was typed in, and shows its typed text again in that system.
    // remember: keep the choice for the next start (a user's choice; not a file's).
    void SetUnits(zolk::UnitSystem system, bool remember = true);
    zolk::UnitSystem Units() const { return calculation_.units; }

  protected:
    // Unsaved changes to a calculation's file ask first; a calculation file dropped on the
    // window opens.
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  public slots:
    // Frame.
    void OnClose();
    void OnExitDn();
    void OnExitUp();
    // Tabs.
    void OnMaterialTab();
    void OnGeometryTab();
    void OnBendingTab();
    void OnBucklingTab();
    void OnDisclaimerTab();
    // Each keystroke in a page's fields, and each entry into the page, evaluates it again.
    void OnGeomChange() { EvaluateSection(); }
    void OnGeometryEnter() { EvaluateSection(); }
    void OnLengthChange();
    void OnBendingChange() { EvaluateBending(); }
    void OnBendingEnter() { EvaluateBending(); }
    void OnBuckEnter() { EvaluateBuckling(); }
    // Material page: the strength and density fields, which evaluate no other page.
    void OnStrengthChange();
    // Material page: a keystroke in E chooses the custom material.
    void OnCustom();
    void OnCustomChange() { OnCustom(); }
    // Results out of the window.
    // The shown page's choice, inputs and results as tab-separated lines on the clipboard
    // (the Disclaimer page: those of every page).
    void CopyResults();
    // Writes the calculation sheet, A4 PDF pages computed afresh from the fields, as path;
    // on failure shows the reason, leaves nothing under that name and gives false.
    bool SaveCalculationSheet(const QString& path);
    // Asks for the name, then writes the sheet.
    void OnSaveSheet();
    // The sheet on a printer chosen in the print dialog.
    void OnPrint();

    // The calculation's file. Each gives whether it did what it says; on failure it shows why
    // and changes nothing in the window.
    // Writes every input as typed, whole or not at all; the window then names the file.
    bool SaveCalculation(const QString& path);
    // Reads the file whole, then shows its inputs and the results of every page, as if typed
    // and visited, on the page it was saved from.
    bool OpenCalculation(const QString& path);
    // Back to the start state, in the units shown; the calculation has no file.
    bool NewCalculation();
    // The same through the menu: asking for a name, or about unsaved changes, where needed.
    void OnSave();
    void OnSaveAs();
    void OnOpen();
    void OnNew();
    void OnOpenRecent(const QString& path);
    // The sheet's title block in a dialog: project, member and engineer.
    void OnTitleBlock();

    // What the opened file left out ("the file gives no beam: the start values are used"),
    // as the task bar's title says it; empty when nothing.
    const QString& FileNotice() const { return fileNotice_; }
    // The calculation's file, empty while it has none, and whether the window differs from it.
    const QString& CalculationPath() const { return filePath_; }
    bool IsModified() const;
    // Result texts and diagram strokes in tints that read at 4.5:1 on the page grey, and a
    // visible focus mark on the material buttons; remembered for the next start.
    void SetHighContrast(bool on, bool remember = true);
    bool HighContrast() const { return highContrast_; }
    // The lines the Disclaimer page's copy gives: every page's copy under a heading line.
    QString AllResultLines() const;
    // The calculation as the fields, choices and buttons show it.
    const zolk::Calculation& CurrentCalculation() const { return calculation_; }
    // The exact section of the shown dimensions: solved a moment after the last change to
    // them, so that typing never waits for it; until then ExactIsCurrent is false and the
    // tooltips say "…". SolveExactNow solves at once (the Details window and the tests).
    const zolk::ExplainedExact& Exact() const { return exact_; }
    // The section's values by the formulas as the Geometry page shows them.
    const zolk::ExplainedSection& ShownSection() const { return shown_.section; }
    // Opens the Section Details window, or brings it to the front.
    void ShowSectionDetails();
    // Opens the profile picker; the row it takes sets the shape and its dimension fields.
    void PickProfile();
    // Sets the shape and dimension fields of a catalogue profile, typed in N and mm.
    void ApplyProfile(const zolk::Profile& profile);
    bool ExactIsCurrent() const { return exactCurrent_; }
    void SolveExactNow();

  signals:
    // The exact section was solved again, or became stale (ExactIsCurrent says which).
    void exactChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The window's screen, once there is one: the finer pictures when it needs them.
    void showEvent(QShowEvent* event) override;
    // The form's own surface: the black margin and the gaps between the tabs.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void OnDnMain(QPoint client);
    void OnMvMain(QPoint screen);
    void OnUpMain();

    void SetClientBounds(QWidget* control, int left, int top);
    void SetWindowBoundsAndLayout();
    void SetWindowOutline();
    void LoadLogo(const QString& pictureRoot);
    void MakePicturePairs(const QString& pictureRoot);
    void BindControls();
    template <typename Widget> Widget* Bound(std::string_view name) const;
    void LoadFinePicturesFor(qreal ratio);
    void OnScreenChanged();
    void ShowPicture(int button, bool down);
    void WireEvents();
    // The picture buttons and the material radio buttons to their selectors.
    void WireChoices();
    void WireSheet();
    // The mass per length of the section as last evaluated, on the Material page.
    void WriteMass();
    // The note on the angle free to bend sideways, in the shown units, with its working.
    void WriteFreeBending();
    // The calculation as it stands, evaluated afresh.
    zolk::Sheet CurrentSheet() const;
    // The chosen shape's picture, the finer drawing where there is one.
    QImage SectionPicture() const;
    void OnFocusChanged(QWidget* old, QWidget* now);
    // On a screen lower than the window: moves it vertically so that the focused control shows.
    void KeepOnScreen(const QWidget* focused);
    // Where the window stood before it followed the focus, and where it went; unset once it
    // is back, or once the user has moved it.
    struct Followed {
        int from = 0, to = 0;
    };
    std::optional<Followed> followed_;
    void ReportFault(zolk::Fault fault);

    // Keyboard: the page before or after the shown one, wrapping, as a press on its tab.
    void ShowNextPage(int step);
    // The first visible field of the page in its tab order, or the page itself.
    void FocusPage(int page);
    void MoveFocusInGroup(const PictureBox* from, int key);
    // Names for screen readers: tabs, pages, picture buttons, and every field or result by
    // its caption label.
    void NameControls();
    void WriteResult(QLabel* label, const QString& text);
    // A result's label text in the shown units, with its working as the label's tooltip.
    void WriteResult(zolk::ResultId id, const zolk::Working& working);
    // The result labels of one stage from the evaluation as its page last made it, in the
    // shown units; the stage counts as shown from then on.
    void Render(zolk::ResultStage stage);

    std::array<QLineEdit*, zolk::kSectionFieldCount> SectionEdits() const;
    // By page index.
    std::array<QWidget*, kPageCount> Pages() const;
    std::array<QWidget*, kPageCount> Tabs() const;
    // The visible fields and notes of a shape, and the visible controls of a load case.
    void ShowSectionFields(std::uint8_t code);
    void ShowLoadCaseControls(std::uint8_t loadCase);

    // The controls of the tables, bound once: the dimension fields and captions by group,
    // the load-case controls, each shape's moves in order.
    std::array<std::array<QWidget*, 4>, zolk::kDimensionGroups.size()> dimensionControls_{};
    std::array<QWidget*, zolk::kLoadCaseControls.size()> loadCaseControls_{};
    std::array<std::array<std::pair<QWidget*, int>, 4>, zolk::kSectionCodeCount> sectionMoves_{};
    // The picture buttons in table order, bound once, and the picture each shows.
    std::array<PictureBox*, zolk::kPictureButtons.size()> buttons_{};
    std::array<int, zolk::kPictureButtons.size()> shownPicture_{};
    QString pictureRoot_;
    // The selector buttons of each group in the order they stand on screen, row by row.
    std::array<QList<PictureBox*>, 3> screenOrder_;
    // The material radio buttons with their codes, bound once, and the fixed labels of E
    // beside them (none for the custom material).
    std::array<std::pair<QRadioButton*, std::uint8_t>, zolk::kMaterialRadios.size()> radios_{};
    std::array<QLabel*, zolk::kMaterialRadios.size()> modulusLabels_{};
    // Caption of each result label, which its accessible name carries with the value.
    QHash<const QLabel*, QString> resultCaptions_;
    // The captions of fields and results in the shown units: as the form description has them
    // in N and mm, else their names with the shown unit.
    void ShowCaptions();
    // The calculation as a file holds it, and applying one to the window.
    zolk::SavedCalculation CurrentSaved() const;
    void ApplySaved(const zolk::SavedCalculation& saved);
    // Whether unsaved changes may go: asked where the calculation has a file and differs.
    bool MayDiscard();
    // The task bar's title: the program, and the file with an asterisk while it differs.
    void UpdateTitle();
    void RememberRecent(const QString& path);
    void BuildMenu();
    void FillRecentMenu();
    QString filePath_;
    QString fileNotice_;   // the groups the opened file left out, said in the title
    QByteArray fileBytes_; // the calculation as the file holds it, to tell a change
    int filePage_ = 0;
    zolk::SavedCalculation start_;
    QMenu* recentMenu_ = nullptr;
    std::array<QAction*, zolk::kUnitSystemCount> unitActions_{};
    // High-contrast results: the option, its menu entry, and the colour each state label
    // has by its state, which the option tints.
    bool highContrast_ = false;
    QAction* contrastAction_ = nullptr;
    QHash<QWidget*, QColor> stateColours_;
    void SetStateColour(QWidget* label, const QColor& colour);
    void ShowRememberedContrast();
    void MarkFocusedMaterial();
    // The units chosen at the last start, if the user ever chose other than N and mm.
    void ShowRememberedUnits();
    QString CaptionIn(std::string_view name, zolk::Quantity quantity, QLabel* caption) const;
    // The units the window shows, as the calculation holds them.
    zolk::UnitSystem& units_ = calculation_.units;
    // Set while a field's text is set by the window, not typed: the calculation keeps its own.
    bool switchingUnits_ = false;
    // Sets an input's text as typed in a system, and its field to show it in the shown units.
    void SetTyped(zolk::InputId id, const std::string& text, zolk::UnitSystem typedIn);
    // The evaluation as each page last made it, which the labels show, and which stages have
    // been shown at all (a page not yet visited shows its design texts): shown again as they
    // are in other units.
    zolk::Evaluation shown_;
    std::array<bool, 4> rendered_{}; // by ResultStage
    // The exact section, and the pause after the last change before it is solved.
    zolk::ExplainedExact exact_;
    bool exactCurrent_ = false;
    QTimer* exactTimer_ = nullptr;
    class SectionDetails* details_ = nullptr;
    void WireExact();
    // The exact value's sentence a formula's tooltip adds; empty for other results.
    QString ExactNote(zolk::ResultId id) const;
    // The caption label of each field and result, and the captions of the form description.
    QHash<const QWidget*, QLabel*> captionOf_;
    QHash<const QLabel*, QString> designCaption_;
    // Set while a page is being shown: focus moving into it then is no entry.
    bool showingPage_ = false;
    bool watchingScreen_ = false;
};
