/*
 * Applies colours to Qt widgets by writing them into each widget's palette. Backgrounds go to the
 * Window role, or to Base for line edits, and text goes to WindowText. EditColour reads an edit's
 * colour back from the same Base role. The design pass visits a root widget and every descendant,
 * and takes the "color" and "fontColor" dynamic properties wherever they are set.
 */
#include "app/form/palette_colours.h"
#include "app/shared/colours.h"

#include <QLineEdit>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace zolk {

namespace {

// A widget without either property is left unchanged. A line edit's background goes through
// SetEditColour, so it lands in Base rather than Window.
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
        // The text colour is written to both roles so that buttons, which draw their caption with
        // ButtonText, follow it as labels do.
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
    // The write is skipped only when the colour already matches and the palette was set explicitly
    // on this widget. A matching colour that is merely inherited is still written, so the edit
    // then holds it as its own.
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
    // Without auto-fill, a child widget does not paint its Window colour behind itself, so the
    // colour would not show.
    widget->setAutoFillBackground(true);
}

} // namespace zolk
