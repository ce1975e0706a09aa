// The one place the form's controls are found by name and bound to the tables of choices; the
// picture buttons: their pairs, the initial choices and the three selectors.
#include "app/form/kalvero.h"

#include "app/output/make_sheet.h"
#include "app/shared/bitmap_resource.h"
#include "app/shared/selection_tables.h"
#include "app/shared/table_text.h"

#include <QComboBox>
#include <QRadioButton>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

using zolk::ButtonGroup;
using zolk::kPictureButtons;
using zolk::PictureButtonIndex;
using zolk::TableText;

// A picture the window cannot start without: a missing one stops the start-up by its name.
QImage Required(const QImage& image, const QString& name) {
    if (image.isNull())
        throw std::runtime_error("Resource " + name.toStdString() + " not found");
    return image;
}

QImage LoadPicture(const QString& root, const QString& name) {
    return Required(zolk::LoadBitmapResource(root + name), name);
}

// The resource name of picture k of ButtonPictures: the pair's base with "_UP" or "_DN".
QString PictureName(int k) {
    return TableText(pictures::PictureBase(kPictureButtons[k / 2].pictures)) +
           (k % 2 ? QStringLiteral("_DN") : QStringLiteral("_UP"));
}

// The picture drawn for a device pixel ratio of 2, under the name with "@2x" appended.
QImage LoadFinePicture(const QString& root, const QString& name) {
    return Required(zolk::LoadFineBitmapResource(root + name), name + QStringLiteral("@2x"));
}

} // namespace

// The one place where controls are found by name: every table row's widgets, once.
template <typename Widget> Widget* TKalvero::Bound(std::string_view name) const {
    auto* widget = findChild<Widget*>(TableText(name));
    if (!widget)
        throw std::logic_error("no control " + std::string(name));
    return widget;
}

void TKalvero::BindControls() {
    // The choices of the checks, from the core's tables, each with its code.
    for (const int limit : zolk::kDeflectionLimits)
        Bending_Limit->addItem(QStringLiteral("L/%1").arg(limit));
    Bending_Limit->setCurrentIndex(zolk::kDefaultDeflectionLimit);
    for (const zolk::DesignMethodRow& method : zolk::kDesignMethods)
        Buck_Method->addItem(TableText(method.name), static_cast<int>(method.id));
    // Each choice into the calculation, before the page evaluates it.
    calculation_.deflectionLimit = static_cast<std::uint8_t>(Bending_Limit->currentIndex());
    connect(Bending_Limit, &QComboBox::currentIndexChanged, this, [this](int index) {
        calculation_.deflectionLimit = static_cast<std::uint8_t>(std::max(0, index));
    });
    connect(Buck_Method, &QComboBox::currentIndexChanged, this, [this] {
        const int method = Buck_Method->currentData().toInt();
        if (method >= 0 && method < zolk::kDesignMethodCount)
            calculation_.designMethod = static_cast<zolk::DesignMethod>(method);
    });
    for (std::size_t g = 0; g < zolk::kDimensionGroups.size(); ++g)
        for (std::size_t i = 0; i < zolk::kDimensionGroups[g].size(); ++i)
            if (!zolk::kDimensionGroups[g][i].empty())
                dimensionControls_[g][i] = Bound<QWidget>(zolk::kDimensionGroups[g][i]);
    for (std::size_t i = 0; i < zolk::kLoadCaseControls.size(); ++i)
        loadCaseControls_[i] = Bound<QWidget>(zolk::kLoadCaseControls[i]);
    for (const auto& shape : zolk::kSectionShapes)
        for (std::size_t m = 0; m < shape.moves.size() && !shape.moves[m].control.empty(); ++m)
            sectionMoves_[shape.code][m] = {Bound<QWidget>(shape.moves[m].control),
                                            shape.moves[m].x};
    for (std::size_t i = 0; i < zolk::kMaterialRadios.size(); ++i) {
        radios_[i] = {Bound<QRadioButton>(zolk::kMaterialRadios[i].radio),
                      zolk::kMaterialRadios[i].code};
        if (!zolk::kMaterialRadios[i].valueLabel.empty())
            modulusLabels_[i] = Bound<QLabel>(zolk::kMaterialRadios[i].valueLabel);
    }
    // Each input as typed, and in which units, before any evaluation reads it.
    for (const zolk::InputField& field : zolk::kInputFields) {
        QLineEdit* edit = this->*field.edit;
        const auto k = static_cast<std::size_t>(field.id);
        const zolk::InputId id = field.id;
        zolk::InputText(calculation_, id) = edit->text().toStdString();
        calculation_.typedIn[k] = units_;
        connect(edit, &QLineEdit::textChanged, this, [this, id, k](const QString& text) {
            if (switchingUnits_)
                return;
            zolk::InputText(calculation_, id) = text.toStdString();
            calculation_.typedIn[k] = units_;
        });
    }
    for (std::size_t i = 0; i < kPictureButtons.size(); ++i) {
        const auto& row = kPictureButtons[i];
        PictureBox* button = Bound<PictureBox>(row.button);
        buttons_[i] = button;
        button->setToolTip(TableText(row.spoken));
        button->setAccessibleName(TableText(row.spoken));
        if (row.group == ButtonGroup::Exit)
            continue;
        // The choices take the keyboard focus; the exit image stays out of the tab chain.
        button->setCheckable(true);
        button->setFocusPolicy(Qt::StrongFocus);
        screenOrder_[static_cast<int>(row.group)].append(button);
    }
    for (QList<PictureBox*>& group : screenOrder_) {
        std::sort(group.begin(), group.end(), [](const PictureBox* a, const PictureBox* b) {
            return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
        });
        // Tab visits a group as it reads on screen; the fields keep their own order.
        for (int i = 1; i < group.size(); ++i)
            setTabOrder(group[i - 1], group[i]);
    }
}

// Left and Right step through the group in reading order, Up and Down to the button in the
// same column of the row above or below (or, where there is none, as Left and Right).
void TKalvero::MoveFocusInGroup(const PictureBox* from, int key) {
    for (const QList<PictureBox*>& group : screenOrder_) {
        const int index = group.indexOf(from);
        if (index < 0)
            continue;
        const int n = static_cast<int>(group.size());
        const bool forward = key == Qt::Key_Right || key == Qt::Key_Down;
        int next = (index + (forward ? 1 : n - 1)) % n;
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            for (int step = 1; step < n; ++step) {
                PictureBox* candidate = group[(index + (forward ? step : n - step)) % n];
                if (candidate->x() == from->x() && candidate->y() != from->y()) {
                    next = group.indexOf(candidate);
                    break;
                }
            }
        }
        group[next]->setFocus(Qt::TabFocusReason);
        return;
    }
}

void TKalvero::ShowPicture(int button, bool down) {
    const int k = 2 * button + (down ? 1 : 0);
    shownPicture_[button] = k;
    buttons_[button]->setPicture(ButtonPictures[k], FinePictures[k]);
    buttons_[button]->setDown(down);
}

// Only a screen of 150 % or more shows them: loaded when the window first meets one, so
// that other screens pay neither the time nor the memory.
void TKalvero::LoadFinePicturesFor(qreal ratio) {
    if (!PictureBox::UsesFinePicture(ratio) || !FinePictures[0].isNull())
        return;
    for (int k = 0; k < kPictureCount; ++k)
        FinePictures[k] = LoadFinePicture(pictureRoot_, PictureName(k));
    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i)
        buttons_[i]->setPicture(ButtonPictures[shownPicture_[i]], FinePictures[shownPicture_[i]]);
    ZOLK->setPicture(ZOLK->picture(), LoadFinePicture(pictureRoot_, QStringLiteral("ZOLK")));
}

void TKalvero::LoadLogo(const QString& pictureRoot) {
    ZOLK->setPicture(LoadPicture(pictureRoot, QStringLiteral("ZOLK")));
}

void TKalvero::MakePicturePairs(const QString& pictureRoot) {
    for (int i = 0; i < static_cast<int>(kPictureButtons.size()); ++i) {
        const auto& row = kPictureButtons[i];
        for (const int k : {2 * i, 2 * i + 1}) {
            ButtonBitmaps[k] = LoadPicture(pictureRoot, PictureName(k));
            ButtonPictures[k] = ButtonBitmaps[k];
        }
        const bool startsDown = row.group != ButtonGroup::Exit && row.code == StartCode(row.group);
        ShowPicture(i, startsDown);

        // The initial choices, set directly as their pairs are made: the selectors would
        // evaluate with E and L still unset. The notes keep the form description's captions.
        if (!startsDown)
            continue;
        switch (row.group) {
        case ButtonGroup::Section:
            SectionCode = zolk::kStartSection;
            Approx1->setVisible(true);
            Approx2->setVisible(true);
            ShowSectionFields(zolk::kStartSection);
            break;
        case ButtonGroup::LoadCase:
            ShowLoadCaseControls(zolk::kStartLoadCase);
            LoadCase = zolk::kStartLoadCase;
            break;
        case ButtonGroup::Buckling:
            BucklingCase = zolk::kStartBuckling;
            break;
        case ButtonGroup::Exit:
            break;
        }
    }
}

void TKalvero::ShowSectionFields(std::uint8_t code) {
    const auto& row = zolk::kSectionShapes[code];
    for (std::size_t g = 0; g < dimensionControls_.size(); ++g)
        for (QWidget* control : dimensionControls_[g])
            if (control)
                control->setVisible(row.groupShown[g]);
}

void TKalvero::ShowLoadCaseControls(std::uint8_t loadCase) {
    const auto& row = zolk::kLoadCases[loadCase];
    const std::array<bool, 4> shown{row.force, row.position, row.lineLoad, row.positionResult};
    for (std::size_t i = 0; i < loadCaseControls_.size(); ++i)
        loadCaseControls_[i]->setVisible(shown[i / 2]);
}

void TKalvero::SelectSection(std::uint8_t code) {
    if (code >= zolk::kSectionShapes.size())
        return;
    ShowPicture(PictureButtonIndex(ButtonGroup::Section, SectionCode), false);
    Approx1->setVisible(true);
    Approx2->setVisible(true);
    Approx1->setText(QStringLiteral("Approximation!"));
    Approx2->setText(QStringLiteral(" "));

    const auto& row = zolk::kSectionShapes[code];
    ShowPicture(PictureButtonIndex(ButtonGroup::Section, code), true);
    if (row.notesShown) {
        Approx1->setText(TableText(row.approx1));
        Approx2->setText(TableText(row.approx2));
    } else {
        Approx1->setVisible(false);
        Approx2->setVisible(false);
    }
    ShowSectionFields(code);
    for (const auto& [control, x] : sectionMoves_[code])
        if (control)
            control->move(x, control->y());
    SectionCode = code;
    EvaluateSection();
}

void TKalvero::SelectLoadCase(std::uint8_t loadCase) {
    if (loadCase >= zolk::kLoadCases.size())
        return;
    ShowPicture(PictureButtonIndex(ButtonGroup::LoadCase, LoadCase), false);
    ShowPicture(PictureButtonIndex(ButtonGroup::LoadCase, loadCase), true);
    ShowLoadCaseControls(loadCase);
    if (zolk::kLoadCases[loadCase].lineLoadInForceRow) {
        qLabel->move(qLabel->x(), zolk::kForceRowTop);
        Bending_q->move(Bending_q->x(), zolk::kForceRowTop);
    }
    LoadCase = loadCase;
    EvaluateBending();
}

void TKalvero::SelectBucklingCase(std::uint8_t bucklingCase) {
    if (bucklingCase >= zolk::kBucklingCaseCount)
        return;
    ShowPicture(PictureButtonIndex(ButtonGroup::Buckling, BucklingCase), false);
    ShowPicture(PictureButtonIndex(ButtonGroup::Buckling, bucklingCase), true);
    BucklingCase = bucklingCase;
    EvaluateBuckling();
}

QImage TKalvero::SectionPicture() const {
    return zolk::ShapePicture(SectionCode, pictureRoot_);
}
