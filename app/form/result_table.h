/*
 * Binds each calculation input and result to the form widget that shows it, as pointers to members
 * of the generated Ui::Kalvero class. Applying a row to a form instance yields that row's edit or
 * label. Both arrays are indexed by their id, and a compile-time check enforces this, so FieldOf
 * and LabelOf find a row by id without searching. A new id needs its row at the matching position,
 * or the build fails.
 */
#pragma once
// The window's side of the calculation's inputs and results: the field or label of each, by
// the form's own member.
#include "calculation/calculation.h"
#include "ui_kalvero.h"

#include <array>

namespace zolk {

struct InputField {
    InputId id;
    // A pointer to member: for a Ui::Kalvero instance ui, ui.*edit gives that form's QLineEdit.
    QLineEdit* Ui::Kalvero::*edit;
};

// Row i must carry InputId i. Rf sits at index 15, so the assertion below holds only if
// InputId::Rf is 15.
inline constexpr std::array<InputField, kInputCount> kInputFields{{
    {InputId::CustomModulus, &Ui::Kalvero::Mat_Youngs},
    {InputId::H, &Ui::Kalvero::h},
    {InputId::W, &Ui::Kalvero::w},
    {InputId::T1, &Ui::Kalvero::t1},
    {InputId::T2, &Ui::Kalvero::t2},
    {InputId::R1, &Ui::Kalvero::r1},
    {InputId::R2, &Ui::Kalvero::r2},
    {InputId::S, &Ui::Kalvero::s},
    {InputId::Length, &Ui::Kalvero::Len},
    {InputId::Force, &Ui::Kalvero::Bending_F},
    {InputId::Position, &Ui::Kalvero::Bending_s},
    {InputId::LineLoad, &Ui::Kalvero::Bending_q},
    {InputId::Strength, &Ui::Kalvero::Mat_Strength},
    {InputId::Density, &Ui::Kalvero::Mat_Density},
    {InputId::AxialLoad, &Ui::Kalvero::Buck_Axial},
    {InputId::Rf, &Ui::Kalvero::rf},
}};

struct ResultLabel {
    ResultId id;
    // As with InputField, ui.*label gives the QLabel of a given form instance.
    QLabel* Ui::Kalvero::*label;
};

// The same rule holds here: each ResultId must equal its row's position, from Area at 0 to
// ColumnUtilisation at 25.
inline constexpr std::array<ResultLabel, kResultCount> kResultLabels{{
    {ResultId::Area, &Ui::Kalvero::Geom_Area},
    {ResultId::Inertia, &Ui::Kalvero::Geom_Inertia},
    {ResultId::Modulus, &Ui::Kalvero::Geom_Modulus},
    {ResultId::PolarInertia, &Ui::Kalvero::Geom_PolarIn},
    {ResultId::PolarModulus, &Ui::Kalvero::Geom_PolarMod},
    {ResultId::Moment, &Ui::Kalvero::Bending_M},
    {ResultId::Stress, &Ui::Kalvero::Bending_sig},
    {ResultId::Deflection, &Ui::Kalvero::Bending_delta},
    {ResultId::DeflectionPosition, &Ui::Kalvero::Bending_xm},
    {ResultId::CriticalLoad, &Ui::Kalvero::Buck_Load},
    {ResultId::BucklingStress, &Ui::Kalvero::Buck_Stress},
    {ResultId::EffectiveLength, &Ui::Kalvero::Buck_EffLength},
    {ResultId::Gyration, &Ui::Kalvero::Buck_Gyration},
    {ResultId::Slenderness, &Ui::Kalvero::Buck_Slenderness},
    {ResultId::WeakLoad, &Ui::Kalvero::Buck_WeakLoad},
    {ResultId::WeakStress, &Ui::Kalvero::Buck_WeakStress},
    {ResultId::WeakSlenderness, &Ui::Kalvero::Buck_WeakSlenderness},
    {ResultId::Mass, &Ui::Kalvero::Mat_Mass},
    {ResultId::Utilisation, &Ui::Kalvero::Bending_Util},
    {ResultId::Safety, &Ui::Kalvero::Bending_Safety},
    {ResultId::SpanRatio, &Ui::Kalvero::Bending_SpanRatio},
    {ResultId::EulerLimit, &Ui::Kalvero::Buck_EulerLimit},
    {ResultId::DesignStress, &Ui::Kalvero::Buck_DesignStress},
    {ResultId::DesignLoad, &Ui::Kalvero::Buck_DesignLoad},
    {ResultId::Reduction, &Ui::Kalvero::Buck_Reduction},
    {ResultId::ColumnUtilisation, &Ui::Kalvero::Buck_Util},
}};

// The rows stand at their ids.
static_assert([] {
    // Runs at compile time over both tables. The first row whose id differs from its index makes
    // the lambda return false, and the static_assert then stops the build.
    for (std::size_t i = 0; i < kInputFields.size(); ++i)
        if (static_cast<std::size_t>(kInputFields[i].id) != i)
            return false;
    for (std::size_t i = 0; i < kResultLabels.size(); ++i)
        if (static_cast<std::size_t>(kResultLabels[i].id) != i)
            return false;
    return true;
}());

// Indexes directly, relying on the check above. An id at or beyond kInputCount would fall outside
// the array.
constexpr const InputField& FieldOf(InputId id) {
    return kInputFields[static_cast<std::size_t>(id)];
}
constexpr const ResultLabel& LabelOf(ResultId id) {
    return kResultLabels[static_cast<std::size_t>(id)];
}

} // namespace zolk
