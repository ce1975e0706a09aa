#include "app/form/palette_colours.h"
#include "app/form/colours.h"

#include <QLineEdit>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace zolk {

namespace {

void ApplyTo(QWidget* widget) {
    const QVariant background = widget->property("color");
    if (background.isValid()) {
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            SetEditColour(edit, background.value<QColor>());
        else
            SetBackgroundColour(widget, background.value<QColor>());
    }
    const QVariant text = widget->property("fontColor");
    if (text.isValid()) {
        QPalette p = widget->palette();
        p.setColor(QPalette::WindowText, text.value<QColor>());
        p.setColor(QPalette::ButtonText, text.value<QColor>());
        widget->setPalette(p);
    }
}

} // namespace

void ApplyDesignColours(QWidget* root) {
    ApplyTo(root);
    for (QWidget* child : root->findChildren<QWidget*>())
        ApplyTo(child);
}

void SetEditColour(QLineEdit* edit, const QColor& colour) {
    if (EditColour(edit) == colour && edit->testAttribute(Qt::WA_SetPalette))
        return;
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, colour);
    edit->setPalette(p);
}

QColor EditColour(const QLineEdit* edit) {
    return edit->palette().color(QPalette::Base);
}

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette p = widget->palette();
    if (p.color(QPalette::WindowText) == colour)
        return;
    p.setColor(QPalette::WindowText, colour);
    widget->setPalette(p);
}

void SetBackgroundColour(QWidget* widget, const QColor& colour) {
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colour);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

namespace {

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
    return 0.2126 * Linear(c.redF()) + 0.7152 * Linear(c.greenF()) + 0.0722 * Linear(c.blueF());
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOnPage(const QColor& colour) {
    constexpr double kLeast = 4.5;
    if (Luminance(colour) <= Luminance(colours::kPage) ||
        ContrastRatio(colour, colours::kPage) >= kLeast)
        return colour;
    // In steps of 1/255 towards white: the first that reads.
    for (int step = 1; step <= 255; ++step) {
        const auto mix = [step](int channel) { return channel + (255 - channel) * step / 255; };
        const QColor tint(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
        if (ContrastRatio(tint, colours::kPage) >= kLeast)
            return tint;
    }
    return Qt::white;
}

} // namespace zolk
