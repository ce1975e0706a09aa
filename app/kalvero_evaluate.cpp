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

QString Exponent(double value) {
    return QString::fromStdString(zolk::FormatExponent(value));
}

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

void TKalvero::EvaluateSection() {
    const auto edits = SectionEdits();
    std::array<std::string, zolk::kSectionFieldCount> texts;
    zolk::SectionTexts views;
    for (int i = 0; i < zolk::kSectionFieldCount; ++i) {
        texts[i] = edits[i]->text().toStdString();
        views[i] = texts[i];
    }
    const zolk::SectionResult result = zolk::EvaluateSectionTexts(views, SectionCode);
    for (int i = 0; i < zolk::kSectionFieldCount; ++i)
        zolk::SetEditColour(edits[i], FieldColour(result.valid[i]));

    SectionAxes = result.axes;
    SectionArea = result.values.area;
    SectionInertia = result.values.inertia;
    SectionModulus = result.values.modulus;
    PolarInertia = result.values.polarInertia;
    PolarModulus = result.values.polarModulus;
    WriteResult(Geom_Area, Exponent(SectionArea));
    WriteResult(Geom_Inertia, Exponent(SectionInertia));
    WriteResult(Geom_Modulus, Exponent(SectionModulus));
    WriteResult(Geom_PolarIn, Exponent(PolarInertia));
    WriteResult(Geom_PolarMod, Exponent(PolarModulus));
    ReportFault(result.fault);
}

void TKalvero::OnLengthChange() {
    const zolk::LengthResult length = zolk::ReadLength(Len->text().toStdString());
    ElementLength = length.value;
    zolk::SetEditColour(Len, FieldColour(length.valid));
}

void TKalvero::EvaluateBending() {
    const std::string force = Bending_F->text().toStdString();
    const std::string position = Bending_s->text().toStdString();
    const std::string lineLoad = Bending_q->text().toStdString();
    const zolk::BendingTexts texts{force, position, lineLoad};
    const zolk::BendingMember member{YoungsModulus, SectionInertia, SectionModulus, ElementLength};
    const zolk::BendingResult result = zolk::EvaluateBendingTexts(texts, LoadCase, member);
    zolk::SetEditColour(Bending_F, FieldColour(result.forceValid));
    zolk::SetEditColour(Bending_s, FieldColour(result.positionValid));
    zolk::SetEditColour(Bending_q, FieldColour(result.lineLoadValid));

    MaxMoment = result.moment;
    MaxStress = result.stress;
    MaxDeflection = result.deflection;
    WriteResult(Bending_M, Exponent(MaxMoment));
    WriteResult(Bending_sig, Exponent(MaxStress));
    WriteResult(Bending_delta, Exponent(MaxDeflection));
    WriteResult(Bending_xm, QString::fromStdString(zolk::FormatFixed(result.position)));
    BendingDiagram->setBeam(zolk::MakeBeamLine(texts, LoadCase, member, result));
    ReportFault(result.fault);
}

void TKalvero::EvaluateBuckling() {
    const zolk::BucklingResult result = zolk::EvaluateEuler(
        BucklingCase, YoungsModulus, SectionInertia, SectionArea, ElementLength);
    CriticalLoad = result.criticalLoad;
    BucklingStress = result.stress;
    WriteResult(Buck_Load, Exponent(CriticalLoad));
    WriteResult(Buck_Stress, Exponent(BucklingStress));

    const zolk::ColumnSection column{SectionArea,
                                     SectionInertia,
                                     SectionAxes.radiusY,
                                     SectionAxes.principalMin,
                                     SectionAxes.weakAxisAngle,
                                     SectionAxes.radiusMin};
    Slenderness = zolk::EvaluateSlenderness(BucklingCase, YoungsModulus, column, ElementLength);
    WriteResult(Buck_EffLength, Exponent(Slenderness.effectiveLength));
    WriteResult(Buck_Gyration, Exponent(Slenderness.gyration));
    WriteResult(Buck_Slenderness, Exponent(Slenderness.slenderness));
    WriteResult(Buck_WeakLoad, Exponent(Slenderness.weakLoad));
    WriteResult(Buck_WeakStress, Exponent(Slenderness.weakStress));
    WriteResult(Buck_WeakSlenderness, Exponent(Slenderness.weakSlenderness));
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

void TKalvero::OnCustomChange() {
    OnCustom();
}

void TKalvero::OnGeomChange() {
    EvaluateSection();
}
void TKalvero::OnGeometryEnter() {
    EvaluateSection();
}
void TKalvero::OnBendingChange() {
    EvaluateBending();
}
void TKalvero::OnBendingEnter() {
    EvaluateBending();
}
void TKalvero::OnBuckEnter() {
    EvaluateBuckling();
}
