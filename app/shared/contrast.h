#pragma once
// How well a colour reads on the page grey, and the tint that reads.
#include <QColor>

namespace zolk {

// The contrast ratio of two colours by WCAG 2: (L1 + 0.05) / (L2 + 0.05) of their relative
// luminances, the lighter over the darker; from 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// For the high-contrast option: a colour lighter than the page grey that reads at less than
// 4.5:1 on it becomes the first tint of it towards white that reads at 4.5:1 or better, so
// that it keeps its hue as far as it can. Colours darker than the page keep theirs.
QColor ReadableOnPage(const QColor& colour);

} // namespace zolk
