// The exact section beside the formulas': solved a moment after the dimensions stop
// changing, shown in the tooltips of the formulas' J and Wt.
#include "app/form/kalvero.h"

#include "app/form/section_details.h"

namespace {

// Long enough to let a word be typed without a solve between its keys.
constexpr int kPauseMs = 150;

} // namespace

void TKalvero::WireExact() {
    exactTimer_ = new QTimer(this);
    exactTimer_->setSingleShot(true);
    exactTimer_->setInterval(kPauseMs);
    connect(exactTimer_, &QTimer::timeout, this, &TKalvero::SolveExactNow);
}

void TKalvero::SolveExactNow() {
    exactTimer_->stop();
    exact_ = zolk::ExplainExact(calculation_);
    exactCurrent_ = true;
    for (const zolk::ResultId id : {zolk::ResultId::PolarInertia, zolk::ResultId::PolarModulus})
        WriteResult(id, zolk::ResultOf(shown_, id));
    emit exactChanged();
}

QString TKalvero::ExactNote(zolk::ResultId id) const {
    // The formulas' values that have an exact counterpart.
    zolk::ExactId exact;
    if (id == zolk::ResultId::PolarInertia)
        exact = zolk::ExactId::TorsionConstant;
    else if (id == zolk::ResultId::PolarModulus)
        exact = zolk::ExactId::TorsionModulus;
    else
        return {};
    if (!exactCurrent_)
        return QStringLiteral("Exact value: …");
    return QString::fromStdString(zolk::FormulaAgainstExact(
        zolk::ResultOf(shown_, id), exact_.working[static_cast<std::size_t>(exact)], units_));
}

void TKalvero::ShowSectionDetails() {
    if (!details_)
        details_ = new SectionDetails(this);
    // Solved at once: the window is opened to look at it.
    if (!exactCurrent_)
        SolveExactNow();
    details_->show();
    details_->raise();
    details_->activateWindow();
}
