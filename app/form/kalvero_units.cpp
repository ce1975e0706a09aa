// The units the window shows: fields converted from the units they were typed in, results and
// captions in the shown units, the choice kept for the next start.
#include "app/form/kalvero.h"

#include "app/shared/table_text.h"
#include "number/number.h"

#include <QAction>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSettings>
#include <QSignalBlocker>

namespace {

const QString kUnitsKey = QStringLiteral("units");

} // namespace

QString TKalvero::CaptionIn(std::string_view name, zolk::Quantity quantity, QLabel* caption) const {
    const std::string_view unit = zolk::UnitIn(quantity, units_).caption;
    // What the form description writes, where the unit is the one it names.
    if (caption && unit == zolk::UnitIn(quantity, zolk::UnitSystem::NewtonMillimetre).caption)
        return designCaption_.value(caption, caption->text());
    return QStringLiteral("%1  [%2]").arg(zolk::TableText(name), zolk::TableText(unit));
}

void TKalvero::ShowCaptions() {
    for (const zolk::InputField& field : zolk::kInputFields) {
        QLineEdit* edit = this->*field.edit;
        QLabel* caption = captionOf_.value(edit);
        if (!caption)
            continue;
        const zolk::Quantity quantity = zolk::kInputs[static_cast<std::size_t>(field.id)].quantity;
        caption->setText(CaptionIn(zolk::NameOf(field.id), quantity, caption));
        edit->setAccessibleName(caption->text().simplified());
    }
    for (const zolk::ResultLabel& result : zolk::kResultLabels) {
        QLabel* label = this->*result.label;
        QLabel* caption = captionOf_.value(label);
        if (!caption)
            continue;
        caption->setText(CaptionIn(zolk::NameOf(result.id),
                                   zolk::kResults[static_cast<std::size_t>(result.id)].quantity,
                                   caption));
        resultCaptions_.insert(label, caption->text().simplified());
        WriteResult(label, label->text()); // its accessible name with the new caption
    }
    // Young's modulus: the list's heading, its fixed values and the custom field.
    const QString modulus = zolk::TableText(zolk::UnitIn(zolk::Quantity::Modulus, units_).caption);
    const bool design = units_ == zolk::UnitSystem::NewtonMillimetre;
    Label1->setText(design ? designCaption_.value(Label1)
                           : QStringLiteral("Young's Modulus [%1]").arg(modulus));
    Mat_Youngs->setAccessibleName(
        QStringLiteral("Custom Material, Young's Modulus [%1]").arg(modulus));
    for (std::size_t i = 0; i < radios_.size(); ++i) {
        QLabel* value = modulusLabels_[i];
        if (!value)
            continue;
        if (design) {
            value->setText(designCaption_.value(value));
            continue;
        }
        // In the list's style: two decimals and a short exponent, 2.10E+2.
        const double shown = zolk::kMaterials[radios_[i].second].modulus /
                             zolk::UnitIn(zolk::Quantity::Modulus, units_).factor;
        QString text = QString::asprintf("%.2E", shown);
        text.replace(QStringLiteral("E+0"), QStringLiteral("E+"))
            .replace(QStringLiteral("E-0"), QStringLiteral("E-"));
        value->setText(text);
    }
}

void TKalvero::SetUnits(zolk::UnitSystem system, bool remember) {
    units_ = system;
    {
        // The fields show their typed texts in the system they were typed in, else the value
        // converted; nothing of this is an edit, and nothing is evaluated.
        const QScopedValueRollback<bool> switching(switchingUnits_, true);
        for (const zolk::InputField& field : zolk::kInputFields) {
            QLineEdit* edit = this->*field.edit;
            const QSignalBlocker block(edit);
            edit->setText(QString::fromStdString(zolk::ShownText(calculation_, field.id, system)));
        }
    }
    ShowCaptions();
    for (std::size_t stage = 0; stage < rendered_.size(); ++stage)
        if (rendered_[stage])
            Render(static_cast<zolk::ResultStage>(stage));
    WriteFreeBending();
    OnStrengthChange(); // the strength's caption, which names ft for a brittle material
    BendingDiagram->setUnits(system);
    for (auto [radio, shows] : {std::pair{UnitsNmm, zolk::UnitSystem::NewtonMillimetre},
                                std::pair{UnitsKnm, zolk::UnitSystem::KilonewtonMetre},
                                std::pair{UnitsUs, zolk::UnitSystem::KipInch}}) {
        const QSignalBlocker block(radio);
        radio->setChecked(shows == system);
    }
    for (std::size_t i = 0; i < unitActions_.size(); ++i)
        if (unitActions_[i])
            unitActions_[i]->setChecked(static_cast<int>(i) == static_cast<int>(system));
    if (remember)
        QSettings().setValue(kUnitsKey, static_cast<int>(system));
    UpdateTitle();
}

void TKalvero::ShowRememberedUnits() {
    const int saved = QSettings().value(kUnitsKey, 0).toInt();
    if (saved > 0 && saved < zolk::kUnitSystemCount)
        SetUnits(static_cast<zolk::UnitSystem>(saved), false);
}
