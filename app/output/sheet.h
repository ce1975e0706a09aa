#pragma once
// The calculation as it leaves the window: per page the choice, the inputs and the results
// with their working, as tab-separated lines for a spreadsheet or as a one-page A4 sheet.
#include "bending/beam_line.h"

#include <QDate>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <array>

class QPagedPaintDevice;

namespace zolk {

struct SheetLine {
    QString name;    // as the window names the input or result
    QString value;   // as the window shows it, or as entered
    QString unit;    // may be empty
    QString working; // how a result was made; empty for an input
    QString exact{}; // a result's value as the shortest text that reads back to its double;
                     // empty: the value as shown
};

struct SheetPart {
    QString title;      // the page's caption
    QString choiceName; // "Material", "Shape", "Load case", "End conditions"
    QString choice;     // the choice in words
    QList<SheetLine> inputs;
    QList<SheetLine> results;
};

enum SheetPage { kSheetMaterial, kSheetGeometry, kSheetBending, kSheetBuckling };

// The checks of the member, each with the page it belongs to.
enum SheetCheck { kCheckMaterial, kCheckBending, kCheckColumn };

struct Sheet {
    QDate date;
    QString titleBlock; // "Project: …    Member: …    Engineer: …", the entered ones; may be empty
    std::array<SheetPart, 4> parts;  // by SheetPage
    std::array<SheetPart, 3> checks; // by SheetCheck: the "Checks" block, without titles
    QImage sectionPicture; // the chosen shape with the names of its dimensions; may be null
    BeamLine beam;         // drawn as the Bending page draws it
    UnitSystem units = UnitSystem::NewtonMillimetre; // the diagram's
    QStringList disclaimer;
};

// One line "name<TAB>value<TAB>unit" for the choice, each input and each result of the part,
// a result at full precision.
QString ResultLines(const SheetPart& part);

// Paints the sheet on the device (an A4 PDF writer or a printer): title and date, the
// material, the section with its picture, the checks, the beam with its diagrams, the column,
// each result with its working, and the disclaimer at the foot. The text shrinks to fit one
// page; where it would become too small to read, the sheet takes a second page (the checks
// and the column), each page with the header and the disclaimer. False when the painter cannot
// begin on the device.
bool PaintSheet(QPagedPaintDevice* device, const Sheet& sheet);

// The sheet's page: A4 upright, with its margins; the PDF and the printer alike.
QPageLayout SheetPageLayout();

// Writes the sheet as A4 PDF pages to path, whole or not at all: an old file there survives a
// failed write. False with the reason in error.
bool WriteSheetPdf(const QString& path, const Sheet& sheet, QString* error);

// The look of every text the program draws: an 11-pixel Liberation Sans (metrically like
// Arial, which stands in for it elsewhere).
QFont LookFont();

} // namespace zolk
