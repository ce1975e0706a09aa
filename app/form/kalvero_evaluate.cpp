// The evaluations: read the controls, call the numeric core, write the controls.
#include "app/form/kalvero.h"

#include "app/form/messages.h"
#include "app/form/palette_colours.h"
#include "app/shared/colours.h"
#include "app/widgets/beam_diagram.h"
#include "bending/beam_line.h"
#include "bending/bending.h"
#include "buckling/buckling.h"
#include "calculation/input_check.h"
#include "material/material.h"
#include "number/number.h"
#include "section/section.h"

#include <QScopedValueRollback>
#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Both colours are shared objects from the colours header, so the reference returned outlives the
// call.
const QColor& FieldColour(bool valid) {
    return valid ? zolk::colours::kValidField : zolk::colours::kInvalidField;
}

// A field's colour, and as its tooltip why it is red: no number, or the rule it breaks.
void MarkField(QLineEdit* edit, bool valid, zolk::InputId id) {
    zolk::SetEditColour(edit, FieldColour(valid));
    // A valid field gets an empty tooltip. An invalid one asks the core for a reason built from
    // the typed text and the rule that field's id is checked against.
    const QString why = valid ? QString()
                              : QString::fromStdString(zolk::FieldReason(edit->text().toStdString(),
                                                                         valid, zolk::RuleOf(id)));
    // The tooltip is only set when its text differs, so a repeated evaluation with the same
    // outcome leaves it alone.
    if (edit->toolTip() != why)
        edit->setToolTip(why);
}

} // namespace

// Maps each section field index, through its input id and the input field table, to the member
// line edit that holds it. The array is indexed like the result's valid flags and the reasons in
// EvaluateSection.
std::array<QLineEdit*, zolk::kSectionFieldCount> TKalvero::SectionEdits() const {
    std::array<QLineEdit*, zolk::kSectionFieldCount> edits{};
    for (int f = 0; f < zolk::kSectionFieldCount; ++f)
        edits[static_cast<std::size_t>(f)] =
            this->*zolk::FieldOf(zolk::SectionInput(zolk::SectionField(f))).edit;
    return edits;
}

// Fault::None shows nothing. Any other fault shows its text from the core through ShowMessage on
// this window.
void TKalvero::ReportFault(zolk::Fault fault) {
    if (fault == zolk::Fault::None)
        return;
    const std::string_view message = zolk::FaultMessage(fault);
    // The explicit size is passed because a string_view need not end in a NUL.
    zolk::ShowMessage(this,
                      QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
}

// Sets the text and an accessible name of caption, colon and value. A label missing from
// resultCaptions_ gets an empty caption, so its name then starts with ": ".
void TKalvero::WriteResult(QLabel* label, const QString& text) {
    label->setText(text);
    label->setAccessibleName(resultCaptions_.value(label) + QStringLiteral(": ") + text);
}

// Converts the working into the units shown for its row's quantity and writes the short text to
// the row's label. The full working goes into the tooltip. ExactNote's text follows after a blank
// line, and that text is only non-empty for the polar inertia and modulus.
void TKalvero::WriteResult(zolk::ResultId id, const zolk::Working& working) {
    const auto k = static_cast<std::size_t>(id);
    const zolk::Working shown = zolk::ShownIn(working, zolk::kResults[k].quantity, units_);
    QLabel* label = this->*zolk::kResultLabels[k].label;
    WriteResult(label, QString::fromStdString(zolk::LabelText(shown)));
    const QString exact = ExactNote(id);
    label->setToolTip(QString::fromStdString(zolk::WorkingText(shown)) +
                      (exact.isEmpty() ? QString() : QStringLiteral("\n\n") + exact));
}

// Colours every dimension field and stores values and axes in Element, where the bending and
// buckling evaluations read them. Then renders the section results and the mass.
void TKalvero::EvaluateSection() {
    const zolk::ExplainedSection explained = zolk::EvaluateSection(calculation_);
    const zolk::SectionResult& result = explained.result;
    const auto edits = SectionEdits();
    // Each dimension's colour, and as its tooltip why it is red.
    const auto reasons = zolk::SectionReasons(calculation_, result);
    for (int i = 0; i < zolk::kSectionFieldCount; ++i) {
        zolk::SetEditColour(edits[i], FieldColour(result.valid[i]));
        const QString why = QString::fromStdString(reasons[i]);
        if (edits[i]->toolTip() != why)
            edits[i]->setToolTip(why);
    }

    Element.section = result.values;
    Element.axes = result.axes;
    shown_.section = explained;
    // The exact section follows after a pause in the typing.
    exactCurrent_ = false;
    exactTimer_->start();
    emit exactChanged();
    Render(zolk::ResultStage::Section);
    // Mass per length depends on the area just stored, so it is redone here as well as on a
    // material change.
    WriteMass();
    ReportFault(result.fault);
    UpdateTitle();
}

// Density comes from a fresh strength evaluation and area from Element, so Element.section must be
// current before this runs.
void TKalvero::WriteMass() {
    const zolk::StrengthEvaluation strength = zolk::EvaluateStrength(CurrentCalculation());
    shown_.mass = zolk::MassPerLength(strength.density, Element.section.area);
    Render(zolk::ResultStage::Material);
}

void TKalvero::OnStrengthChange() {
    const zolk::StrengthEvaluation e = zolk::EvaluateStrength(CurrentCalculation());
    Element.strength = e.strength;
    Element.brittle = e.brittle;
    Element.steel = e.steel;
    MarkField(Mat_Strength, e.strengthValid, zolk::InputId::Strength);
    MarkField(Mat_Density, e.densityValid, zolk::InputId::Density);
    Mat_Grade->setText(QString::fromStdString(e.grade));
    // A brittle material is checked against its tensile strength.
    const QString caption = CaptionIn(e.brittle ? "Tensile Strength, ft" : "Yield Strength, fy",
                                      zolk::Quantity::Stress, nullptr);
    if (LabelStrength->text() != caption) {
        LabelStrength->setText(caption);
        Mat_Strength->setAccessibleName(caption.simplified());
    }
    WriteMass();
    UpdateTitle();
}

// Stores the length in Element for the later bending and buckling evaluations, and colours its
// field.
void TKalvero::OnLengthChange() {
    const zolk::LengthResult length = zolk::EvaluateLength(CurrentCalculation());
    Element.length = length.value;
    MarkField(Len, length.valid, zolk::InputId::Length);
    UpdateTitle();
}

void TKalvero::EvaluateBending() {
    const zolk::BeamEvaluation beam = zolk::EvaluateBeam(CurrentCalculation(), Element);
    const zolk::BendingResult& result = beam.bending.result;
    MarkField(Bending_F, result.forceValid, zolk::InputId::Force);
    MarkField(Bending_s, result.positionValid, zolk::InputId::Position);
    MarkField(Bending_q, result.lineLoadValid, zolk::InputId::LineLoad);

    // Kept as members besides shown_, which Render reads for the result labels.
    MaxMoment = result.moment;
    MaxStress = result.stress;
    MaxDeflection = result.deflection;
    shown_.beam = beam;
    Render(zolk::ResultStage::Beam);
    const zolk::BendingCheck& check = beam.check.check;
    // Utilisation shows failing only when stress was checked and failed. An unchecked stress
    // counts as holding.
    SetStateColour(Bending_Util, check.stressChecked && !check.stressHolds ? zolk::colours::kFails
                                                                           : zolk::colours::kHolds);
    // Holds when each check either was not made or held. For example, stress held and deflection
    // not checked gives holds, while stress held and deflection failed gives fails.
    const bool holds = (!check.stressChecked || check.stressHolds) &&
                       (!check.deflectionChecked || check.deflectionHolds);
    SetStateColour(Bending_Verdict, holds ? zolk::colours::kHolds : zolk::colours::kFails);
    Bending_Verdict->setText(QString::fromStdString(beam.check.verdict));
    BendingDiagram->setBeam(beam.line);
    WriteFreeBending();
    ReportFault(result.fault);
    UpdateTitle();
}

// Flags the stage as rendered, then rewrites every result row of that stage from shown_, so shown_
// must be filled first.
void TKalvero::Render(zolk::ResultStage stage) {
    rendered_[static_cast<std::size_t>(stage)] = true;
    for (const zolk::ResultRow& row : zolk::kResults)
        if (row.stage == stage)
            WriteResult(row.id, zolk::ResultOf(shown_, row.id));
}

// The note text is always rewritten. The tooltip gets three workings (stress, vertical and
// sideways length), joined by blank lines, only when free bending applies; otherwise it becomes
// empty.
void TKalvero::WriteFreeBending() {
    const zolk::FreeBending& free = shown_.beam.free;
    Bending_AxisNote->setText(QString::fromStdString(zolk::FreeBendingNote(free, units_)));
    QStringList working;
    if (free.applies)
        for (const auto& [w, quantity] : {std::pair{&free.stress, zolk::Quantity::Stress},
                                          std::pair{&free.vertical, zolk::Quantity::Length},
                                          std::pair{&free.sideways, zolk::Quantity::Length}})
            working << QString::fromStdString(
                zolk::WorkingText(zolk::ShownIn(*w, quantity, units_)));
    Bending_AxisNote->setToolTip(working.join(QStringLiteral("\n\n")));
}

void TKalvero::EvaluateBuckling() {
    const zolk::ColumnEvaluation column = zolk::EvaluateColumn(CurrentCalculation(), Element);
    const zolk::BucklingResult& result = column.buckling.euler;
    CriticalLoad = result.criticalLoad;
    BucklingStress = result.stress;
    Slenderness = column.buckling.column;
    shown_.column = column;
    Render(zolk::ResultStage::Column);
    Buck_Governs->setText(
        QString::fromStdString(zolk::GoverningAxisNote(Slenderness, Element.axes.weakAxisAngle)));
    MarkField(Buck_Axial, column.axialLoadValid, zolk::InputId::AxialLoad);
    const zolk::ColumnDesign& design = column.design.design;
    Buck_Validity->setText(QString::fromStdString(column.design.validity));
    // Validity shows holding when the design check does not apply or the Euler condition holds.
    SetStateColour(Buck_Validity, !design.applies || design.eulerHolds ? zolk::colours::kHolds
                                                                       : zolk::colours::kFails);
    Buck_Verdict->setText(QString::fromStdString(column.design.verdict));
    // Without a given load nothing counts as failing, so utilisation and verdict keep the holding
    // colour.
    const bool fails = design.applies && design.loadGiven && !design.holds;
    SetStateColour(Buck_Util, fails ? zolk::colours::kFails : zolk::colours::kHolds);
    SetStateColour(Buck_Verdict, fails ? zolk::colours::kFails : zolk::colours::kHolds);
    // One box for one evaluation: the critical load's fault first.
    ReportFault(result.fault != zolk::Fault::None ? result.fault : Slenderness.fault);
    UpdateTitle();
}

// Codes outside the material table are ignored.
void TKalvero::SelectMaterial(std::uint8_t code) {
    if (code >= zolk::kMaterials.size())
        return;
    calculation_.material = code;
    if (code != zolk::kCustomMaterial) {
        Element.youngsModulus = zolk::EvaluateMaterial(calculation_).value;
        // The preset strength and density of the material's grade, in N and mm: typed in
        // those and shown in the units shown. The custom material keeps what the fields hold.
        const zolk::StrengthTexts preset = zolk::PresetStrengthTexts(code);
        SetTyped(zolk::InputId::Strength, preset.strength, zolk::UnitSystem::NewtonMillimetre);
        SetTyped(zolk::InputId::Density, preset.density, zolk::UnitSystem::NewtonMillimetre);
        // Recomputes strength, grade and mass from the preset texts, then returns before the
        // custom modulus field is marked.
        OnStrengthChange();
        return;
    }
    // The custom material takes E from its own field, and that field is coloured by whether it
    // parses and keeps its rule.
    const zolk::ModulusResult custom = zolk::EvaluateMaterial(calculation_);
    Element.youngsModulus = custom.value;
    MarkField(Mat_Youngs, custom.valid, zolk::InputId::CustomModulus);
    UpdateTitle();
}

void TKalvero::SetTyped(zolk::InputId id, const std::string& text, zolk::UnitSystem typedIn) {
    const auto k = static_cast<std::size_t>(id);
    zolk::InputText(calculation_, id) = text;
    calculation_.typedIn[k] = typedIn;
    const QScopedValueRollback<bool> keep(switchingUnits_, true); // the edit is no typing
    QLineEdit* edit = this->*zolk::FieldOf(id).edit;
    // setText fires textChanged. With switchingUnits_ true, the handler from BindControls returns
    // early, so typedIn keeps the units given here rather than units_.
    edit->setText(QString::fromStdString(zolk::ShownText(calculation_, id, units_)));
}

// Evaluates the custom material first, then checks its radio to match.
void TKalvero::OnCustom() {
    SelectMaterial(zolk::kCustomMaterial);
    RCustom->setChecked(true);
}
