#include "app/output/sheet.h"

#include "app/output/beam_painting.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <optional>
#include <utility>

namespace zolk {

QString ResultLines(const SheetPart& part) {
    const QChar tab(QLatin1Char('\t'));
    QString text = part.choiceName + tab + part.choice + tab + QLatin1Char('\n');
    for (const QList<SheetLine>* lines : {&part.inputs, &part.results})
        for (const SheetLine& line : *lines)
            text += line.name + tab + (line.exact.isEmpty() ? line.value : line.exact) + tab +
                    line.unit + QLatin1Char('\n');
    return text;
}

namespace {

// The diagram's size on the Bending page, in the window's pixels.
constexpr QSize kDiagramSize(449, 357);

// "name = value unit", as the sheet writes an input or a result.
QString Assignment(const SheetLine& line) {
    // A value that is not there has no unit: an empty field or a check with nothing to check.
    if (line.value.isEmpty() || line.value == QStringLiteral("—"))
        return QStringLiteral("%1 = —").arg(line.name);
    return QStringLiteral("%1 = %2 %3").arg(line.name, line.value, line.unit);
}

// How the parts share the pages: one page, the geometry and the checks on the left, the beam
// and the column on the right; or, where the working of a long case does not fit one page at
// a readable size, the geometry and the beam on the first, the checks and the column on the
// second.
enum class Plan { OnePage, TwoPages };

// Lays the sheet out, and paints it when draw is set; gives whether it fit its pages. All
// lengths in device units.
class Layout {
  public:
    Layout(QPainter& painter, QPagedPaintDevice& device, const Sheet& sheet, double pointSize,
           bool draw)
        : p_(painter), device_(device), sheet_(sheet), pt_(pointSize), draw_(draw) {
        mm_ = device.logicalDpiX() / 25.4;
        page_ = QRectF(0, 0, device.width(), device.height());
    }

    bool Run(Plan plan) {
        const int pages = plan == Plan::OnePage ? 1 : 2;
        Columns page = Page(1, pages);
        double l =
            Part(page.left, page.top, sheet_.parts[kSheetGeometry], &sheet_.sectionPicture, false);
        double r =
            Part(page.right, page.top, sheet_.parts[kSheetBending], nullptr, sheet_.beam.forces);
        if (plan == Plan::OnePage) {
            l = Checks(page.left, l + 3 * mm_);
            r = Part(page.right, r + 3 * mm_, sheet_.parts[kSheetBuckling], nullptr, false);
            return l <= page.bottom && r <= page.bottom;
        }
        const bool fits = l <= page.bottom && r <= page.bottom;
        if (draw_)
            device_.newPage();
        page = Page(2, pages);
        l = Checks(page.left, page.top);
        r = Part(page.right, page.top, sheet_.parts[kSheetBuckling], nullptr, false);
        return fits && l <= page.bottom && r <= page.bottom;
    }

  private:
    QFont Font(double scale, bool bold = false) const {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setStyleHint(QFont::SansSerif);
        font.setPointSizeF(pt_ * scale);
        font.setBold(bold);
        return font;
    }

    // The height of text wrapped into the width.
    double Height(const QString& text, double width, const QFont& font, int flags) const {
        const QFontMetricsF metrics(font, p_.device());
        return metrics.boundingRect(QRectF(0, 0, width, 1e6), flags | Qt::TextWordWrap, text)
            .height();
    }

    // Text wrapped into the width from (x, y); gives the y below it.
    double Text(const QString& text, double x, double y, double width, const QFont& font,
                int flags = Qt::AlignLeft) {
        const double height = Height(text, width, font, flags);
        if (draw_) {
            p_.setFont(font);
            p_.drawText(QRectF(x, y, width, height), flags | Qt::TextWordWrap, text);
        }
        return y + height;
    }

    void Rule(double y, double x0, double x1) {
        if (draw_) {
            p_.setPen(QPen(Qt::black, 0.2 * mm_));
            p_.drawLine(QPointF(x0, y), QPointF(x1, y));
        }
    }

    // The two columns of a page between its header and its footer.
    struct Columns {
        QRectF left, right;
        double top, bottom;
    };

    Columns Page(int number, int pages) {
        const double top = Header(number, pages);
        const double bottom = page_.height() - Footer() - 2 * mm_;
        const double gap = 6 * mm_;
        const double width = (page_.width() - gap) / 2;
        return {QRectF(0, top, width, bottom - top), QRectF(width + gap, top, width, bottom - top),
                top, bottom};
    }

    // The checks under their heading, from y; gives the y below them.
    double Checks(const QRectF& column, double y) {
        y = Text(QStringLiteral("Checks"), column.left(), y, column.width(), Font(1.3, true));
        Rule(y + 0.5 * mm_, column.left(), column.right());
        y += 1 * mm_;
        for (const SheetPart& check : sheet_.checks)
            y = Part(column, y + 0.5 * mm_, check, nullptr, false);
        return y;
    }

    double Header(int number, int pages) {
        const SheetPart& material = sheet_.parts[kSheetMaterial];
        double y =
            Text(QStringLiteral("ZOLK  calculation sheet"), 0, 0, page_.width(), Font(1.8, true));
        QString date = sheet_.date.toString(Qt::ISODate);
        if (pages > 1)
            date += QStringLiteral("    page %1 of %2").arg(number).arg(pages);
        Text(date, 0, 0, page_.width(), Font(1.2), Qt::AlignRight);
        y += 1 * mm_;
        Rule(y, 0, page_.width());
        y += 1.5 * mm_;
        if (!sheet_.titleBlock.isEmpty())
            y = Text(sheet_.titleBlock, 0, y, page_.width(), Font(1.15, true)) + 1 * mm_;
        QString line = QStringLiteral("%1: %2").arg(material.choiceName, material.choice);
        for (const SheetLine& input : material.inputs)
            line += QStringLiteral("    ") + Assignment(input);
        y = Text(line, 0, y, page_.width(), Font(1.15, true));
        return y + 3 * mm_;
    }

    double Footer() {
        const QString text = sheet_.disclaimer.join(QLatin1Char(' '));
        const QFont font = Font(0.95);
        const double height = Height(text, page_.width(), font, Qt::AlignLeft);
        const double top = page_.height() - height;
        Rule(top - 1.5 * mm_, 0, page_.width());
        Text(text, 0, top, page_.width(), font);
        return height + 1.5 * mm_;
    }

    // A page's part: its heading, its inputs (beside the picture where there is one), the
    // diagrams, then each result with its working.
    double Part(const QRectF& column, double y, const SheetPart& part, const QImage* picture,
                bool diagram) {
        const double x = column.left();
        const double width = column.width();
        // A part of a block that has its own heading has none.
        if (!part.title.isEmpty()) {
            y = Text(part.title, x, y, width, Font(1.3, true));
            Rule(y + 0.5 * mm_, x, x + width);
        }
        y = Text(QStringLiteral("%1: %2").arg(part.choiceName, part.choice), x, y + 1.5 * mm_,
                 width, Font(1.0, true));
        y += 1 * mm_;

        double inputsX = x;
        double below = y;
        if (picture && !picture->isNull()) {
            const double side = 30 * mm_;
            const QSizeF size = QSizeF(picture->size()).scaled(side, side, Qt::KeepAspectRatio);
            if (draw_)
                p_.drawImage(QRectF(QPointF(x, y), size), *picture);
            inputsX = x + side + 3 * mm_;
            below = y + size.height();
        }
        double inputsY = y;
        for (const SheetLine& input : part.inputs)
            inputsY = Text(Assignment(input), inputsX, inputsY, x + width - inputsX, Font(1.0));
        y = std::max(below, inputsY) + 1.5 * mm_;

        if (diagram) {
            // Drawn as on the Bending page, on the page's grey, at three times its pixels; the
            // trial layouts need only its size.
            const QSizeF size(width, width * kDiagramSize.height() / kDiagramSize.width());
            if (draw_) {
                p_.drawImage(QRectF(QPointF(x, y), size),
                             BeamImage(sheet_.beam, sheet_.units, kDiagramSize, 3));
            }
            y += size.height() + 1.5 * mm_;
        }

        for (const SheetLine& result : part.results) {
            y = Text(Assignment(result), x, y, width, Font(1.0, true));
            if (!result.working.isEmpty())
                y = Text(result.working, x + 3 * mm_, y, width - 3 * mm_, Font(0.92));
            y += 0.8 * mm_;
        }
        return y;
    }

    QPainter& p_;
    QPagedPaintDevice& device_;
    const Sheet& sheet_;
    double pt_;
    bool draw_;
    double mm_ = 1;
    QRectF page_;
};

} // namespace

bool PaintSheet(QPagedPaintDevice* device, const Sheet& sheet) {
    QPainter painter;
    if (!painter.begin(device))
        return false;
    // One page with the largest text that fits, down to a size still readable in print; where
    // even that size overflows, two pages with the largest text that fits them.
    constexpr double kLargest = 8.5, kSmallest = 5.5, kStep = 0.25;
    const auto largest = [&](Plan plan) -> std::optional<double> {
        for (double size = kLargest; size >= kSmallest; size -= kStep)
            if (Layout(painter, *device, sheet, size, false).Run(plan))
                return size;
        return std::nullopt;
    };
    Plan plan = Plan::OnePage;
    std::optional<double> size = largest(plan);
    if (!size) {
        plan = Plan::TwoPages;
        size = largest(plan);
    }
    Layout(painter, *device, sheet, size.value_or(kSmallest), true).Run(plan);
    return painter.end();
}

QPageLayout SheetPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 12, 15, 12),
                       QPageLayout::Millimeter);
}

bool WriteSheetPdf(const QString& path, const Sheet& sheet, QString* error) {
    // Written beside the chosen name and renamed over it only when whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setTitle(QStringLiteral("ZOLK calculation sheet"));
        writer.setCreator(QStringLiteral("ZOLK"));
        writer.setResolution(600);
        writer.setPageLayout(SheetPageLayout());
        if (!PaintSheet(&writer, sheet)) {
            file.cancelWriting();
            *error = QStringLiteral("the page could not be drawn.");
            return false;
        }
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

QFont LookFont() {
    QFont font;
    font.setFamilies(
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica")});
    font.setPixelSize(11);
    return font;
}

} // namespace zolk
