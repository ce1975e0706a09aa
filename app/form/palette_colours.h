#pragma once
// Colours go through palettes, so that tests and tools can read them back.
#include <QColor>

class QWidget;
class QLineEdit;

namespace zolk {

// Applies the design colours that the form description gives as the dynamic properties
// "color" (background) and "fontColor" (text) to root and all its descendants.
void ApplyDesignColours(QWidget* root);

// The background of an edit; untouched when it already has that colour.
void SetEditColour(QLineEdit* edit, const QColor& colour);
QColor EditColour(const QLineEdit* edit);

// The text of a label, as a state colour (a check that holds or fails).
void SetTextColour(QWidget* widget, const QColor& colour);

// The background of a panel or label.
void SetBackgroundColour(QWidget* widget, const QColor& colour);

// The contrast ratio of two colours by WCAG 2: (L1 + 0.05) / (L2 + 0.05) of their relative
// luminances, the lighter over the darker; from 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// For the high-contrast option: a colour lighter than the page grey that reads at less than
// 4.5:1 on it becomes the first tint of it towards white that reads at 4.5:1 or better, so
// that it keeps its hue as far as it can. Colours darker than the page keep theirs.
QColor ReadableOnPage(const QColor& colour);

} // namespace zolk
