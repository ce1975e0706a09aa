#pragma once
// The window's side of the calculation's inputs and results: the field or label of each, by
// the form's own member, and the name the copy and the sheet give it (its caption without
// the unit, which the quantity gives).
#include "calculation/calculation.h"
#include "ui_kalvero.h"

#include <array>

namespace zolk {

struct InputField {
    InputId id;
    QLineEdit* Ui::Kalvero::*edit;
    const char* name;
};

inline constexpr std::array<InputField, kInputCount> kInputFields{{
    {InputId::CustomModulus, &Ui::Kalvero::Mat_Youngs, "Young's Modulus"},
    {InputId::H, &Ui::Kalvero::h, "h"},
    {InputId::W, &Ui::Kalvero::w, "w"},
    {InputId::T1, &Ui::Kalvero::t1, "t1"},
    {InputId::T2, &Ui::Kalvero::t2, "t2"},
    {InputId::R1, &Ui::Kalvero::r1, "r1"},
    {InputId::R2, &Ui::Kalvero::r2, "r2"},
    {InputId::S, &Ui::Kalvero::s, "s"},
    {InputId::Length, &Ui::Kalvero::Len, "Length, L"},
    {InputId::Force, &Ui::Kalvero::Bending_F, "Force, F"},
    {InputId::Position, &Ui::Kalvero::Bending_s, "Position, s"},
    {InputId::LineLoad, &Ui::Kalvero::Bending_q, "Line Load, q"},
    {InputId::Strength, &Ui::Kalvero::Mat_Strength, "Yield Strength, fy"},
    {InputId::Density, &Ui::Kalvero::Mat_Density, "Density"},
    {InputId::AxialLoad, &Ui::Kalvero::Buck_Axial, "Axial Load, N"},
}};

struct ResultLabel {
    ResultId id;
    QLabel* Ui::Kalvero::*label;
    const char* name;
};

inline constexpr std::array<ResultLabel, kResultCount> kResultLabels{{
    {ResultId::Area, &Ui::Kalvero::Geom_Area, "Area"},
    {ResultId::Inertia, &Ui::Kalvero::Geom_Inertia, "Moment of Inertia"},
    {ResultId::Modulus, &Ui::Kalvero::Geom_Modulus, "Section Modulus"},
    {ResultId::PolarInertia, &Ui::Kalvero::Geom_PolarIn, "Polar Moment of Inertia"},
    {ResultId::PolarModulus, &Ui::Kalvero::Geom_PolarMod, "Polar Section Modulus"},
    {ResultId::Moment, &Ui::Kalvero::Bending_M, "Bending Moment"},
    {ResultId::Stress, &Ui::Kalvero::Bending_sig, "Stress"},
    {ResultId::Deflection, &Ui::Kalvero::Bending_delta, "Deflection"},
    {ResultId::DeflectionPosition, &Ui::Kalvero::Bending_xm, "at position"},
    {ResultId::CriticalLoad, &Ui::Kalvero::Buck_Load, "Critical Load"},
    {ResultId::BucklingStress, &Ui::Kalvero::Buck_Stress, "Buckling Stress"},
    {ResultId::EffectiveLength, &Ui::Kalvero::Buck_EffLength, "Effective Length"},
    {ResultId::Gyration, &Ui::Kalvero::Buck_Gyration, "Radius of Gyration"},
    {ResultId::Slenderness, &Ui::Kalvero::Buck_Slenderness, "Slenderness"},
    {ResultId::WeakLoad, &Ui::Kalvero::Buck_WeakLoad, "Weakest-Axis Load"},
    {ResultId::WeakStress, &Ui::Kalvero::Buck_WeakStress, "Weakest-Axis Stress"},
    {ResultId::WeakSlenderness, &Ui::Kalvero::Buck_WeakSlenderness, "Weakest-Axis Slenderness"},
    {ResultId::Mass, &Ui::Kalvero::Mat_Mass, "Mass per Length"},
    {ResultId::Utilisation, &Ui::Kalvero::Bending_Util, "Utilisation"},
    {ResultId::Safety, &Ui::Kalvero::Bending_Safety, "Safety Factor"},
    {ResultId::SpanRatio, &Ui::Kalvero::Bending_SpanRatio, "Span / Deflection"},
    {ResultId::EulerLimit, &Ui::Kalvero::Buck_EulerLimit, "Euler Limit"},
    {ResultId::DesignStress, &Ui::Kalvero::Buck_DesignStress, "Design Stress"},
    {ResultId::DesignLoad, &Ui::Kalvero::Buck_DesignLoad, "Design Load"},
    {ResultId::Reduction, &Ui::Kalvero::Buck_Reduction, "Reduction"},
    {ResultId::ColumnUtilisation, &Ui::Kalvero::Buck_Util, "Utilisation"},
}};

// The rows stand at their ids.
static_assert([] {
    for (std::size_t i = 0; i < kInputFields.size(); ++i)
        if (static_cast<std::size_t>(kInputFields[i].id) != i)
            return false;
    for (std::size_t i = 0; i < kResultLabels.size(); ++i)
        if (static_cast<std::size_t>(kResultLabels[i].id) != i)
            return false;
    return true;
}());

constexpr const InputField& FieldOf(InputId id) {
    return kInputFields[static_cast<std::size_t>(id)];
}
constexpr const ResultLabel& LabelOf(ResultId id) {
    return kResultLabels[static_cast<std::size_t>(id)];
}

} // namespace zolk
