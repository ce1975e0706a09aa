// The high-contrast option: result texts and diagram strokes in tints that read on the page
// grey, and a focus mark on the material buttons that stands out; off, the design colours.
#include "app/form/kalvero.h"

#include "app/form/palette_colours.h"
#include "app/widgets/beam_diagram.h"

#include <QAction>
#include <QRadioButton>
#include <QSettings>
#include <QSignalBlocker>

namespace {

const QString kContrastKey = QStringLiteral("highContrast");

} // namespace

void TKalvero::SetStateColour(QWidget* label, const QColor& colour) {
    stateColours_.insert(label, colour);
    zolk::SetTextColour(label, highContrast_ ? zolk::ReadableOnPage(colour) : colour);
}

void TKalvero::SetHighContrast(bool on, bool remember) {
    highContrast_ = on;
    // Every text with a design colour, a state label by its state.
    for (QLabel* label : findChildren<QLabel*>()) {
        const QVariant design = label->property("fontColor");
        if (!design.isValid())
            continue;
        const QColor colour = stateColours_.value(label, design.value<QColor>());
        zolk::SetTextColour(label, on ? zolk::ReadableOnPage(colour) : colour);
    }
    MarkFocusedMaterial();
    BendingDiagram->setHighContrast(on);
    if (contrastAction_) {
        const QSignalBlocker block(contrastAction_);
        contrastAction_->setChecked(on);
    }
    if (remember)
        QSettings().setValue(kContrastKey, on);
}

void TKalvero::MarkFocusedMaterial() {
    // The style's focus mark on a radio button is a faint ring on the grey; with the option
    // on, the focused material's name turns white (5.3:1 on the grey, against the black of
    // the others).
    for (const auto& [radio, code] : radios_) {
        const QColor design = radio->property("fontColor").value<QColor>();
        zolk::SetTextColour(radio, highContrast_ && radio->hasFocus() ? QColor(Qt::white) : design);
    }
}

void TKalvero::ShowRememberedContrast() {
    if (QSettings().value(kContrastKey, false).toBool())
        SetHighContrast(true, false);
}
