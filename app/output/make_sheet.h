#pragma once
// The calculation sheet and the copy as functions of the calculation alone: what the window
// shows, page by page, without a window.
#include "app/output/sheet.h"
#include "calculation/calculation.h"

#include <QDate>
#include <QImage>
#include <QString>
#include <cstdint>

namespace zolk {

// The sheet of the calculation and its evaluation (Evaluate of the same calculation), every
// value and caption in the units: per page its choice, the inputs it shows in the order they
// stand on it (each as its field shows it), its results with their working, the checks, the
// beam to draw, the title block, the disclaimer and the date. No section picture: that is
// ShapePicture's.
Sheet MakeSheet(const Calculation& calculation, const Evaluation& evaluation, UnitSystem units,
                QDate date = QDate::currentDate());

// A page's copy (0 Material .. 3 Buckling): its choice, inputs and results, and the check that
// belongs to it, as tab-separated lines.
QString PageResultLines(const Sheet& sheet, int page);

// Every page's copy, each under a heading line: what the Disclaimer page and --results give.
QString AllResultLines(const Sheet& sheet);

// The picture of a shape (section code) as its button shows it, with the names of its
// dimensions: the finer drawing where pictureRoot has one, else the button's; null for a code
// out of range or a missing picture.
QImage ShapePicture(std::uint8_t shape, const QString& pictureRoot);

} // namespace zolk
