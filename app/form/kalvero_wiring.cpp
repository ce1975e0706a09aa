// Which control event calls which handler.
#include "app/form/kalvero.h"

#include "app/shared/selection_tables.h"
#include "app/shared/table_text.h"
#include "material/material.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QRadioButton>
#include <QShortcut>
#include <initializer_list>

void TKalvero::WireEvents() {
    connect(EXIT, &PictureBox::clicked, this, &TKalvero::OnClose);
    connect(EXIT, &PictureBox::pressed, this, &TKalvero::OnExitDn);
    connect(EXIT, &PictureBox::released, this, &TKalvero::OnExitUp);

    connect(MaterialTab, &Panel::mousePressed, this, &TKalvero::OnMaterialTab);
    connect(GeometryTab, &Panel::mousePressed, this, &TKalvero::OnGeometryTab);
    connect(BendingTab, &Panel::mousePressed, this, &TKalvero::OnBendingTab);
    connect(BucklingTab, &Panel::mousePressed, this, &TKalvero::OnBucklingTab);
    connect(DisclaimerTab, &Panel::mousePressed, this, &TKalvero::OnDisclaimerTab);

    for (QLineEdit* edit : SectionEdits())
        connect(edit, &QLineEdit::textChanged, this, &TKalvero::OnGeomChange);
    connect(Len, &QLineEdit::textChanged, this, &TKalvero::OnLengthChange);
    for (QLineEdit* edit : {Bending_F, Bending_q, Bending_s})
        connect(edit, &QLineEdit::textChanged, this, &TKalvero::OnBendingChange);
    // The checks: strength and density on the Material page, the span limit on the Bending
    // page, the axial load and the method on the Buckling page, each evaluating its own page.
    for (QLineEdit* edit : {Mat_Strength, Mat_Density})
        connect(edit, &QLineEdit::textChanged, this, &TKalvero::OnStrengthChange);
    connect(Bending_Limit, &QComboBox::currentIndexChanged, this, &TKalvero::OnBendingChange);
    connect(Buck_Axial, &QLineEdit::textChanged, this, &TKalvero::OnBuckEnter);
    connect(Buck_Method, &QComboBox::currentIndexChanged, this, &TKalvero::OnBuckEnter);
    for (auto [radio, system] : {std::pair{UnitsNmm, zolk::UnitSystem::NewtonMillimetre},
                                 std::pair{UnitsKnm, zolk::UnitSystem::KilonewtonMetre},
                                 std::pair{UnitsUs, zolk::UnitSystem::KipInch}})
        connect(radio, &QRadioButton::toggled, this, [this, system](bool checked) {
            if (checked)
                SetUnits(system);
        });
    connect(qApp, &QApplication::focusChanged, this, &TKalvero::OnFocusChanged);

    // Page keys, as a press on the next or the previous tab.
    const auto pageKeys = [this](std::initializer_list<QKeySequence> keys, int step) {
        for (const QKeySequence& key : keys) {
            auto* shortcut = new QShortcut(key, this);
            connect(shortcut, &QShortcut::activated, this, [this, step] { ShowNextPage(step); });
        }
    };
    pageKeys({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, 1);
    pageKeys({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
              QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
             -1);

    WireChoices();
    // The fields: Ctrl+E is the sheet's export there too, not the end of the line.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->installEventFilter(this);
    connect(Mat_Youngs, &QLineEdit::textChanged, this, &TKalvero::OnCustomChange);
}

void TKalvero::WireChoices() {
    // The selectors act on the press of any mouse button, or of Space or Return.
    for (std::size_t i = 0; i < zolk::kPictureButtons.size(); ++i) {
        const auto& row = zolk::kPictureButtons[i];
        PictureBox* button = buttons_[i];
        connect(button, &PictureBox::arrowKey, this,
                [this, button](int key) { MoveFocusInGroup(button, key); });
        const std::uint8_t code = row.code;
        switch (row.group) {
        case zolk::ButtonGroup::Section:
            connect(button, &PictureBox::pressed, this, [this, code] { SelectSection(code); });
            break;
        case zolk::ButtonGroup::LoadCase:
            connect(button, &PictureBox::pressed, this, [this, code] { SelectLoadCase(code); });
            break;
        case zolk::ButtonGroup::Buckling:
            connect(button, &PictureBox::pressed, this, [this, code] { SelectBucklingCase(code); });
            break;
        case zolk::ButtonGroup::Exit:
            break;
        }
    }

    // Material radio buttons: the press of any mouse button selects; so does checking
    // one from the keyboard, so that E always belongs to the material shown checked.
    for (const auto& bound : radios_) {
        QRadioButton* radio = bound.first;
        const std::uint8_t code = bound.second;
        radio->installEventFilter(this);
        connect(radio, &QRadioButton::toggled, this, [this, code](bool checked) {
            if (checked)
                SelectMaterial(code);
        });
    }
}

bool TKalvero::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_E)) {
        event->ignore(); // left to the window's shortcut
        return true;
    }
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    const bool release = type == QEvent::MouseButtonRelease;
    if (watched == Mat_Youngs) {
        if (press || release)
            OnCustom();
    } else if (press) {
        for (const auto& [radio, code] : radios_)
            if (radio == watched) {
                // Any button checks it, so the radio shown always matches E; checking
                // selects the material through the toggled connection above.
                if (radio->isChecked())
                    SelectMaterial(code);
                else
                    radio->setChecked(true);
            }
    }
    return QWidget::eventFilter(watched, event);
}

void TKalvero::NameControls() {
    const auto pages = Pages();
    const auto tabs = Tabs();
    for (int p = 0; p < kPageCount; ++p) {
        const QString caption = static_cast<Panel*>(tabs[p])->caption();
        tabs[p]->setAccessibleName(caption);
        pages[p]->setAccessibleName(caption + QStringLiteral(" page"));
    }
    ZOLK->setAccessibleName(QStringLiteral("ZOLK"));
    designCaption_.insert(Label1, Label1->text());
    for (QLabel* value : modulusLabels_)
        if (value)
            designCaption_.insert(value, value->text());
    // A field is named by the caption label whose buddy it is; a result label by its
    // caption and, as each evaluation writes it, its value.
    for (QLabel* caption : findChildren<QLabel*>()) {
        QWidget* buddy = caption->buddy();
        if (!buddy)
            continue;
        const QString name = caption->text().simplified();
        captionOf_.insert(buddy, caption);
        designCaption_.insert(caption, caption->text());
        if (auto* result = qobject_cast<QLabel*>(buddy)) {
            resultCaptions_.insert(result, name);
            WriteResult(result, result->text());
        } else {
            buddy->setAccessibleName(name);
        }
    }
}
