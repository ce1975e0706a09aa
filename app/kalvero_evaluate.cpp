// The evaluations: read the controls, call the numeric core, write the controls.
#include "app/kalvero.h"

#include "app/beam_diagram.h"
#include "app/colours.h"
#include "app/messages.h"
#include "app/palette_colours.h"
#include "bending/beam_line.h"
#include "bending/bending.h"
#include "buckling/buckling.h"
#include "material/material.h"
#include "number/number.h"
#include "section/section.h"

#include <cmath>
#include <string>

namespace {

// Which axis buckles first, in one line under the slenderness.
QString GovernsNote(const zolk::SlendernessResult& column, double weakAxisAngle) {
    switch (column.governs) {
    case zolk::WeakAxis::Indicated:
        return QStringLiteral("The axis indicated on the \"Geometry\" page buckles first!");
    case zolk::WeakAxis::Vertical:
        return QStringLiteral("The vertical axis is weaker: the column buckles about it first!");
    case zolk::WeakAxis::Inclined:
        return QStringLiteral("A principal axis at %1\u00b0 to the sides buckles first!")
            .arg(QString::fromStdString(zolk::FormatFixed(std::fabs(weakAxisAngle))));
    case zolk::WeakAxis::None:
        break;
    }
    return QStringLiteral(" ");
}

const QColor& FieldColour(bool valid) {
    return valid ? zolk::colours::kValidField : zolk::colours::kInvalidField;
}

} // namespace

std::array<QLineEdit*, 7> TKalvero::SectionEdits() const {
    return {h, w, t1, t2, r1, r2, s};
}

std::array<QLabel*, 5> TKalvero::SectionResultLabels() const {
    return {Geom_Area, Geom_Inertia, Geom_Modulus, Geom_PolarIn, Geom_PolarMod};
}

std::array<QLabel*, 4> TKalvero::BendingResultLabels() const {
    return {Bending_M, Bending_sig, Bending_delta, Bending_xm};
}

std::array<QLabel*, 8> TKalvero::BucklingResultLabels() const {
    return {Buck_Load,        Buck_Stress,   Buck_EffLength,  Buck_Gyration,
            Buck_Slenderness, Buck_WeakLoad, Buck_WeakStress, Buck_WeakSlenderness};
}

void TKalvero::ReportFault(zolk::Fault fault) {
    if (fault == zolk::Fault::None)
        return;
    const std::string_view message = zolk::FaultMessage(fault);
    zolk::ShowMessage(this,
                      QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
}

void TKalvero::WriteResult(QLabel* label, const QString& text) {
    label->setText(text);
    label->setAccessibleName(resultCaptions_.value(label) + QStringLiteral(": ") + text);
}

void TKalvero::WriteResult(QLabel* label, const zolk::Working& working) {
    WriteResult(label, QString::fromStdString(working.result));
    label->setToolTip(QString::fromStdString(zolk::WorkingText(working)));
}

zolk::ExplainedSection TKalvero::ExplainSection() const {
    const auto edits = SectionEdits();
    std::array<std::string, zolk::kSectionFieldCount> texts;
    zolk::SectionTexts views;
    for (int i = 0; i < zolk::kSectionFieldCount; ++i) {
        texts[i] = edits[i]->text().toStdString();
        views[i] = texts[i];
    }
    return zolk::ExplainSectionTexts(views, SectionCode);
}

void TKalvero::EvaluateSection() {
    const zolk::ExplainedSection explained = ExplainSection();
    const zolk::SectionResult& result = explained.result;
    const auto edits = SectionEdits();
    for (int i = 0; i < zolk::kSectionFieldCount; ++i)
        zolk::SetEditColour(edits[i], FieldColour(result.valid[i]));

    SectionAxes = result.axes;
    SectionArea = result.values.area;
    SectionInertia = result.values.inertia;
    SectionModulus = result.values.modulus;
    PolarInertia = result.values.polarInertia;
    PolarModulus = result.values.polarModulus;
    WriteResults(SectionResultLabels(), explained.working);
    ReportFault(result.fault);
}

void TKalvero::OnLengthChange() {
    const zolk::LengthResult length = zolk::ReadLength(Len->text().toStdString());
    ElementLength = length.value;
    zolk::SetEditColour(Len, FieldColour(length.valid));
}

zolk::ExplainedBending TKalvero::ExplainBending(const zolk::BendingMember& member,
                                                zolk::BeamLine* beam) const {
    const std::string force = Bending_F->text().toStdString();
    const std::string position = Bending_s->text().toStdString();
    const std::string lineLoad = Bending_q->text().toStdString();
    const zolk::BendingTexts texts{force, position, lineLoad};
    zolk::ExplainedBending explained = zolk::ExplainBendingTexts(texts, LoadCase, member);
    if (beam)
        *beam = zolk::MakeBeamLine(texts, LoadCase, member, explained.result);
    return explained;
}

void TKalvero::EvaluateBending() {
    const zolk::BendingMember member{YoungsModulus, SectionInertia, SectionModulus, ElementLength};
    zolk::BeamLine beam;
    const zolk::ExplainedBending explained = ExplainBending(member, &beam);
    const zolk::BendingResult& result = explained.result;
    zolk::SetEditColour(Bending_F, FieldColour(result.forceValid));
    zolk::SetEditColour(Bending_s, FieldColour(result.positionValid));
    zolk::SetEditColour(Bending_q, FieldColour(result.lineLoadValid));

    MaxMoment = result.moment;
    MaxStress = result.stress;
    MaxDeflection = result.deflection;
    WriteResults(BendingResultLabels(), explained.working);
    BendingDiagram->setBeam(beam);
    ReportFault(result.fault);
}

zolk::ExplainedBuckling TKalvero::ExplainColumn(double area, double inertia,
                                                const zolk::AxisValues& axes) const {
    const zolk::ColumnSection column{
        area, inertia, axes.radiusY, axes.principalMin, axes.weakAxisAngle, axes.radiusMin};
    return zolk::ExplainBuckling(BucklingCase, YoungsModulus, column, ElementLength);
}

void TKalvero::EvaluateBuckling() {
    const zolk::ExplainedBuckling explained =
        ExplainColumn(SectionArea, SectionInertia, SectionAxes);
    const zolk::BucklingResult& result = explained.euler;
    CriticalLoad = result.criticalLoad;
    BucklingStress = result.stress;
    Slenderness = explained.column;
    WriteResults(BucklingResultLabels(), explained.working);
    Buck_Governs->setText(GovernsNote(Slenderness, SectionAxes.weakAxisAngle));
    // One box for one evaluation: the critical load's fault first.
    ReportFault(result.fault != zolk::Fault::None ? result.fault : Slenderness.fault);
}

void TKalvero::SelectMaterial(std::uint8_t code) {
    if (code >= zolk::kMaterials.size())
        return;
    if (code != zolk::kCustomMaterial) {
        YoungsModulus = zolk::kMaterials[code].modulus;
        return;
    }
    const zolk::ModulusResult custom = zolk::ReadCustomModulus(Mat_Youngs->text().toStdString());
    YoungsModulus = custom.value;
    zolk::SetEditColour(Mat_Youngs, FieldColour(custom.valid));
}

void TKalvero::OnCustom() {
    SelectMaterial(zolk::kCustomMaterial);
    RCustom->setChecked(true);
}
