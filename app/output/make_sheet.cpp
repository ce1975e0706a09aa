#include "app/output/make_sheet.h"

#include "app/shared/bitmap_resource.h"
#include "app/shared/selection_tables.h"
#include "app/shared/table_text.h"
#include "calculation/choices.h"
#include "calculation/exact_results.h"
#include "number/number.h"

namespace zolk {
namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

template <std::size_t N> QString WordsOf(const std::array<std::string_view, N>& words, int code) {
    return code >= 0 && static_cast<std::size_t>(code) < N ? TableText(words[code]) : QString();
}

Quantity QuantityOf(ResultId id) {
    return kResults[static_cast<std::size_t>(id)].quantity;
}

// Makes the lines of one calculation in one system of units.
class SheetMaker {
  public:
    SheetMaker(const Calculation& c, const Evaluation& e, UnitSystem units)
        : c_(c), e_(e), units_(units) {}

    // An input as its field shows it, in the shown units.
    SheetLine Input(InputId id) const {
        return {TableText(NameOf(id)),
                Text(ShownText(c_, id, units_)).trimmed(),
                UnitText(kInputs[static_cast<std::size_t>(id)].quantity, units_),
                {}};
    }

    // A value the evaluation used, with the name and quantity it has in the calculation, in
    // the shown units: exactly in the core's own, else as a field would show it.
    SheetLine Used(InputId id, double value) const {
        const Quantity quantity = kInputs[static_cast<std::size_t>(id)].quantity;
        const std::string text = units_ == UnitSystem::NewtonMillimetre
                                     ? EnteredText(value)
                                     : ShortText(value, quantity, units_);
        return {TableText(NameOf(id)), Text(text), UnitText(quantity, units_), {}};
    }

    // A result's value as its label shows it (and at full precision for the copy), used as the
    // input of a later stage.
    SheetLine UsedResult(ResultId id) const {
        const Working& working = ResultOf(e_, id);
        const Working shown = ShownIn(working, QuantityOf(id), units_);
        return {TableText(NameOf(id)),
                Text(LabelText(shown)),
                UnitText(QuantityOf(id), units_),
                {},
                Text(EnteredText(working.value / UnitIn(QuantityOf(id), units_).factor))};
    }

    // A working as the sheet and the copy give it: name, label text, unit and working, and
    // for the copy its value at full precision.
    SheetLine WorkingLine(const QString& name, const Working& working, Quantity quantity) const {
        const Working shown = ShownIn(working, quantity, units_);
        const QString label = Text(LabelText(shown));
        // A spreadsheet takes the value itself, not the label's four digits.
        const QString exact =
            label == QStringLiteral("—")
                ? label
                : Text(EnteredText(working.value / UnitIn(quantity, units_).factor));
        // The sheet wraps the sentences to its columns itself.
        return {name, label, UnitText(quantity, units_), Text(WorkingText(shown, Prose::OneLine)),
                exact};
    }

    SheetLine Result(ResultId id) const {
        return WorkingLine(TableText(NameOf(id)), ResultOf(e_, id), QuantityOf(id));
    }

    // A stage's results in the order of the results table, leaving out where the deflection
    // peaks for a case that does not show it; the checks stand in a block of their own.
    QList<SheetLine> Results(ResultStage stage) const {
        QList<SheetLine> lines;
        for (const ResultRow& row : kResults) {
            if (row.stage != stage || row.id >= ResultId::Mass)
                continue;
            if (row.id == ResultId::DeflectionPosition && !InputsOf(c_.loadCase).peakPosition)
                continue;
            lines << Result(row.id);
        }
        return lines;
    }

    void Material(SheetPart& part) const;
    void Geometry(SheetPart& part) const;
    void Beam(SheetPart& part) const;
    void Column(SheetPart& part) const;
    void Checks(std::array<SheetPart, 3>& checks) const;

  private:
    const Calculation& c_;
    const Evaluation& e_;
    UnitSystem units_;
};

void SheetMaker::Material(SheetPart& part) const {
    part.choiceName = QStringLiteral("Material");
    part.choice = WordsOf(kMaterialWords, c_.material);
    part.inputs << Used(InputId::CustomModulus, e_.element.youngsModulus);
}

void SheetMaker::Geometry(SheetPart& part) const {
    part.choiceName = QStringLiteral("Shape");
    part.choice = WordsOf(kShapeWords, c_.shape);
    if (c_.shape < kSectionCodeCount) {
        const ShapeFields& shape = kShapeFields[c_.shape];
        for (int i = 0; i < shape.count; ++i)
            part.inputs << Input(SectionInput(shape.fields[static_cast<std::size_t>(i)]));
    }
    part.inputs << Input(InputId::Length);
    part.results = Results(ResultStage::Section);
    // The exact section beside the formulas' values.
    const ExplainedExact exact = ExplainExact(c_);
    for (const ExactRow& row : kExactResults)
        part.results << WorkingLine(TableText(row.name),
                                    exact.working[static_cast<std::size_t>(row.id)], row.quantity);
}

void SheetMaker::Beam(SheetPart& part) const {
    part.choiceName = QStringLiteral("Load case");
    part.choice = WordsOf(kLoadCaseWords, c_.loadCase);
    const LoadCaseInputs shown = InputsOf(c_.loadCase);
    for (const auto& [id, on] :
         {std::pair{InputId::Force, shown.force}, std::pair{InputId::Position, shown.position},
          std::pair{InputId::LineLoad, shown.lineLoad}})
        if (on)
            part.inputs << Input(id);
    part.inputs << Used(InputId::CustomModulus, e_.element.youngsModulus)
                << UsedResult(ResultId::Inertia) << UsedResult(ResultId::Modulus)
                << Used(InputId::Length, e_.element.length);
    part.results = Results(ResultStage::Beam);
    // The angle free to bend sideways, after what holds while it is held.
    const FreeBending& free = e_.beam.free;
    if (!free.applies)
        return;
    part.results << SheetLine{QStringLiteral("Sideways bending"),
                              QStringLiteral("These results hold when the member is "
                                             "held against sideways bending."),
                              QString(),
                              {}};
    part.results << WorkingLine(QStringLiteral("Free to bend, peak stress"), free.stress,
                                Quantity::Stress)
                 << WorkingLine(QStringLiteral("Free to bend, vertical deflection"), free.vertical,
                                Quantity::Length)
                 << WorkingLine(QStringLiteral("Free to bend, sideways deflection"), free.sideways,
                                Quantity::Length);
}

void SheetMaker::Column(SheetPart& part) const {
    part.choiceName = QStringLiteral("End conditions");
    part.choice = WordsOf(kBucklingWords, c_.bucklingCase);
    part.inputs << Used(InputId::CustomModulus, e_.element.youngsModulus)
                << UsedResult(ResultId::Area) << UsedResult(ResultId::Inertia)
                << Used(InputId::Length, e_.element.length);
    part.results = Results(ResultStage::Column);
    // Which axis buckles first, beside the weakest-axis load.
    const std::string governs =
        GoverningAxisNote(e_.column.buckling.column, e_.element.axes.weakAxisAngle);
    if (governs != " ")
        part.results << SheetLine{QStringLiteral("Governing axis"), Text(governs), QString(), {}};
}

// The checks: the strength with its grade, the beam against it and its span limit, the column
// by the chosen method.
void SheetMaker::Checks(std::array<SheetPart, 3>& checks) const {
    const auto words = [](const char* name, const std::string& text) {
        return SheetLine{QString::fromUtf8(name), Text(text), QString(), {}};
    };
    SheetPart& strength = checks[kCheckMaterial];
    strength.choiceName = QStringLiteral("Material strength");
    strength.choice = Text(e_.strength.grade);
    strength.inputs << Input(InputId::Strength) << Input(InputId::Density);
    if (e_.strength.brittle)
        strength.inputs.first().name = QStringLiteral("Tensile Strength, ft");
    strength.results << Result(ResultId::Mass);

    SheetPart& beam = checks[kCheckBending];
    beam.choiceName = QStringLiteral("Span limit");
    beam.choice = QStringLiteral("L/%1").arg(e_.beam.check.check.limit);
    beam.results << Result(ResultId::Utilisation) << Result(ResultId::Safety)
                 << Result(ResultId::SpanRatio) << words("Verdict", e_.beam.check.verdict);

    SheetPart& design = checks[kCheckColumn];
    design.choiceName = QStringLiteral("Design method");
    design.choice = TableText(kDesignMethods[static_cast<std::size_t>(c_.designMethod)].name);
    design.inputs << Input(InputId::AxialLoad);
    design.results << Result(ResultId::EulerLimit) << words("Validity", e_.column.design.validity)
                   << Result(ResultId::DesignStress) << Result(ResultId::DesignLoad)
                   << Result(ResultId::Reduction) << Result(ResultId::ColumnUtilisation)
                   << words("Verdict", e_.column.design.verdict);
}

} // namespace

Sheet MakeSheet(const Calculation& calculation, const Evaluation& evaluation, UnitSystem units,
                QDate date) {
    const SheetMaker make(calculation, evaluation, units);
    Sheet sheet;
    sheet.date = date;
    QStringList title;
    for (const auto& [name, text] : {std::pair{"Project", &calculation.title.project},
                                     std::pair{"Member", &calculation.title.member},
                                     std::pair{"Engineer", &calculation.title.engineer}})
        if (!text->empty())
            title << QStringLiteral("%1: %2").arg(QLatin1String(name), Text(*text));
    sheet.titleBlock = title.join(QStringLiteral("    "));
    for (std::size_t p = 0; p < sheet.parts.size(); ++p)
        sheet.parts[p].title = TableText(kPageTitles[p]);
    make.Material(sheet.parts[kSheetMaterial]);
    make.Geometry(sheet.parts[kSheetGeometry]);
    make.Beam(sheet.parts[kSheetBending]);
    make.Column(sheet.parts[kSheetBuckling]);
    make.Checks(sheet.checks);
    sheet.beam = evaluation.beam.line;
    sheet.units = units;
    for (const std::string_view sentence : kDisclaimer)
        sheet.disclaimer << TableText(sentence);
    return sheet;
}

QString PageResultLines(const Sheet& sheet, int page) {
    // Each page with the check that belongs to it.
    const std::array<int, 4> checkOf{kCheckMaterial, -1, kCheckBending, kCheckColumn};
    if (page < 0 || page >= static_cast<int>(sheet.parts.size()))
        return {};
    QString text = ResultLines(sheet.parts[page]);
    if (checkOf[page] >= 0)
        text += ResultLines(sheet.checks[checkOf[page]]);
    return text;
}

QString AllResultLines(const Sheet& sheet) {
    QString text;
    // A heading line per page, in the three columns of the rest.
    for (int p = 0; p < static_cast<int>(sheet.parts.size()); ++p)
        text += sheet.parts[p].title + QStringLiteral("\t\t\n") + PageResultLines(sheet, p);
    return text;
}

QImage ShapePicture(std::uint8_t shape, const QString& pictureRoot) {
    const int button = PictureButtonIndex(ButtonGroup::Section, shape);
    if (button < 0)
        return {};
    const QString name = pictureRoot +
                         TableText(pictures::PictureBase(kPictureButtons[button].pictures)) +
                         QStringLiteral("_UP");
    // The finer drawing prints sharper; the one on the button will do where it is missing.
    const QImage fine = LoadFineBitmapResource(name);
    return fine.isNull() ? LoadBitmapResource(name) : fine;
}

} // namespace zolk
